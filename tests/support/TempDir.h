#pragma once
// A fresh folder under the system's temporary folder, removed with the object.

#include <filesystem>
#include <string>

#include "platform/files/DataDirectory.h"

namespace test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::string read(const std::string& file) const;
    void write(const std::string& file, const std::string& content) const;

private:
    std::filesystem::path _path;
};

}  // namespace test
