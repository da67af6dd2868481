#pragma once
// Stands for mahjong/board/MahjongBoard.h.
