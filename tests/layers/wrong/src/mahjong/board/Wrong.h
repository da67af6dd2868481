#pragma once
#include "mahjong/view/components/MahjongTile.h"
#include "mahjong/model/domain/MahjongLevel.h"
#include "mahjong/board/MahjongBoard.h"
#include "framework/util/ArrayUtility.h"
