#pragma once
// One tile on the board: a toggle button whose background shows its state
// (normal, disabled, selected), with its face on top and, while it is part
// of a hint, a highlight between the two. The highlight has a colour of its
// own and pulses slowly on the stage's clock, so that a hint never reads as
// a selection. In the MEMORY mode the face shows only while the tile is
// selected. It carries its tile's id (face and anchor cell), given when it
// is made. Its selected, enabled and hint states are set from the board's
// changes only: it is no toggle of its own, so a tap never flips it before
// the board has decided.
//
// A tap on the tile while it is disabled (blocked) sends BLOCKED_TAP, which
// bubbles, so the board can answer it.

#include <memory>
#include <string>

#include "mahjong/board/MahjongTileId.h"
#include "platform/controls/ToggleButton.h"
#include "platform/display/Picture.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"

namespace mj {

class MahjongTile : public platform::ToggleButton {
public:
    using TexturePtr = std::shared_ptr<const platform::Texture>;

    static constexpr std::string_view BLOCKED_TAP = "blockedTap";
    // One slow breath of the hint highlight, and how many it takes before
    // it rests at full strength: a resting board is not redrawn.
    static constexpr double HINT_PULSE_SECONDS = 1.2;
    static constexpr int HINT_PULSES = 8;
    static constexpr double HINT_PULSE_LOW_ALPHA = 0.45;

    // Lays the tile out at once: it has the background's size from the
    // start. Without a hint texture the highlight is the selected background.
    MahjongTile(TexturePtr texture, TexturePtr disabledStateTexture, TexturePtr selectedStateTexture,
                TexturePtr patternTexture, MahjongTileId id, bool isMemoryMode = false, TexturePtr hintTexture = nullptr);

    // The normal background; board construction takes the tile step from its size.
    const TexturePtr& texture() const { return _texture; }
    const MahjongTileId& id() const { return _id; }
    // The face, 1 to 42.
    int state() const { return _id.face(); }
    bool isMemoryMode() const { return _isMemoryMode; }

    int layer() const { return _id.layer(); }
    int row() const { return _id.row(); }
    int column() const { return _id.column(); }

    bool isHint() const { return _isHint; }
    void setIsHint(bool isHint);

    // Whether the face picture is part of what is drawn now.
    bool faceShown() const { return currentIcon() != nullptr; }

    const platform::Picture& hintHighlight() const { return *_hintHighlight; }

    std::string toString() const;

private:
    void onTouch(platform::Event& event);
    void startHintPulse();

    TexturePtr _texture;
    TexturePtr _disabledStateTexture;
    TexturePtr _selectedStateTexture;
    TexturePtr _patternTexture;
    MahjongTileId _id;
    bool _isMemoryMode;
    bool _isHint = false;
    std::shared_ptr<platform::Picture> _hintHighlight;
    std::shared_ptr<platform::Tween> _hintPulse;
};

}  // namespace mj
