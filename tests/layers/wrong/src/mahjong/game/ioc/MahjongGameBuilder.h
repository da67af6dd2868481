#pragma once
// Stands for mahjong/game/ioc/MahjongGameBuilder.h.
