// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/choosers.h"

#include <cassert>

namespace trickmere {

// Picks the card chooser for a seat by its place in the trick.
Choice ChooseForPosition(const TableState& state, int seat, int position) {
    using Chooser = Choice (*)(const TableState&, int);
    static constexpr Chooser kByPosition[kSeats] = {ChooseLead, ChooseSecondHand, ChooseThirdHand,
                                                    ChooseFourthHand};
    assert(position >= 1 && position <= kSeats);
    // Positions count from 1, the array from 0: position 3 reads entry 2, ChooseThirdHand.
    return kByPosition[position - 1](state, seat);
}

}  // namespace trickmere
