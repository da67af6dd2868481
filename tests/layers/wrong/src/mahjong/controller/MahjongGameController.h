#pragma once
// Stands for mahjong/controller/MahjongGameController.h.
