#pragma once
// A display container that plays particle emitters together: one particle
// system per emitter, started and stopped as a group. The first system to
// complete stops them all. Layout components can register it as a display
// class, so it is made without arguments.

#include <memory>
#include <vector>

#include "framework/assets/Emitter.h"
#include "platform/display/Container.h"
#include "platform/display/Juggler.h"
#include "platform/particles/ParticleSystem.h"

namespace fw {

class GenericParticleAnimation : public platform::Container {
public:
    GenericParticleAnimation() = default;
    // The systems' listeners call back into the animation: they go with it.
    ~GenericParticleAnimation() override;

    // Appends; returns the animation, so that calls chain.
    GenericParticleAnimation& addEmitter(std::shared_ptr<Emitter> emitter);
    const std::vector<std::shared_ptr<Emitter>>& emitters() const { return _emitters; }
    void setEmitters(std::vector<std::shared_ptr<Emitter>> emitters) { _emitters = std::move(emitters); }

    // Replaces the systems by new ones, one per emitter in order, each at its
    // emitter's position. Nothing is shown until the systems are started.
    GenericParticleAnimation& initialize(bool shouldDispatchEventWhenParticleReachDestination = false);
    const std::vector<std::shared_ptr<platform::ParticleSystem>>& particleSystems() const {
        return _particleSystems;
    }

    // Restarts every system from nothing, emitting for `duration` seconds.
    void startParticleSystem(double duration = 5);
    // Stops every system, clears its particles, takes it off the container
    // and off the clock.
    void stopParticleSystem();

    // The clock the systems run on. Without one, the clock of the stage the
    // animation is on when it starts.
    void setJuggler(platform::Juggler* juggler) { _juggler = juggler; }

private:
    void detach(platform::ParticleSystem& system);
    platform::Juggler* runningClock() const;

    std::vector<std::shared_ptr<Emitter>> _emitters;
    std::vector<std::shared_ptr<platform::ParticleSystem>> _particleSystems;
    platform::Juggler* _juggler = nullptr;
    // Where the running systems were put on a clock, to take them off it
    // again even after the animation has left that stage: the given clock,
    // or the stage, watched so that a stage gone meanwhile is not touched.
    platform::Juggler* _runningOnGiven = nullptr;
    std::weak_ptr<platform::DisplayObject> _runningOnStage;
};

}  // namespace fw
