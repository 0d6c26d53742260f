// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/playout.h"

#include "core/trick.h"
#include "play/nil_play.h"

namespace trickmere {

void PlayOutHand(TableState& state) {
    for (;;) {
        // Four cards not yet gone: the trick is complete but nobody has taken it.
        if (CardsInTrick(state) == kSeats && !TrickTaken(state))
            FinishTrick(state);
        if (state.TrickNumber < 1 || state.TrickNumber > kHandSize)
            return;
        // A taken trick stays on the table until the next one starts.
        if (CardsInTrick(state) == kSeats)
            StartTrick(state);
        for (int k = CardsInTrick(state) + 1; k <= kSeats; ++k) {
            const int seat = SeatToPlay(state);
            PlayCard(state, seat, ChooseCardWithNils(state, seat, k).Card);
        }
    }
}

}  // namespace trickmere
