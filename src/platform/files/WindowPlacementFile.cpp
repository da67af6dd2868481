/*
 * Keeps a window placement across runs as one flat JSON object. Reading is all or nothing: each of
 * the five values must be present with the right type, or the caller gets none. Writing fills a
 * sibling temporary file first and then renames it over the real one.
 */
#include "platform/files/WindowPlacementFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

namespace platform {

namespace {

// A whole number that fits an int, or none.
std::optional<int> wholeNumber(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    // The JSON type must be integer, so 120.0 and "120" both count as missing.
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    const auto value = it->get<long long>();
    // Checked before narrowing: 3000000000 fits a long long but not an int, and gives none.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::optional<WindowPlacement> WindowPlacementFile::read() const {
    std::ifstream in(_file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed or empty text yields a discarded value, which fails the
    // object test below.
    const nlohmann::json object = nlohmann::json::parse(text.str(), nullptr, false);
    if (!object.is_object()) return std::nullopt;
    const auto x = wholeNumber(object, "x");
    const auto y = wholeNumber(object, "y");
    const auto width = wholeNumber(object, "width");
    const auto height = wholeNumber(object, "height");
    const auto full = object.find("fullScreen");
    if (!x || !y || !width || !height || full == object.end() || !full->is_boolean()) return std::nullopt;
    if (*width < MIN_WIDTH || *height < MIN_HEIGHT) return std::nullopt;
    return WindowPlacement{*x, *y, *width, *height, full->get<bool>()};
}

bool WindowPlacementFile::write(const WindowPlacement& placement) const {
    const nlohmann::ordered_json object = {{"x", placement.x},
                                           {"y", placement.y},
                                           {"width", placement.width},
                                           {"height", placement.height},
                                           {"fullScreen", placement.fullScreen}};
    std::filesystem::path temporary = _file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << object.dump() << '\n';
        // A failed open also ends here, since the stream stays in its failed state. The real file
        // has not been touched yet.
        if (!out.flush()) return false;
    }
    std::error_code error;
    // The inner scope has closed the stream by now, so the complete file is what takes the old
    // one's place.
    std::filesystem::rename(temporary, _file, error);
    if (!error) return true;
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace platform
