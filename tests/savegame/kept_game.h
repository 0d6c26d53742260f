// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A seeded interactive game played to its end by the computer in every seat, seat 1 taking
// the part of the user: at each moment the real game would wait for the user (the bid, each
// card, the pause after each trick) it keeps a save point, as the board does, with what its
// hand recorder and statistics keeper hold of the hand. A game resumed from any of them must
// end exactly as the game that was never stopped, and write the same records and statistics.

#include <fstream>
#include <string>
#include <vector>

#include "storage/scratch_folder.h"

#include "core/deal.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/game_observer.h"
#include "core/game_view.h"
#include "core/observer_list.h"
#include "core/tables.h"
#include "learning/table_learner.h"
#include "learning/win_rate_table.h"
#include "play/computer_player.h"
#include "records/hand_record.h"
#include "records/hand_recorder.h"
#include "records/statistics_file.h"
#include "records/statistics_keeper.h"
#include "savegame/save_point.h"

namespace trickmere::tests {

enum class Wait { Bid, Card, Pause };

inline const char* WaitName(Wait wait) {
    switch (wait) {
        case Wait::Bid:
            return "bid";
        case Wait::Card:
            return "card";
        case Wait::Pause:
            return "pause";
    }
    return "?";
}

struct KeptPoint {
    Wait Kind;
    SavePoint Point;
    int HandsKept;     // hands recorded before this wait
    Statistics Stats;  // as saved after the last hand scored
};

// Plays a game on a table of its own and keeps a point at every wait when asked to.
class KeptGame : public GameObserver, public SilentView, public SeatPlayer {
  public:
    // stats: what the statistics file holds as the game starts.
    explicit KeptGame(std::uint64_t seed, RuleOptions options = DefaultOptions(),
                      const Statistics& stats = {})
        : game(Random(seed)),
          statsWritten_(WriteStats(stats)),
          learner_(table),
          context_{*this, learner_, {this, &computer_, &computer_, &computer_}, &observers_} {
        observers_.Add(this);
        observers_.Add(&statistics);
        observers_.Add(&recorder);
        recorder.SetHandKept([this] { Records.push_back(ReplayText(*recorder.LastHand())); });
        InitTables(game);
        NewDeal(game, context_);
        game.State.Options = options;
        game.State.Interactive = true;
        game.State.NewGame = true;
        game.HumanName = game.Names[1] = "Tester";
    }

    static RuleOptions DefaultOptions() {
        RuleOptions options;
        options.EndingScore = 250;
        options.HumanPlays = true;
        options.PlayWithSandbags = true;
        return options;
    }

    // Plays from the game as it stands to the game's end.
    void Play() { PlayGame(game, context_); }
    // Plays on from a kept point, as a new run of the program does.
    void Resume(const SavePoint& point) {
        game = point.GameAt;
        table = point.Table;
        recorder.SetInPlay(point.Records.Record);
        recorder.SetLastHand(point.Records.LastHand);
        statistics.SetBidInPlay(point.Records.Bid);
        Play();
    }

    Game game;
    WinRateTable table;
    bool Keep = true;
    std::vector<KeptPoint> Points;
    // The text of every hand recorded, oldest first; the hands folder's own writing is the
    // board's test, which keeps these tests clear of the disk.
    std::vector<std::string> Records;

  private:
    // The file the keeper below starts from, never written by it.
    bool WriteStats(const Statistics& stats) {
        std::ofstream(statisticsFile_.Path(), std::ios::binary) << EncodeStatistics(stats);
        return true;
    }
    ScratchFolder folder_;
    StatisticsFile statisticsFile_{folder_ / kStatisticsFileName, false, nullptr};
    bool statsWritten_;  // before the keeper below loads them

  public:
    HandRecorder recorder{table, std::nullopt, [] { return std::int64_t(1767000000); }, nullptr};
    StatisticsKeeper statistics{statisticsFile_, [] { return std::int64_t(1767000000); }};

    // --- The waits -------------------------------------------------------------------------
    void TrickStarting(const Game& g) override {
        if (g.State.NewGame || g.State.NewHand)
            beforeSetUp_ = g;
    }
    int ChooseBid(const Game&, int, int rated, GameView&) override {
        if (Keep)
            KeepPoint(Wait::Bid, beforeSetUp_, tableBeforeSetUp());
        return rated;
    }
    std::optional<Card> ChooseCard(const Game& g, int seat, int position, GameView& view) override {
        if (Keep)
            KeepPoint(Wait::Card, g, table);
        return ChooseAndNote(g, seat, position, view).Card;
    }
    bool Delay(float) override {
        if (Keep)
            KeepPoint(Wait::Pause, game, table);
        return true;
    }

  private:
    // At a bid the records are as the hand's set-up left them: the user bids first.
    void KeepPoint(Wait kind, const Game& g, const WinRateTable& t) {
        SavePoint point(g, t);
        point.Records = {recorder.InPlay(), statistics.BidInPlay(), recorder.LastHand()};
        Points.push_back({kind, std::move(point), int(Records.size()), statistics.Stats()});
    }

    // The bidding learns nothing, so the table before the set-up is the table now.
    const WinRateTable& tableBeforeSetUp() const { return table; }

    TableLearner learner_;
    ComputerPlayer computer_;
    ObserverList observers_;
    GameContext context_;
    Game beforeSetUp_{Random(0)};
};

}  // namespace trickmere::tests
