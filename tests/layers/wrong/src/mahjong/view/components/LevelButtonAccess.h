#pragma once
// Stands for mahjong/view/components/LevelButtonAccess.h.
