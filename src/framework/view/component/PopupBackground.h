#pragma once
// The backdrop of a popup of any size: an opaque dark panel that takes
// touches, framed by four mirrored corner pieces and edge pieces repeated
// along the sides. The frame is made of whole pieces only, so it is centred
// in the backdrop and the space that whole pieces cannot fill is split
// evenly on both sides.
//
// It draws itself when it first reaches the stage, from the size recorded
// by then: setting width or height records the size and does not scale.

#include <memory>
#include <string>

#include "framework/assets/GameAssets.h"
#include "platform/display/Container.h"

namespace fw {

class PopupBackground : public platform::Container {
public:
    static constexpr const char* CORNER_TEXTURE = "game/popup/popupBGCorner";
    static constexpr const char* EDGE_TEXTURE = "game/popup/popupBGMiddlePart";
    static constexpr const char* PANEL_TEXTURE = "general/blackTexture";

    PopupBackground();

    void setWidth(double width) override { _width = width; }
    void setHeight(double height) override { _height = height; }
    double backgroundWidth() const { return _width; }
    double backgroundHeight() const { return _height; }

    // The assets must outlive the backdrop.
    void setGameAssets(GameAssets* gameAssets) { _gameAssets = gameAssets; }
    void setTextureAtlasName(std::string name) { _textureAtlasName = std::move(name); }

    // How many whole edge pieces of length pieceLength fit between two
    // corners of length cornerLength; negative when the corners alone
    // do not fit, which makes the mirrored corners overlap. Throws
    // std::invalid_argument when there would be more than MAX_EDGE_PIECES
    // (a size no layout has, or no size at all).
    static constexpr double MAX_EDGE_PIECES = 100000;
    static int edgePieces(double length, double cornerLength, double pieceLength);

private:
    void draw();

    double _width = 0, _height = 0;
    GameAssets* _gameAssets = nullptr;
    std::string _textureAtlasName;
    bool _drawn = false;
};

}  // namespace fw
