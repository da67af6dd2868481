// Writes one C++ source file that holds a file's bytes as a constant array
// and a function returning them:
//
//   mahjong_embed <input file> <output .cpp> <namespace> <function name>
//
// Plain arrays of numbers compile on every compiler we target, unlike long
// string literals or linker-specific ways of linking binary data in.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: mahjong_embed INPUT OUTPUT.cpp NAMESPACE FUNCTION\n";
        return 2;
    }
    const std::string input = argv[1], output = argv[2], ns = argv[3], function = argv[4];
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::cerr << "mahjong_embed: cannot read " << input << "\n";
        return 1;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());

    std::string text;
    text.reserve(bytes.size() * 5 + 512);
    text += "// Generated from " + input + " by mahjong_embed. Do not edit.\n";
    text += "#include <cstdint>\n#include <span>\n\nnamespace {\n";
    // One extra zero byte: arrays may not be empty, and text files end up
    // NUL-terminated for free. It is not part of the returned span.
    text += "const std::uint8_t bytes[" + std::to_string(bytes.size() + 1) + "] = {\n";
    char number[8];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(number, sizeof number, "%u,", static_cast<unsigned>(bytes[i]));
        text += number;
        if (i % 32 == 31) text += '\n';
    }
    text += "0};\n}  // namespace\n\n";
    text += "namespace " + ns + " {\n";
    text += "std::span<const std::uint8_t> " + function + "() { return {bytes, " +
            std::to_string(bytes.size()) + "}; }\n";
    text += "}  // namespace " + ns + "\n";

    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::cerr << "mahjong_embed: cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
