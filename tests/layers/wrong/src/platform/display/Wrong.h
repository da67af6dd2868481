#pragma once
#include <SDL2/SDL.h>
#include "framework/core/Value.h"
#include "platform/geom/Point.h"
