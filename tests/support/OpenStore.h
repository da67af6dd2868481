#pragma once
// The process's store, opened as "mahjong", as the services hold it: shared,
// but not owned (it is a process-wide singleton).

#include <memory>

#include "framework/storage/DefaultLocalStorage.h"

namespace test {

inline std::shared_ptr<fw::Storage> openStore() {
    auto& storage = fw::DefaultLocalStorage::getInstance();
    storage.init("mahjong");
    return std::shared_ptr<fw::Storage>(std::shared_ptr<void>(), &storage);
}

}  // namespace test
