#pragma once
// An event sent to a display object. A bubbling event goes to its target
// first and then up through the target's parents to the root, until a
// listener stops it.

#include <string>
#include <string_view>

namespace platform {

class DisplayObject;

class Event {
public:
    // The object was added to a container (bubbles).
    static constexpr std::string_view ADDED = "added";
    // The object is about to leave its container (bubbles).
    static constexpr std::string_view REMOVED = "removed";
    // The object became part of the stage's tree; sent to every object of the
    // subtree that arrived, once per arrival, whether visible or not.
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    // The object is about to leave the stage's tree; sent once per departure.
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    // A tap on a button (bubbles).
    static constexpr std::string_view TRIGGERED = "triggered";
    // A touch began, moved or ended on the object (bubbles); a TouchEvent.
    static constexpr std::string_view TOUCH = "touch";
    // A control's value changed (a toggle's selection).
    static constexpr std::string_view CHANGE = "change";
    // An animation or particle system finished.
    static constexpr std::string_view COMPLETE = "complete";
    // The stage changed size; sent to the stage.
    static constexpr std::string_view RESIZE = "resize";

    explicit Event(std::string_view type, bool bubbles = false) : _type(type), _bubbles(bubbles) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    // The object the event was dispatched to.
    DisplayObject* target() const { return _target; }
    // The object whose listeners are running now.
    DisplayObject* currentTarget() const { return _currentTarget; }

    // No object further up receives the event; the other listeners of the
    // current object still run.
    void stopPropagation() { _stopped = true; }
    // Not even the current object's remaining listeners run.
    void stopImmediatePropagation() { _stopped = _stoppedNow = true; }
    bool propagationStopped() const { return _stopped; }

private:
    friend class DisplayObject;
    std::string _type;
    bool _bubbles;
    bool _stopped = false;
    bool _stoppedNow = false;
    DisplayObject* _target = nullptr;
    DisplayObject* _currentTarget = nullptr;
};

}  // namespace platform
