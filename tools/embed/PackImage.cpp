// Turns a PNG of assets/ into the packed form the game unpacks at start-up
// (platform/render/PackedImage.h): the pixels as the renderer takes them,
// LZ4-compressed.
//
//   mahjong_pack_image <input.png> <output>

#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "platform/render/PackedImage.h"
#include "platform/render/PngCodec.h"
#include "platform/render/TransparentEdges.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mahjong_pack_image INPUT.png OUTPUT\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::vector<std::uint8_t> packed =
            platform::packImage(platform::bleedIntoTransparent(platform::decodeImage(png)));
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(packed.data()), std::streamsize(packed.size()));
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "mahjong_pack_image: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
