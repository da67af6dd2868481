#include "mahjong/game/GameInitializer.h"
#include "mahjong/view/components/MahjongTile.h"
