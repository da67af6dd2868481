#pragma once
#include /* the board */ "mahjong/board/MahjongBoard.h"
