// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/replay_player.h"

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/bid_order.h"
#include "core/game.h"
#include "core/game_observer.h"
#include "core/scoring.h"
#include "core/seat_player.h"
#include "core/step.h"
#include "core/tables.h"
#include "expert/computer_players.h"
#include "expert/expert_player.h"
#include "learning/table_learner.h"
#include "learning/win_rate_table.h"
#include "play/computer_player.h"
#include "play/legal_cards.h"
#include "play/nil_play.h"
#include "sim/file_words.h"
#include "sim/replay_reader.h"
#include "storage/named_file.h"

namespace trickmere::sim {

namespace {

// The information log's note of a top spade led, as the board words it.
void PrintNote(const Game& game, int seat, Card card, std::ostream& out) {
    out << "log " << game.Names[seat] << ' ' << card.Rank().Name << " is highest spade\n";
}

// The computer at every seat, with every forced choice printed on the way.
class ReplayPlayer final : public SeatPlayer {
  public:
    explicit ReplayPlayer(std::ostream& out) : out_(out) {}

    Choice ChooseCard(const Game& game, int seat, int position) override {
        const Choice choice = ChooseCardWithNils(game.State, seat, position);
        if (choice.TopSpadeLed)
            PrintNote(game, seat, choice.Card, out_);
        if (choice.Forced)
            out_ << "forced " << int(game.State.TrickNumber) << ' ' << seat << '\n';
        // Noted here, in the order the choice was made.
        return Choice{choice.Card, choice.Forced};
    }
    int ChooseBid(const Game& game, int seat, int ratedBid) override {
        return LearnerBid(game.State, seat, ratedBid);
    }
    bool ChooseBlindNil(const Game& game, int seat) override { return LearnerBidsBlindNil(game.State, seat); }

  private:
    std::ostream& out_;
};

// An expert seat, with the first trick's forced choices printed as the learner's are: the
// club rule holds every seat alike.
class ReplayExpert final : public SeatPlayer {
  public:
    ReplayExpert(const WinRateTable& rates, std::uint64_t seed, std::ostream& out)
        : expert_(rates, seed), out_(out) {}

    Choice ChooseCard(const Game& game, int seat, int position) override {
        if (ChooseForPosition(game.State, seat, position).Forced)
            out_ << "forced " << int(game.State.TrickNumber) << ' ' << seat << '\n';
        return Choice{expert_.ChooseCard(game.State, seat, position)};
    }
    int ChooseBid(const Game& game, int seat, int) override {
        return expert_.ChooseBid(game.State, seat);
    }
    bool ChooseBlindNil(const Game& game, int seat) override { return expert_.ChooseBlindNil(game, seat); }

  private:
    ExpertPlayer expert_;
    std::ostream& out_;
};

// Every card played, printed; and passed on to the watcher, when there is one.
class PlayPrinter final : public GameObserver {
  public:
    PlayPrinter(std::ostream& out, GameObserver* watcher) : out_(out), watcher_(watcher) {}

    void TrickStarting(const Game& game) override {
        if (watcher_)
            watcher_->TrickStarting(game);
    }
    void CardPlayed(const Game& game, int seat, Card card) override {
        out_ << "play " << int(game.State.TrickNumber) << ' ' << seat << ' ' << card.Code().View() << '\n';
        if (watcher_)
            watcher_->CardPlayed(game, seat, card);
    }
    void TrickWon(const Game& game, int winner) override {
        out_ << "won " << int(game.State.TrickNumber) - 1 << ' ' << winner << '\n';
    }
    // The deal is the file's one hand: the table as it ended it is kept for its scores (the
    // next deal follows at once).
    bool HandCompleted(const Game& game) override {
        Finished = game.State;
        return false;
    }
    std::optional<TableState> Finished;

