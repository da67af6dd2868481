// The tween: its delay, its progress to exactly 1, one completion, repeats,
// finishing early, and its place on a juggler that holds it weakly.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"

namespace {

using platform::Tween;

// Collects what a tween's callbacks report, with one progress entry for each call.
struct Recorded {
    std::vector<double> progress;
    int starts = 0;
    int completions = 0;
};

// The callbacks keep a reference to r, so the record has to outlive the tween. A repeat count of 0
// means running without end.
std::shared_ptr<Tween> recording(Recorded& r, double seconds, int repeats = 1, double delay = 0) {
    auto tween = std::make_shared<Tween>(seconds, [&r](double t) { r.progress.push_back(t); });
    tween->setRepeatCount(repeats);
    tween->setDelay(delay);
    tween->onStart([&r] { ++r.starts; });
    tween->onComplete([&r] { ++r.completions; });
    return tween;
}

TEST(Tween, WaitsOutItsDelayThenRunsToExactlyOneAndCompletesOnce) {
    struct Case {
        const char* what;
        int repeats;
        double delay;
        std::vector<double> steps;
        std::vector<double> progress;
        int completions;
    };
    // Every tween here runs 1 s a round. With the 0.5 s delay, the second step spends 0.25 s on
    // the rest of the delay and gives the other 0.25 s to progress. In three rounds the elapsed
    // times are 0.5, 1.25, 2.25 and 3.25: each step reports just once, with its place in the
    // current round, and the last is held at 1.
    const Case cases[] = {
        {"no delay", 1, 0, {0.25, 0.5, 0.5}, {0.25, 0.75, 1}, 1},
        {"a delay, and the rest of its frame counts", 1, 0.5, {0.25, 0.5, 0.5}, {0.25, 0.75}, 0},
        {"one big frame", 1, 0, {5}, {1}, 1},
        {"three rounds", 3, 0, {0.5, 0.75, 1, 1}, {0.5, 0.25, 0.25, 1}, 1},
        {"for ever", 0, 0, {0.5, 0.75, 10.25}, {0.5, 0.25, 0.5}, 0},
    };
    for (const Case& c : cases) {
        Recorded r;
        auto tween = recording(r, 1, c.repeats, c.delay);
        for (double step : c.steps) tween->advanceTime(step);
        ASSERT_EQ(r.progress.size(), c.progress.size()) << c.what;
        for (std::size_t i = 0; i < c.progress.size(); ++i) EXPECT_DOUBLE_EQ(r.progress[i], c.progress[i]) << c.what;
        EXPECT_EQ(r.completions, c.completions) << c.what;
        EXPECT_EQ(tween->isComplete(), c.completions == 1) << c.what;
        // The start is reported with the first progress, so neither a pending delay nor a new
        // round counts as one.
        EXPECT_EQ(r.starts, r.progress.empty() ? 0 : 1) << c.what;
    }
}

TEST(Tween, FinishingEarlyShowsTheEndStateOnceAndNothingMoves) {
    Recorded r;
    auto tween = recording(r, 1);
    tween->advanceTime(0.25);
    tween->finish();
    // A second finish and later time must not report progress or completion again.
    tween->finish();
    tween->advanceTime(1);
    EXPECT_EQ(r.progress, (std::vector<double>{0.25, 1}));
    EXPECT_EQ(r.completions, 1);
    EXPECT_FALSE(tween->isAnimating());
}

TEST(Tween, EasesThePopOverOneAndLandsOnIt) {
    // Both curves must meet 0 and 1 at their ends, or an animation would begin or stop beside its
    // intended state.
    EXPECT_DOUBLE_EQ(Tween::easeOut(0), 0);
    EXPECT_DOUBLE_EQ(Tween::easeOut(1), 1);
    EXPECT_NEAR(Tween::easeOutBack(0), 0, 1e-12);
    EXPECT_NEAR(Tween::easeOutBack(1), 1, 1e-12);
    EXPECT_GT(Tween::easeOutBack(0.7), 1) << "overshoots before settling";
}

TEST(Tween, AnimatesItsJugglerUntilCompleteAndMayDropItselfWhenDone) {
    platform::Juggler juggler;
    std::shared_ptr<Tween> held = std::make_shared<Tween>(0.5, nullptr);
    held->setDelay(0.25);
    // This drops the test's reference from inside the tween's own completion call, so the tween
    // must cope with losing that owner while it is still running.
    held->onComplete([&held] { held.reset(); });
    juggler.add(held);
    EXPECT_TRUE(juggler.isAnimating()) << "a delay's frames are drawn, so the tween starts on time";
    // Half of this step uses up the delay; the other 0.25 s brings the 0.5 s tween half way, and
    // the next step completes it.
    juggler.advanceTime(0.5);
    EXPECT_TRUE(juggler.isAnimating());
    juggler.advanceTime(0.5);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(juggler.size(), 0);
    EXPECT_FALSE(juggler.isAnimating());
}

TEST(Tween, NeedsATimeToRunIn) {
    // The length is what gets refused, not the null callback: the juggler test above builds a
    // tween with one.
    EXPECT_THROW(Tween(0, nullptr), std::invalid_argument);
    EXPECT_THROW(Tween(-1, nullptr), std::invalid_argument);
}

}  // namespace
