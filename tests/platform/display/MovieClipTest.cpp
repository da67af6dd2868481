/*
 * Steps movie clips directly and through a Juggler to check frame timing, looping, completion,
 * ownership and refused arguments. A clip moves on when advanceTime reaches it while it is
 * playing, whether the test calls it or a clock the clip was added to does. Times here are in
 * seconds.
 */
#include <gtest/gtest.h>

#include "DisplayFixtures.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"

using namespace platform;

namespace {

std::vector<std::shared_ptr<const Texture>> frames(int n) {
    std::vector<std::shared_ptr<const Texture>> out;
    for (int i = 0; i < n; ++i) out.push_back(test::solidTexture(10, 10));
    return out;
}

}  // namespace

TEST(MovieClipTest, StepsAtItsRateOnlyWhilePlayingOnTheClock) {
    auto f = frames(3);
    auto clip = std::make_shared<MovieClip>(f, 10);  // 100 ms a frame
    Juggler clock;
    EXPECT_EQ(clip->texture(), f[0]);
    clip->play();
    clip->advanceTime(0);
    EXPECT_EQ(clip->currentFrame(), 0);

    clock.advanceTime(0.25);  // not on the clock yet
    EXPECT_EQ(clip->currentFrame(), 0);
    clock.add(clip);
    clock.advanceTime(0.25);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->texture(), f[2]);
    clock.advanceTime(0.06);  // 0.31 s: wraps round
    EXPECT_EQ(clip->currentFrame(), 0);

    clip->pause();
    clock.advanceTime(1);
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->play();
    // 33 turns of 0.3 s take 9.9 s, and the 0.25 s left over ends in frame 2, with or without the
    // 0.01 s from before the pause.
    clock.advanceTime(10.15);  // whole turns end where they began
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_FALSE(clip->isPlaying());
}

TEST(MovieClipTest, WithoutLoopingItStopsOnTheLastFrameAndCompletes) {
    auto clip = std::make_shared<MovieClip>(frames(2), 10);
    clip->setLoop(false);
    int completed = 0;
    clip->addEventListener(Event::COMPLETE, [&](Event&) { ++completed; });
    clip->play();
    // The last frame shows from 0.1 to 0.2 s, so it is up at 0.15 s but its time has not run out.
    clip->advanceTime(0.15);
    EXPECT_EQ(completed, 0);
    clip->advanceTime(1);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(completed, 1);
}

TEST(MovieClipTest, TheClockLetsGoOfClipsNobodyElseHolds) {
    Juggler clock;
    auto clip = std::make_shared<MovieClip>(frames(2), 10);
    clock.add(clip);
    clock.add(clip);
    EXPECT_EQ(clock.size(), 1);
    // This was the last owner, so the clock may hold the clip only weakly. The size is read after
    // an advance, by when the dead entry must be gone.
    clip.reset();
    clock.advanceTime(0.1);
    EXPECT_EQ(clock.size(), 0);
}

TEST(MovieClipTest, BadFramesAreRefused) {
    EXPECT_THROW(MovieClip({}, 30), std::invalid_argument);
    EXPECT_THROW(MovieClip({nullptr}, 30), std::invalid_argument);
    EXPECT_THROW(MovieClip(frames(1), 0), std::invalid_argument);
}
