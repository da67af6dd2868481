#pragma once
// Process-wide services: reached through getInstance(), created on first use.
// Constructing one any other way raises the framework's instantiation error,
// so a second instance can never silently split the service's state.
//
//   class SoundService : public fw::Singleton<SoundService> {
//   public:
//       static constexpr const char* CLASS_NAME = "SoundService";
//       ...
//   };

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace fw {

namespace singleton_detail {
// Set while getInstance() constructs; a constructor running without it is a
// direct construction.
bool& constructing();
// Every created singleton registers how to forget itself, so that tests can
// start each case from a fresh process-wide world.
void registerReset(std::function<void()> reset);
}  // namespace singleton_detail

template <class T>
class Singleton {
public:
    static T& getInstance() {
        auto& slot = instanceSlot();
        if (!slot) {
            singleton_detail::constructing() = true;
            try {
                slot = std::make_unique<T>();
            } catch (...) {
                singleton_detail::constructing() = false;
                throw;
            }
            singleton_detail::constructing() = false;
            singleton_detail::registerReset([] { instanceSlot().reset(); });
        }
        return *slot;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        if (!singleton_detail::constructing()) {
            throw std::logic_error(std::string("Error: Instantiation failed: Use ") +
                                   T::CLASS_NAME + ".getInstance() instead of new.");
        }
        // Members of T constructed after this point may themselves be
        // singletons; let them check their own construction.
        singleton_detail::constructing() = false;
    }
    ~Singleton() = default;

private:
    static std::unique_ptr<T>& instanceSlot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

}  // namespace fw
