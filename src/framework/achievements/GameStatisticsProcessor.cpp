#include "framework/achievements/GameStatisticsProcessor.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "framework/storage/StoredNumber.h"

namespace fw {

void GameStatisticsProcessor::init(const std::string& storageKey, Storage& storage) {
    if (_initialized) return;
    _initialized = true;
    _handlers.clear();
    Value stored = storage.read(storageKey);
    // Anything but a map under the key (nothing yet, or a damaged value) starts
    // the counts afresh rather than failing every later posting.
    if (!stored.isMap() || !stored.asMap()) {
        storage.save(storageKey, Value::map());
        stored = storage.read(storageKey);
    }
    _gameStatistics = stored.asMap();
    _storage = &storage;
    _storageKey = storageKey;
}

void GameStatisticsProcessor::addGameStatistic(const std::string& gameStatisticName) {
    if (!_gameStatistics) throw std::logic_error("GameStatisticsProcessor: call init first");
    auto entry = _gameStatistics->try_emplace(gameStatisticName, 0).first;
    // A damaged count (not a whole number from 0 up) counts as none; the
    // count stops at the largest the handlers take.
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    const std::int64_t stored = StoredNumber::whole(entry->second, 0, most).value_or(0);
    const auto occurrences = static_cast<std::int32_t>(std::min<std::int64_t>(stored + 1, most));
    entry->second = occurrences;
    _storage->save(_storageKey, Value(_gameStatistics));
    // A snapshot: handlers added or removed by a handler count from the next posting.
    const auto handlers = _handlers;
    for (const auto& handler : handlers) handler->handle(gameStatisticName, occurrences);
}

void GameStatisticsProcessor::registerGameStatisticHandler(std::shared_ptr<GameStatisticsHandler> handler) {
    if (!_initialized) throw std::logic_error("GameStatisticsProcessor: call init first");
    _handlers.push_back(std::move(handler));
}

void GameStatisticsProcessor::removeGameStatisticHandler(const GameStatisticsHandler& handler) {
    std::erase_if(_handlers, [&](const auto& h) { return h.get() == &handler; });
}

}  // namespace fw
