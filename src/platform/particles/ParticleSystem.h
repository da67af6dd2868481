#pragma once
// Particles of one texture, emitted from the system's origin (its emitter
// position) for a while and moved by the frame clock: add the system to a
// stage's juggler, start it, and it draws itself there.
//
// When the emission time is over and the last particle has died, the
// system sends COMPLETE once. Asked to, it also sends PARTICLE_ARRIVED each
// time a particle reaches the descriptor's destination.

#include <limits>
#include <memory>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/particles/ParticleDescriptor.h"
#include "platform/render/Renderer.h"
#include "platform/time/RandomSource.h"

namespace platform {

class ParticleSystem : public DisplayObject, public Animatable {
public:
    static constexpr std::string_view PARTICLE_ARRIVED = "particleArrived";

    // Throws std::invalid_argument for a null texture.
    ParticleSystem(ParticleDescriptor descriptor, std::shared_ptr<const Texture> texture,
                   bool reportArrivals = false);

    // Emits for `seconds` (for ever by default), from now on.
    void start(double seconds = std::numeric_limits<double>::infinity());
    // Emits no more; the living particles fly on unless cleared.
    void stop(bool clearParticles = false);
    void clear();
    bool isEmitting() const { return _emitTime > 0; }
    int numParticles() const { return static_cast<int>(_particles.size()); }

    // Where particles are born, in the system's coordinates.
    double emitterX() const { return _emitterX; }
    double emitterY() const { return _emitterY; }
    void setEmitterPosition(double x, double y);

    const ParticleDescriptor& descriptor() const { return _descriptor; }
    const std::shared_ptr<const Texture>& texture() const { return _texture; }
    bool reportsArrivals() const { return _reportArrivals; }
    // Variances draw from this source instead of the process's current one,
    // so that an effect need not take numbers from the deals' sequence.
    void setRandomSource(std::shared_ptr<RandomSource> source) { _random = std::move(source); }

    void advanceTime(double seconds) override;
    // While it emits or has particles, on a stage.
    bool isAnimating() const override;
    void render(Painter& painter) const override;

    struct Particle {
        double x, y, startX, startY, vx, vy;
        double age, life;
        double startSize, endSize;
        double rotation, rotationSpeed;
    };
    const std::vector<Particle>& particles() const { return _particles; }

protected:
    // The area the living particles cover.
    Rectangle localBounds() const override;

private:
    void spawn();
    void move(Particle& p, double seconds);
    double spread(double value, double variance) const;

    ParticleDescriptor _descriptor;
    std::shared_ptr<const Texture> _texture;
    bool _reportArrivals;
    std::vector<Particle> _particles;
    double _emitTime = 0;
    double _emitDebt = 0;  // particles owed to the emission rate
    double _emitterX = 0, _emitterY = 0;
    std::shared_ptr<RandomSource> _random;
    bool _completeSent = true;
    mutable std::vector<Vertex> _vertices;
    mutable std::vector<int> _indices;
};

}  // namespace platform
