// Includes only what its row allows.
#include "framework/core/Value.h"
#include "mahjong/board/MahjongBoard.h"
