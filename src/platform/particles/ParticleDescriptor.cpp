/*
 * Turns the attributes of one XML element into a checked ParticleDescriptor. A table maps plain
 * numeric names to the fields they fill, while colours and destination coordinates go through
 * locals because they need checks or conversion first. Values that depend on a range or on each
 * other are checked after the loop, when the attributes have all been read, and a bad one throws,
 * so no half-read descriptor is returned.
 */
#include "platform/particles/ParticleDescriptor.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

namespace platform {

ParticleDescriptor ParticleDescriptor::fromXml(const XmlElement& element) {
    if (element.tag() != "particleSystem") {
        throw std::invalid_argument("A particle descriptor's root must be <particleSystem>, not <" + element.tag() + ">");
    }
    ParticleDescriptor d;
    // Read as a double so that a fraction such as 10.5 is seen and refused below, not silently cut
    // to 10.
    double maxParticles = d.maxParticles;
    std::optional<double> destinationX, destinationY;
    double startColor = 0xFFFFFF, endColor = 0xFFFFFF;
    // The pointers lead into d and the local above, so storing through them fills the result
    // directly.
    const std::map<std::string, double*> numbers = {
        {"maxParticles", &maxParticles},
        {"emissionRate", &d.emissionRate},
        {"lifespan", &d.lifespan},
        {"lifespanVariance", &d.lifespanVariance},
        {"angle", &d.angle},
        {"angleVariance", &d.angleVariance},
        {"speed", &d.speed},
        {"speedVariance", &d.speedVariance},
        {"gravityX", &d.gravityX},
        {"gravityY", &d.gravityY},
        {"sourceVarianceX", &d.sourceVarianceX},
        {"sourceVarianceY", &d.sourceVarianceY},
        {"startSize", &d.startSize},
        {"startSizeVariance", &d.startSizeVariance},
        {"endSize", &d.endSize},
        {"endSizeVariance", &d.endSizeVariance},
        {"rotationSpeed", &d.rotationSpeed},
        {"rotationSpeedVariance", &d.rotationSpeedVariance},
        {"startAlpha", &d.startAlpha},
        {"endAlpha", &d.endAlpha},
    };
    for (const auto& [name, value] : element.attributes()) {
        double* target = nullptr;
        double parsed = 0;
        if (auto it = numbers.find(name); it != numbers.end()) {
            target = it->second;
        } else if (name == "startColor" || name == "endColor" || name == "destinationX" || name == "destinationY") {
            target = &parsed;
        } else {
            throw std::invalid_argument("Unknown particle descriptor attribute: " + name);
        }
        // An empty value keeps the default, but the name has been checked by now, so an unknown
        // attribute throws even when empty.
        if (value.empty()) continue;
        if (name == "startColor" || name == "endColor") {
            size_t used = 0;
            unsigned long v = 0;
            try {
                // The base is chosen by prefix, so 010 reads as ten, not as octal eight.
                bool hex = value.starts_with("0x") || value.starts_with("0X");
                v = std::stoul(value, &used, hex ? 16 : 10);
            } catch (const std::exception&) {
                used = 0;
            }
            // Text left over after the number (12abc) makes used fall short of the length, and a
            // failed parse sets it to 0, which cannot match since the value is not empty. A minus
            // sign wraps to a huge number and fails the range check.
            if (used != value.size() || v > 0xFFFFFF) {
                throw std::invalid_argument("Particle descriptor attribute " + name + " is not a colour: " + value);
            }
            (name == "startColor" ? startColor : endColor) = double(v);
            continue;
        }
        *target = element.numberAttribute(name);
        if (!std::isfinite(*target)) throw std::invalid_argument("Particle descriptor attribute " + name + " is not finite");
        if (name == "destinationX") destinationX = parsed;
        if (name == "destinationY") destinationY = parsed;
    }
    if (maxParticles < 0 || maxParticles != std::floor(maxParticles) || maxParticles > 100000) {
        throw std::invalid_argument("Particle descriptor maxParticles must be a whole number from 0 to 100000");
    }
    d.maxParticles = static_cast<int>(maxParticles);
    // effectiveEmissionRate() divides by the lifespan when no rate is given, so zero must not get
    // through.
    if (!(d.lifespan > 0)) throw std::invalid_argument("Particle descriptor lifespan must be positive");
    if (d.emissionRate < 0) throw std::invalid_argument("Particle descriptor emissionRate must not be negative");
    // Presence is compared, not value, so a coordinate of 0 counts as given.
    if (destinationX.has_value() != destinationY.has_value()) {
        throw std::invalid_argument("Particle descriptor needs both destinationX and destinationY, or neither");
    }
    if (destinationX) d.destination = Point{*destinationX, *destinationY};
    d.startColor = Color::rgb(static_cast<std::uint32_t>(startColor));
    d.endColor = Color::rgb(static_cast<std::uint32_t>(endColor));
    return d;
}

}  // namespace platform
