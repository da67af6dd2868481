#pragma once
// Stands for mahjong/game/GameInitializer.h.
