#pragma once
// Stands for mahjong/model/Mahjong.h.
