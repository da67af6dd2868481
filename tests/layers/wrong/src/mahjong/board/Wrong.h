#pragma once
#include "mahjong/view/components/MahjongTile.h"
#include "mahjong/controller/helper/MahjongBoardHelper.h"
