/*
 * Supplies fixed English captions for the sound switch; a subclass can override either.
 */
#pragma once

#include "framework/text/TextMap.h"

namespace fw {

class BaseTextMap : public TextMap {
public:
    std::string soundsOnText() const override { return "SOUNDS ON"; }
    std::string soundsOffText() const override { return "SOUNDS OFF"; }
};

}  // namespace fw