  private:
    std::ostream& out_;
    GameObserver* watcher_;
};

// The suit order and each seat's hand in the file's order, as the hand sort would leave them.
void DealFromFile(TableState& state, const ReplayDeal& deal) {
    for (int n = 1; n <= kSuitCount; ++n)
        state.Suits[n] = SuitOfLetter(deal.Suits[std::size_t(n)]);
    for (int seat = 1; seat <= kSeats; ++seat) {
        Player& player = state.Players[seat];
        player = Player{};
        int blocks = 0;
        SuitSet placed = 0;
        for (int k = 1; k <= kHandSize; ++k) {
            const Card card = deal.Hands[std::size_t(seat)][std::size_t(k)];
            player.Dealt |= SetOf(card);
            if (!HasSuit(placed, card.Suit())) {
                placed |= SuitBit(card.Suit());
                player.SuitOrder[std::size_t(blocks++)] = card.Suit();
            }
        }
        for (int s = 0; s < kSuitCount; ++s)
            if (!HasSuit(placed, Suit(s)))
                player.SuitOrder[std::size_t(blocks++)] = Suit(s);
        player.Hand = player.Dealt;
    }
    state.Gone = 0;
    state.PlayOrder.fill(Card());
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

// A seat that plays the cards its "plays" line gives, one a trick. Its own player still chooses
// each time, so what the chooser prints is printed as without the line; then the given card is
// played if the seat may play it, and otherwise the deal ends with a fault naming the line.
class GivenPlays final : public SeatPlayer {
  public:
    GivenPlays(SeatPlayer& chooser, const ReplayDeal& deal, int seat, std::optional<ReplayFault>& fault)
        : chooser_(chooser),
          cards_(deal.Plays[std::size_t(seat)]),
          line_(deal.PlaysLine[std::size_t(seat)]),
          fault_(fault) {}

    Choice ChooseCard(const Game& game, int seat, int position) override {
        const Choice chosen = chooser_.ChooseCard(game, seat, position);
        if (fault_)
            return chosen;
        const TableState& state = game.State;
        const int trick = state.TrickNumber;
        const Card card = cards_[std::size_t(trick)];
        const Choice rule = ChooseForPosition(state, seat, position);
        if (Contains(LegalCards(state, seat, position, rule), card))
            return Choice{card};
        std::string why;
        if (rule.Forced) {
            why = "the lowest club rule holds it to " + std::string(rule.Card.Code().View());
        } else if (position == 1) {
            why = "a spade may not be led before spades are broken while the seat holds another suit";
        } else {
            why = "the seat holds the led suit, " + std::string(InfoOf(*state.LedSuit).Name);
        }
        fault_ = ReplayFault{line_, "trick " + std::to_string(trick) + ": seat " + std::to_string(seat) +
                                        " may not play " + std::string(card.Code().View()) + ": " + why};
        return chosen;
    }
    int ChooseBid(const Game& game, int seat, int ratedBid) override {
        return chooser_.ChooseBid(game, seat, ratedBid);
    }
    bool ChooseBlindNil(const Game& game, int seat) override {
        return chooser_.ChooseBlindNil(game, seat);
    }

  private:
    SeatPlayer& chooser_;
    const std::array<Card, 13 + 1>& cards_;
    int line_;
    std::optional<ReplayFault>& fault_;
};

// The bidding as the game loop runs it, blind nils first, from seat 1 or the leader, with each seat's given bid taking
// the place of its bidder's (which still runs, as a given card's chooser does).
void BidAsGiven(Game& game, const SeatArray<SeatPlayer*>& players, const TableLearner& learner,
                const ReplayDeal& deal) {
    TableState& state = game.State;
    for (int turn = 0; turn < kSeats; ++turn) {
        const int seat = BidderAt(state, turn);
        Player& player = state.Players[seat];
        const bool given = deal.BidLine[std::size_t(seat)] != 0;
        bool blind = false;
        if (BlindNilAllowed(state, seat))
            blind = players[seat]->ChooseBlindNil(game, seat);
        if (given)
            blind = deal.Nils[std::size_t(seat)] == NilBid::Blind;
        player.Nil = blind ? NilBid::Blind : NilBid::None;
    }
    for (int turn = 0; turn < kSeats; ++turn) {
        const int seat = BidderAt(state, turn);
        Player& player = state.Players[seat];
        if (player.Nil == NilBid::Blind)
            continue;
        int bid = players[seat]->ChooseBid(game, seat, learner.RateHand(state, seat));
        if (deal.BidLine[std::size_t(seat)] != 0)
            bid = deal.Bids[std::size_t(seat)];
        player.Bid = std::uint8_t(bid);
        if (bid == 0 && NilAllowed(state))
            player.Nil = NilBid::Nil;
    }
}

}  // namespace

std::optional<ReplayFault> PlayReplayDeal(const ReplayDeal& deal, WinRateTable& table, std::ostream& out,
                                          GameObserver* watcher) {
    if (deal.HasRates) {
        for (int k = 1; k <= 52; ++k)
            table(k) = CardStat{0, 0, deal.Rates[std::size_t(k)]};
    }
    TableLearner learner(table);
    ReplayPlayer player(out);
    PlayPrinter printer(out, watcher);
    StepContext context{learner, nullptr, &printer};
    SeatArray<SeatPlayer*> players{{&player, &player, &player, &player}};
    std::array<std::unique_ptr<ReplayExpert>, kSeats + 1> experts;
    for (int seat = 1; seat <= kSeats; ++seat) {
        if (deal.Levels[std::size_t(seat)] == ComputerLevel::Expert) {
            experts[std::size_t(seat)] =
                std::make_unique<ReplayExpert>(table, ExpertSeatSeed(deal.ExpertSeed, seat), out);
            players[seat] = experts[std::size_t(seat)].get();
        }
    }
    Game game(Random(1));
    TableState& state = game.State;
    // As training plays: the options dialog's defaults with the computer at every seat.
    state.Options = GameOptions::DialogDefaults();
    state.Options.HumanPlays = false;
    state.Options.LowestClubFirst = deal.LowestClubFirst;
    state.Interactive = false;
    state.Leader = std::uint8_t(deal.Leader);
    state.FirstLeader = state.Leader;
    state.TrickNumber = 1;

    LoadSeatNames(game);
    DealFromFile(state, deal);
    std::optional<ReplayFault> fault;
    std::array<std::optional<GivenPlays>, kSeats + 1> given;
    for (int seat = 1; seat <= kSeats; ++seat) {
        if (deal.PlaysLine[std::size_t(seat)] != 0)
            players[seat] = &given[std::size_t(seat)].emplace(*players[seat], deal, seat, fault);
    }
    for (int seat = 1; seat <= kSeats; ++seat)
        state.Players[seat].SpadeHeavy = learner.CheckSpadeHeavy(state, seat);
    if (deal.HasRules) {
        state.Options.PlayWithSandbags = deal.Sandbags;
        state.Options.Nil = deal.Nil;
        state.Options.BlindNil = deal.BlindNil;
        state.Options.BagPenalty = deal.BagPenalty;
        state.Options.BidFromLeader = deal.BidFromLeader;
    }
    for (int team = 1; team <= 2; ++team) {
        state.TeamScores[team].Total = std::int16_t(deal.Totals[std::size_t(team)]);
        state.TeamScores[team].Bags = std::uint8_t(deal.BagPenalty ? deal.Bags[std::size_t(team)] : 0);
    }
    // A game's first hand played without bidding, as the game has it: no seat is asked for a
    // bid, and every seat plays and scores as in such a hand.
    if (deal.Unbid) {
        state.FirstHand = true;
        state.Options.FirstHandBidsItself = true;
    } else {
        BidAsGiven(game, players, learner, deal);
    }
    for (int seat = 1; seat <= kSeats; ++seat)
        out << "heavy " << seat << ' ' << (state.Players[seat].SpadeHeavy ? 1 : 0) << '\n';
    if (deal.Unbid)
        out << "unbid\n";
    for (int seat = 1; seat <= kSeats && !deal.Unbid; ++seat) {
        const Player& p = state.Players[seat];
        out << "bid " << seat << ' ';
        if (deal.HasRules && p.Nil != NilBid::None)
            out << (p.Nil == NilBid::Blind ? "blind-nil" : "nil");
        else
            out << int(p.Bid);
        out << '\n';
    }

    // The hand is played from its first trick, bid already; a fault ends it at the card.
    game.Step.At = Stage::TrickStart;
    game.Step.Due = SetUp::None;
    for (Awaiting a = Advance(game, Input::Ask(), context); a.What == Awaiting::Kind::Card;) {
        const Choice choice = players[a.Seat]->ChooseCard(game, a.Seat, a.Position);
        if (fault)
            return fault;
        a = Advance(game, Input::CardOf(choice), context);
    }
    PrintRates(table, out);
    if (deal.HasRules && printer.Finished) {
        for (int team = 1; team <= 2; ++team) {
            const TeamHandScore score =
                ScoreTeamHand(printer.Finished->Options, deal.Unbid, TeamHandOf(*printer.Finished, team));
            out << "score " << team << ' ' << score.HandScore << ' ' << score.Total << ' ' << score.BagsCarried
                << '\n';
        }
    }
    out << "end\n";
    return std::nullopt;
}

int ReplayStream(std::istream& in, std::string_view name, std::ostream& out, std::ostream& err) {
    WinRateTable table;
    ReplayReader reader(in);
    ReplayDeal deal;
    for (;;) {
        switch (reader.Next(deal)) {
            case ReplayReader::Result::Deal: {
                // A deal prints all its events or, when a given card cannot be played, none.
                std::ostringstream events;
                if (const auto fault = PlayReplayDeal(deal, table, events)) {
                    out.flush();
                    err << name << ':' << fault->Line << ": " << fault->Message << '\n';
                    return 2;
                }
                out << events.str();
                break;
            }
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
    const bool standardInput = std::string_view(path) == "-";
    const char* name = standardInput ? "standard input" : path;
    std::vector<unsigned char> bytes;
    if (const auto error = standardInput ? ReadStandardInput(bytes, kMaxReplayBytes)
                                         : ReadNamedFile(path, bytes, kMaxReplayBytes)) {
        err << name << ": cannot read the file (" << EnglishReason(*error) << ")\n";
        return 2;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    return ReplayStream(in, name, out, err);
}

}  // namespace trickmere::sim
