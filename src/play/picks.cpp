// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/picks.h"

#include <cstdio>

#include "core/game.h"
#include "core/game_view.h"
#include "play/queries.h"

namespace trickmere {

namespace {

// Where the following picks start: the whole hand for spades or a spades-only hand.
int FollowScanStart(const HandBits& hand, SuitBits suits) {
    const Player& p = hand.Owner();
    return (suits == kSpadeBit || p.OnlySpades) ? 1 : p.FirstNonSpade;
}

// Takes the card at position k, if there is one.
void Take(int k, int& out, bool& found) {
    if (k == 0)
        return;
    out = k;
    found = true;
}

// The positions among candidates, in hand order, whose cards are top cards.
Positions TopCards(const HandBits& hand, Positions candidates) {
    Positions tops = 0;
    for (Positions rest = candidates; rest; rest &= rest - 1) {
        const int k = FirstPosition(rest);
        tops |= IsTopCard(hand.GameOf(), hand.At(k)) ? Positions(1u << k) : Positions(0);
    }
    return tops;
}

// Sets found, then takes the last card of list in the suit in which the seat's lowest card
// among the list's suits is lowest (nothing, with found set, when no such suit qualifies).
void TakeFromBestSuit(const HandBits& hand, Positions list, int& out, bool& found) {
    found = true;
    const int suit = ChooseSuit(hand, hand.SuitsAt(list), false);
    if (suit != 0)
        out = LastPosition(list & hand.HeldOf(suit));
}

// The lowest unplayed card of suits from position first on.
void LowestFrom(const HandBits& hand, int first, SuitBits suits, int& out, bool& found) {
    Take(hand.LowestOf(hand.Held(suits) & PositionsFrom(first)), out, found);
}

// The lowest unplayed card of suits among positions whose value beats the winning card.
void LowestAboveIn(const HandBits& hand, Positions range, SuitBits suits, int& out, bool& found) {
    const int winning = WinningCard(hand.GameOf()).Rank.Value;
    Take(hand.LowestOf(hand.Above(hand.Held(suits) & range, winning)), out, found);
}

// The unplayed cards of suits from the following picks' start.
Positions FollowCandidates(const HandBits& hand, SuitBits suits) {
    return hand.Held(suits) & PositionsFrom(FollowScanStart(hand, suits));
}

// The first of candidates, in hand order, that isTop accepts; 0 for none.
template <typename IsTop>
int FirstTop(const HandBits& hand, Positions candidates, IsTop isTop) {
    for (Positions rest = candidates; rest; rest &= rest - 1) {
        const int k = FirstPosition(rest);
        if (isTop(hand.At(k)))
            return k;
    }
    return 0;
}

template <typename IsTop>
void TopElseLowest(const HandBits& hand, SuitBits suits, IsTop isTop, int& out, bool& found) {
    const Positions candidates = FollowCandidates(hand, suits);
    const int top = FirstTop(hand, candidates, isTop);
    Take(top != 0 ? top : hand.LowestOf(candidates), out, found);
}

void LogHighestSpade(const Game& game, int seat, const Card& spade) {
    // Written on every such lead, in training too, so it is built without touching the heap.
    const std::string& name = game.Players[std::size_t(seat)].Name;
    char text[160];
    const int n = std::snprintf(text, sizeof text, "%.*s %.*s is highest spade", int(name.size()),
                                name.data(), int(spade.Rank.Name.size()), spade.Rank.Name.data());
    if (n >= 0 && std::size_t(n) < sizeof text) {
        game.View.LogInfo(std::string_view(text, std::size_t(n)));
    } else {
        game.View.LogInfo(name + " " + std::string(spade.Rank.Name) + " is highest spade");
    }
}

}  // namespace

int LowFromShortSuit(const HandBits& hand, SuitBits suits, bool& found) {
    const int suit = ChooseSuit(hand, suits, true);
    int card = 0;
    LowestFrom(hand, ScanStart(hand.GameOf(), hand.Seat()), suit != 0 ? SuitBit(suit) : kAllSuitBits, card,
               found);
    return card;
}

void LeadTopCard(const HandBits& hand, SuitBits suits, int& out, bool& found) {
    const Positions scan = hand.Held(suits) & PositionsFrom(ScanStart(hand.GameOf(), hand.Seat()));
    const Positions tops = TopCards(hand, scan);
    if (tops != 0)
        TakeFromBestSuit(hand, tops, out, found);
}

void LeadFromSafeSuits(const HandBits& hand, SuitBits unsafe, int& out, bool& found) {
    const Positions scan =
        hand.Held(kAllSuitBits & ~unsafe) & PositionsFrom(ScanStart(hand.GameOf(), hand.Seat()));
    const Positions winners = TopCards(hand, scan);
    // Each card not higher than every card before it, in hand order.
    Positions lows = 0;
    int lowValue = hand.GameOf().Ranks[1].Value;
    for (Positions rest = scan; rest; rest &= rest - 1) {
        const int k = FirstPosition(rest);
        if (hand.Value(k) <= lowValue) {
            lows |= Positions(1u << k);
            lowValue = hand.Value(k);
        }
    }
    if (winners != 0) {
        TakeFromBestSuit(hand, winners, out, found);
    } else if (lows != 0) {
        TakeFromBestSuit(hand, lows, out, found);
    }
}

void LeadTopSpade(const HandBits& hand, int& out, bool& found) {
    const Positions spades = hand.Held(kAllSuitBits) & PositionsUpTo(hand.Owner().FirstNonSpade - 1);
    const Positions tops = TopCards(hand, spades);
    if (tops != 0) {
        const int k = FirstPosition(tops);
        if (hand.GameOf().View.KeepsLog())
            LogHighestSpade(hand.GameOf(), hand.Seat(), hand.At(k));
        Take(k, out, found);
        return;
    }
    Take(hand.LowestOf(spades), out, found);
}

void FirstTopCard(const HandBits& hand, SuitBits suits, int& out, bool& found) {
    Take(FirstTop(hand, FollowCandidates(hand, suits),
                  [&](const Card& c) { return IsTopCard(hand.GameOf(), c); }),
         out, found);
}

void TopOrLowest(const HandBits& hand, SuitBits suits, int& out, bool& found) {
    TopElseLowest(
        hand, suits, [&](const Card& c) { return IsTopCard(hand.GameOf(), c); }, out, found);
}

void TopForTeamOrLowest(const HandBits& hand, SuitBits suits, int& out, bool& found) {
    TopElseLowest(
        hand, suits, [&](const Card& c) { return IsTopForTeam(hand.GameOf(), hand.Seat(), c); }, out, found);
}

void LowestAbove(const HandBits& hand, SuitBits suits, int& out, bool& found) {
    LowestAboveIn(hand, PositionsFrom(FollowScanStart(hand, suits)), suits, out, found);
}

void LowestSpadeAbove(const HandBits& hand, SuitBits suits, int& out, bool& found) {
    LowestAboveIn(hand, PositionsUpTo(hand.Owner().FirstNonSpade - 1), suits, out, found);
}

void PlayLowest(const HandBits& hand, SuitBits& suits, int& out, bool& found) {
    const Player& p = hand.Owner();
    int first = 1;
    if (suits != kSpadeBit && !p.OnlySpades) {
        first = p.FirstNonSpade;
        // Discarding: keep to the one suit whose lowest card is the cheapest to give up.
        if (suits != hand.Led())
            suits = SuitBit(ChooseSuit(hand, suits, false));
    }
    LowestFrom(hand, first, suits, out, found);
}

bool ClubRuleApplies(const Game& game) {
    return game.TrickNumber == 1 && game.Options.LowestClubFirst;
}

bool HoldsClub(const HandBits& hand) {
    return hand.Held(SuitBitsOf(hand.GameOf(), "C")) != 0;
}

int ForcedLowClub(const HandBits& hand, bool& found, bool& forced) {
    const int club = LowFromShortSuit(hand, SuitBitsOf(hand.GameOf(), "C"), found);
    if (found)
        forced = true;
    return club;
}

// ---------------------------------------------------------------------------------------
// On letters
// ---------------------------------------------------------------------------------------

namespace {

// Runs a pick on the snapshot and hands its card back as the card itself.
template <typename Pick>
void PickCard(const HandBits& hand, Card& out, bool& found, Pick pick) {
    int position = 0;
    bool took = false;
    pick(position, took);
    if (!took)
        return;
    if (position != 0)
        out = hand.At(position);
    found = true;
}

}  // namespace

Card LowFromShortSuit(const Game& game, int seat, std::string_view suits, bool& found) {
    const HandBits hand(game, seat);
    return PickedCard(hand, LowFromShortSuit(hand, SuitBitsOf(game, suits), found));
}

void LeadTopSpade(const Game& game, int seat, Card& out, bool& found) {
    const HandBits hand(game, seat);
    PickCard(hand, out, found, [&](int& k, bool& took) { LeadTopSpade(hand, k, took); });
}

void FirstTopCard(const Game& game, int seat, std::string_view suits, Card& out, bool& found) {
    const HandBits hand(game, seat);
    PickCard(hand, out, found,
             [&](int& k, bool& took) { FirstTopCard(hand, SuitBitsOf(game, suits), k, took); });
}

void TopOrLowest(const Game& game, int seat, std::string_view suits, Card& out, bool& found) {
    const HandBits hand(game, seat);
    PickCard(hand, out, found,
             [&](int& k, bool& took) { TopOrLowest(hand, SuitBitsOf(game, suits), k, took); });
}

void LowestAbove(const Game& game, int seat, std::string_view suits, Card& out, bool& found) {
    const HandBits hand(game, seat);
    PickCard(hand, out, found,
             [&](int& k, bool& took) { LowestAbove(hand, SuitBitsOf(game, suits), k, took); });
}

void PlayLowest(const Game& game, int seat, std::string& suits, Card& out, bool& found) {
    const HandBits hand(game, seat);
    const SuitBits given = SuitBitsOf(game, suits);
    SuitBits narrowed = given;
    PickCard(hand, out, found, [&](int& k, bool& took) { PlayLowest(hand, narrowed, k, took); });
    if (narrowed != given)
        suits = SuitLetters(game, narrowed);
}

}  // namespace trickmere
