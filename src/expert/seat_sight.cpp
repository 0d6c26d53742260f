// SPDX-License-Identifier: GPL-3.0-or-later
#include "expert/seat_sight.h"

#include <algorithm>
#include <bit>

#include "core/card_index.h"
#include "learning/bidding.h"
#include "play/play_card.h"

namespace trickmere {

namespace {

// The suit of a letter in the fixed order of the win-rate table.
int FixedSuitOfLetter(char letter) {
    switch (letter) {
        case 'S':
            return 0;
        case 'C':
            return 1;
        case 'H':
            return 2;
        case 'D':
            return 3;
        default:
            return -1;
    }
}

SuitMask SuitsOfLetters(std::string_view letters) {
    SuitMask suits = 0;
    for (const char letter : letters)
        if (const int s = FixedSuitOfLetter(letter); s >= 0)
            suits |= SuitMask(1u << s);
    return suits;
}

}  // namespace

ScratchTable::ScratchTable() : game_(view_, ai_, Random(0)) {}

void ScratchTable::CopyFrom(const Game& from) {
    Game& to = game_;
    to.Rng = from.Rng;
    to.Ranks = from.Ranks;
    to.Suits = from.Suits;
    to.Deck = from.Deck;
    to.Players = from.Players;
    to.Trick = from.Trick;
    to.Gone = from.Gone;
    to.Leader = from.Leader;
    to.FirstLeader = from.FirstLeader;
    to.TrickNumber = from.TrickNumber;
    to.LedSuit = from.LedSuit;
    to.WinningSeat = from.WinningSeat;
    to.TurnSeat = from.TurnSeat;
    to.SpadesBroken = from.SpadesBroken;
    to.NewGame = from.NewGame;
    to.NewHand = from.NewHand;
    to.FirstHand = from.FirstHand;
    // Played out silently, whatever the table it came from shows.
    to.Interactive = false;
    to.TeamScores = from.TeamScores;
    to.Options = from.Options;
}

TableSight SightOf(const Game& game, int seat) {
    TableSight sight;
    sight.Seat = seat;
    const Player& me = game.Players[std::size_t(seat)];
    for (int k = 1; k <= kHandSize; ++k)
        if (!me.Hand[std::size_t(k)].IsBlank())
            sight.Own |= StatBit(me.Hand[std::size_t(k)].StatIndex);
    for (int n = 1; n <= kDeckSize; ++n) {
        const Card& card = game.Deck[std::size_t(n)];
        if (card.Played && card.PlayedBy >= 1 && card.PlayedBy <= kSeats)
            sight.Played[card.PlayedBy] |= StatBit(card.StatIndex);
    }
    // Each other seat's voids as this seat remembers them.
    sight.Voids[me.Partner] = SuitsOfLetters(me.PartnerVoids);
    sight.Voids[me.NextSeat] = SuitsOfLetters(me.NextVoids);
    sight.Voids[me.PrevSeat] = SuitsOfLetters(me.PrevVoids);
    return sight;
}

void BlankOtherHands(const Game& game, int seat, Game& into) {
    for (int s = 1; s <= kSeats; ++s) {
        if (s == seat)
            continue;
        Player& p = into.Players[std::size_t(s)];
        p.Hand.fill(Card{});
        p.Held = 0;
        p.FirstNonSpade = 0;
        p.OnlySpades = false;
        p.SpadeHeavy = false;
    }
    (void)game;
}

void FillOtherHands(Game& table, int seat, const SampledDeal& deal, const WinRateTable& rates, Random& rng) {
    // The deck entry of each card, by its bit.
    std::array<std::uint8_t, 64> deckOf{};
    for (int n = 1; n <= kDeckSize; ++n)
        deckOf[std::size_t(table.Deck[std::size_t(n)].StatIndex - 1)] = std::uint8_t(n);
    CardMask playedBy[kSeats + 1] = {};
    for (int n = 1; n <= kDeckSize; ++n) {
        const Card& card = table.Deck[std::size_t(n)];
        if (card.Played && card.PlayedBy >= 1 && card.PlayedBy <= kSeats)
            playedBy[card.PlayedBy] |= StatBit(card.StatIndex);
    }

    for (int s = 1; s <= kSeats; ++s) {
        if (s == seat)
            continue;
        Player& p = table.Players[std::size_t(s)];
        const CardMask dealt = deal[std::size_t(s)] | playedBy[s];
        // Spades first; then the side suits held, in an order drawn as the sort draws it.
        std::array<int, 4> order{0, 1, 2, 3};
        for (int i = 3; i > 1; --i)
            std::swap(order[std::size_t(i)], order[std::size_t(rng.Between(1, i))]);
        int k = 0;
        for (const int suit : order) {
            for (CardMask m = dealt & SuitCards(suit); m != 0; m &= m - 1) {
                const Card& master = table.Deck[deckOf[std::size_t(std::countr_zero(m))]];
                Card& card = p.Hand[std::size_t(++k)];
                card = master;
                card.HandPos = std::uint8_t(k);
                card.PlayedBy = 0;
                card.InTrick = false;
            }
            if (suit == kFixedSpades)
                p.FirstNonSpade = std::uint8_t(k + 1);
        }
        IndexHand(p);
        p.OnlySpades = HasOnlySpades(table, s);
        p.SpadeHeavy = CheckSpadeHeavy(table, rates, s);
    }
}

}  // namespace trickmere
