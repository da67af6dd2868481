/*
 * Feeds touches, changes and time to a stage, and checks who hears of them and when a new frame is
 * due. A touch enters through the stage, goes to the object it began on and bubbles up through
 * that object's containers. The drawing tests use a renderer that records draws and textures: a
 * render settles the pending redraw, and a later visible change on the stage asks for another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DisplayFixtures.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

using namespace platform;
using test::touchAt;

TEST(StageTest, LaterPhasesOfATouchGoWhereItBegan) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto a = std::make_shared<Picture>(test::solidTexture(50, 50));
    auto b = std::make_shared<Picture>(test::solidTexture(50, 50));
    // The pictures cover 0 to 50 and 100 to 150 across, so a touch that moves to x = 120 has left
    // a and lies over b.
    b->setX(100);
    stage->addChild(a);
    stage->addChild(b);
    struct Seen {
        TouchPhase phase;
        bool overA;
        Point local;
    };
    std::vector<Seen> seen;
    a->addEventListener(Event::TOUCH, [&](Event& e) {
        auto& t = static_cast<TouchEvent&>(e);
        // The event is read inside the listener and only plain values are kept, so nothing refers
        // to it after the dispatch.
        seen.push_back({t.phase(), t.isOver(*a), t.getLocation(*a)});
    });
    int onB = 0;
    b->addEventListener(Event::TOUCH, [&](Event&) { ++onB; });

    stage->touch(touchAt(TouchPhase::Began, 10, 20));
    stage->touch(touchAt(TouchPhase::Moved, 120, 20));
    stage->touch(touchAt(TouchPhase::Ended, 120, 20));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_TRUE(seen[0].overA);
    EXPECT_EQ(seen[0].local, (Point{10, 20}));
    EXPECT_EQ(seen[2].phase, TouchPhase::Ended);
    EXPECT_FALSE(seen[2].overA);
    EXPECT_EQ(onB, 0);

    // A touch the stage never saw begin is ignored.
    stage->touch(touchAt(TouchPhase::Ended, 10, 20, 7));
    EXPECT_EQ(seen.size(), 3u);
}

TEST(StageTest, TouchesBubbleToContainersAndTwoFingersAreApart) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto group = std::make_shared<Container>();
    auto a = std::make_shared<Picture>(test::solidTexture(50, 50));
    auto b = std::make_shared<Picture>(test::solidTexture(50, 50));
    b->setX(100);
    group->addChild(a);
    group->addChild(b);
    stage->addChild(group);
    std::vector<std::pair<std::int64_t, DisplayObject*>> seen;
    group->addEventListener(Event::TOUCH, [&](Event& e) {
        seen.emplace_back(static_cast<TouchEvent&>(e).touch().id, e.target());
    });
    stage->touch(touchAt(TouchPhase::Began, 10, 10, 1));
    stage->touch(touchAt(TouchPhase::Began, 110, 10, 2));
    // The fingers have changed places: touch 1 ends over b and touch 2 over a, yet each still
    // reports the object it began on. The listener sits on the group, while the target stays the
    // picture.
    stage->touch(touchAt(TouchPhase::Ended, 110, 10, 1));
    stage->touch(touchAt(TouchPhase::Ended, 10, 10, 2));
    using P = std::pair<std::int64_t, DisplayObject*>;
    EXPECT_EQ(seen, (std::vector<P>{{1, a.get()}, {2, b.get()}, {1, a.get()}, {2, b.get()}}));
}

TEST(StageTest, ATouchWhoseObjectLeftTheStageGoesNowhere) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto a = std::make_shared<Picture>(test::solidTexture(50, 50));
    stage->addChild(a);
    int touches = 0;
    a->addEventListener(Event::TOUCH, [&](Event&) { ++touches; });
    stage->touch(touchAt(TouchPhase::Began, 10, 10));
    // The local pointer keeps the picture and its listener alive, so a count of 1 shows that the
    // stage withheld the second touch, not that the listener was gone.
    a->removeFromParent();
    stage->touch(touchAt(TouchPhase::Ended, 10, 10));
    EXPECT_EQ(touches, 1);
}

TEST(StageTest, AStillScreenIsNotRedrawn) {
    auto stage = std::make_shared<Stage>(200, 200);
    test::RecordingRenderer renderer;
    EXPECT_TRUE(stage->needsRedraw());  // the first frame
    stage->render(renderer);
    EXPECT_FALSE(stage->needsRedraw());

    auto pic = std::make_shared<Picture>(test::solidTexture(10, 10));
    stage->addChild(pic);
    EXPECT_TRUE(stage->needsRedraw());
    stage->render(renderer);

    // None of these three steps alters a pixel: the position is already 0, the touch flag affects
    // only hit testing, and time passes with nothing animating.
    pic->setX(0);  // no change
    pic->setTouchable(false);
    stage->advanceTime(16);
    EXPECT_FALSE(stage->needsRedraw());
    pic->setAlpha(0.5);
    EXPECT_TRUE(stage->needsRedraw());
    stage->render(renderer);

    // Changes off the stage do not count.
    auto away = std::make_shared<Picture>(test::solidTexture(10, 10));
    away->setX(50);
    EXPECT_FALSE(stage->needsRedraw());
    stage->setSize(300, 200);
    EXPECT_TRUE(stage->needsRedraw());
}

TEST(StageTest, TheStageDrawsWhileSomethingOnItAnimates) {
    auto stage = std::make_shared<Stage>(200, 200);
    test::RecordingRenderer renderer;
    auto clip = std::make_shared<MovieClip>(
        std::vector<std::shared_ptr<const Texture>>{test::solidTexture(10, 10), test::solidTexture(10, 10)}, 30);
    stage->juggler().add(clip);
    stage->render(renderer);
    // A clip keeps the stage drawing only when it is playing and on the stage as well; being on
    // the juggler is not enough. The next checks add the missing conditions one at a time.
    EXPECT_FALSE(stage->needsRedraw());  // stopped and not on the stage
    clip->play();
    EXPECT_FALSE(stage->needsRedraw());  // playing, but not on the stage
    stage->addChild(clip);
    stage->render(renderer);
    // Stage time is in milliseconds, and a frame at 30 a second lasts about 33.3. The picture is
    // therefore still the same, but the playing clip already asks for a redraw.
    stage->advanceTime(10);  // not yet a new frame, but it animates
    EXPECT_TRUE(stage->needsRedraw());
    clip->pause();
    stage->render(renderer);
    EXPECT_FALSE(stage->needsRedraw());
}

TEST(StageTest, TexturesAreUploadedOnceAndReleasedWhenGone) {
    auto stage = std::make_shared<Stage>(200, 200);
    test::RecordingRenderer renderer;
    auto texture = test::solidTexture(10, 10);
    auto a = std::make_shared<Picture>(texture);
    // This is a 5 by 5 region of the same texture, so both pictures must draw from a single upload
    // with the same handle.
    auto b = std::make_shared<Picture>(Texture::fromTexture(texture, {0, 0, 5, 5}));
    stage->addChild(a);
    stage->addChild(b);
    stage->render(renderer);
    // Without this the second render would have nothing to do and could not show that the upload
    // is used again.
    stage->markChanged();
    stage->render(renderer);
    EXPECT_EQ(renderer.textures.size(), 1u);
    ASSERT_EQ(renderer.draws.size(), 2u);
    EXPECT_EQ(renderer.draws[0].texture, renderer.draws[1].texture);
    EXPECT_EQ(renderer.draws[0].texture, renderer.textures.begin()->first);

    a->removeFromParent();
    b->removeFromParent();
    // The pictures, the region made from the texture and the local pointer all own it, so each has
    // to go. The upload is checked after one more render, the stage's chance to release it.
    a.reset();
    b.reset();
    texture.reset();
    stage->render(renderer);
    EXPECT_TRUE(renderer.textures.empty());
    EXPECT_EQ(stage->painter().uploadedTextures(), 0);
}
