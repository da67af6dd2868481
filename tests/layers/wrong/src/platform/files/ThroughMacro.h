/*
 * Reaches a framework header from platform code through a macro name.
 */
#pragma once
#define WRONG_HEADER "framework/core/Value.h"
#include WRONG_HEADER
