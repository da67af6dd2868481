// Fuzzes the particle descriptor: the bytes as a descriptor document, then,
// when it is accepted, a system of it emitting, moving and drawing for a
// few seconds of frames. Errors the descriptor raises are not findings.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/display/Stage.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/xml/XmlDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto texture = fuzz::gameAssets().getBitmap("BlackTexture");
    static fuzz::NullRenderer renderer;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::ParticleDescriptor descriptor;
    try {
        descriptor = platform::ParticleDescriptor::fromXml(platform::XmlDocument::parse(text).root());
    } catch (const std::invalid_argument&) {
        return 0;
    } catch (const std::runtime_error&) {
        return 0;
    }
    // A descriptor may ask for any number of particles; the game's are small.
    if (descriptor.maxParticles > 5000) return 0;
    platform::Stage stage(1024, 768);
    auto system = std::make_shared<platform::ParticleSystem>(descriptor, texture, true);
    system->setEmitterPosition(100, 100);
    stage.addChild(system);
    system->start(2);
    for (int frame = 0; frame < 40; ++frame) {
        system->advanceTime(1.0 / 15);
        if (system->numParticles() > descriptor.maxParticles) std::abort();
        stage.render(renderer);
    }
    (void)system->getBounds(&stage);
    return 0;
}
