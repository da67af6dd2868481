#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/Singleton.h"
#include "framework/storage/Storage.h"
#include "platform/files/JsonFileStore.h"
#include "platform/loop/Subscription.h"

namespace fw {

// The process-wide store over the device's local persistent store: one JSON
// file per named store in the data directory, rewritten whole and atomically
// on every save, and once more when the application leaves the foreground
// (where phones end apps without warning) and at quit (flush), for the maps
// changed in place since.
class DefaultLocalStorage : public Storage, public Singleton<DefaultLocalStorage> {
public:
    static constexpr const char* CLASS_NAME = "DefaultLocalStorage";

    DefaultLocalStorage() = default;

    // Only the first call has an effect.
    void init(const std::string& name) override;
    void reset() override;
    bool hasProperty(std::string_view key) const override;
    void save(const std::string& key, Value value) override;
    Value read(std::string_view key) const override;

    const std::optional<std::string>& name() const { return _name; }
    // Writes the whole store now; nothing before init.
    void flush();
    // Why this run's store is never written (another instance holds the
    // data folder, its file cannot be read), or none.
    std::optional<std::string> readOnlyReason() const;
    // Why what the player does is not being kept, in a few words for the
    // player ("the disk is full"): the store is never written, its last
    // write failed, or the page that holds the data folder cannot keep it
    // (platform::BrowserStorage); none while saves succeed.
    std::optional<std::string> savingProblem() const override;

private:
    void requireInit() const;
    void writeThrough();

    std::optional<std::string> _name;
    std::unique_ptr<platform::JsonFileStore> _file;
    Map _values;
    std::optional<std::string> _writeProblem;
    platform::Subscription _onDeactivate;
};

}  // namespace fw
