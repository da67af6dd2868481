// The desktop entry. Until the playable game lands it reports what it is.
#include <cstdio>

#include "platform/system/PlatformInfo.h"

int main() {
    std::printf("Mahjong 0.1.0 (%s)\n", platform::platformVersionText().c_str());
    return 0;
}
