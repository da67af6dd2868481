/*
 * Makes a uniquely named folder on construction, deletes it with its contents on destruction, and
 * reads or writes whole files in it as raw bytes.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mahjong-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload doesn't throw when removal fails.
    std::filesystem::remove_all(_path, ec);
}

std::string TempDir::read(const std::string& file) const {
    std::ifstream in(_path / file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void TempDir::write(const std::string& file, const std::string& content) const {
    std::ofstream out(_path / file, std::ios::binary);
    out << content;
}

}  // namespace test
