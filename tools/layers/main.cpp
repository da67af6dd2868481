// mahjong_layer_check --rules FILE --source DIR --build DIR --ninja PROGRAM [--stamp FILE]:
// checks what every file of a build included, as the compiler reported it to
// Ninja, against the include rules of FILE (docs/ARCHITECTURE.md). Prints
// each broken rule and exits 1; on success touches the stamp file. Exits 2
// when an input cannot be read.

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "DependencyLog.h"
#include "IncludeGraph.h"
#include "IncludeNames.h"
#include "IncludeRules.h"

namespace {

std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Ninja's dependency log as text; -n keeps it from rewriting the log while
// the build that runs this check still writes to it.
bool readNinjaLog(const std::string& ninja, const std::string& buildDir, std::string& text) {
    const std::string command = quoted(ninja) + " -C " + quoted(buildDir) + " -n -t deps";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    return pclose(pipe) == 0;
}

// Nanoseconds since the epoch, as Ninja keeps them; 0 for a file not there.
long long modified(const std::string& buildDir, const std::string& dependency) {
    const std::string path = dependency.starts_with('/') ? dependency : buildDir + "/" + dependency;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return 0;
    return static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000LL + info.st_mtim.tv_nsec;
}

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return static_cast<bool>(in);
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    if (argc % 2 == 0 || !options.contains("--rules") || !options.contains("--source") ||
        !options.contains("--build") || !options.contains("--ninja")) {
        std::cerr << "usage: mahjong_layer_check --rules FILE --source DIR --build DIR --ninja PROGRAM [--stamp FILE]\n";
        return 2;
    }
    std::string rulesText;
    std::string log;
    if (!readFile(options["--rules"], rulesText)) {
        std::cerr << "mahjong_layer_check: cannot read " << options["--rules"] << "\n";
        return 2;
    }
    if (!readNinjaLog(options["--ninja"], options["--build"], log)) {
        std::cerr << "mahjong_layer_check: cannot read the dependency log of " << options["--build"] << "\n";
        return 2;
    }
    try {
        const auto rules = layer_check::IncludeRules::parse(rulesText);
        const layer_check::IncludeNames names(options["--source"], options["--build"]);
        std::istringstream in(log);
        layer_check::IncludeGraph graph;
        for (const auto& compiled : layer_check::readDependencyLog(in)) {
            if (compiled.dependencies.empty()) continue;
            const auto file = names.nameOf(compiled.dependencies.front());
            if (!file) continue;
            std::vector<layer_check::IncludeName> reached;
            bool outOfDate = false;
            for (const auto& dependency : compiled.dependencies) {
                auto name = names.nameOf(dependency);
                if (!name) continue;
                outOfDate = outOfDate || modified(options["--build"], dependency) > compiled.recorded;
                reached.push_back(*name);
            }
            if (!outOfDate) graph.add(*file, reached);
        }
        const auto broken = graph.violations(rules);
        if (!broken.empty()) {
            std::cerr << "Includes across the layer rules (" << options["--rules"] << "):\n";
            for (const auto& line : broken) std::cerr << "  " << line << "\n";
            return 1;
        }
    } catch (const layer_check::MalformedRules& e) {
        std::cerr << "mahjong_layer_check: " << options["--rules"] << ": " << e.what() << "\n";
        return 2;
    }
    if (options.contains("--stamp")) std::ofstream(options["--stamp"]).put('\n');
    return 0;
}
