// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/deal.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "core/card_index.h"
#include "core/deal_draws.h"
#include "core/game.h"
#include "core/game_view.h"
#include "core/intelligence.h"
#include "core/tables.h"

namespace trickmere {

void NewDeal(Game& game) {
    InitTables(game);
    do {
        DealCards(game);
    } while (!SortHands(game));
    if (game.Interactive) {
        game.View.ShowHands(game);
        game.View.ResetTrickCounters();
    }
    // The deal cleared the whole seat table, links and names with it.
    LinkSeats(game);
    LoadSeatNames(game);
}

void DealCards(Game& game) {
    for (int s = 1; s <= kSeats; ++s) {
        // Assigning keeps each name's and voids string's buffer, so a deal allocates nothing.
        Player& p = game.Players[std::size_t(s)];
        p.Name.clear();
        p.NextVoids.clear();
        p.PrevVoids.clear();
        p.PartnerVoids.clear();
        p.NextVoidSuits = p.PrevVoidSuits = p.PartnerVoidSuits = 0;
        // Every place 1..13 is dealt below; only the unused place 0 needs clearing.
        p.Hand[0] = Card{};
        p.NextSeat = p.PrevSeat = p.Partner = 0;
        p.OnlySpades = false;
        p.FirstNonSpade = 0;
        p.Bid = p.Tricks = p.Team = 0;
        p.SpadeHeavy = false;
        p.Held = 0;
    }
    // The generator works on a local copy: the card copies below would otherwise make the
    // compiler store its state to the game after every draw.
    Random rng = game.Rng;
    // Bit a - 1 is set once Deck(a) is dealt; bits 52..63 stand for the draws that name no
    // position at all, so that one test turns both away.
    std::uint64_t dealt = ~std::uint64_t(0) << kDeckSize;
    std::array<int, kSeats + 1> count{};
    SeatDraws seats;
    for (int i = 0; i < kDeckSize; ++i) {
        // With 28 of 64 values or more still open, four draws miss all of them one time in ten.
        const int a = i < 24 ? DrawUndealt<4>(rng, dealt) : DrawUndealt(rng, dealt);
        dealt |= std::uint64_t(1) << (a - 1);
        int s;
        do {
            s = seats.Next(rng);
        } while (count[std::size_t(s)] == kHandSize);
        // The marks are cleared only where set (on a fresh deck, never): reading a whole card
        // straight after writing two of its bytes stalls on the store, and the sort reads
        // these cards again at once.
        Card& card = game.Deck[std::size_t(a)];
        Card& held = game.Players[std::size_t(s)].Hand[std::size_t(++count[std::size_t(s)])];
        if (card.Played || card.PlayedBy != 0) {
            card.PlayedBy = 0;
            card.Played = false;
        }
        held = card;
    }
    game.Rng = rng;
    // Every card of the deck was dealt, and so is unplayed.
    game.Gone = 0;
}

bool SortHands(Game& game) {
    for (int s = 1; s <= kSeats; ++s) {
        Player& player = game.Players[std::size_t(s)];
        auto& hand = player.Hand;
        // Each suit's cards, highest first, as bits: lane n - 1 of byValue holds a bit per card
        // of suit n, at 15 - value, so that its bits in rising order run from the highest card
        // down (what a sort of the suit leaves, since no two cards of one suit share a value).
        // A dealt card is a copy of its Deck entry, so deckAt keeps only which entry it is and
        // the hand is laid out from the deck, without setting the dealt hand aside.
        std::uint64_t byValue = 0;
        std::array<std::uint8_t, 64> deckAt{};
        for (int k = 1; k <= kHandSize; ++k) {
            const Card& card = hand[std::size_t(k)];
            const unsigned at = (16 * unsigned(card.Suit.Number - 1) + 15 - (card.Rank.Value & 15)) & 63;
            byValue |= std::uint64_t(1) << at;
            deckAt[at] = card.DeckIndex;
        }
        if ((byValue & 0xFFFF) == 0)
            return false;
        unsigned done = 0;  // bit c - 1 for each suit laid out
        int p = 1;
        do {
            const int c = p == 1 ? 1 : DrawOpenOfFour(game.Rng, done);
            done |= 1u << (c - 1);
            const unsigned lane = 16 * unsigned(c - 1);
            for (std::uint64_t cards = byValue & (std::uint64_t(0xFFFF) << lane); cards; cards &= cards - 1) {
                hand[std::size_t(p)] = game.Deck[deckAt[std::size_t(std::countr_zero(cards))]];
                hand[std::size_t(p)].HandPos = std::uint8_t(p);
                ++p;
            }
            if (c == 1)
                player.FirstNonSpade = std::uint8_t(p);
        } while (p != kHandSize + 1);
        IndexHand(player);
        player.SpadeHeavy = game.AI.CheckSpadeHeavy(game, s);
    }
    return true;
}

}  // namespace trickmere
