#pragma once
// Container classes that the layout document can name in a sprite's
// "class" attribute, each made without arguments.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/display/Container.h"

namespace fw {

using AtlasSpriteFactory = std::function<std::shared_ptr<platform::Container>()>;
using AtlasSprites = std::map<std::string, AtlasSpriteFactory, std::less<>>;

}  // namespace fw
