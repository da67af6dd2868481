#pragma once
#include "mahjong/controller/MahjongGameController.h"
