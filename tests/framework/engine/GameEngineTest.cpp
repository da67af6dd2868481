/*
 * Exercises the path of a command through the game engine: the engine takes the live state from
 * the state storage, hands it to the game's handler and returns what the handler made of it. A
 * small counting handler and a fixture wire the parts together. The main concern is what survives
 * when a handler throws half way, and what happens when the calls init, start and process come in
 * the wrong order.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/engine/GameEngine.h"
#include "framework/storage/DefaultLocalStorage.h"
#include "support/FailsWith.h"

namespace {

// A handler that counts in the state and can be told to fail after changing
// the store itself.
class CountingGame : public fw::Game {
public:
    explicit CountingGame(fw::Storage& storage) : _storage(storage) {}
    std::shared_ptr<fw::GameState> initialise() override {
        auto s = std::make_shared<fw::GameState>();
        // COUNT is left out on purpose of the tests below: a fresh state has no such property
        // until the first "count" command.
        s->addProperty("MODE", 0);
        return s;
    }
    std::shared_ptr<fw::GameState> restartBonusGame(fw::GameState&) override { return initialise(); }
    fw::CommandResult command(const fw::GameCommand& c, fw::GameState& state) override {
        if (c.name == "count") {
            // On the first call COUNT reads as none, which converts to 0, so the stored result is
            // 1. Merging also works for a property that does not exist yet, where addProperty
            // would refuse the second call.
            state.mergeProperty("COUNT", state.readProperty("COUNT").toNumber() + 1);
            return fw::CommandResult({{"count", state.readProperty("COUNT")}});
        }
        if (c.name == "failAfterSave") {
            // Both changes must come before the throw, since the failure test looks for each of
            // them afterwards.
            _storage.save("side", true);
            state.mergeProperty("COUNT", 99);
            throw std::runtime_error("boom");
        }
        throw std::runtime_error("Unsupported game command " + c.name);
    }
    void withBonusGame(std::shared_ptr<fw::BonusGame>) override {}

private:
    fw::Storage& _storage;
};

// Members are built in declaration order, and each one takes references to those above it, so the
// order must stay. The constructor then initialises both storages before start(), which needs them
// ready.
struct Engine {
    fw::DefaultLocalStorage& storage = fw::DefaultLocalStorage::getInstance();
    fw::GameStateStorage stateStorage{storage};
    CountingGame game{storage};
    fw::GameEngine engine{stateStorage, game};

    Engine() {
        storage.init("mahjong");
        stateStorage.init("mahjong_state_storage_reference");
        engine.start();
    }
};

}  // namespace

TEST(GameState, AddMergeAndRead) {
    fw::GameState s;
    EXPECT_TRUE(s.readProperty("MODE").isNone());
    s.addProperty("MODE", 0).mergeProperty("MODE", "RACE");
    EXPECT_EQ(s.readProperty("MODE"), fw::Value("RACE"));
    EXPECT_TRUE(test::failsWith<std::runtime_error>([&] { s.addProperty("MODE", "NORMAL"); },
        "Property exists already. Update expected"));
    // The refused add must leave the earlier value in place.
    EXPECT_EQ(s.readProperty("MODE"), fw::Value("RACE"));
}

TEST(GameStateStorage, SaveBeforeInitFailsAndForeignValuesReadAsNone) {
    auto& storage = fw::DefaultLocalStorage::getInstance();
    storage.init("mahjong");
    fw::GameStateStorage gss(storage);
    EXPECT_TRUE(test::failsWith<std::runtime_error>([&] { gss.save(std::make_shared<fw::GameState>()); },
        "Set the storage reference first."));
    gss.init("ref");
    // Writes a plain map under the state's own key, bypassing the state storage, so that read()
    // meets a value that is not a game state.
    storage.save("ref", fw::Value::map());
    EXPECT_EQ(gss.read(), nullptr);
}

TEST(GameEngine, StartsWithAFreshStateAndKeepsItOnASecondStart) {
    Engine e;
    EXPECT_EQ(e.engine.read("MODE"), fw::Value(0));
    e.engine.process(fw::GameCommand("count"));
    auto before = e.stateStorage.read();
    e.engine.start();
    // Compares pointers, not contents: a second start must keep the very same state object rather
    // than build an equal one.
    EXPECT_EQ(e.stateStorage.read(), before);
    EXPECT_EQ(e.engine.read("COUNT"), fw::Value(1));
}

TEST(GameEngine, AFailingCommandSavesNoStateButKeepsWhatTheHandlerSaved) {
    Engine e;
    e.engine.process(fw::GameCommand("count"));
    EXPECT_THROW(e.engine.process(fw::GameCommand("failAfterSave")), std::runtime_error);
    EXPECT_TRUE(e.storage.hasProperty("side"));
    // The change in place stays in memory (the same live state object).
    EXPECT_EQ(e.engine.read("COUNT"), fw::Value(99));
    EXPECT_THROW(e.engine.process(fw::GameCommand("nope")), std::runtime_error);
}

TEST(GameEngine, ProcessBeforeStartFails) {
    auto& storage = fw::DefaultLocalStorage::getInstance();
    storage.init("mahjong");
    fw::GameStateStorage gss(storage);
    gss.init("ref");
    CountingGame game(storage);
    fw::GameEngine engine(gss, game);
    // The handler throws runtime_error for its own failures, so a logic_error shows that the
    // missing start() was caught before the handler ran.
    EXPECT_THROW(engine.process(fw::GameCommand("count")), std::logic_error);
}
