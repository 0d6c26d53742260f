// Second-hand play: right after the leader, with the leader's partner still to play.
#include "core/game.h"
#include "play/choosers.h"
#include "play/picks.h"
#include "play/queries.h"

namespace trickmere {

Card ChooseSecondHand(const Game& game, int seat, bool& forced) {
    const Player& p = game.Players[std::size_t(seat)];
    std::string suits = PlayableSuits(game, seat);
    std::string spade = SpadeSet(game);
    const bool spadesLed = game.LedSuit == spade;
    // The next seat, the leader's partner, has not shown out of the led suit.
    const bool nextSeatFollows = SuitIntersection(p.NextVoids, game.LedSuit).empty();
    Card result;
    bool found = false;

    // Lowest club first: a held club goes whatever was led; else the lowest side card, or
    // over a winning spade the lowest spade that beats it.
    if (ClubRuleApplies(game)) {
        if (HoldsSuits(game, seat, "C")) {
            result = ForcedLowClub(game, seat, found, forced);
        } else if (!IsSpade(game, WinningCard(game))) {
            result = LowFromShortSuit(game, seat, spade, found);
        } else {
            LowestAbove(game, seat, spade, result, found);
        }
    }

    if (!found && suits == game.LedSuit) {
        if (!spadesLed) {
            // Following a side suit: the master if the next seat may still follow, else low.
            if (nextSeatFollows)
                FirstTopCard(game, seat, suits, result, found);
            if (!found)
                PlayLowest(game, seat, suits, result, found);
        } else {
            // Following spades: the master spade, else the lowest.
            TopOrLowest(game, seat, suits, result, found);
        }
    } else if (!found) {
        if (!spadesLed) {
            // Void in a side suit: ruff low unless the next seat can overruff, else discard.
            if (nextSeatFollows && CanTrump(game, seat))
                PlayLowest(game, seat, spade, result, found);
            if (!found)
                PlayLowest(game, seat, suits, result, found);
        } else {
            // Void in spades: nothing to top it with, so discard.
            TopOrLowest(game, seat, spade, result, found);
            if (!found)
                PlayLowest(game, seat, suits, result, found);
        }
    }
    return result;
}

}  // namespace trickmere
