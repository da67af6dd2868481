#pragma once
// For the test suite only: forgets every process-wide singleton so that the
// next getInstance() builds a fresh one. The game never calls this.

namespace fw {
void resetSingletonsForTesting();
}
