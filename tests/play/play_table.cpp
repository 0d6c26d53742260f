// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/play_table.h"

#include <stdexcept>

#include "core/card_index.h"
#include "core/game_loop.h"
#include "core/string_table.h"
#include "core/tables.h"
#include "play/choosers.h"
#include "play/play_card.h"

namespace trickmere::tests {

namespace {

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

}  // namespace

PlayTable::PlayTable(std::string_view suitOrder) : game_(view_, ai_, Random(1)) {
    LoadRanks(game_);
    for (int n = 1; n <= 4; ++n) {
        SuitInfo& suit = game_.Suits[std::size_t(n)];
        suit.Letter = suitOrder[std::size_t(n - 1)];
        suit.Number = std::uint8_t(n);
        for (int id = 10014; id <= 10017; ++id)
            if (LoadResString(id)[0] == suit.Letter)
                suit.Name = LoadResString(id).substr(2);
    }
    FillDeck(game_);
    LinkSeats(game_);
    LoadSeatNames(game_);
    game_.TrickNumber = 2;
    for (int s = 1; s <= kSeats; ++s) {
        Player& p = game_.Players[std::size_t(s)];
        p.FirstNonSpade = 1;
        for (int k = 1; k <= kHandSize; ++k)
            p.Hand[std::size_t(k)].Played = true;  // no cards
        IndexHand(p);
    }
}

const Card& PlayTable::DeckCard(std::string_view code) const {
    for (int n = 1; n <= kDeckSize; ++n)
        if (game_.Deck[std::size_t(n)].Code == code)
            return game_.Deck[std::size_t(n)];
    throw std::invalid_argument("no such card: " + std::string(code));
}

int PlayTable::OwnerOf(std::string_view code) const {
    for (int s = 1; s <= kSeats; ++s)
        for (int k = 1; k <= kHandSize; ++k)
            if (game_.Players[std::size_t(s)].Hand[std::size_t(k)].Code == code)
                return s;
    return 0;
}

PlayTable& PlayTable::Hand(int seat, std::string_view cards) {
    Player& p = game_.Players[std::size_t(seat)];
    p.Hand.fill(Card{});
    int k = 0;
    int spades = 0;
    for (std::string_view word : Words(cards)) {
        const bool gone = word[0] == '-';
        if (gone)
            word.remove_prefix(1);
        Card& master = game_.Deck[DeckCard(word).DeckIndex];
        Card& card = p.Hand[std::size_t(++k)];
        master.Played = gone;
        master.PlayedBy = std::uint8_t(gone ? seat : 0);
        master.InTrick = false;
        card = master;
        card.HandPos = std::uint8_t(k);
        if (card.Suit.Letter == game_.Trump())
            ++spades;
    }
    for (++k; k <= kHandSize; ++k)
        p.Hand[std::size_t(k)].Played = true;
    p.FirstNonSpade = std::uint8_t(spades + 1);
    // Every hand in play is sorted, and the choosers rely on it; so must a hand written here.
    if (!SuitsFallInHandOrder(p))
        throw std::invalid_argument("hand not in sorted order: " + std::string(cards));
    IndexHand(p);
    IndexDeck(game_);
    p.OnlySpades = HasOnlySpades(game_, seat);
    return *this;
}

PlayTable& PlayTable::Gone(std::string_view cards) {
    for (std::string_view code : Words(cards)) {
        Card& master = game_.Deck[DeckCard(code).DeckIndex];
        master.Played = true;
        master.InTrick = false;
        const int owner = OwnerOf(code);
        master.PlayedBy = std::uint8_t(owner);
        if (owner != 0) {
            Player& p = game_.Players[std::size_t(owner)];
            for (int k = 1; k <= kHandSize; ++k)
                if (p.Hand[std::size_t(k)].Code == code)
                    MarkPlayed(p, k);
            p.OnlySpades = HasOnlySpades(game_, owner);
        }
    }
    IndexDeck(game_);
    return *this;
}

PlayTable& PlayTable::Trick(int leader, std::string_view cards) {
    game_.Trick.fill(Card{});
    game_.LedSuit.clear();
    trickCards_ = 0;
    int seat = leader;
    for (std::string_view code : Words(cards)) {
        Card card = DeckCard(code);
        const Player& p = game_.Players[std::size_t(seat)];
        for (int k = 1; k <= kHandSize; ++k)
            if (p.Hand[std::size_t(k)].Code == code)
                card = p.Hand[std::size_t(k)];
        game_.Trick[std::size_t(seat)] = card;
        if (trickCards_++ == 0) {
            game_.LedSuit.assign(1, card.Suit.Letter);
            game_.WinningSeat = std::uint8_t(seat);
        } else if (BeatsWinning(game_, card, game_.Trick[game_.WinningSeat])) {
            game_.WinningSeat = std::uint8_t(seat);
        }
        PlayCard(game_, seat, card, game_.LedSuit, game_.TrickNumber);
        seat = NextSeatOf(seat);
    }
    return *this;
}

PlayTable& PlayTable::Voids(int seat, std::string_view next, std::string_view prev,
                            std::string_view partner) {
    Player& p = game_.Players[std::size_t(seat)];
    p.NextVoids = next;
    p.PrevVoids = prev;
    p.PartnerVoids = partner;
    IndexVoids(game_, p);
    return *this;
}

PlayTable& PlayTable::FirstTrick(bool lowestClubFirst) {
    game_.TrickNumber = 1;
    game_.Options.LowestClubFirst = lowestClubFirst;
    return *this;
}

PlayTable& PlayTable::SpadeHeavy(int seat) {
    game_.Players[std::size_t(seat)].SpadeHeavy = true;
    return *this;
}

PlayTable& PlayTable::SpadesBroken() {
    game_.SpadesBroken = true;
    return *this;
}

Card PlayTable::ChooseCard(int seat, bool& forced) {
    return ChooseForPosition(game_, seat, trickCards_ + 1, forced);
}

std::string PlayTable::Choose(int seat, bool& forced) {
    return std::string(ChooseCard(seat, forced).Code.View());
}

std::string PlayTable::Choose(int seat) {
    bool forced = false;
    return Choose(seat, forced);
}

}  // namespace trickmere::tests
