// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/choosers.h"

namespace trickmere {

Card ChooseForPosition(const Game& game, int seat, int position, bool& forced) {
    switch (position) {
        case 1:
            return ChooseLead(game, seat, forced);
        case 2:
            return ChooseSecondHand(game, seat, forced);
        case 3:
            return ChooseThirdHand(game, seat, forced);
        default:
            return ChooseFourthHand(game, seat, forced);
    }
}

}  // namespace trickmere
