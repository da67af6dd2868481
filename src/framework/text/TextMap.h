#pragma once
// Captions a game may supply for the framework's own controls.

#include <string>

namespace fw {

class TextMap {
public:
    virtual ~TextMap() = default;
    virtual std::string soundsOnText() const = 0;
    virtual std::string soundsOffText() const = 0;
};

}  // namespace fw
