// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/replay_player.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "core/card_index.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/game_view.h"
#include "core/string_table.h"
#include "core/tables.h"
#include "learning/bidding.h"
#include "learning/computer_intelligence.h"
#include "learning/win_rate_table.h"
#include "sim/replay_reader.h"
#include "storage/regular_file.h"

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
class ReplayIntelligence : public Intelligence {
  public:
    ReplayIntelligence(ComputerIntelligence& inner, std::ostream& out) : inner_(inner), out_(out) {}

    Card ChooseCard(Game& game, int seat, int position, bool& forced) override {
        const Card card = inner_.ChooseCard(game, seat, position, forced);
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
    ReplayIntelligence intelligence(computer, out);
    Game game(view, intelligence, Random(1));

    LoadRanks(game);
    SetSuits(game, deal);
    FillDeck(game);
    DealHands(game, deal);
    for (int seat = 1; seat <= kSeats; ++seat)
        game.Players[std::size_t(seat)].SpadeHeavy = intelligence.CheckSpadeHeavy(game, seat);
    for (int seat = 1; seat <= kSeats; ++seat)
        game.Players[std::size_t(seat)].Bid = RateHand(game, table, seat);
    for (int seat = 1; seat <= kSeats; ++seat)
        out << "heavy " << seat << ' ' << (game.Players[std::size_t(seat)].SpadeHeavy ? 1 : 0) << '\n';
    for (int seat = 1; seat <= kSeats; ++seat)
        out << "bid " << seat << ' ' << int(game.Players[std::size_t(seat)].Bid) << '\n';

    game.Leader = std::uint8_t(deal.Leader);
    game.FirstLeader = game.Leader;
    game.TrickNumber = 1;
    game.NewGame = false;
    game.NewHand = false;
    game.Interactive = false;
    game.Options.LowestClubFirst = deal.LowestClubFirst;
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

int ReplayFile(const char* path, std::ostream& out, std::ostream& err) {
    std::vector<unsigned char> bytes;
    if (const auto error = ReadRegularFile(path, bytes)) {
        err << path << ": cannot read the file (" << error->Reason << ")\n";
        return 2;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    return ReplayStream(in, path, out, err);
}

}  // namespace trickmere::sim
