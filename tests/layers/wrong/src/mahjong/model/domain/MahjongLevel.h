#pragma once
// Stands for mahjong/model/domain/MahjongLevel.h.
