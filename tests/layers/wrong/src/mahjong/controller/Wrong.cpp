#include "mahjong/game/GameInitializer.h"
#include "mahjong/view/board/MahjongBoardView.h"
