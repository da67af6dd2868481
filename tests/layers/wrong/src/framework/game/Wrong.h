#pragma once
#include "framework/user/model/PlayerService.h"
#include "framework/core/Value.h"
