#pragma once
// Stands for mahjong/view/components/MahjongLevelsComponent.h.
