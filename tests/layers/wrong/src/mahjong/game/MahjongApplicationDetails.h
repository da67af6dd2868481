#pragma once
// Stands for mahjong/game/MahjongApplicationDetails.h.
