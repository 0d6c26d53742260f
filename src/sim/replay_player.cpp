// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/replay_player.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "core/card_index.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/game_view.h"
#include "core/string_table.h"
#include "core/tables.h"
#include "expert/expert_player.h"
#include "learning/bidding.h"
#include "learning/computer_intelligence.h"
#include "learning/win_rate_table.h"
#include "sim/replay_reader.h"

namespace trickmere::sim {

namespace {

constexpr int kFirstSuitString = 10014;  // "S=Spades" ... "D=Diamonds"

// Prints each information-log entry as it is written.
class ReplayView : public SilentView {
  public:
    explicit ReplayView(std::ostream& out) : out_(out) {}
    void LogInfo(std::string_view text) override { out_ << "log " << text << '\n'; }

  private:
    std::ostream& out_;
};

// The computer player, with every forced choice and every card played printed on the way.
// An expert seat chooses its cards by simulation; the others by the choosers.
class ReplayIntelligence : public Intelligence {
  public:
    ReplayIntelligence(ComputerIntelligence& inner, const ReplayDeal& deal, std::ostream& out)
        : inner_(inner), out_(out) {
        for (int s = 1; s <= kSeats; ++s)
            if (deal.Levels[std::size_t(s)] == ComputerLevel::Expert)
                experts_[std::size_t(s)] =
                    std::make_unique<ExpertPlayer>(inner.Table(), deal.ExpertSeed * 8 + std::uint64_t(s));
    }

    // The seat's bid at its level.
    int Bid(const Game& game, int seat) {
        ExpertPlayer* expert = experts_[std::size_t(seat)].get();
        return expert ? expert->ChooseBid(game, seat) : RateHand(game, inner_.Table(), seat);
    }

    Card ChooseCard(Game& game, int seat, int position, bool& forced) override {
        ExpertPlayer* expert = experts_[std::size_t(seat)].get();
        const Card card = expert ? expert->ChooseCard(game, seat, position, forced)
                                 : inner_.ChooseCard(game, seat, position, forced);
        if (forced)
            out_ << "forced " << int(game.TrickNumber) << ' ' << seat << '\n';
        return card;
    }
    void PlayCard(Game& game, int seat, const Card& card) override {
        out_ << "play " << int(game.TrickNumber) << ' ' << seat << ' ' << card.Code.View() << '\n';
        inner_.PlayCard(game, seat, card);
    }
    bool CheckSpadeHeavy(const Game& game, int seat) override { return inner_.CheckSpadeHeavy(game, seat); }
    void CollectBids(Game& game) override { inner_.CollectBids(game); }
    void UpdateWinRates(Game& game) override { inner_.UpdateWinRates(game); }
    void HandCompleted(Game& game) override { inner_.HandCompleted(game); }

