#pragma once
// How a particle system emits and moves its particles, read from a
// descriptor document of ours. Every attribute is optional:
//
//   <particleSystem maxParticles="100" emissionRate="40"
//       lifespan="1.2" lifespanVariance="0.3"          seconds
//       angle="-90" angleVariance="20"                 degrees; 0 is right, 90 down
//       speed="120" speedVariance="30"                 units a second
//       gravityX="0" gravityY="200"                    units a second, squared
//       sourceVarianceX="10" sourceVarianceY="0"       birth place around the emitter
//       startSize="24" startSizeVariance="4" endSize="8" endSizeVariance="2"
//       rotationSpeed="0" rotationSpeedVariance="90"   degrees a second
//       startColor="0xFFFFFF" endColor="0xFFD080" startAlpha="1" endAlpha="0"
//       destinationX="0" destinationY="-300"/>
//
// A particle lives its lifespan; size, colour and opacity go from their
// start to their end values over it. Without a destination it flies at its
// speed and angle, pulled by gravity. With one (both coordinates, relative
// to the emitter) it travels from its birth place straight to that point
// and arrives exactly at the end of its life; speed, angle and gravity are
// then not used. Variances spread a value evenly over value ± variance.

#include <optional>

#include "platform/geom/Point.h"
#include "platform/render/Image.h"
#include "platform/xml/XmlElement.h"

namespace platform {

struct ParticleDescriptor {
    int maxParticles = 100;
    // Particles a second; 0 spreads maxParticles over one lifespan.
    double emissionRate = 0;
    double lifespan = 1, lifespanVariance = 0;
    double angle = -90, angleVariance = 0;
    double speed = 100, speedVariance = 0;
    double gravityX = 0, gravityY = 0;
    double sourceVarianceX = 0, sourceVarianceY = 0;
    double startSize = 16, startSizeVariance = 0, endSize = 16, endSizeVariance = 0;
    double rotationSpeed = 0, rotationSpeedVariance = 0;
    Color startColor{255, 255, 255, 255}, endColor{255, 255, 255, 255};
    double startAlpha = 1, endAlpha = 1;
    std::optional<Point> destination;

    // Throws std::invalid_argument for another root tag, an attribute we
    // do not know (a typo would otherwise pass unseen), a value that is not
    // a number, a negative count, a lifespan that is not positive, or only
    // one destination coordinate.
    static ParticleDescriptor fromXml(const XmlElement& element);

    double effectiveEmissionRate() const { return emissionRate > 0 ? emissionRate : maxParticles / lifespan; }
};

}  // namespace platform
