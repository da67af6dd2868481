/*
 * Saves and loads XP and level as decimal texts through the shared helpers; either reads as zero
 * while its key holds no text.
 */
#include "framework/user/store/LevelStore.h"

#include "framework/user/store/StoredDecimal.h"

namespace fw {

void LevelStore::saveXP(const BigDecimal& xp) { saveStoredDecimal(*_storage, XP, xp); }
BigDecimal LevelStore::readXP() const { return readStoredDecimal(*_storage, XP); }
void LevelStore::saveLevel(const BigDecimal& level) { saveStoredDecimal(*_storage, LEVEL, level); }
BigDecimal LevelStore::readLevel() const { return readStoredDecimal(*_storage, LEVEL); }

}  // namespace fw
