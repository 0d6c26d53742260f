// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/playout.h"

#include "core/trick.h"
#include "play/choosers.h"

namespace trickmere {

void PlayOutHand(TableState& state) {
    while (state.TrickNumber >= 1 && state.TrickNumber <= kHandSize) {
        // A finished trick stays on the table until the next one starts.
        if (CardsInTrick(state) == kSeats)
            StartTrick(state);
        for (int k = CardsInTrick(state) + 1; k <= kSeats; ++k) {
            const int seat = SeatToPlay(state);
            PlayCard(state, seat, ChooseForPosition(state, seat, k).Card);
            state.TurnSeat = std::uint8_t(NextSeatOf(seat));
        }
        FinishTrick(state);
    }
}

}  // namespace trickmere
