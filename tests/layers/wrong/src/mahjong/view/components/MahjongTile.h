#pragma once
// Stands for mahjong/view/components/MahjongTile.h.
