#pragma once
#include "mahjong/view/components/MahjongLevelsComponent.h"
#include "mahjong/view/components/LevelButtonAccess.h"