  private:
    ComputerIntelligence& inner_;
    std::ostream& out_;
    std::array<std::unique_ptr<ExpertPlayer>, kSeats + 1> experts_;
};

// The suit table in the deal's order, named from the string table.
void SetSuits(Game& game, const ReplayDeal& deal) {
    for (int n = 1; n <= 4; ++n) {
        SuitInfo& suit = game.Suits[std::size_t(n)];
        suit.Letter = deal.Suits[std::size_t(n)];
        suit.Number = std::uint8_t(n);
        for (int id = kFirstSuitString; id < kFirstSuitString + 4; ++id) {
            const std::string_view s = LoadResString(id);
            if (!s.empty() && s[0] == suit.Letter)
                suit.Name = s.size() > 2 ? s.substr(2) : std::string_view();
        }
    }
}

// Each seat's hand copied from the deck in the file's order, as the hand sort would leave it.
void DealHands(Game& game, const ReplayDeal& deal) {
    for (int seat = 1; seat <= kSeats; ++seat) {
        Player& player = game.Players[std::size_t(seat)];
        player = Player{};
        int spades = 0;
        for (int k = 1; k <= kHandSize; ++k) {
            const CardCode& code = deal.Hands[std::size_t(seat)][std::size_t(k)];
            for (int n = 1; n <= kDeckSize; ++n) {
                if (game.Deck[std::size_t(n)].Code == code) {
                    player.Hand[std::size_t(k)] = game.Deck[std::size_t(n)];
                    break;
                }
            }
            player.Hand[std::size_t(k)].HandPos = std::uint8_t(k);
            if (player.Hand[std::size_t(k)].Suit.Letter == game.Trump())
                ++spades;
        }
        player.FirstNonSpade = std::uint8_t(spades + 1);
        IndexHand(player);
    }
    LinkSeats(game);
    LoadSeatNames(game);
}

void PrintRates(const WinRateTable& table, std::ostream& out) {
    out << "rates";
    char number[32];
    for (int k = 1; k <= 52; ++k) {
        std::snprintf(number, sizeof number, " %.9g", double(table(k).Rate));
        out << number;
    }
    out << '\n';
}

}  // namespace

void PlayReplayDeal(const ReplayDeal& deal, WinRateTable& table, std::ostream& out) {
    if (deal.HasRates) {
        for (int k = 1; k <= 52; ++k)
            table(k) = CardStat{0, 0, deal.Rates[std::size_t(k)]};
    }
    ReplayView view(out);
    ComputerIntelligence computer(table);
    ReplayIntelligence intelligence(computer, deal, out);
    Game game(view, intelligence, Random(1));
    // As training plays: the options dialog's defaults with the computer at every seat.
    game.Options = GameOptions::DialogDefaults();
    game.Options.HumanPlays = false;
    game.Options.LowestClubFirst = deal.LowestClubFirst;
    game.Interactive = false;
    game.Leader = std::uint8_t(deal.Leader);
    game.FirstLeader = game.Leader;
    game.TrickNumber = 1;

    LoadRanks(game);
    SetSuits(game, deal);
    FillDeck(game);
    DealHands(game, deal);
    for (int seat = 1; seat <= kSeats; ++seat)
        game.Players[std::size_t(seat)].SpadeHeavy = intelligence.CheckSpadeHeavy(game, seat);
    // Each bid from the seat's own cards alone: all four as if at once.
    std::array<int, kSeats + 1> bids{};
    for (int seat = 1; seat <= kSeats; ++seat)
        bids[std::size_t(seat)] = intelligence.Bid(game, seat);
    for (int seat = 1; seat <= kSeats; ++seat)
        game.Players[std::size_t(seat)].Bid = std::uint8_t(bids[std::size_t(seat)]);
    for (int seat = 1; seat <= kSeats; ++seat)
        out << "heavy " << seat << ' ' << (game.Players[std::size_t(seat)].SpadeHeavy ? 1 : 0) << '\n';
    for (int seat = 1; seat <= kSeats; ++seat)
        out << "bid " << seat << ' ' << int(game.Players[std::size_t(seat)].Bid) << '\n';

    game.NewGame = false;
    game.NewHand = false;
    for (int trick = 1; trick <= kHandSize; ++trick) {
        const int winner = PlayTrick(game);
        out << "won " << trick << ' ' << winner << '\n';
    }
    PrintRates(table, out);
    out << "end\n";
}

int ReplayStream(std::istream& in, std::string_view name, std::ostream& out, std::ostream& err) {
    WinRateTable table;
    ReplayReader reader(in);
    ReplayDeal deal;
    for (;;) {
        switch (reader.Next(deal)) {
            case ReplayReader::Result::Deal:
                PlayReplayDeal(deal, table, out);
                break;
            case ReplayReader::Result::End:
                out.flush();
                return 0;
            case ReplayReader::Result::Error:
                out.flush();
                err << name << ':' << reader.Line() << ": " << reader.Message() << '\n';
                return 2;
        }
    }
}

}  // namespace trickmere::sim
