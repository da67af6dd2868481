/*
 * Advances a list of weakly held animatables by index, so that they may add or remove entries from
 * inside their own call. Removal only empties a slot, which keeps the positions steady until
 * advanceTime sweeps out the dead ones at its end.
 */
#include "platform/display/Juggler.h"

#include <algorithm>

namespace platform {

namespace {
bool same(const std::weak_ptr<Animatable>& w, const Animatable& a) {
    auto p = w.lock();
    return p && p.get() == &a;
}
}  // namespace

void Juggler::add(const std::shared_ptr<Animatable>& animatable) {
    if (!animatable || contains(*animatable)) return;
    _objects.push_back(animatable);
}

void Juggler::remove(const Animatable& animatable) {
    // Emptied rather than erased: an advance in progress may be walking the list.
    for (auto& w : _objects) {
        if (same(w, animatable)) w.reset();
    }
}

bool Juggler::contains(const Animatable& animatable) const {
    return std::any_of(_objects.begin(), _objects.end(), [&](const auto& w) { return same(w, animatable); });
}

void Juggler::clear() {
    for (auto& w : _objects) w.reset();
}

void Juggler::advanceTime(double seconds) {
    // Fixed before the walk, which leaves out entries appended during it. Indices stay valid when
    // such an append moves the vector's storage; iterators would not.
    size_t count = _objects.size();
    for (size_t i = 0; i < count; ++i) {
        // The locked pointer keeps the animatable alive through its own call.
        if (auto p = _objects[i].lock()) p->advanceTime(seconds);
    }
    std::erase_if(_objects, [](const auto& w) { return w.expired(); });
}

bool Juggler::isAnimating() const {
    return std::any_of(_objects.begin(), _objects.end(), [](const auto& w) {
        auto p = w.lock();
        return p && p->isAnimating();
    });
}

int Juggler::size() const {
    return static_cast<int>(std::count_if(_objects.begin(), _objects.end(), [](const auto& w) { return !w.expired(); }));
}

}  // namespace platform
