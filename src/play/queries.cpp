// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/queries.h"

#include "core/seats.h"

namespace trickmere {

Card SeatHand::LowestOf(CardSet cards) const {
    // Within a suit the lowest card is the last; across suits "not higher" lets the later
    // suit of the hand take a tie.
    const Card highest = HighestInSuit(cards);
    if (highest.IsBlank() || (cards & ~CardsOfSuit(highest.Suit())) == 0)
        return LowestInSuit(cards);
    Card best;
    int bestValue = RankAt(1).Value;
    for (const Suit suit : player_.SuitOrder) {
        const CardSet ofSuit = cards & CardsOfSuit(suit);
        if (ofSuit == 0)
            continue;
        const Card lowest = LowestInSuit(ofSuit);
        const int value = lowest.Rank().Value;
        const bool take = value <= bestValue;
        best = take ? lowest : best;
        bestValue = take ? value : bestValue;
    }
    return best;
}

SuitSet PlayableSuits(const SeatHand& hand) {
    return hand.Follows() ? hand.Led() : kAllSuits;
}

bool CanTrump(const SeatHand& hand) {
    return hand.Led() != kSpadeSuit && !hand.Follows() && hand.Held(kSpadeSuit) != 0;
}

SuitSet OpponentVoids(const SeatHand& hand) {
    return SuitSet(NextVoids(hand.State(), hand.Seat()).Set() | PrevVoids(hand.State(), hand.Seat()).Set());
}

CardSet Above(CardSet cards, int value) {
    // Values fall from the ace down, so the ranks above value are the first few of every suit.
    int ranks = 0;
    for (int r = 1; r <= kRankCount; ++r)
        ranks += RankAt(r).Value > value;
    const CardSet firstRanks = (CardSet(1) << ranks) - 1;
    CardSet above = 0;
    for (int s = 0; s < kSuitCount; ++s)
        above |= firstRanks << (s * kRankCount);
    return cards & above;
}

bool IsTopForTeam(const SeatHand& hand, Card card) {
    if (card.RankIndex() == 1)
        return !RunsDownToPartner(hand, card);
    const CardSet partners = SetOf(hand.State().Trick[PartnerOf(hand.Seat())]);
    return (HigherInSuit(card) & ~(hand.State().Gone | partners)) == 0;
}

bool RunsDownToPartner(const SeatHand& hand, Card ace) {
    const CardSet held = hand.Held() & CardsOfSuit(ace.Suit());
    if (held == 0)
        return false;
    const Card partners = hand.State().Trick[PartnerOf(hand.Seat())];
    if (partners.IsBlank())
        return held == CardsOfSuit(ace.Suit());
    // The ranks from the ace down to the one just above the partner's card.
    const CardSet run = CardsOfSuit(ace.Suit()) & ((CardSet(1) << (partners.RankIndex() - 1)) - 1)
                                                      << (int(ace.Suit()) * kRankCount);
    return (held & run) == run;
}

std::optional<Suit> ChooseSuit(const SeatHand& hand, SuitSet suits, bool shortest) {
    const TableState& state = hand.State();
    // Spades count only once nothing else is left; then every suit does, whatever suits says.
    const SuitSet qualifying =
        hand.OnlySpades() ? kAllSuits : SuitSet((suits == 0 ? kAllSuits : suits) & ~kSpadeSuit);
    const CardSet held = hand.Held() & CardsOfSuits(qualifying);
    if (held == 0)
        return std::nullopt;
    // One suit alone has nothing to be compared with.
    const Card highest = HighestInSuit(held);
    if ((held & ~CardsOfSuit(highest.Suit())) == 0) {
        if (shortest && Contains(hand.Masters(), LowestInSuit(held)))
            return std::nullopt;
        return highest.Suit();
    }

    // A lone master is worth more kept; only the shortest of the other suits compete.
    int fewest = 0;
    if (shortest) {
        for (int s = 0; s < kSuitCount; ++s) {
            const CardSet cards = held & CardsOfSuit(Suit(s));
            const int count = CountCards(cards);
            if (count > 0 && !Contains(hand.Masters(), LowestInSuit(cards)) &&
                (fewest == 0 || count < fewest))
                fewest = count;
        }
        if (fewest == 0)
            return std::nullopt;
    }

    // Lowest card wins; "not higher" lets the later suit of the table take a tie.
    std::optional<Suit> best;
    int bestValue = RankAt(1).Value;
    for (int n = 1; n <= kSuitCount; ++n) {
        const CardSet cards = held & CardsOfSuit(state.Suits[n]);
        if (cards == 0)
            continue;
        const Card lowest = LowestInSuit(cards);
        if (shortest && (CountCards(cards) != fewest || Contains(hand.Masters(), lowest)))
            continue;
        const int value = lowest.Rank().Value;
        const bool take = value <= bestValue;
        best = take ? state.Suits[n] : best;
        bestValue = take ? value : bestValue;
    }
    return best;
}

}  // namespace trickmere
