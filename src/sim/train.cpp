// STUB until headless training lands.
#include <cstdio>

#include "sim/commands.h"

namespace trickmere::sim {

int RunTrain(int, char**) {
    std::fprintf(stderr, "trickmere-sim train: not built yet\n");
    return 2;
}

}  // namespace trickmere::sim
