#pragma once
#include "../../mahjong/board/MahjongBoard.h"
