#pragma once
// Stands for mahjong/view/board/MahjongBoardView.h.
