#include "core/deal.h"

#include <array>
#include <utility>

#include "core/game.h"
#include "core/game_view.h"
#include "core/hand_index.h"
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
    std::array<bool, kDeckSize + 1> dealt{};
    std::array<int, kSeats + 1> count{};
    for (int i = 0; i < kDeckSize; ++i) {
        int a;
        do {
            a = rng.Between(1, kDeckSize);
        } while (dealt[std::size_t(a)]);
        dealt[std::size_t(a)] = true;
        int s;
        do {
            s = rng.Between(1, kSeats);
        } while (count[std::size_t(s)] == kHandSize);
        // Copied before the marks are cleared on both: reading the whole card straight after
        // writing two of its bytes would stall on the store.
        Card& card = game.Deck[std::size_t(a)];
        Card& held = game.Players[std::size_t(s)].Hand[std::size_t(++count[std::size_t(s)])];
        held = card;
        held.PlayedBy = card.PlayedBy = 0;
        held.Played = card.Played = false;
    }
    game.Rng = rng;
}

bool SortHands(Game& game) {
    for (int s = 1; s <= kSeats; ++s) {
        Player& player = game.Players[std::size_t(s)];
        auto& hand = player.Hand;
        // Each suit's cards, highest first: what a selection sort of that suit leaves behind,
        // since no two cards of one suit share a value. Ordered aside as hand positions, then
        // laid out in the drawn suit order.
        const auto dealt = hand;
        std::array<std::array<std::uint8_t, kHandSize>, 4 + 1> bySuit;
        std::array<int, 4 + 1> count{};
        for (int k = 1; k <= kHandSize; ++k) {
            const Card& card = dealt[std::size_t(k)];
            auto& run = bySuit[card.Suit.Number];
            int at = count[card.Suit.Number]++;
            while (at > 0 && dealt[run[std::size_t(at - 1)]].Rank.Value < card.Rank.Value) {
                run[std::size_t(at)] = run[std::size_t(at - 1)];
                --at;
            }
            run[std::size_t(at)] = std::uint8_t(k);
        }
        if (count[1] == 0)
            return false;
        std::array<bool, 4 + 1> done{};
        int p = 1;
        do {
            int c;
            if (p == 1) {
                c = 1;
            } else {
                do {
                    c = game.Rng.Between(1, 4);
                } while (done[std::size_t(c)]);
            }
            done[std::size_t(c)] = true;
            for (int i = 0; i < count[std::size_t(c)]; ++i) {
                hand[std::size_t(p)] = dealt[bySuit[std::size_t(c)][std::size_t(i)]];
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
