#include "mahjong/model/Mahjong.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include "framework/storage/StoredNumber.h"
#include "mahjong/model/MahjongLevels.h"
#include "mahjong/model/domain/LevelPageData.h"
#include "mahjong/model/domain/MahjongCommands.h"
#include "mahjong/model/domain/MahjongProperty.h"
#include "mahjong/model/domain/MahjongStars.h"

namespace mj {

namespace {

using Key = MahjongCommands::Key;

// Sixty-eight years: any time a clock can show, and one an int holds.
constexpr std::int64_t MAX_RECORD_SECONDS = std::numeric_limits<std::int32_t>::max();

// A record's key: the level index as decimal text.
std::string recordKey(double levelIndex) { return fw::formatNumber(levelIndex); }

// A stored time; 0 means no record. A record is a positive whole number of
// seconds: anything else under the key (a damaged store) counts as none, and
// the next completion of the level replaces it.
double recordTime(const fw::Value& records, double levelIndex) {
    const auto seconds = fw::StoredNumber::whole(records.get(recordKey(levelIndex)), 1, MAX_RECORD_SECONDS);
    return seconds ? static_cast<double>(*seconds) : 0;
}

// The position an index names in a list of n, if it names one.
std::optional<std::size_t> positionIn(double index, std::size_t n) {
    if (!(index >= 0) || index != std::floor(index) || index >= static_cast<double>(n)) return std::nullopt;
    return static_cast<std::size_t>(index);
}

// The page number as an unsigned whole number: fractions are dropped, and
// anything below 1 (or not a number) is page 0, which holds no levels.
unsigned pageNumber(const fw::Value& v) {
    double page = v.toNumber();
    if (!(page >= 1)) return 0;
    if (page >= static_cast<double>(std::numeric_limits<unsigned>::max())) return std::numeric_limits<unsigned>::max();
    return static_cast<unsigned>(page);
}

}  // namespace

std::shared_ptr<fw::GameState> Mahjong::initialise() {
    auto state = std::make_shared<fw::GameState>();
    state->addProperty(MahjongProperty::MODE, 0);
    return state;
}

std::shared_ptr<fw::GameState> Mahjong::restartBonusGame(fw::GameState&) { return initialise(); }

void Mahjong::withBonusGame(std::shared_ptr<fw::BonusGame>) {}

fw::CommandResult Mahjong::command(const fw::GameCommand& command, fw::GameState& state) {
    const std::string& name = command.name;
    if (name == MahjongCommands::SET_MODE) return setMode(command, state);
    const std::string mode = state.readProperty(MahjongProperty::MODE).toText();
    if (name == MahjongCommands::GET_LEVELS) return getLevels(command, mode);
    if (name == MahjongCommands::IS_FIRST_GAME) return isFirstGame();
    if (name == MahjongCommands::START_LEVEL) return startLevel(command, mode);
    if (name == MahjongCommands::LEVEL_COMPLETED) return levelCompleted(command, mode);
    if (name == MahjongCommands::LEVEL_FAILED) return levelFailed(command, mode);
    throw std::runtime_error("Unsupported game command " + name);
}

fw::CommandResult Mahjong::setMode(const fw::GameCommand& command, fw::GameState& state) {
    // Not checked here: a name that is no mode fails at the next command
    // that needs the level list.
    state.mergeProperty(MahjongProperty::MODE, command.arg(Key::MODE).toText());
    return fw::CommandResult({{Key::MODE, state.readProperty(MahjongProperty::MODE)}});
}

fw::CommandResult Mahjong::getLevels(const fw::GameCommand& command, const std::string& mode) {
    const unsigned page = pageNumber(command.arg(Key::PAGE_INDEX));
    const auto n = static_cast<unsigned>(MahjongLevels::LEVELS(mode).size());
    const unsigned perPage = LevelPageData::LEVELS_PER_PAGE;

    LevelPageData data;
    data.currentPage = page;
    data.numberOfPages = (n + perPage - 1) / perPage;
    const fw::Value records = _rewardsStore.read(mode);
    for (unsigned index = 0; index < n && data.firstUnfinishedLevel < 0; ++index) {
        if (recordTime(records, index) == 0) data.firstUnfinishedLevel = static_cast<int>(index);
    }
    if (page >= 1 && page <= data.numberOfPages) {
        const unsigned end = std::min(page * perPage, n);
        for (unsigned index = (page - 1) * perPage; index < end; ++index) {
            const double time = recordTime(records, index);
            data.levelIndexes.push_back(static_cast<int>(index));
            data.levelRewards.push_back(time != 0 ? MahjongStars::forTime(mode, time) : -1);
            data.levelRecords.push_back(time != 0 ? time : -1);
        }
    }
    return fw::CommandResult({{Key::LEVEL_PAGE_DATA, fw::Value::object(std::move(data))}});
}

fw::CommandResult Mahjong::isFirstGame() {
    return fw::CommandResult({{Key::IS_FIRST_GAME, _storage.read(MahjongProperty::IS_FIRST_GAME).isNone()}});
}

fw::CommandResult Mahjong::startLevel(const fw::GameCommand& command, const std::string& mode) {
    // Written before anything can fail: the tutorial is offered once, on the
    // first level ever started.
    _storage.save(MahjongProperty::IS_FIRST_GAME, false);
    const auto& levels = MahjongLevels::LEVELS(mode);
    fw::Map result{{Key::MODE, mode}};
    if (auto position = positionIn(command.arg(Key::LEVEL_INDEX).toNumber(), levels.size())) {
        result.emplace(Key::LEVEL, fw::Value::object(levels[*position]));
    }
    return fw::CommandResult(std::move(result));
}

fw::CommandResult Mahjong::levelCompleted(const fw::GameCommand& command, const std::string& mode) {
    const auto n = static_cast<double>(MahjongLevels::LEVELS(mode).size());
    const double index = command.arg(Key::LEVEL_INDEX).toNumber();
    fw::Value result = applyRecord(mode, index, command.arg(Key::TOTAL_TIME).toNumber());
    const double next = index + 1 < n ? index + 1 : -1;
    return fw::CommandResult({{Key::NEXT_LEVEL, next}, {Key::RESULT, result}});
}

fw::Value Mahjong::applyRecord(const std::string& mode, double levelIndex, double time) {
    fw::Value records = _rewardsStore.read(mode);
    const double stored = recordTime(records, levelIndex);
    const bool isNewRecord = stored == 0 || stored > time;
    if (isNewRecord) {
        records.asMap()->insert_or_assign(recordKey(levelIndex), time);
        _rewardsStore.save(mode, records);
    }
    const double best = isNewRecord ? time : stored;
    fw::Value result = fw::Value::map({{Key::IS_NEW_RECORD, isNewRecord},
                                       {Key::CURRENT_TIME, time},
                                       {Key::RECORD_TIME, best},
                                       {Key::STARS, MahjongStars::forTime(mode, best)}});
    if (auto problem = _storage.savingProblem()) result.asMap()->emplace(Key::SAVING_PROBLEM, *problem);
    return result;
}

fw::CommandResult Mahjong::levelFailed(const fw::GameCommand& command, const std::string& mode) {
    const double index = command.arg(Key::LEVEL_INDEX).toNumber();
    const double stored = recordTime(_rewardsStore.read(mode), index);
    if (stored == 0) return fw::CommandResult({{Key::RESULT, fw::Value::map({{Key::PREVIOUS_RECORD_TIME, false}})}});
    return fw::CommandResult({{Key::RESULT, fw::Value::map({{Key::PREVIOUS_RECORD_TIME, true},
                                                         {Key::RECORD_TIME, stored},
                                                         {Key::STARS, MahjongStars::forTime(mode, stored)}})}});
}

}  // namespace mj
