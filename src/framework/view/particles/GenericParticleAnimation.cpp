/*
 * Runs a group of particle systems through a fixed cycle: emitters are collected, initialize
 * builds systems from them, and starting puts those on this container and on a clock. Stopping,
 * restarting and rebuilding share one detach step. That step needs the clock recorded at the last
 * start, so the record is changed only after the systems are detached.
 */
#include "framework/view/particles/GenericParticleAnimation.h"

#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/particles/ParticleDescriptor.h"

namespace fw {

GenericParticleAnimation& GenericParticleAnimation::addEmitter(std::shared_ptr<Emitter> emitter) {
    _emitters.push_back(std::move(emitter));
    return *this;
}

GenericParticleAnimation& GenericParticleAnimation::initialize(bool shouldDispatchEventWhenParticleReachDestination) {
    // Systems of an earlier initialize may still run: take them down first.
    stopParticleSystem();
    // Built aside and swapped in at the end, so an exception while reading an emitter leaves the
    // member list whole.
    std::vector<std::shared_ptr<platform::ParticleSystem>> systems;
    for (const auto& emitter : _emitters) {
        auto system = std::make_shared<platform::ParticleSystem>(
            platform::ParticleDescriptor::fromXml(emitter->source()), emitter->texture(),
            shouldDispatchEventWhenParticleReachDestination);
        system->setEmitterPosition(emitter->position().x, emitter->position().y);
        systems.push_back(std::move(system));
    }
    _particleSystems = std::move(systems);
    return *this;
}

GenericParticleAnimation::~GenericParticleAnimation() {
    // Not the clock: it may be going down with the stage that holds this
    // animation, and it lets go of systems that are gone by itself.
    for (const auto& system : _particleSystems) system->removeEventListeners();
}

platform::Juggler* GenericParticleAnimation::runningClock() const {
    if (_runningOnGiven) return _runningOnGiven;
    auto onStage = _runningOnStage.lock();
    // The cast holds because startParticleSystem stores nothing but a stage in this weak pointer.
    return onStage ? &static_cast<platform::Stage&>(*onStage).juggler() : nullptr;
}

void GenericParticleAnimation::detach(platform::ParticleSystem& system) {
    // Listeners go first, so that no COMPLETE event raised while stopping can call back into
    // stopParticleSystem.
    system.removeEventListeners();
    system.stop(true);
    // A system that was initialized but never started has no parent yet, hence the check.
    if (system.parent() == this) removeChild(system);
    if (platform::Juggler* clock = runningClock()) clock->remove(system);
}

void GenericParticleAnimation::startParticleSystem(double duration) {
    if (_particleSystems.empty()) return;
    // Must precede the next lines: detach takes the systems off the old clock, which they
    // overwrite.
    for (const auto& system : _particleSystems) detach(*system);
    _runningOnGiven = _juggler;
    _runningOnStage.reset();
    // A given clock wins over the stage's. With neither, the systems are started and added as
    // children but put on no clock.
    if (!_juggler && stage()) _runningOnStage = stage()->weak_from_this();
    platform::Juggler* clock = runningClock();
    for (const auto& system : _particleSystems) {
        system->start(duration);
        system->addEventListener(platform::Event::COMPLETE, [this](platform::Event&) { stopParticleSystem(); });
        addChild(system);
        if (clock) clock->add(system);
    }
}

void GenericParticleAnimation::stopParticleSystem() {
    // The systems stay in the list after this, so they can be started again without another
    // initialize.
    for (const auto& system : _particleSystems) detach(*system);
    _runningOnGiven = nullptr;
    _runningOnStage.reset();
}

}  // namespace fw
