#pragma once
// A script's lines, each at most MAX_LINE_BYTES long: a longer one (or an
// endless one, such as /dev/zero) is not kept in memory but skipped, and
// told once, so that the script goes on with the next line.

#include <cstddef>
#include <istream>
#include <string>

namespace mj {

class ScriptLines {
public:
    static constexpr std::size_t MAX_LINE_BYTES = 64 * 1024;

    enum class Read {
        Line,     // `line` holds the next line, without its end
        TooLong,  // the line is longer than the bound: the rest of it is skipped
        Skipped,  // a part of such a line went by; nothing to answer
        End,
    };

    explicit ScriptLines(std::istream& in) : _in(in) {}
    // Reads at most MAX_LINE_BYTES + 1 bytes.
    Read next(std::string& line);

private:
    std::istream& _in;
    bool _skipping = false;
};

}  // namespace mj
