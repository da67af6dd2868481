#pragma once
// A screen component reduced to its registry of names, for the controller
// tests: each name has a visibility, an x, a text and a texture; taps run the
// listener registered for a name; popups are queued by name, and a popup's
// parts exist from its queueing to its removal, fresh each time, as popups
// built on demand behave.

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "mahjong/controller/domain/LayoutComponentAccess.h"
#include "platform/display/TextureAtlas.h"

namespace test {

struct FakeObject {
    bool visible = true;
    double x = 0;
    std::string text;
    std::string texture;
};

class FakeComponent : public mj::LayoutComponentAccess {
public:
    // A part built from the start (a control of the screen itself).
    void add(const std::string& name, FakeObject object = {}) { _objects[name] = std::move(object); }
    // A popup and the parts it brings along when queued.
    void definePopup(const std::string& popup, std::map<std::string, FakeObject> parts) {
        _popups[popup] = std::move(parts);
    }

    // The atlas that texture() reads; without one every texture is missing.
    void useAtlas(std::shared_ptr<const platform::TextureAtlas> atlas) { _atlas = std::move(atlas); }

    bool hasComponent(std::string_view name) const override { return _objects.contains(std::string(name)); }
    bool isVisible(std::string_view name) const override { return get(name).visible; }
    void setVisible(std::string_view name, bool visible) override { get(name).visible = visible; }
    double x(std::string_view name) const override { return get(name).x; }
    void setX(std::string_view name, double x) override { get(name).x = x; }
    void setText(std::string_view name, const std::string& text) override { get(name).text = text; }
    void updateTexture(std::string_view name, std::string_view texture) override { get(name).texture = texture; }

    // A real container stands behind a name the first time it is asked for.
    platform::Container& container(std::string_view name) override {
        get(name);
        auto& container = _containers[std::string(name)];
        if (!container) container = std::make_shared<platform::Container>();
        return *container;
    }
    std::shared_ptr<const platform::Texture> texture(std::string_view name) const override {
        auto texture = _atlas ? _atlas->getTexture(name) : nullptr;
        if (!texture) throw std::runtime_error("Cannot find texture with name " + std::string(name));
        return texture;
    }

    void registerClickListener(const std::string& name, Listener listener) override {
        _listeners[name] = std::move(listener);
    }

    void addPopupToQueue(std::string_view popup) override {
        const auto definition = _popups.find(std::string(popup));
        if (definition == _popups.end()) throw std::out_of_range("No popup " + std::string(popup));
        if (!hasComponent(popup)) {
            _objects[std::string(popup)] = {};
            for (const auto& [name, part] : definition->second) {
                _objects[name] = part;
                _owners[name] = std::string(popup);
            }
        }
        for (const std::string& open : queue) get(open).visible = false;
        get(popup).visible = true;
        queue.emplace_back(popup);
    }
    void removePopupFromQueue(std::string_view popup) override {
        if (queue.empty()) throw std::logic_error("Removing " + std::string(popup) + " from an empty queue");
        EXPECT_EQ(queue.back(), popup) << "a popup is closed that is not on top";
        const std::string closed = queue.back();
        queue.pop_back();
        _objects.erase(closed);
        for (const auto& [name, part] : _popups.at(closed)) _objects.erase(name);
        if (!queue.empty()) get(queue.back()).visible = true;
    }

    // A tap on a control: it must be built and visible, and have a listener.
    void tap(const std::string& name) {
        const auto owner = _owners.find(name);
        if (!isVisible(name) || (owner != _owners.end() && !isVisible(owner->second))) {
            throw std::logic_error(name + " is hidden and takes no tap");
        }
        const auto found = _listeners.find(name);
        if (found == _listeners.end()) throw std::out_of_range("No listener for " + name);
        found->second();
    }
    bool hasListener(const std::string& name) const { return _listeners.contains(name); }

    const FakeObject& object(std::string_view name) const { return get(name); }
    std::string text(std::string_view name) const { return get(name).text; }
    std::string top() const { return queue.empty() ? std::string() : queue.back(); }

    std::vector<std::string> queue;

private:
    template <class Objects>
    static auto& find(Objects& objects, std::string_view name) {
        const auto found = objects.find(std::string(name));
        if (found == objects.end()) throw std::out_of_range("No object " + std::string(name));
        return found->second;
    }
    FakeObject& get(std::string_view name) { return find(_objects, name); }
    const FakeObject& get(std::string_view name) const { return find(_objects, name); }

    std::map<std::string, FakeObject> _objects;
    std::map<std::string, std::map<std::string, FakeObject>> _popups;
    std::map<std::string, Listener> _listeners;
    std::map<std::string, std::string> _owners;  // popup part -> popup
    std::map<std::string, std::shared_ptr<platform::Container>> _containers;
    std::shared_ptr<const platform::TextureAtlas> _atlas;
};

}  // namespace test
