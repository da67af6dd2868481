#pragma once
#include <SDL2/SDL.h>
#include "mahjong/model/Mahjong.h"
