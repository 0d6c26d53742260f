#include "core/deal.h"

#include <array>
#include <utility>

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
        p.Hand.fill(Card{});
        p.NextSeat = p.PrevSeat = p.Partner = 0;
        p.OnlySpades = false;
        p.FirstNonSpade = 0;
        p.Bid = p.Tricks = p.Team = 0;
        p.SpadeHeavy = false;
    }
    std::array<bool, kDeckSize + 1> dealt{};
    std::array<int, kSeats + 1> count{};
    for (int i = 0; i < kDeckSize; ++i) {
        int a;
        do {
            a = game.Rng.Between(1, kDeckSize);
        } while (dealt[std::size_t(a)]);
        dealt[std::size_t(a)] = true;
        int s;
        do {
            s = game.Rng.Between(1, kSeats);
        } while (count[std::size_t(s)] == kHandSize);
        Card& card = game.Deck[std::size_t(a)];
        card.PlayedBy = 0;
        card.Played = false;
        game.Players[std::size_t(s)].Hand[std::size_t(++count[std::size_t(s)])] = card;
    }
}

bool SortHands(Game& game) {
    for (int s = 1; s <= kSeats; ++s) {
        Player& player = game.Players[std::size_t(s)];
        auto& hand = player.Hand;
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
            // Selection sort of suit c into positions p onwards, highest first.
            for (;;) {
                int best = 0;
                for (int k = p; k <= kHandSize; ++k) {
                    const Card& card = hand[std::size_t(k)];
                    if (card.Suit.Number == c &&
                        (best == 0 || card.Rank.Value > hand[std::size_t(best)].Rank.Value))
                        best = k;
                }
                if (best == 0)
                    break;
                std::swap(hand[std::size_t(best)], hand[std::size_t(p)]);
                hand[std::size_t(p)].HandPos = std::uint8_t(p);
                ++p;
            }
            if (c == 1) {
                if (p == 1)
                    return false;
                player.FirstNonSpade = std::uint8_t(p);
            }
        } while (p != kHandSize + 1);
        player.SpadeHeavy = game.AI.CheckSpadeHeavy(game, s);
    }
    return true;
}

}  // namespace trickmere
