/*
 * Reads from the stream buffer byte by byte, so memory stays bounded whatever the line length. The
 * skipping flag carries an over-long line from one call to the next until its newline or the end
 * of input.
 */
#include "mahjong/driver/ScriptLines.h"

namespace mj {

ScriptLines::Read ScriptLines::next(std::string& line) {
    line.clear();
    std::streambuf* in = _in.rdbuf();
    if (!in) return Read::End;
    // One byte beyond the bound leaves room for the newline: a line of exactly 65536 bytes still
    // comes back whole.
    for (std::size_t seen = 0; seen <= MAX_LINE_BYTES; ++seen) {
        const int c = in->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            _in.setstate(std::ios::eofbit);
            const bool partial = !_skipping && seen > 0;
            _skipping = false;
            return partial ? Read::Line : Read::End;
        }
        if (c == '\n') {
            if (_skipping) {
                _skipping = false;
                return Read::Skipped;
            }
            return Read::Line;
        }
        if (!_skipping) {
            if (line.size() == MAX_LINE_BYTES) {
                _skipping = true;
                line.clear();
                return Read::TooLong;
            }
            line += static_cast<char>(c);
        }
    }
    return Read::Skipped;  // more of the over-long line follows
}

}  // namespace mj
