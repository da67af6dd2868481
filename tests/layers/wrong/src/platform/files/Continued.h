#pragma once
#include \
    "framework/core/Value.h"
