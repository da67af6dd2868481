#pragma once
// What each compiled file depended on, as Ninja's "-t deps" prints the
// compiler's dependency lists it keeps:
//
//   CMakeFiles/x.dir/a.cpp.o: #deps 3, deps mtime 123 (VALID)
//       ../a.cpp
//       ../a.h
//       /usr/include/c++/12/vector
//
// The first dependency of an output is the file that was compiled.

#include <istream>
#include <string>
#include <vector>

namespace layer_check {

struct CompiledFile {
    std::string output;
    std::vector<std::string> dependencies;
};

std::vector<CompiledFile> readDependencyLog(std::istream& in);

}  // namespace layer_check
