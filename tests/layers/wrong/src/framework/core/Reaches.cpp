// Reaches the board only through a header that answers for it.
#include "framework/core/RelativeUp.h"
