/*
 * Reacts to the completion popup's name by playing the jingle, ending star tweens left from an
 * earlier run and giving three named pictures a delayed tween each. A tween grows its star from
 * nothing to the scale the picture had, and its start callback decides by texture whether the star
 * also gets a burst. The tweens live in _stars, while their callbacks hold the pictures weakly, so
 * a star that is gone is skipped.
 */
#include "mahjong/view/feedback/CompletionFeedbackView.h"

#include "mahjong/assets/AssetEmbeds.h"
#include "mahjong/view/components/MahjongScreenComponent.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"
#include "platform/particles/ParticleSystem.h"

namespace mj {

namespace {

constexpr const char* STAR = "levelCompletedStar";
constexpr const char* STAR_FULL = "game/popups/levelCompleted/starFull";
constexpr const char* PARTICLE = "game/screens/levelScreen/Star-Full";

// The same scatter for every burst; the deals keep the process's numbers to themselves.
class BurstScatter : public platform::RandomSource {
public:
    // A linear congruential step that wraps modulo 2^64. The top 53 bits divided by 2^53 give a
    // value from 0 up to, but not including, 1.
    double next() override {
        _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(_state >> 11) / 9007199254740992.0;
    }

private:
    // The seed is fixed, so a new instance repeats the same sequence.
    std::uint64_t _state = 0x5EED;
};

platform::ParticleDescriptor burstDescriptor() {
    platform::ParticleDescriptor d;
    // The rate below is 14 / 0.05 = 280 a second, which over the 0.05 s that burst() passes to
    // start() comes to 14 particles. Change both 0.05 values together.
    d.maxParticles = CompletionFeedbackView::BURST_PARTICLES;
    // All of them at once: a burst, not a stream.
    d.emissionRate = CompletionFeedbackView::BURST_PARTICLES / 0.05;
    d.lifespan = 0.7;
    d.lifespanVariance = 0.2;
    d.angle = -90;
    d.angleVariance = 180;
    d.speed = 170;
    d.speedVariance = 60;
    d.gravityY = 260;
    d.startSize = 22;
    d.startSizeVariance = 6;
    d.endSize = 6;
    d.rotationSpeedVariance = 240;
    d.startAlpha = 1;
    d.endAlpha = 0;
    return d;
}

}  // namespace

CompletionFeedbackView::CompletionFeedbackView(fw::SoundService& soundService, MahjongScreenComponent& popups)
    : _soundService(soundService), _popups(popups) {}

void CompletionFeedbackView::popupQueued(std::string_view popupName) {
    if (popupName != POPUP) return;
    // Comes before the stage check, so the jingle is asked for even when the stars cannot be
    // animated.
    _soundService.startPlayingSound(AssetEmbeds::LEVEL_COMPLETED_SFX);
    platform::Stage* stage = _popups.stage();
    if (!stage) return;
    // popIn() takes a star's current scale as its target, so a star left half grown would stay
    // small; finishing brings it to its end state first.
    _stars.finishAll();
    for (int i = 1; i <= 3; ++i) popIn(i, stage->juggler());
}

void CompletionFeedbackView::popIn(int star, platform::Juggler& juggler) {
    const auto picture = _popups.component<platform::Picture>(STAR + std::to_string(star));
    if (!picture) return;
    // Scaled about its centre; its place in the popup stays the layout's.
    const double w = picture->width();
    const double h = picture->height();
    const double x = picture->x();
    const double y = picture->y();
    // The pivot is in the picture's own unscaled units, hence the division: 60 wide at scale 0.5
    // moves it by 60 / 2 / 0.5 = 60. The position then moves by the same distance on screen, so
    // the picture stays where it was.
    picture->setPivotX(picture->pivotX() + w / 2 / picture->scaleX());
    picture->setPivotY(picture->pivotY() + h / 2 / picture->scaleY());
    picture->setPosition(x + w / 2, y + h / 2);
    const double scaleX = picture->scaleX();
    const double scaleY = picture->scaleY();
    // Shrunk now, not at the tween's start, so the star is hidden during its delay. The target
    // scales must be read before this.
    picture->setScaleX(0);
    picture->setScaleY(0);

    std::weak_ptr<platform::Picture> weak = picture;
    auto tween = std::make_shared<platform::Tween>(
        STAR_SECONDS,
        [weak, scaleX, scaleY](double t) {
            if (auto p = weak.lock()) {
                p->setScaleX(scaleX * t);
                p->setScaleY(scaleY * t);
            }
        },
        platform::Tween::easeOutBack);
    // The stars start at 0.25, 0.55 and 0.85 s; each takes 0.35 s, so neighbours overlap by 0.05
    // s.
    tween->setDelay(FIRST_STAR_DELAY + STAR_STEP * (star - 1));
    // The textures are set after the popup is queued: look at the star when it appears.
    tween->onStart([this, weak, &juggler] {
        auto p = weak.lock();
        if (p && p->texture() == _popups.texture(STAR_FULL)) burst(*p, juggler);
    });
    _stars.run(juggler, std::move(tween));
}

void CompletionFeedbackView::burst(platform::DisplayObject& star, platform::Juggler& juggler) {
    platform::Container* popup = star.parent();
    if (!popup) return;
    auto particles = std::make_shared<platform::ParticleSystem>(burstDescriptor(), _popups.texture(PARTICLE));
    particles->setTouchable(false);
    particles->setRandomSource(std::make_shared<BurstScatter>());
    particles->setPosition(star.x(), star.y());
    // Takes the star's own index, which moves the star one up and draws the particles behind it.
    popup->addChildAt(particles, popup->getChildIndex(star));
    std::weak_ptr<platform::ParticleSystem> weak = particles;
    // Captured weakly, since a shared pointer in the particle system's own listener would keep it
    // alive for good.
    particles->addEventListener(platform::Event::COMPLETE, [weak](platform::Event&) {
        if (auto p = weak.lock()) p->removeFromParent(true);
    });
    juggler.add(particles);
    particles->start(0.05);
}

}  // namespace mj
