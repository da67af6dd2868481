/*
 * Reads and writes one boolean; a stored number or text reads as off, because isBool is tested
 * before asBool.
 */
#include "mahjong/model/store/WinnableDealsStore.h"

#include "mahjong/model/domain/MahjongProperty.h"

namespace mj {

bool WinnableDealsStore::isOn() const {
    const fw::Value stored = _storage.read(MahjongProperty::WINNABLE_DEALS);
    return stored.isBool() && stored.asBool();
}

void WinnableDealsStore::save(bool on) { _storage.save(MahjongProperty::WINNABLE_DEALS, on); }

}  // namespace mj
