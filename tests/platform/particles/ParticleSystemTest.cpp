/*
 * Checks particle descriptions read from XML and the systems that run on them. A descriptor sets
 * rate, lifespan, motion and size; a system then emits between start and the end of its duration,
 * moves its particles with each advanceTime, and sends events when particles arrive and when the
 * last one is gone. Random sources with constant values make the variances predictable. Particle
 * systems count time in seconds, while the stage counts in milliseconds.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "../display/DisplayFixtures.h"
#include "platform/particles/ParticleDescriptor.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/time/TimeSources.h"
#include "platform/xml/XmlDocument.h"

using namespace platform;

namespace {

// Wraps the attributes in an element, so a test spells out just those it is about; an empty string
// leaves all defaults.
ParticleDescriptor parse(const std::string& attributes) {
    return ParticleDescriptor::fromXml(XmlDocument::parse("<particleSystem " + attributes + "/>").root());
}

// Gives the same number on every draw. A draw of 0.75 stands for 2 × 0.75 - 1 = 0.5 of a variance.
struct Fixed : RandomSource {
    double value;
    explicit Fixed(double v) : value(v) {}
    double next() override { return value; }
};

// The listeners capture this object's address, so it must stay in place for as long as the system
// can send events.
struct Counts {
    int arrived = 0, complete = 0;
    void listen(ParticleSystem& s) {
        s.addEventListener(ParticleSystem::PARTICLE_ARRIVED, [this](Event&) { ++arrived; });
        s.addEventListener(Event::COMPLETE, [this](Event&) { ++complete; });
    }
};

}  // namespace

TEST(ParticleDescriptorTest, ReadsEveryAttributeAndKeepsDefaultsForTheRest) {
    auto d = parse(R"(maxParticles="20" emissionRate="5" lifespan="2" angle="0" speed="50" gravityY="10"
                      startColor="0xFF8000" endAlpha="0" destinationX="100" destinationY="-20")");
    EXPECT_EQ(d.maxParticles, 20);
    EXPECT_DOUBLE_EQ(d.emissionRate, 5);
    EXPECT_DOUBLE_EQ(d.lifespan, 2);
    EXPECT_DOUBLE_EQ(d.gravityY, 10);
    EXPECT_EQ(d.startColor, Color::rgb(0xFF8000));
    EXPECT_EQ(d.endColor, Color::rgb(0xFFFFFF));
    EXPECT_DOUBLE_EQ(d.endAlpha, 0);
    ASSERT_TRUE(d.destination);
    EXPECT_EQ(*d.destination, (Point{100, -20}));
    EXPECT_DOUBLE_EQ(d.startSize, 16);

    EXPECT_FALSE(parse("").destination);
    // Without a rate of its own, the descriptor spreads its maximum over one lifespan: 50 / 2 = 25
    // a second.
    EXPECT_DOUBLE_EQ(parse(R"(maxParticles="50" lifespan="2")").effectiveEmissionRate(), 25);
}

TEST(ParticleDescriptorTest, RefusesWhatItCannotMeanExactly) {
    // A misspelt attribute is an error, not something to skip, and so is a destination with one
    // coordinate missing. 0x1000000 is one more than the largest 24-bit colour.
    const char* bad[] = {
        R"(speeed="10")", R"(speed="fast")", R"(lifespan="0")", R"(maxParticles="-1")", R"(maxParticles="2.5")",
        R"(destinationX="1")", R"(startColor="red")", R"(emissionRate="-3")", R"(startColor="0x1000000")",
    };
    for (const char* attrs : bad) EXPECT_THROW(parse(attrs), std::invalid_argument) << attrs;
    EXPECT_THROW(ParticleDescriptor::fromXml(XmlDocument::parse("<emitter/>").root()), std::invalid_argument);
}

TEST(ParticleSystemTest, EmitsAtItsRateForItsDurationUpToItsMaximum) {
    ParticleSystem s(parse(R"(emissionRate="10" lifespan="10" maxParticles="4")"), test::solidTexture(8, 8));
    s.advanceTime(1);
    EXPECT_EQ(s.numParticles(), 0);  // not started
    s.start(0.35);
    s.advanceTime(0.25);
    // 0.25 s at 10 a second owes 2.5 particles; the two whole ones are born and the half is
    // carried over.
    EXPECT_EQ(s.numParticles(), 2);
    EXPECT_TRUE(s.isEmitting());
    s.advanceTime(0.25);  // only 0.1 s of emission left: one more
    EXPECT_EQ(s.numParticles(), 3);
    EXPECT_FALSE(s.isEmitting());

    // Without a duration, emission goes on until stop. Five seconds would owe 50 particles, but
    // the maximum of 4 holds.
    s.start();
    s.advanceTime(5);
    EXPECT_EQ(s.numParticles(), 4);
    s.stop();
    EXPECT_EQ(s.numParticles(), 4);  // they fly on
    s.stop(true);
    EXPECT_EQ(s.numParticles(), 0);
}

TEST(ParticleSystemTest, ParticlesFlyAtTheirSpeedAndFallWithGravity) {
    ParticleSystem s(parse(R"(emissionRate="1" lifespan="10" angle="0" speed="100" gravityY="40")"),
                     test::solidTexture(8, 8));
    s.setEmitterPosition(5, 5);
    s.start(1);
    // The single particle falls due just at the end of this step, so it has not moved yet when the
    // next step begins.
    s.advanceTime(1);
    ASSERT_EQ(s.numParticles(), 1);
    s.advanceTime(0.5);
    // Gravity changes the speed before the move: 40 × 0.5 = 20, then 20 × 0.5 = 10 down from 5.
    // Sideways it is 5 + 100 × 0.5 = 55.
    const auto& p = s.particles()[0];
    EXPECT_DOUBLE_EQ(p.x, 55);
    EXPECT_DOUBLE_EQ(p.y, 5 + 20 * 0.5);  // velocity 20 after one step of gravity
}

TEST(ParticleSystemTest, VariancesSpreadAroundTheValue) {
    auto random = std::make_shared<Fixed>(0.75);
    ScopedTimeSources use(nullptr, nullptr, random);
    ParticleSystem s(parse(R"(emissionRate="1" lifespan="4" lifespanVariance="2" speed="0" sourceVarianceX="10")"),
                     test::solidTexture(8, 8));
    s.start(1);
    s.advanceTime(1);
    ASSERT_EQ(s.numParticles(), 1);
    EXPECT_DOUBLE_EQ(s.particles()[0].life, 5);  // 4 + 2 × 0.5
    // The emitter stands at 0, so x is the variance's share alone: 10 × 0.5.
    EXPECT_DOUBLE_EQ(s.particles()[0].x, 5);
}

TEST(ParticleSystemTest, ParticlesReachTheirDestinationAtTheEndOfTheirLife) {
    // The last argument asks for arrival events; the next test leaves it out and gets none.
    ParticleSystem s(parse(R"(emissionRate="1" lifespan="2" destinationX="100" destinationY="-50")"),
                     test::solidTexture(8, 8), true);
    Counts counts;
    counts.listen(s);
    s.start(1);
    s.advanceTime(1);  // born now
    s.advanceTime(1);
    ASSERT_EQ(s.numParticles(), 1);
    // After 1 s of a 2 s life the particle is half way from the origin to (100, -50).
    EXPECT_DOUBLE_EQ(s.particles()[0].x, 50);
    EXPECT_DOUBLE_EQ(s.particles()[0].y, -25);
    EXPECT_EQ(counts.arrived, 0);
    // This step is longer than the 1 s of life left, yet the arrival and the completion are each
    // reported once.
    s.advanceTime(1.5);
    EXPECT_EQ(s.numParticles(), 0);
    EXPECT_EQ(counts.arrived, 1);
    EXPECT_EQ(counts.complete, 1);
    s.advanceTime(1);
    EXPECT_EQ(counts.complete, 1);  // once per start
}

TEST(ParticleSystemTest, ArrivalsAreReportedOnlyWhenAskedFor) {
    ParticleSystem s(parse(R"(emissionRate="1" lifespan="1" destinationX="10" destinationY="0")"),
                     test::solidTexture(8, 8));
    Counts counts;
    counts.listen(s);
    s.start(1);
    s.advanceTime(1);
    s.advanceTime(2);
    EXPECT_EQ(counts.arrived, 0);
    EXPECT_EQ(counts.complete, 1);
}

TEST(ParticleSystemTest, OnAStageItAnimatesUntilItsLastParticleDies) {
    auto stage = std::make_shared<Stage>(200, 200);
    test::RecordingRenderer renderer;
    auto s = std::make_shared<ParticleSystem>(parse(R"(emissionRate="2" lifespan="1" startSize="10" endSize="10")"),
                                              test::solidTexture(8, 4));
    s->setPosition(100, 100);
    stage->addChild(s);
    // Being a child gets the system drawn; being on the juggler gets it advanced. It needs both.
    stage->juggler().add(s);
    // Drawing once settles the stage, so the redraw wanted below can come only from start.
    stage->render(renderer);
    EXPECT_FALSE(stage->needsRedraw());
    s->start(1);
    EXPECT_TRUE(stage->needsRedraw());
    stage->advanceTime(600);
    stage->render(renderer);
    // At 0.6 s the rate of 2 a second owes 1.2 particles, so one quad is drawn. Its centre is at y
    // = 100 - 10 = 90, and its height is 10 × 4 / 8 = 5.
    ASSERT_EQ(renderer.draws.size(), 1u);
    EXPECT_EQ(renderer.draws[0].vertices.size(), 4u);
    // Born 0.1 s ago (the 1.2th particle owed) and risen 10 since: centred
    // on the particle, as wide as its size, as tall as the texture's shape.
    EXPECT_EQ(test::drawBounds(renderer.draws[0]), (Rectangle{95, 87.5, 10, 5}));
    EXPECT_TRUE(stage->needsRedraw());
    // Emission ends after 1 s and the last particle lives 1 s more, so 3 s outlast them all.
    stage->advanceTime(3000);
    stage->render(renderer);
    EXPECT_FALSE(stage->needsRedraw());
    EXPECT_TRUE(renderer.draws.empty());
}

TEST(ParticleSystemTest, AnOwnRandomSourceLeavesTheProcesssSequenceAlone) {
    // 0.5 stands for no deviation, so a lifespan drawn from this source would be 4; the 5 expected
    // below shows that the system's own source was used.
    struct Counting : RandomSource {
        int draws = 0;
        double next() override {
            ++draws;
            return 0.5;
        }
    };
    auto process = std::make_shared<Counting>();
    ScopedTimeSources use(nullptr, nullptr, process);
    ParticleSystem s(parse(R"(emissionRate="1" lifespan="4" lifespanVariance="2" speed="0" sourceVarianceX="10")"),
                     test::solidTexture(8, 8));
    // Set before start, because the random values are drawn when particles are born.
    s.setRandomSource(std::make_shared<Fixed>(0.75));
    s.start(1);
    s.advanceTime(1);
    ASSERT_EQ(s.numParticles(), 1);
    EXPECT_DOUBLE_EQ(s.particles()[0].life, 5);
    EXPECT_EQ(process->draws, 0);
}
