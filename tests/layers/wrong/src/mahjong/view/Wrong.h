#pragma once
#include "mahjong/controller/MahjongGameController.h"
#include "mahjong/view/components/MahjongTile.h"
