// The level clock ticking on the virtual clock: what each mode shows, when
// RACE runs out and when CHASE asks for an undo, with penalties between ticks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameScreens.h"
#include "ModelRun.h"
#include "mahjong/controller/MahjongGameTimerController.h"

namespace {

// Member order matters: `run` comes first, so the virtual time source and the model exist before
// `timer` takes the engine. The callbacks record the count at the moment they fire.
struct Clock : ::testing::Test {
    test::ModelRun run;
    test::GameScreens screens;
    mj::MahjongGameTimerController timer{run.engine(), screens.main};
    std::vector<int> undoAt;  // the count at each undo call
    std::vector<int> outOfTimeAt;

    // The default argument lets the plain fixture be built without a mode. Nothing is started
    // here, so each test calls initialize() itself.
    explicit Clock(const std::string& mode = "NORMAL") {
        run.setMode(mode);
        timer.undoCallback([this] { undoAt.push_back(timer.totalSeconds()); });
        timer.outOfTimeCallback([this] { outOfTimeAt.push_back(timer.totalSeconds()); });
    }
    std::string shown() const { return screens.main.text("timer"); }
    // Ticks until the count reaches `count`.
    void tickTo(int count) { run.seconds(count - timer.totalSeconds()); }
};

struct RaceClock : Clock {
    RaceClock() : Clock("RACE") {}
};
struct ChaseClock : Clock {
    ChaseClock() : Clock("CHASE") {}
};

TEST_F(Clock, CountsUpFromZeroInNormalAndMemory) {
    for (const char* mode : {"NORMAL", "MEMORY"}) {
        // On the second pass the timer is still running from the first, so initialize() must also
        // bring a used clock back to zero.
        run.setMode(mode);
        timer.initialize();
        EXPECT_EQ(shown(), "00:00");
        run.seconds(65);
        EXPECT_EQ(timer.totalSeconds(), 65);
        EXPECT_EQ(shown(), "01:05");
    }
    EXPECT_TRUE(undoAt.empty());
    EXPECT_TRUE(outOfTimeAt.empty());
}

TEST_F(Clock, PenaltyRaisesTheCountAndShowsAtTheNextTick) {
    timer.initialize();
    run.seconds(3);
    timer.addPenalty(10);
    EXPECT_EQ(timer.totalSeconds(), 13);
    // The count is already 13, but the text is only rewritten by a tick; the next one makes 14 and
    // shows it.
    EXPECT_EQ(shown(), "00:03");
    run.seconds(1);
    EXPECT_EQ(shown(), "00:14");
}

TEST_F(Clock, StopAndStartResumeTheCountInitializeStartsAgain) {
    timer.initialize();
    run.seconds(5);
    run.clock->advance(600);
    timer.stop();
    run.seconds(10);
    EXPECT_EQ(timer.totalSeconds(), 5);
    EXPECT_FALSE(timer.running());

    // The 600 ms that had run are not carried over: a fresh second begins.
    timer.start();
    // With the 600 ms carried over, the tick would come after 400 ms and the count would already
    // be 6 here.
    run.clock->advance(999);
    EXPECT_EQ(timer.totalSeconds(), 5);
    run.clock->advance(1);
    EXPECT_EQ(timer.totalSeconds(), 6);

    // A second interval would add two per second, giving 8 instead of 7 below.
    timer.start();  // already running: no new interval
    run.seconds(1);
    EXPECT_EQ(timer.totalSeconds(), 7);

    // reset() ends the ticking but leaves the number alone; only initialize() sets it to zero.
    timer.reset();
    run.seconds(3);
    EXPECT_EQ(timer.totalSeconds(), 7) << "the count survives a reset";

    timer.initialize();
    EXPECT_EQ(timer.totalSeconds(), 0);
    EXPECT_EQ(shown(), "00:00");
    run.seconds(2);
    EXPECT_EQ(timer.totalSeconds(), 2);
}

TEST_F(Clock, InitializeOnARunningClockBeginsAFreshSecond) {
    timer.initialize();
    run.clock->advance(700);
    timer.initialize();
    // Had the first interval survived, it would fire 300 ms into this stretch.
    run.clock->advance(999);
    EXPECT_EQ(timer.totalSeconds(), 0);
    run.clock->advance(1);
    EXPECT_EQ(timer.totalSeconds(), 1);
}

TEST_F(RaceClock, ShowsTheTimeLeftAndEndsAtTheTickAfterFiveMinutes) {
    timer.initialize();
    EXPECT_EQ(shown(), "00:00") << "not 05:00 before the first tick";
    run.seconds(1);
    // The text is 300 minus the count: 299 seconds left read as 04:59.
    EXPECT_EQ(shown(), "04:59");
    run.seconds(1);
    EXPECT_EQ(shown(), "04:58");
    tickTo(300);
    EXPECT_EQ(shown(), "00:00");
    EXPECT_TRUE(outOfTimeAt.empty()) << "play goes on at 00:00";
    EXPECT_TRUE(timer.running());

    // The limit must be passed, not just reached: 300 leaves zero and goes on, 301 ends the level.
    // The count is raised before the callback runs, and the text stops at zero.
    run.seconds(1);
    EXPECT_EQ(outOfTimeAt, std::vector<int>{301});
    EXPECT_EQ(shown(), "00:00");
    EXPECT_FALSE(timer.running());
    run.seconds(10);
    EXPECT_EQ(outOfTimeAt.size(), 1u);
    EXPECT_EQ(timer.totalSeconds(), 301);
}

TEST_F(RaceClock, PenaltiesTakeTimeOffAndThePassingTickEndsTheLevel) {
    timer.initialize();
    tickTo(295);
    EXPECT_EQ(shown(), "00:05");
    // 295 + 10 = 305 is already over the limit, yet the end waits for the tick that makes 306.
    timer.addPenalty(10);
    EXPECT_EQ(shown(), "00:05");
    EXPECT_TRUE(outOfTimeAt.empty()) << "a penalty never fires an event by itself";
    run.seconds(1);
    EXPECT_EQ(outOfTimeAt, std::vector<int>{306});
    EXPECT_EQ(shown(), "00:00");
}

TEST_F(RaceClock, AUserRedealLowersTheTimeLeftByTwentySeconds) {
    timer.initialize();
    run.seconds(10);
    timer.addPenalty(20);
    run.seconds(1);
    // 10 + 20 + 1 = 31 counted, and 300 - 31 = 269 seconds is 04:29.
    EXPECT_EQ(shown(), "04:29");
}

TEST_F(ChaseClock, UndoBeatsByTheCountWithPenalties) {
    struct Case {
        const char* what;
        int penaltyAt;  // count at which the penalty is added; 0 for none
        int penalty;
        std::vector<int> undos;  // counts of the undo calls up to a count of 60
    };
    // An undo comes when a tick lands on a multiple of 20. Penalties to 25 skip the beat at 20,
    // and one that lands exactly on 20 fires nothing, since the next tick is 21.
    const Case cases[] = {
        {"no penalty", 0, 0, {20, 40, 60}},
        {"a hint at 15 makes 25: the next undo at 40", 15, 10, {40, 60}},
        {"a re-deal keeps the beat", 5, 20, {40, 60}},
        {"a hint at 10 jumps to 20 without an undo", 10, 10, {40, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        undoAt.clear();
        timer.initialize();
        if (c.penaltyAt > 0) {
            tickTo(c.penaltyAt);
            timer.addPenalty(c.penalty);
        }
        tickTo(60);
        EXPECT_EQ(undoAt, c.undos);
        EXPECT_EQ(shown(), "01:00");
    }
    EXPECT_TRUE(outOfTimeAt.empty());
}

}  // namespace
