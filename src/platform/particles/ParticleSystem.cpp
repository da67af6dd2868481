/*
 * Simulates particles and draws them as textured quads in one batch. start() opens a span of
 * emission time; advanceTime() then moves the living particles, gives birth to those the rate
 * owes, removes the dead and finally tells listeners. Birth and motion share the descriptor, the
 * emitter position and the particle list, and render() and localBounds() derive size from the same
 * age-to-life fraction. COMPLETE is sent from advanceTime(), not from stop() or clear(), so the
 * system must go on being advanced for it to arrive.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/display/BaseTexture.h"
#include "platform/display/Painter.h"
#include "platform/time/TimeSources.h"

namespace platform {

namespace {

constexpr double DEGREES = std::numbers::pi / 180;

// With t from 0 to 1 the result stays between a and b, so the cast cannot wrap. Halfway from 255
// to 208 is 231.5, which rounds to 232.
std::uint8_t mix(std::uint8_t a, std::uint8_t b, double t) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleDescriptor descriptor, std::shared_ptr<const Texture> texture,
                               bool reportArrivals)
    : _descriptor(std::move(descriptor)), _texture(std::move(texture)), _reportArrivals(reportArrivals) {
    if (!_texture) throw std::invalid_argument("A particle system needs a texture");
}

// Living particles are kept, so a restart adds to them. A negative time counts as 0, and the next
// advance then completes once no particle is left.
void ParticleSystem::start(double seconds) {
    _emitTime = std::max(0.0, seconds);
    _emitDebt = 0;
    _completeSent = false;
    setRequiresRedraw();
}

void ParticleSystem::stop(bool clearParticles) {
    _emitTime = 0;
    if (clearParticles) clear();
}

void ParticleSystem::clear() {
    if (_particles.empty()) return;
    _particles.clear();
    setRequiresRedraw();
}

void ParticleSystem::setEmitterPosition(double x, double y) {
    _emitterX = x;
    _emitterY = y;
}

// Maps a draw of 0 to value - variance and 0.5 to value itself. Without a variance no number is
// drawn, so the random sequence moves on just for values that vary.
double ParticleSystem::spread(double value, double variance) const {
    if (variance == 0) return value;
    return value + variance * ((_random ? _random->next() : TimeSources::getInstance().random().next()) * 2 - 1);
}

void ParticleSystem::spawn() {
    const ParticleDescriptor& d = _descriptor;
    Particle p{};
    // The birth place is kept apart from the position because travel to a destination is worked
    // out from it at every step.
    p.x = p.startX = spread(_emitterX, d.sourceVarianceX);
    p.y = p.startY = spread(_emitterY, d.sourceVarianceY);
    // Never a life of nothing, which would make a particle that is born dead.
    p.life = std::max(0.001, spread(d.lifespan, d.lifespanVariance));
    double angle = spread(d.angle, d.angleVariance) * DEGREES;
    double speed = spread(d.speed, d.speedVariance);
    p.vx = std::cos(angle) * speed;
    p.vy = std::sin(angle) * speed;
    p.startSize = std::max(0.0, spread(d.startSize, d.startSizeVariance));
    p.endSize = std::max(0.0, spread(d.endSize, d.endSizeVariance));
    p.rotationSpeed = spread(d.rotationSpeed, d.rotationSpeedVariance) * DEGREES;
    _particles.push_back(p);
}

void ParticleSystem::move(Particle& p, double seconds) {
    const ParticleDescriptor& d = _descriptor;
    // Cut to the life that is left, so motion ends at death: with life 1 and age 0.75, a step of
    // 0.5 becomes 0.25.
    double step = std::min(seconds, p.life - p.age);
    if (step <= 0) return;
    p.age += step;
    p.rotation += p.rotationSpeed * step;
    if (d.destination) {
        double t = p.age / p.life;
        // Placed afresh from the birth place, so step errors do not add up. The target uses the
        // emitter's current position, so moving the emitter bends the path of particles already
        // under way.
        p.x = p.startX + (_emitterX + d.destination->x - p.startX) * t;
        p.y = p.startY + (_emitterY + d.destination->y - p.startY) * t;
    } else {
        p.vx += d.gravityX * step;
        p.vy += d.gravityY * step;
        p.x += p.vx * step;
        p.y += p.vy * step;
    }
}

void ParticleSystem::advanceTime(double seconds) {
    if (seconds <= 0) return;
    const ParticleDescriptor& d = _descriptor;
    bool hadParticles = !_particles.empty();

    // Done before the births below, since a newborn gets its own share of the step and must not be
    // moved twice.
    for (Particle& p : _particles) move(p, seconds);

    // New ones, at the rate, for what is left of the emission time. Each is
    // born at its moment within the step and has lived the rest of it, so
    // a long step looks like many short ones.
    if (_emitTime > 0) {
        double emitting = std::min(seconds, _emitTime);
        double rate = d.effectiveEmissionRate();
        _emitTime -= emitting;
        // The fraction of a particle left over stays in the debt for the next step, so low rates
        // still emit at short frames.
        _emitDebt += emitting * rate;
        // Particles that died in this step still count here; their places come free at the next
        // one.
        while (_emitDebt >= 1 && numParticles() < d.maxParticles) {
            // The oldest birth comes first. At 40 a second, a step of 0.05 s owes 2: the first was
            // born 1/40 = 0.025 s ago, the second just now. If emission ended within the step, the
            // time since then is added.
            double ago = (_emitDebt - 1) / rate + (seconds - emitting);
            spawn();
            move(_particles.back(), ago);
            _emitDebt -= 1;
        }
        // A full system does not save up particles for later.
        if (numParticles() >= d.maxParticles) _emitDebt = std::min(_emitDebt, 1.0);
    }

    int arrived = 0;
    std::erase_if(_particles, [&](const Particle& p) {
        if (p.age < p.life) return false;
        if (d.destination) ++arrived;
        return true;
    });
    // Having had particles is enough: when the last one dies, its picture must still be wiped.
    if (hadParticles || !_particles.empty()) setRequiresRedraw();

    // Listeners come last: they may stop, clear or restart the system.
    bool complete = !_completeSent && _emitTime <= 0 && _particles.empty();
    // Set before listeners run, because start() clears it: set afterwards, it would swallow the
    // COMPLETE of a run begun by a listener.
    if (complete) _completeSent = true;
    if (_reportArrivals) {
        for (int i = 0; i < arrived; ++i) dispatchEventWith(PARTICLE_ARRIVED);
    }
    if (complete) dispatchEventWith(Event::COMPLETE);
}

bool ParticleSystem::isAnimating() const { return (isEmitting() || !_particles.empty()) && stage(); }

Rectangle ParticleSystem::localBounds() const {
    if (_particles.empty()) return {_emitterX, _emitterY, 0, 0};
    double l = _particles[0].x, t = _particles[0].y, r = l, b = t;
    double aspect = _texture->width() > 0 ? _texture->height() / _texture->width() : 1;
    for (const Particle& p : _particles) {
        double k = p.age / p.life, size = p.startSize + (p.endSize - p.startSize) * k;
        // Half the diagonal of a square on the longer side, which holds the quad at whatever angle
        // it has turned to. A size of 16 with a square texture gives about 11.3.
        double half = std::max(size, size * aspect) * std::numbers::sqrt2 / 2;  // any rotation
        l = std::min(l, p.x - half), t = std::min(t, p.y - half);
        r = std::max(r, p.x + half), b = std::max(b, p.y + half);
    }
    return {l, t, r - l, b - t};
}

void ParticleSystem::render(Painter& painter) const {
    if (_particles.empty()) return;
    const ParticleDescriptor& d = _descriptor;
    const Texture& tex = *_texture;
    const Rectangle& px = tex.pixelRegion();
    float u0 = float(tex.u(0)), v0 = float(tex.v(0)), u1 = float(tex.u(px.width)), v1 = float(tex.v(px.height));
    double aspect = tex.width() > 0 ? tex.height() / tex.width() : 1;
    // The buffers are members so that their memory is reused from frame to frame; they hold
    // nothing between calls that matters.
    _vertices.clear();
    _indices.clear();
    for (const Particle& p : _particles) {
        double k = p.age / p.life;
        // The particle's size is the texture's width; the height keeps its shape.
        double w = (p.startSize + (p.endSize - p.startSize) * k) / 2, h = w * aspect;
        // The descriptor's alphas are not range-checked, so they are clamped here before the cast
        // to a byte.
        Color c{mix(d.startColor.r, d.endColor.r, k), mix(d.startColor.g, d.endColor.g, k),
                mix(d.startColor.b, d.endColor.b, k),
                static_cast<std::uint8_t>(std::lround(255 * std::clamp(d.startAlpha + (d.endAlpha - d.startAlpha) * k, 0.0, 1.0)))};
        double cs = std::cos(p.rotation), sn = std::sin(p.rotation);
        // Turns a corner's offset about the particle's centre; with y pointing down, a positive
        // angle turns clockwise.
        auto corner = [&](double dx, double dy, float u, float v) {
            return Vertex{float(p.x + dx * cs - dy * sn), float(p.y + dx * sn + dy * cs), u, v, c};
        };
        int first = static_cast<int>(_vertices.size());
        _vertices.push_back(corner(-w, -h, u0, v0));
        _vertices.push_back(corner(w, -h, u1, v0));
        _vertices.push_back(corner(w, h, u1, v1));
        _vertices.push_back(corner(-w, h, u0, v1));
        // Two triangles sharing a diagonal. The second particle starts at vertex 4 and gives 4, 5,
        // 6 and 4, 6, 7.
        const int quad[6] = {first, first + 1, first + 2, first, first + 2, first + 3};
        _indices.insert(_indices.end(), quad, quad + 6);
    }
    painter.drawTriangles(tex.base().get(), _vertices, _indices);
}

}  // namespace platform
