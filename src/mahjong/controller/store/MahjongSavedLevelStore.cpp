/*
 * Keeps at most one level in progress under a single storage key, where saving replaces the level
 * before it and clearing stores an empty value.
 */
#include "mahjong/controller/store/MahjongSavedLevelStore.h"

#include <stdexcept>

#include "framework/core/Trace.h"
#include "mahjong/model/domain/MahjongProperty.h"

namespace mj {

std::optional<MahjongSavedLevel> MahjongSavedLevelStore::read() {
    const fw::Value stored = _storage.read(MahjongProperty::SAVED_LEVEL);
    if (stored.isNone()) return std::nullopt;
    try {
        return MahjongSavedLevel::fromValue(stored);
    } catch (const std::invalid_argument& e) {
        fw::trace(std::string("Discarded the saved level: ") + e.what());
    }
    // Reached only after a refusal: with the value wiped, the next read finds nothing and does not
    // refuse it again.
    clear();
    return std::nullopt;
}

void MahjongSavedLevelStore::save(const MahjongSavedLevel& level) {
    _storage.save(MahjongProperty::SAVED_LEVEL, level.toValue());
}

void MahjongSavedLevelStore::clear() {
    if (!_storage.read(MahjongProperty::SAVED_LEVEL).isNone()) _storage.save(MahjongProperty::SAVED_LEVEL, fw::Value());
}

}  // namespace mj
