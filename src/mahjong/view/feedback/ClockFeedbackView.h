#pragma once
// The clock's answers, drawn by the game screen's "timer" field:
//
// - a penalty floats up from the clock as "+10 s" / "+20 s" ("−10 s" /
//   "−20 s" where the clock shows the time left) and fades in FLOAT_SECONDS;
// - in the last seconds of a CHASE beat the clock pulses once a second:
//   it grows, turns to the warning colour and settles back;
// - in the last seconds of a RACE level it pulses the same way, keeps the
//   warning colour between pulses until the next level, and ticks softly
//   ("TickSFX", under the sound setting).
//
// Both run on the clock of the stage the game screen is on; off a stage
// they show nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/sounds/SoundService.h"
#include "mahjong/view/feedback/ClockFeedback.h"
#include "mahjong/view/feedback/RunningTweens.h"
#include "platform/display/TextField.h"

namespace mj {

class MahjongScreenComponent;

class ClockFeedbackView : public ClockFeedback {
public:
    static constexpr double FLOAT_SECONDS = 1.1;
    // How far the float rises, in design units.
    static constexpr double FLOAT_RISE = 24;
    static constexpr double PULSE_SECONDS = 0.45;
    static constexpr double PULSE_SCALE = 1.3;
    static constexpr std::uint32_t PENALTY_COLOUR = 0xFFC65C;
    static constexpr std::uint32_t WARNING_COLOUR = 0xFF5A3C;

    // Must outlive the view.
    ClockFeedbackView(fw::SoundService& soundService, MahjongScreenComponent& mainComponent);

    void penaltyCharged(int seconds, bool countsDown) override;
    void beatWarning(int secondsLeft) override;
    void raceWarning(int secondsLeft) override;
    // Floats and a pulse still running end at once.
    void cleared() override;

    static std::string penaltyText(int seconds, bool countsDown);

private:
    // The clock's own look, kept while it pulses.
    struct Rest {
        double x, y;
        platform::Color colour;
    };

    // Grows the clock in the warning colour and settles it back, to the
    // warning colour itself when `staysWarned`.
    void pulse(bool staysWarned);

    fw::SoundService& _soundService;
    MahjongScreenComponent& _mainComponent;
    std::optional<Rest> _rest;
    // The clock's colour before a RACE warning turned it, while it stays turned.
    std::optional<platform::Color> _calmColour;
    RunningTweens _floats;
    RunningTweens _pulse;
};

}  // namespace mj
