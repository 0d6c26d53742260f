// SPDX-License-Identifier: GPL-3.0-or-later
#include "expert/playout.h"

#include "core/card_index.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "play/choosers.h"
#include "play/play_card.h"

namespace trickmere {

namespace {

// The trick is taken: counted to its winner, who leads the next, and its cards gone.
void FinishTrick(Game& table) {
    table.TrickNumber += 1;
    table.Players[table.WinningSeat].Tricks += 1;
    table.Leader = table.WinningSeat;
    // Needs all four slots of the trick filled, since each seat's card is taken out by its
    // DeckIndex.
    for (int s = 1; s <= kSeats; ++s)
        LeaveTrick(table, table.Trick[std::size_t(s)].DeckIndex);
}

// Starting at position 3 with seat 4, that seat plays third and the next one last. Position 5
// skips the loop and only finishes the trick.
void PlayRestOfTrick(Game& table, int seat, int position) {
    for (int k = position; k <= kSeats; ++k, seat = NextSeatOf(seat)) {
        bool scratch = false;
        PlayInTrick(table, seat, ChooseForPosition(table, seat, k, scratch), k);
    }
    FinishTrick(table);
}

void PlayTricksToTheEnd(Game& table) {
    // FinishTrick raises TrickNumber, which is what ends this loop; a table already past the last
    // trick is left as it is.
    while (table.TrickNumber <= kHandSize) {
        table.Trick.fill(Card{});
        table.LedSuit.clear();
        PlayRestOfTrick(table, table.Leader, 1);
    }
}

}  // namespace

void PlayInTrick(Game& table, int seat, const Card& card, int position) {
    table.Trick[std::size_t(seat)] = card;
    if (position == 1) {
        // The led suit has to be set before PlayCard below, which is given it.
        table.LedSuit.assign(1, card.Suit.Letter);
        table.WinningSeat = std::uint8_t(seat);
    } else if (BeatsWinning(table, card, table.Trick[table.WinningSeat])) {
        table.WinningSeat = std::uint8_t(seat);
    }
    PlayCard(table, seat, card, table.LedSuit, table.TrickNumber);
    // After the fourth card this is the trick's leader again, not its winner; the next trick
    // starts from Leader instead.
    table.TurnSeat = std::uint8_t(NextSeatOf(seat));
}

void PlayOutFrom(Game& table, int seat, int position) {
    // Only a new trick is cleared; at later positions the cards already down still decide who
    // wins.
    if (position == 1) {
        table.Trick.fill(Card{});
        table.LedSuit.clear();
    }
    PlayRestOfTrick(table, seat, position);
    PlayTricksToTheEnd(table);
}

// Starts from the table's Leader and TrickNumber, so a whole hand needs TrickNumber at 1.
void PlayOutHand(Game& table) {
    PlayTricksToTheEnd(table);
}

}  // namespace trickmere
