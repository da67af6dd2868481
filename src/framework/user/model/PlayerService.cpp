/*
 * Turns player actions into XP and levels and pushes the results to the registered displays. XP
 * and level are not cached: each read goes to the level store, so a display updated after a save
 * gets the saved values. Adding XP needs both init and a registered XP table, while displays may
 * be added before the table exists. Player properties and star counts take a separate path through
 * the general store, as text or numbers under names the caller picks.
 */
#include "framework/user/model/PlayerService.h"

#include <stdexcept>

#include "framework/core/Trace.h"
#include "framework/storage/StoredNumber.h"

namespace fw {

void PlayerService::init(GameLevelService& gameLevelService, std::shared_ptr<LevelStore> levelStore,
                         std::shared_ptr<Storage> storage) {
    _gameLevelService = &gameLevelService;
    _levelStore = std::move(levelStore);
    _storage = std::move(storage);
    // A repeated init forgets the displays but keeps the XP table registered earlier.
    _displays.clear();
    _initialized = true;
}

LevelStore& PlayerService::levelStore() const {
    if (!_levelStore) throw std::logic_error("PlayerService: call init first");
    return *_levelStore;
}

Storage& PlayerService::storage() const {
    if (!_storage) throw std::logic_error("PlayerService: call init first");
    return *_storage;
}

const LevelAndXPVariation& PlayerService::xpTable() const {
    if (!_xpTable) throw std::logic_error("PlayerService: call registerXpListener first");
    return *_xpTable;
}

BigDecimal PlayerService::XP() const { return levelStore().readXP(); }
BigDecimal PlayerService::level() const { return levelStore().readLevel(); }

void PlayerService::registerXpListener(std::shared_ptr<LevelAndXPVariation> levelAndXPVariation) {
    _xpTable = std::move(levelAndXPVariation);
}

PlayerService& PlayerService::increaseXP(const std::string& action, double xpMultiplier) {
    // Fetched first, so without a table the call throws before any XP is saved.
    const auto& table = xpTable();
    const BigDecimal xp = XP().add(table.xpAmountByAction(action).multiply(BigDecimal(xpMultiplier)));
    levelStore().saveXP(xp);
    const BigDecimal current = level();
    // Anything but -1 means the XP has reached the maximum: with a maximum of 100, going from 90
    // to exactly 100 levels up. The XP itself is not reset, as it counts on across levels.
    if (xp.compareTo(table.getMaximumXPByLevel(current)) != -1) {
        const BigDecimal next = current.add(BigDecimal::ONE);
        levelStore().saveLevel(next);
        const auto coins = _gameLevelService->gameLevelRewards().rewardedCoinsForLevel(next.numberValue());
        // The coins are not credited here, only handed to each display that has a handler. The new
        // level is saved by now, so a handler that asks for it gets the raised one.
        for (const auto& display : std::vector(_displays)) {
            if (display.rewardPlayerForLevelingUpHandlerMethod) display.rewardPlayerForLevelingUpHandlerMethod(coins);
        }
    }
    // Copies: a display may add or remove displays while it is told.
    for (const auto& display : std::vector(_displays)) updateDisplay(display);
    return *this;
}

void PlayerService::addLevelBarDisplayUpdateListener(LevelBarDisplayHandlerMethods listener) {
    _displays.push_back(listener);
    updateDisplay(listener);
}

std::string PlayerService::displayListText() const {
    std::string text;
    for (const auto& display : _displays) {
        if (!text.empty()) text += ",";
        text += display.toString();
    }
    return text;
}

void PlayerService::removeLevelBarDisplayUpdateListener(const std::string& listenerName) {
    trace(displayListText());
    for (auto it = _displays.rbegin(); it != _displays.rend(); ++it) {
        if (it->listenerName == listenerName) {
            // A reverse iterator's base lies one element past it, hence the step before
            // converting. Removing A from A, B, A leaves A, B. The erase invalidates the
            // iterators, so the loop must end here.
            _displays.erase(std::next(it).base());
            break;
        }
    }
    trace(displayListText());
}

void PlayerService::updateDisplay(const LevelBarDisplayHandlerMethods& listener) const {
    // Read once, so that the level shown and both ends of its range belong together.
    const BigDecimal current = level();
    auto call = [](const LevelBarDisplayHandlerMethods::Setter& setter, const BigDecimal& value) {
        if (setter) setter(value);
    };
    call(listener.levelSetterMethod, current);
    if (_xpTable) {
        call(listener.minimumXpByLevelSetterMethod, _xpTable->getMinimumXPByLevel(current));
        call(listener.maximumXpByLevelSetterMethod, _xpTable->getMaximumXPByLevel(current));
    }
    call(listener.xpSetterMethod, XP());
}

void PlayerService::savePlayerProperty(const std::string& name, const std::string& value) {
    storage().save(name, value);
}

std::string PlayerService::loadPlayerProperty(const std::string& name) {
    // Reading therefore writes: after the first load of a name, hasProperty is true for it.
    if (!storage().hasProperty(name)) storage().save(name, "0");
    return storage().read(name).toText();
}

void PlayerService::increaseGameStars(const std::string& reference, double number) {
    // A negative number lowers the count, as nothing here holds it at zero.
    storage().save(reference, readGameStars(reference) + number);
}

double PlayerService::readGameStars(const std::string& reference) {
    // A count that is not a finite number (a damaged store) counts as none.
    return StoredNumber::finite(Value(loadPlayerProperty(reference)).toNumber()).value_or(0);
}

}  // namespace fw
