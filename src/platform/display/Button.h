#pragma once
// A tappable picture with an optional label. Pressed, it shows its down
// texture, or without one its up texture scaled slightly down about its
// centre. A touch that began on it and ends over it sends TRIGGERED, which
// bubbles. Its area is always the up texture's, pressed or not.

#include <memory>
#include <string>

#include "platform/display/Container.h"
#include "platform/display/Picture.h"
#include "platform/display/PressTracking.h"
#include "platform/display/TextField.h"

namespace platform {

class Button : public Container {
public:
    // How far the up texture shrinks while pressed without a down texture.
    static constexpr double SCALE_WHEN_DOWN = 0.9;

    // Throws std::invalid_argument for a null up texture.
    explicit Button(std::shared_ptr<const Texture> upState, std::string text = "",
                    std::shared_ptr<const Texture> downState = nullptr);

    const std::shared_ptr<const Texture>& upState() const { return _up; }
    void setUpState(std::shared_ptr<const Texture> texture);
    const std::shared_ptr<const Texture>& downState() const { return _down; }
    // nullptr for the scaled-down look.
    void setDownState(std::shared_ptr<const Texture> texture);

    const std::string& text() const;
    void setText(std::string text);
    // The label: a text field over the whole button, centred, not touchable.
    TextField& textField() { return *_label; }
    const TextField& textField() const { return *_label; }
    void setFontName(std::string name) { _label->setFontName(std::move(name)); }
    void setFontSize(double size) { _label->setFontSize(size); }
    void setFontColor(Color color) { _label->setColor(color); }
    void setFontBold(bool bold) { _label->setBold(bold); }

    // A disabled button ignores touches (it still keeps them from what lies
    // beneath).
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool pressed() const { return _pressed; }

    DisplayObject* hitTest(const Point& local) override;

protected:
    Rectangle localBounds() const override { return {0, 0, _w, _h}; }
    Rectangle boundsIn(const Matrix& toTarget) const override { return toTarget.transform(localBounds()); }

private:
    void onTouch(Event& event);
    void showPressed(bool pressed);

    std::shared_ptr<const Texture> _up, _down;
    double _w, _h;
    std::shared_ptr<Container> _contents;
    std::shared_ptr<Picture> _body;
    std::shared_ptr<TextField> _label;
    bool _enabled = true;
    bool _pressed = false;
    PressTracking _press;
};

}  // namespace platform
