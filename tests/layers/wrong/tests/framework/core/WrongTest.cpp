#include "mahjong/game/MahjongApplicationDetails.h"
