#pragma once
#include "framework/../mahjong/board/MahjongBoard.h"
