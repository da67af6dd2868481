#pragma once
// The popups layer, above the three screens. It shows nothing until a popup
// is queued; then one popup at a time stands over a dark cover that blocks
// everything beneath. It routes taps on buttons and scalable buttons, and a
// routed tap that no listener takes closes the topmost popup.

#include <functional>
#include <map>
#include <string>

#include "mahjong/view/components/MahjongScreenComponent.h"

namespace mj {

class MahjongGamePopups : public MahjongScreenComponent {
public:
    static constexpr const char* COMPONENT_NAME = "gamePopups";

    MahjongGamePopups(fw::ComponentBuilder& componentBuilder, fw::GameAssets& gameAssets,
                      std::string textureAtlasName);

    // The reel view of the framework's slot kit is not part of this game, so
    // the popups layer registers no atlas sprite class: a document naming
    // "ReelsComponent" fails to build.
    void addAtlasSprites() {}

    // Records which popup a close button closes; the game records none.
    void addPopupButtonHandler(const std::string& closeButton, const std::string& popupName);

    // Queues the popup, then tells the listener, which brings the new
    // popup's sound buttons in line with the setting: a popup is built
    // afresh each time it opens, with the document's buttons.
    void addPopupToQueue(std::string_view popupName) override;
    void setPopupQueuedListener(std::function<void()> listener) { _popupQueued = std::move(listener); }

protected:
    bool routes(const platform::DisplayObject& target) const override;
    void onUnregisteredTap(const std::string& name) override;

private:
    std::map<std::string, std::string, std::less<>> _popupButtonHandler;
    std::function<void()> _popupQueued;
};

}  // namespace mj
