#pragma once
#include "mahjong/view/ioc/MahjongViews.h"
#include "mahjong/game/ioc/MahjongGameBuilder.h"
