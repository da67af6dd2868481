/*
 * Keeps two decimals, each under its own key of a shared store. They are saved by separate calls,
 * and nothing here ties one to the other or checks their range.
 */
#pragma once

#include <memory>

#include "framework/math/BigDecimal.h"
#include "framework/storage/Storage.h"

namespace fw {

// The player's experience points and player level.
class LevelStore {
public:
    static constexpr const char* XP = "XP";
    static constexpr const char* LEVEL = "level";

    explicit LevelStore(std::shared_ptr<Storage> storage) : _storage(std::move(storage)) {}

    void saveXP(const BigDecimal& xp);
    BigDecimal readXP() const;
    void saveLevel(const BigDecimal& level);
    BigDecimal readLevel() const;

private:
    std::shared_ptr<Storage> _storage;
};

}  // namespace fw
