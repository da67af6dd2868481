/*
 * Animates the game screen's timer field for penalties and for the last seconds of a countdown. A
 * penalty adds a separate floating text beside the clock, while a warning scales and recolours the
 * clock itself. Two saved looks keep that reversible: _rest holds what one pulse returns to, and
 * _calmColour holds the colour from before the RACE warnings until cleared() puts it back.
 */
#include "mahjong/view/feedback/ClockFeedbackView.h"

#include "mahjong/assets/AssetEmbeds.h"
#include "mahjong/view/components/GameScreenNames.h"
#include "mahjong/view/components/MahjongScreenComponent.h"
#include "platform/display/Stage.h"

namespace mj {

ClockFeedbackView::ClockFeedbackView(fw::SoundService& soundService, MahjongScreenComponent& mainComponent)
    : _soundService(soundService), _mainComponent(mainComponent) {}

// `seconds` is expected to be positive, as the sign comes from `countsDown` alone.
std::string ClockFeedbackView::penaltyText(int seconds, bool countsDown) {
    // U+2212, the minus sign; a font without it draws its hyphen.
    return (countsDown ? "\u2212" : "+") + std::to_string(seconds) + " s";
}

void ClockFeedbackView::penaltyCharged(int seconds, bool countsDown) {
    const auto clock = _mainComponent.component<platform::TextField>(GameScreenNames::TIMER);
    if (!clock || !clock->parent() || !clock->stage()) return;
    auto text = std::make_shared<platform::TextField>(clock->width(), clock->height(), penaltyText(seconds, countsDown),
                                                      clock->fontName(), clock->fontSize() * 0.85,
                                                      platform::Color::rgb(PENALTY_COLOUR));
    text->setName("penaltyFloat");
    text->setTouchable(false);
    // Starts just under the clock's panel and rises toward it, clear of the digits.
    const double startY = clock->y() + clock->height();
    text->setPosition(clock->x(), startY);
    // A sibling of the clock, so the clock's x and y place it directly.
    clock->parent()->addChild(text);
    std::weak_ptr<platform::TextField> weak = text;
    auto tween = std::make_shared<platform::Tween>(
        FLOAT_SECONDS,
        [weak, startY](double t) {
            if (auto p = weak.lock()) {
                // At t = 0.75 the text has risen 18 units and its alpha is 0.5.
                p->setY(startY - FLOAT_RISE * t);
                // Fully there for the first half, gone by the end.
                p->setAlpha(t < 0.5 ? 1 : 2 * (1 - t));
            }
        },
        platform::Tween::easeOut);
    tween->onComplete([weak] {
        if (auto p = weak.lock()) p->removeFromParent(true);
    });
    _floats.run(clock->stage()->juggler(), std::move(tween));
}

void ClockFeedbackView::cleared() {
    _floats.finishAll();
    // Before the colour is restored: a finished RACE pulse sets the warning colour again, which
    // would overwrite the calm one.
    _pulse.finishAll();
    if (_calmColour) {
        if (const auto clock = _mainComponent.component<platform::TextField>(GameScreenNames::TIMER)) {
            clock->setColor(*_calmColour);
        }
        _calmColour.reset();
    }
}

// The count is not used. With false the clock returns to the colour it had before the pulse.
void ClockFeedbackView::beatWarning(int) { pulse(false); }

void ClockFeedbackView::raceWarning(int) {
    const auto clock = _mainComponent.component<platform::TextField>(GameScreenNames::TIMER);
    if (!clock || !clock->stage()) return;
    _soundService.startPlayingSound(AssetEmbeds::TICK_SFX);
    // Only the first warning saves the colour. A pulse still running is finished first, or its
    // warning colour would be saved as the calm one.
    if (!_calmColour) {
        _pulse.finishAll();
        _calmColour = clock->color();
    }
    pulse(true);
}

void ClockFeedbackView::pulse(bool staysWarned) {
    const auto clock = _mainComponent.component<platform::TextField>(GameScreenNames::TIMER);
    if (!clock || !clock->stage()) return;
    // The next pulse starts from the clock's rest, never from a pulse's middle.
    _pulse.finishAll();
    // Set only after finishAll(), since the old pulse's completion reads _rest and then empties
    // it.
    _rest = Rest{clock->x(), clock->y(), staysWarned ? platform::Color::rgb(WARNING_COLOUR) : clock->color()};
    const Rest rest = *_rest;
    const double w = clock->width();
    const double h = clock->height();
    clock->setColor(platform::Color::rgb(WARNING_COLOUR));
    std::weak_ptr<platform::TextField> weak = clock;
    const auto grow = [weak, rest, w, h](double t) {
        if (auto c = weak.lock()) {
            // Grows about its centre and settles back.
            const double s = PULSE_SCALE - (PULSE_SCALE - 1) * t;
            c->setScale(s);
            // Moves the corner back by half the growth: at scale 1.3 a clock 100 wide shifts 15 to
            // the left.
            c->setPosition(rest.x - w * (s - 1) / 2, rest.y - h * (s - 1) / 2);
        }
    };
    // Big with the tick itself, not a frame later.
    grow(0);
    auto tween = std::make_shared<platform::Tween>(PULSE_SECONDS, grow, platform::Tween::easeOut);
    // Sets the exact resting look, colour included, which `grow` leaves alone.
    tween->onComplete([this, weak] {
        if (auto c = weak.lock(); c && _rest) {
            c->setScale(1);
            c->setPosition(_rest->x, _rest->y);
            c->setColor(_rest->colour);
        }
        _rest.reset();
    });
    _pulse.run(clock->stage()->juggler(), std::move(tween));
}

}  // namespace mj
