#include "framework/storage/DefaultLocalStorage.h"

#include <stdexcept>

#include "framework/core/Trace.h"
#include "framework/storage/ValueJson.h"
#include "platform/files/BrowserStorage.h"
#include "platform/files/DataDirectory.h"
#include "platform/loop/AppLifecycle.h"

namespace fw {

void DefaultLocalStorage::init(const std::string& name) {
    if (_name) return;
    _name = name;
    _file = std::make_unique<platform::JsonFileStore>(platform::DataDirectory::path(), name);
    // load() gives an object or, for a missing or unreadable file, an empty one.
    _values = std::move(*valueFromJson(_file->load()).asMap());
    _onDeactivate = platform::AppLifecycle::getInstance().onDeactivate([this] { flush(); });
}

void DefaultLocalStorage::flush() {
    if (_name) writeThrough();
}

std::optional<std::string> DefaultLocalStorage::readOnlyReason() const {
    if (!_file || !_file->readOnly()) return std::nullopt;
    return _file->readOnly()->detail;
}

std::optional<std::string> DefaultLocalStorage::savingProblem() const {
    if (_file && _file->readOnly()) return _file->readOnly()->reason;
    return _writeProblem ? _writeProblem : platform::BrowserStorage::problem();
}

void DefaultLocalStorage::requireInit() const {
    if (!_name) throw std::logic_error("Storage error: call init() first");
}

void DefaultLocalStorage::reset() {
    requireInit();
    _values.clear();
    writeThrough();
}

bool DefaultLocalStorage::hasProperty(std::string_view key) const {
    requireInit();
    auto it = _values.find(key);
    return it != _values.end() && !it->second.isNone();
}

void DefaultLocalStorage::save(const std::string& key, Value value) {
    requireInit();
    _values.insert_or_assign(key, std::move(value));
    writeThrough();
}

Value DefaultLocalStorage::read(std::string_view key) const {
    requireInit();
    auto it = _values.find(key);
    return it == _values.end() ? Value() : it->second;
}

void DefaultLocalStorage::writeThrough() {
    // A store that is never written has said why once, when it was opened.
    if (_file->readOnly()) return;
    // A failed write keeps every value in memory; the next save writes the
    // whole store again, so nothing is lost while the game goes on.
    auto failure = _file->write(mapToText(_values, platform::JsonFileStore::MAX_FILE_BYTES));
    // Said once per cause, not at every save while it lasts.
    if (failure && !_file->readOnly() && failure->reason != _writeProblem) {
        trace("Storage: could not write store \"" + *_name + "\": " + failure->detail +
              "; values kept in memory, retried on the next save");
    }
    if (!failure && _writeProblem) trace("Storage: store \"" + *_name + "\" written again");
    _writeProblem = failure ? std::optional(failure->reason) : std::nullopt;
}

}  // namespace fw
