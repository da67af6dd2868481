#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/Singleton.h"
#include "framework/storage/Storage.h"
#include "platform/files/JsonFileStore.h"

namespace fw {

// The process-wide store over the device's local persistent store: one JSON
// file per named store in the data directory, rewritten whole and atomically
// on every save.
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

private:
    void requireInit() const;
    void writeThrough();

    std::optional<std::string> _name;
    std::unique_ptr<platform::JsonFileStore> _file;
    Map _values;
};

}  // namespace fw
