#pragma once
// The lines of one of the committed level files (assets/levels/), for tests
// that walk the whole catalogue:
//   for (const std::string& layout : test::levelFileLines("layouts.txt")) ...
// A file that cannot be opened is an error, so a moved catalogue cannot pass
// as an empty one.

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace test {

inline std::vector<std::string> levelFileLines(const std::string& file) {
    const std::string path = std::string(MAHJONG_SOURCE_DIR) + "/assets/levels/" + file;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace test
