#pragma once
// Which modes have shown their help pages by themselves, on the first level
// started in them: like the first-game flag, once per installation, but one
// flag per mode. A mode counts as shown only where the store holds true for
// it, so a damaged entry shows the help once more rather than never.

#include <string_view>

#include "framework/storage/Storage.h"

namespace mj {

class ModeHelpStore {
public:
    explicit ModeHelpStore(fw::Storage& storage) : _storage(storage) {}

    bool wasShown(std::string_view mode) const;
    void markShown(std::string_view mode);

private:
    fw::Storage& _storage;
};

}  // namespace mj
