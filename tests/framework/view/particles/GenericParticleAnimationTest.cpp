/*
 * Follows GenericParticleAnimation from its emitters to running particle systems. Emitters are
 * added first, initialize builds a system for each, and startParticleSystem puts the systems on
 * the container and on a juggler, which moves them forward in time. Stopping, or the first system
 * completing, takes them off both again. The tests watch this through the child count and the
 * juggler's size, which should rise and fall together.
 */
#include "framework/view/particles/GenericParticleAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/xml/XmlDocument.h"

namespace {

std::shared_ptr<fw::Emitter> emitter(const std::string& descriptor, platform::Point at = {0, 0}) {
    auto texture = platform::Texture::fromImage(std::make_shared<const platform::Image>(4, 4));
    auto made = std::make_shared<fw::Emitter>(texture, platform::XmlDocument::parse(descriptor).root());
    made->withPoint(at);
    return made;
}

// The two descriptors differ only in lifespan. Particles of the first are soon gone, while those
// of the second live for 30 s and so are still there unless something clears them.
const char* const SHORT_LIVED = R"(<particleSystem maxParticles="4" emissionRate="20" lifespan="0.1"/>)";
const char* const LONG_LIVED = R"(<particleSystem maxParticles="4" emissionRate="20" lifespan="30"/>)";

class GenericParticleAnimationTest : public ::testing::Test {
protected:
    // Both members have initialisers and are ready before this body runs. The animation has to be
    // on the stage, since without a clock of its own it uses the stage's juggler.
    GenericParticleAnimationTest() { stage->addChild(animation); }

    // Frames of 1/60 s until pred holds or a minute has passed.
    template <class Pred>
    void runUntil(Pred pred) {
        // pred is tested before each step, so no time passes if it already holds. Running out of
        // the 3600 frames is not reported, so callers check the state they waited for afterwards.
        for (int frame = 0; frame < 3600 && !pred(); ++frame) stage->juggler().advanceTime(1.0 / 60);
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(400, 300);
    std::shared_ptr<fw::GenericParticleAnimation> animation = std::make_shared<fw::GenericParticleAnimation>();
};

TEST_F(GenericParticleAnimationTest, BuildsOneSystemPerEmitterInOrderAtEachPositionAndShowsNothingYet) {
    auto first = emitter(SHORT_LIVED, {10, 20});
    auto second = emitter(R"(<particleSystem maxParticles="9" destinationX="5" destinationY="5"/>)", {30, 40});
    // Comparing addresses shows that the chained calls return the animation itself, not a copy.
    EXPECT_EQ(&animation->addEmitter(first).addEmitter(second), animation.get());
    EXPECT_EQ(&animation->initialize(true), animation.get());

    const auto& systems = animation->particleSystems();
    ASSERT_EQ(systems.size(), 2u);
    EXPECT_EQ(systems[0]->descriptor().maxParticles, 4);
    EXPECT_EQ(systems[1]->descriptor().maxParticles, 9);
    EXPECT_EQ(systems[0]->emitterX(), 10);
    EXPECT_EQ(systems[1]->emitterY(), 40);
    EXPECT_EQ(systems[0]->texture(), first->texture());
    EXPECT_TRUE(systems[1]->reportsArrivals());
    EXPECT_EQ(animation->numChildren(), 0);
    EXPECT_EQ(stage->juggler().size(), 0);
}

TEST_F(GenericParticleAnimationTest, StartingBeforeInitializeDoesNothing) {
    animation->addEmitter(emitter(LONG_LIVED));
    animation->startParticleSystem();
    EXPECT_EQ(animation->numChildren(), 0);
    EXPECT_EQ(stage->juggler().size(), 0);
}

TEST_F(GenericParticleAnimationTest, StartingAgainRestartsFromNothingWithoutAddingAnySystemTwice) {
    animation->addEmitter(emitter(LONG_LIVED)).addEmitter(emitter(LONG_LIVED)).initialize();
    animation->startParticleSystem(10);
    // Waits until there are particles to lose, so that the zero counts below come from the
    // restart.
    runUntil([&] { return animation->particleSystems()[0]->numParticles() >= 3; });
    animation->startParticleSystem(10);

    EXPECT_EQ(animation->numChildren(), 2);
    EXPECT_EQ(stage->juggler().size(), 2);
    for (const auto& system : animation->particleSystems()) {
        EXPECT_EQ(system->numParticles(), 0) << "restarted from nothing";
        EXPECT_TRUE(system->isEmitting());
    }
}

TEST_F(GenericParticleAnimationTest, TheFirstSystemToCompleteStopsTheOthers) {
    animation->addEmitter(emitter(SHORT_LIVED)).addEmitter(emitter(LONG_LIVED)).initialize();
    // The short-lived system emits for 0.2 s and its last particles last 0.1 s more, so it
    // completes after about 0.3 s, long before the other's particles would end.
    animation->startParticleSystem(0.2);
    const auto longLived = animation->particleSystems()[1];
    runUntil([&] { return animation->numChildren() == 0; });

    EXPECT_EQ(animation->numChildren(), 0);
    EXPECT_EQ(stage->juggler().size(), 0);
    EXPECT_FALSE(longLived->isEmitting());
    EXPECT_EQ(longLived->numParticles(), 0) << "its particles were cleared, though they had 30 s to live";
}

TEST_F(GenericParticleAnimationTest, StoppingTakesEverySystemOffTheContainerAndTheClock) {
    animation->addEmitter(emitter(LONG_LIVED)).initialize();
    animation->startParticleSystem();
    animation->stopParticleSystem();
    EXPECT_EQ(animation->numChildren(), 0);
    EXPECT_EQ(stage->juggler().size(), 0);
    animation->stopParticleSystem();  // twice is harmless
    animation->startParticleSystem();
    EXPECT_EQ(animation->numChildren(), 1) << "and it can start again";
}

TEST_F(GenericParticleAnimationTest, EmittersAddedAfterInitializeWaitForTheNextOne) {
    animation->addEmitter(emitter(LONG_LIVED)).initialize();
    animation->addEmitter(emitter(LONG_LIVED));
    animation->startParticleSystem();
    EXPECT_EQ(animation->numChildren(), 1);
    // Building again covers both emitters, the old and the new, and first removes the system that
    // was still running. Nothing is shown until the next start.
    animation->initialize();
    EXPECT_EQ(animation->numChildren(), 0) << "the systems it replaced are taken down";
    animation->startParticleSystem();
    EXPECT_EQ(animation->numChildren(), 2);
}

TEST_F(GenericParticleAnimationTest, AGivenClockIsUsedInsteadOfTheStages) {
    platform::Juggler clock;
    animation->setJuggler(&clock);
    animation->addEmitter(emitter(LONG_LIVED)).initialize();
    animation->startParticleSystem();
    EXPECT_EQ(clock.size(), 1);
    EXPECT_EQ(stage->juggler().size(), 0);
    // With the animation off the stage, stopping has to reach the clock it was given. This also
    // empties the local clock before it goes out of scope.
    stage->removeChild(*animation);
    animation->stopParticleSystem();
    EXPECT_EQ(clock.size(), 0);
}

}  // namespace
