#pragma once
// What each compiled file depended on, as Ninja's "-t deps" prints the
// compiler's dependency lists it keeps:
//
//   CMakeFiles/x.dir/a.cpp.o: #deps 3, deps mtime 123 (VALID)
//       ../a.cpp
//       ../a.h
//       /usr/include/c++/12/vector
//
// The first dependency of an output is the file that was compiled. The log
// keeps the lists of outputs this build did not make again (a target left
// out of it, as the web build's tests are unless asked for): a list older
// than one of its files is out of date, and is checked when it is made anew.

#include <istream>
#include <string>
#include <vector>

namespace layer_check {

struct CompiledFile {
    std::string output;
    std::vector<std::string> dependencies;
    // When Ninja recorded the list, in nanoseconds since the epoch.
    long long recorded = 0;
};

std::vector<CompiledFile> readDependencyLog(std::istream& in);

}  // namespace layer_check
