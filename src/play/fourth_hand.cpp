// STUB until the rule list lands: the seat's first unplayed card.
#include "core/game.h"
#include "play/choosers.h"

namespace trickmere {

Card ChooseFourthHand(const Game& game, int seat, bool& /*forced*/) {
    for (int k = 1; k <= kHandSize; ++k)
        if (!game.Players[std::size_t(seat)].Hand[std::size_t(k)].Played) return game.Players[std::size_t(seat)].Hand[std::size_t(k)];
    return Card{};
}

}  // namespace trickmere
