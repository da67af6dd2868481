#pragma once
// Stands for mahjong/view/ioc/MahjongViews.h.
