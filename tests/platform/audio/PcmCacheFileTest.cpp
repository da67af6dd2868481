/*
 * Tests a disk cache of decoded samples, in which a file is looked up by the encoded sound
 * together with the output format. Writing stores the samples and hands back a readable file;
 * finding gives such a file, or null when none fits or the one there is damaged. Reads take an
 * offset and fill the whole buffer, with zeros beyond the end. The tests share one sound, one
 * format and one block of samples, and work in temporary folders of their own, so no test depends
 * on another's files.
 */
#include "platform/audio/PcmCacheFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "support/TempDir.h"

namespace {

using platform::PcmCacheFile;

// Serves only as the key of the lookup. Nothing here decodes it, so it need not match what
// samples() returns.
const std::vector<std::uint8_t> ENCODED = {'O', 'g', 'g', 'S', 1, 2, 3, 4};
constexpr PcmCacheFile::Format FORMAT{22050, 0x8010, 1};

std::vector<std::uint8_t> samples() {
    std::vector<std::uint8_t> s(100 * 1000);
    // Neighbouring bytes differ by 7 modulo 256, and the pattern repeats only after 256 bytes, so
    // data read from a slightly wrong offset does not compare equal. Index 36 gives 253 and index
    // 37 gives 260 - 256 = 4.
    for (size_t i = 0; i < s.size(); ++i) s[i] = std::uint8_t(i * 7 + 1);
    return s;
}

std::vector<std::uint8_t> readAll(const PcmCacheFile& file) {
    std::vector<std::uint8_t> out(file.size());
    file.read(0, out.data(), file.size());
    return out;
}

std::vector<std::uint8_t> contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void overwrite(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before the caller looks it up. Truncating lets the new contents be shorter than the
    // old.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                  std::streamsize(bytes.size()));
}

TEST(PcmCacheFile, WrittenOnceFoundAgainAndReadWhereAsked) {
    test::TempDir dir;
    const auto folder = dir.path() / "cache";  // made when written
    EXPECT_EQ(PcmCacheFile::find(folder, ENCODED, FORMAT), nullptr);
    const auto written = PcmCacheFile::write(folder, ENCODED, FORMAT, samples());
    EXPECT_EQ(readAll(*written), samples());

    const auto found = PcmCacheFile::find(folder, ENCODED, FORMAT);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(readAll(*found), samples());
    // Filled with 0xff so that bytes the read failed to set would show up as neither samples nor
    // silence.
    std::vector<std::uint8_t> tail(8, 0xff);
    // Starts at 99996 of 100000 bytes: the buffer becomes 69, 76, 83, 90 and then four zeros.
    found->read(found->size() - 4, tail.data(), 8);  // past the end: silence
    const auto all = samples();
    std::vector<std::uint8_t> expected(all.end() - 4, all.end());
    expected.resize(8, 0);
    EXPECT_EQ(tail, expected);
    found->read(found->size() + 100, tail.data(), 8);
    EXPECT_EQ(tail, std::vector<std::uint8_t>(8, 0));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file is left";
}

// Another sound or format is decoded again: it has a file of its own, which
// replaces the earlier one.
TEST(PcmCacheFile, AChangedSoundOrFormatIsNotFound) {
    test::TempDir dir;
    PcmCacheFile::write(dir.path(), ENCODED, FORMAT, samples());
    auto changed = ENCODED;
    // Turns the last byte from 4 into 5. The length stays the same, so only the content tells the
    // two sounds apart.
    changed.back() ^= 1;
    EXPECT_EQ(PcmCacheFile::find(dir.path(), changed, FORMAT), nullptr);
    // Differ from FORMAT in one field at a time, so that ignoring any one of the three would make
    // a lookup succeed.
    for (PcmCacheFile::Format other : {PcmCacheFile::Format{44100, 0x8010, 1}, PcmCacheFile::Format{22050, 0x8010, 2},
                                       PcmCacheFile::Format{22050, 0x8120, 1}}) {
        EXPECT_EQ(PcmCacheFile::find(dir.path(), ENCODED, other), nullptr) << other.frequency << " " << other.channels;
    }
    // A writer that crashed left its temporary file.
    dir.write(PcmCacheFile::pathFor(dir.path(), changed, FORMAT).filename().string() + ".tmp1", "half");
    dir.write("other", "kept");
    PcmCacheFile::write(dir.path(), changed, FORMAT, samples());
    EXPECT_NE(PcmCacheFile::find(dir.path(), changed, FORMAT), nullptr);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2)
        << "the earlier samples and the temporary file are removed, nothing else";
    EXPECT_EQ(dir.read("other"), "kept");
}

// A file cut short, damaged or someone else's under the right name is
// never played, and is written again.
TEST(PcmCacheFile, ADamagedFileIsIgnoredAndRewritten) {
    using Bytes = std::vector<std::uint8_t>;
    const std::vector<std::pair<const char*, std::function<void(Bytes&)>>> damages = {
        {"empty", [](Bytes& b) { b.clear(); }},
        {"header only", [](Bytes& b) { b.resize(40); }},
        {"cut short", [](Bytes& b) { b.erase(b.end() - std::min<std::ptrdiff_t>(1000, std::ssize(b)), b.end()); }},
        {"longer", [](Bytes& b) { b.push_back(0); }},
        {"a sample changed", [](Bytes& b) { b[b.size() / 2] ^= 0x10; }},
        {"the length changed", [](Bytes& b) { b[28] ^= 1; }},  // the header's
        {"another file", [](Bytes& b) { std::fill(b.begin(), b.end(), 'x'); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        test::TempDir dir;
        PcmCacheFile::write(dir.path(), ENCODED, FORMAT, samples());
        const auto name = PcmCacheFile::pathFor(dir.path(), ENCODED, FORMAT);
        Bytes bytes = contents(name);
        damage(bytes);
        overwrite(name, bytes);
        EXPECT_EQ(PcmCacheFile::find(dir.path(), ENCODED, FORMAT), nullptr);
        // The damaged file still occupies the name, so writing must replace it and not take it for
        // a finished one.
        PcmCacheFile::write(dir.path(), ENCODED, FORMAT, samples());
        const auto found = PcmCacheFile::find(dir.path(), ENCODED, FORMAT);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(readAll(*found), samples());
    }
}

TEST(PcmCacheFile, AFolderThatCannotBeWrittenThrows) {
    test::TempDir dir;
    dir.write("file", "not a folder");
    // Beneath a file nothing can be made, even by the superuser.
    EXPECT_THROW(PcmCacheFile::write(dir.path() / "file" / "cache", ENCODED, FORMAT, samples()), std::runtime_error);
    // Looking in a folder that cannot exist is an ordinary miss, not an error.
    EXPECT_EQ(PcmCacheFile::find(dir.path() / "file" / "cache", ENCODED, FORMAT), nullptr);
    // Here the folder is writable; it is the empty block of samples that is refused.
    EXPECT_THROW(PcmCacheFile::write(dir.path(), ENCODED, FORMAT, {}), std::runtime_error);
}

}  // namespace
