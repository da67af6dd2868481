#pragma once
#include "mahjong/view/components/MahjongTile.h"
#include "mahjong/controller/MahjongGameController.h"
#include "mahjong/model/domain/MahjongLevel.h"
#include "mahjong/board/MahjongBoardHelper.h"
#include "framework/util/ArrayUtility.h"
