// STUB until the replayer lands.
#include <cstdio>

#include "sim/commands.h"

namespace trickmere::sim {

int RunReplay(int, char**) {
    std::fprintf(stderr, "trickmere-sim replay: not built yet\n");
    return 2;
}

}  // namespace trickmere::sim
