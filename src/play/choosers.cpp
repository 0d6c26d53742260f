// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/choosers.h"

namespace trickmere {

Choice ChooseForPosition(const TableState& state, int seat, int position) {
    switch (position) {
        case 1:
            return ChooseLead(state, seat);
        case 2:
            return ChooseSecondHand(state, seat);
        case 3:
            return ChooseThirdHand(state, seat);
        default:
            return ChooseFourthHand(state, seat);
    }
}

}  // namespace trickmere
