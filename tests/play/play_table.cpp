// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/play_table.h"

#include <stdexcept>

#include "core/tables.h"
#include "core/trick.h"
#include "play/choosers.h"

namespace trickmere::tests {

namespace {

// Builds card-play positions for tests by writing into one Game that the calls share. Hand, Gone
// and Voids set the state directly, while Trick sends its cards through PlayCard, so voids and
// broken spades arise as in play. Choose then asks the chooser for the seat's place after the
// cards already laid. Give a hand before the trick that uses it, because Trick deals a missing
// card to its seat and Hand wipes what the seat held. Unknown cards and unsorted hands throw
// std::invalid_argument.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        // Trailing spaces leave nothing to take, and an empty word would break Hand, which reads
        // word[0].
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

Card Named(std::string_view code) {
    const Card card = CardOfCode(code);
    if (card.IsBlank())
        throw std::invalid_argument("no such card: " + std::string(code));
    return card;
}

SuitList ListOf(std::string_view newestFirst) {
    SuitList list;
    // Adds the letters backwards because the newest suit stands first: "HC" adds C, then H.
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it)
        list.Add(SuitOfLetter(*it));
    return list;
}

}  // namespace

PlayTable::PlayTable(std::string_view suitOrder) {
    for (int n = 1; n <= 4; ++n)
        game_.State.Suits[n] = SuitOfLetter(suitOrder[std::size_t(n - 1)]);
    LoadSeatNames(game_);
    // Past trick 1, so the first-trick club rule stays out of the way unless FirstTrick is called.
    game_.State.TrickNumber = 2;
    StartTrick(game_.State);
}

PlayTable& PlayTable::Hand(int seat, std::string_view cards) {
    Player& p = game_.State.Players[seat];
    // Starts the hand afresh but leaves Gone alone: a card marked gone by an earlier call stays
    // gone.
    p.Dealt = p.Hand = 0;
    std::vector<Card> order;
    int blocks = 0;
    SuitSet placed = 0;
    for (std::string_view word : Words(cards)) {
        const bool gone = word[0] == '-';
        if (gone)
            word.remove_prefix(1);
        const Card card = Named(word);
        order.push_back(card);
        p.Dealt |= SetOf(card);
        if (gone)
            game_.State.Gone |= SetOf(card);
        else
            p.Hand |= SetOf(card);
        if (!HasSuit(placed, card.Suit())) {
            placed |= SuitBit(card.Suit());
            p.SuitOrder[std::size_t(blocks++)] = card.Suit();
        }
    }
    for (int s = 0; s < kSuitCount; ++s)
        if (!HasSuit(placed, Suit(s)))
            p.SuitOrder[std::size_t(blocks++)] = Suit(s);
    // Every hand in play is sorted, and the choosers rely on it; so must a hand written here.
    const auto sorted = HandInOrder(p);
    bool inOrder = p.SuitOrder[0] == Suit::Spades || (p.Dealt & kSpades) == 0;
    // The sorted hand counts from 1. "AS KH 4D 2H" fails: the blocks are S, H, D, so 2H comes
    // third and not 4D.
    for (std::size_t k = 0; k < order.size(); ++k)
        inOrder = inOrder && sorted[int(k) + 1] == order[k];
    if (!inOrder)
        throw std::invalid_argument("hand not in sorted order: " + std::string(cards));
    return *this;
}

PlayTable& PlayTable::Gone(std::string_view cards) {
    for (std::string_view code : Words(cards)) {
        const Card card = Named(code);
        for (Player& p : game_.State.Players)
            p.Hand &= ~SetOf(card);
        game_.State.Gone |= SetOf(card);
    }
    return *this;
}

PlayTable& PlayTable::Trick(int leader, std::string_view cards) {
    TableState& state = game_.State;
    // Call EndTrick first if the cards of an earlier trick should count as gone.
    StartTrick(state);
    state.Leader = std::uint8_t(leader);
    int seat = leader;
    for (std::string_view code : Words(cards)) {
        const Card card = Named(code);
        Player& p = state.Players[seat];
        if (!Contains(p.Hand, card)) {
            p.Dealt |= SetOf(card);
            p.Hand |= SetOf(card);
        }
        PlayCard(state, seat, card);
        seat = NextSeatOf(seat);
    }
    return *this;
}

PlayTable& PlayTable::Voids(int seat, std::string_view next, std::string_view prev,
                            std::string_view partner) {
    // A void is kept on the seat that showed it, so Voids(1, "H", "", "") writes to seat 2. Each
    // list replaces the one that was there.
    game_.State.Players[NextSeatOf(seat)].ShownOut = ListOf(next);
    game_.State.Players[PrevSeatOf(seat)].ShownOut = ListOf(prev);
    game_.State.Players[PartnerOf(seat)].ShownOut = ListOf(partner);
    return *this;
}

PlayTable& PlayTable::FirstTrick(bool lowestClubFirst) {
    game_.State.TrickNumber = 1;
    game_.State.Options.LowestClubFirst = lowestClubFirst;
    return *this;
}

PlayTable& PlayTable::SpadeHeavy(int seat) {
    game_.State.Players[seat].SpadeHeavy = true;
    return *this;
}

PlayTable& PlayTable::SpadesBroken() {
    game_.State.SpadesBroken = true;
    return *this;
}

PlayTable& PlayTable::EndTrick() {
    // Has to come before StartTrick, which sets up an empty trick.
    for (const Card card : game_.State.Trick)
        game_.State.Gone |= SetOf(card);
    StartTrick(game_.State);
    return *this;
}

Choice PlayTable::ChooseCard(int seat) {
    return ChooseForPosition(game_.State, seat, CardsInTrick(game_.State) + 1);
}

std::string PlayTable::Choose(int seat) {
    return CodeOf(ChooseCard(seat).Card);
}

}  // namespace trickmere::tests
