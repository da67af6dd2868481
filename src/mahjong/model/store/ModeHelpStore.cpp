/*
 * Keeps the flags of all modes in one map under a single store key, read afresh on each call.
 */
#include "mahjong/model/store/ModeHelpStore.h"

#include <string>

#include "mahjong/model/domain/MahjongProperty.h"

namespace mj {

bool ModeHelpStore::wasShown(std::string_view mode) const {
    const fw::Value stored = _storage.read(MahjongProperty::MODE_HELP_SHOWN);
    if (!stored.isMap()) return false;
    const fw::Value shown = stored.get(mode);
    return shown.isBool() && shown.asBool();
}

void ModeHelpStore::markShown(std::string_view mode) {
    const fw::Value stored = _storage.read(MahjongProperty::MODE_HELP_SHOWN);
    // Works on a copy that keeps the other modes' entries; a stored value that is no map is
    // replaced.
    fw::Map modes = stored.isMap() ? *stored.asMap() : fw::Map{};
    modes.insert_or_assign(std::string(mode), true);
    _storage.save(MahjongProperty::MODE_HELP_SHOWN, fw::Value::map(std::move(modes)));
}

}  // namespace mj
