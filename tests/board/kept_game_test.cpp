// SPDX-License-Identifier: GPL-3.0-or-later
// A game kept by the board: closed at any wait and started again it shows the same board,
// pixel for pixel, and plays on to the same end, the same records of its hands and the same
// statistics as the game never closed; a card taken back returns the board and the learned
// table to what they were when the user was choosing it.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <fstream>

#include "core/trick.h"
#include "learning/win_rate_table.h"
#include "records/hand_recorder.h"
#include "records/statistics_file.h"
#include "records/statistics_keeper.h"
#include "storage/scratch_folder.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {

enum class Kind { Bid, Card, Pause, HandOver };

Kind KindOf(const SavedGame& saved) {
    switch (saved.Now.GameAt.Step.At) {
        case Stage::Card:
            return Kind::Card;
        case Stage::Pause:
            return Kind::Pause;
        case Stage::HandOver:
            return Kind::HandOver;
        default:
            return Kind::Bid;
    }
}

// The options of every game here: a short game, bid from its first hand, with the marker.
void ShortGame(OptionsDialog& dialog) {
    dialog.findChild<QComboBox*>("cboEndingScore")->setCurrentIndex(0);
    dialog.findChild<QCheckBox*>("chkFirstHandBidsItself")->setChecked(false);
    dialog.findChild<QCheckBox*>("chk10For2FirstHand")->setChecked(false);
    dialog.findChild<QCheckBox*>("chkSuggestMove")->setChecked(true);
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
}

std::int64_t FixedClock() {
    return 1767000000;
}

std::string TextOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A board with a table of its own, statistics and a hands folder in a data folder of its own,
// and a driver, recording every kept moment with the board's look at it and what the data
// folder held then, and the look of every turn of the user.
struct Table {
    // stats: what the statistics file holds as the program starts.
    explicit Table(std::uint64_t seed, WinRateTable start = SomewhatLearnedTable(), const Statistics& stats = {})
        : table(start), seeded(statisticsFile.Save(stats)), board(table, Random(seed)), driver(board) {
        board.SetRecords(&statistics, &recorder);
        board.SetDelayFactor(0);
        board.show();
        driver.OnOptions = ShortGame;
        board.Keeper().SetWriter([this](const SavedGame* saved) {
            if (saved) {
                Saves.push_back(*saved);
                Looks.emplace_back();
                StatsAt.push_back(statistics.Stats());
                HandsAt.push_back(Hands().size());
            } else {
                ++Forgotten;
            }
        });
        // A moment is kept as the game reaches it; the board shows it once it has drawn the
        // step and waits.
        QObject::connect(&board, &GameBoard::waiting, &board, [this] {
            for (std::size_t i = Looks.size(); i-- > 0 && Looks[i].isNull();)
                Looks[i] = board.grab().toImage();
        });
        auto play = driver.OnCard;
        driver.OnCard = [this, play](GameBoard& b) {
            Turns.push_back({b.GameState().State, b.grab().toImage(), table});
            if (!OnTurn || !OnTurn(b))
                play(b);
        };
    }

    void Start() { EXPECT_TRUE(driver.PlayAGame()); }
    void Resume(const SavedGame& saved) {
        const int finished = driver.GamesFinished;
        driver.Start();
        board.ResumeGame(saved);
        EXPECT_TRUE(WaitFor([&] { return driver.GamesFinished > finished; }));
        driver.Stop();
    }

    struct Turn {
        TableState State;
        QImage Look;
        WinRateTable Learned;
    };

    // The texts of the hands folder's files, oldest first.
    std::vector<std::string> Hands() const {
        std::vector<std::string> texts;
        for (const auto& path : HandsFolder(folder / HandsFolder::kFolderName).Files())
            texts.push_back(TextOf(path));
        return texts;
    }

    WinRateTable table;
    ScratchFolder folder;
    StatisticsFile statisticsFile{folder / kStatisticsFileName, true, nullptr};
    bool seeded;  // before the keeper loads the file
    StatisticsKeeper statistics{statisticsFile, FixedClock};
    HandRecorder recorder{table, HandsFolder(folder / HandsFolder::kFolderName), FixedClock, nullptr};
    GameBoard board;
    TableDriver driver;
    std::vector<SavedGame> Saves;
    std::vector<QImage> Looks;
    std::vector<Statistics> StatsAt;
    std::vector<std::size_t> HandsAt;
    std::vector<Turn> Turns;
    int Forgotten = 0;
    // Runs at the user's turn instead of playing when it returns true.
    std::function<bool(GameBoard&)> OnTurn;
};

class KeptGame : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        never_ = new Table(77);
        never_->Start();
    }
    static void TearDownTestSuite() {
        delete never_;
        never_ = nullptr;
    }
    static Table* never_;
};
Table* KeptGame::never_ = nullptr;

TEST_F(KeptGame, TheGameNeverClosedIsKeptAtEveryWaitAndForgottenAtItsEnd) {
    Table& a = *never_;
    ASSERT_FALSE(a.board.GameState().Running());
    int bids = 0, cards = 0, pauses = 0, between = 0;
    for (const SavedGame& saved : a.Saves) {
        const Kind kind = KindOf(saved);
        bids += kind == Kind::Bid;
        cards += kind == Kind::Card;
        pauses += kind == Kind::Pause;
        between += kind == Kind::HandOver;
    }
    EXPECT_GE(bids, 2);
    EXPECT_EQ(cards, int(a.Turns.size()));
    EXPECT_EQ(pauses, 13 * bids);
    // Every hand's end but the last, which ends the game.
    EXPECT_EQ(between, bids - 1);
    // Over: nothing is left to resume.
    EXPECT_GE(a.Forgotten, 1);
    EXPECT_FALSE(a.board.Keeper().Kept());
    // Every hand recorded and counted.
    EXPECT_EQ(int(a.Hands().size()), bids);
    EXPECT_EQ(a.statistics.Stats().Hands, bids);
}

// Closed at the index-th kept moment and started again in a new program (a new board with
// another generator and another table): the same board at that moment, then the same game.
void ResumeAt(Table& a, std::size_t index) {
    const SavedGame& saved = a.Saves[index];
    Table b(12345, WinRateTable{}, a.StatsAt[index]);
    // The new program finds the records the first one had written by then: a record's file
    // number follows them.
    const auto written = HandsFolder(a.folder / HandsFolder::kFolderName).Files();
    std::filesystem::create_directories(b.folder / HandsFolder::kFolderName);
    for (std::size_t i = 0; i < a.HandsAt[index]; ++i)
        std::filesystem::copy_file(written[i], b.folder / HandsFolder::kFolderName / written[i].filename());
    b.Resume(saved);

    ASSERT_FALSE(b.Saves.empty());
    EXPECT_EQ(b.Saves.front(), saved);
    EXPECT_TRUE(b.Looks.front() == a.Looks[index]) << "the board differs as the game waits again";
    // The user's turn looks the same too, marker and all.
    std::size_t turn = 0;
    for (std::size_t i = 0; i < index; ++i)
        turn += KindOf(a.Saves[i]) == Kind::Card;
    if (turn < a.Turns.size()) {
        ASSERT_FALSE(b.Turns.empty());
        EXPECT_EQ(b.Turns.front().State, a.Turns[turn].State);
        EXPECT_TRUE(b.Turns.front().Look == a.Turns[turn].Look) << "the board differs at the user's turn";
    }

    // Played on, every later moment and the end are the same.
    ASSERT_EQ(b.Saves.size(), a.Saves.size() - index);
    for (std::size_t i = 0; i < b.Saves.size(); ++i)
        ASSERT_EQ(b.Saves[i], a.Saves[index + i]) << "moment " << index + i;
    EXPECT_EQ(b.board.GameState(), a.board.GameState());
    EXPECT_EQ(b.table, a.table);
    EXPECT_TRUE(b.board.grab().toImage() == a.board.grab().toImage());
    // The hand waited in is written whole, as are the hands after it, and counted the same.
    const std::vector<std::string> hands = a.Hands();
    EXPECT_EQ(b.Hands(), hands);
    EXPECT_EQ(b.statistics.Stats(), a.statistics.Stats());
}

TEST_F(KeptGame, ClosedAtEachKindOfWaitItResumesToTheSameBoardAndTheSameEnd) {
    Table& a = *never_;
    // The first and the last of each kind, and a card with one, two and three cards down.
    std::vector<std::size_t> picks;
    for (const Kind kind : {Kind::Bid, Kind::Card, Kind::Pause, Kind::HandOver}) {
        std::size_t first = a.Saves.size(), last = 0;
        for (std::size_t i = 0; i < a.Saves.size(); ++i)
            if (KindOf(a.Saves[i]) == kind) {
                first = std::min(first, i);
                last = i;
            }
        ASSERT_LT(first, a.Saves.size());
        picks.push_back(first);
        picks.push_back(last);
    }
    for (int down = 1; down <= 3; ++down)
        for (std::size_t i = 0; i < a.Saves.size(); ++i) {
            const TableState& s = a.Saves[i].Now.GameAt.State;
            if (KindOf(a.Saves[i]) == Kind::Card && CardsInTrick(s) == down) {
                picks.push_back(i);
                break;
            }
        }
    for (const std::size_t index : picks) {
        SCOPED_TRACE("kept moment " + std::to_string(index));
        ResumeAt(a, index);
    }
}

// The user's turns of the game never closed, found by the game as it stood.
const Table::Turn* TurnOf(const Table& a, const TableState& state) {
    for (const Table::Turn& turn : a.Turns)
        if (turn.State == state)
            return &turn;
    return nullptr;
}

TEST_F(KeptGame, UndoGoesBackCardByCardToTheHandsFirstCardWithTheBoardAndTheTable) {
    Table& a = *never_;
    Table c(77);
    // The fifth card of the second hand.
    std::optional<TableState> target;
    int seen = 0;
    for (const Table::Turn& turn : a.Turns) {
        if (turn.State.Players[1].Dealt != a.Turns.front().State.Players[1].Dealt && ++seen == 5) {
            target = turn.State;
            break;
        }
    }
    ASSERT_TRUE(target);

    bool undoing = false;
    int undos = 0;
    int triggered = 0;
    QObject::connect(c.board.UndoAction(), &QAction::triggered, [&triggered] { ++triggered; });
    bool refused = false;
    c.OnTurn = [&](GameBoard& board) {
        const TableState& now = board.GameState().State;
        if (!undoing && target && now == *target)
            undoing = true;
        if (!undoing)
            return false;
        const Table::Turn* then = TurnOf(a, now);
        EXPECT_NE(then, nullptr);
        if (then) {
            EXPECT_TRUE(c.Turns.back().Look == then->Look) << "after " << undos << " cards taken back";
            EXPECT_EQ(c.table, then->Learned) << "after " << undos << " cards taken back";
        }
        if (board.CanUndo()) {
            EXPECT_TRUE(board.UndoAction()->isEnabled());
            ++undos;
            // The key, as the user presses it, on the active board.
            const int before = triggered;
            board.activateWindow();
            QApplication::setActiveWindow(&board);
            QTest::keyClick(&board, Qt::Key_Z, Qt::ControlModifier);
            if (triggered == before) {
                ADD_FAILURE() << "Ctrl+Z did not reach Undo";
                board.Undo();
            }
            return true;
        }
        // The hand's first card: nothing before it in this hand, and the hand before is out
        // of reach.
        EXPECT_FALSE(board.UndoAction()->isEnabled());
        board.Undo();
        EXPECT_TRUE(board.WaitingForCard());
        EXPECT_EQ(board.GameState().State, now);
        refused = true;
        undoing = false;
        target.reset();  // once only
        return false;
    };
    c.driver.Watch = [&](GameBoard& board) {
        if (board.InPause()) {
            EXPECT_FALSE(board.UndoAction()->isEnabled());
        }
        return false;
    };
    c.Start();
    EXPECT_EQ(undos, 4);
    EXPECT_TRUE(refused);
    // Played on with the same cards, the game ends as the one never taken back, with the same
    // records of its hands and the same statistics.
    EXPECT_EQ(c.board.GameState(), a.board.GameState());
    EXPECT_EQ(c.table, a.table);
    EXPECT_EQ(c.Hands(), a.Hands());
    EXPECT_EQ(c.statistics.Stats(), a.statistics.Stats());
}

TEST_F(KeptGame, NoUndoInTraining) {
    Table t(5);
    t.driver.OnOptions = [](OptionsDialog& dialog) {
        dialog.findChild<QCheckBox*>("chkBuildAI")->setChecked(true);
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
    };
    int hands = 0;
    t.driver.Watch = [&](GameBoard& board) {
        EXPECT_FALSE(board.UndoAction()->isEnabled());
        EXPECT_FALSE(board.CanUndo());
        // "End Game", answered Yes by the driver.
        if (board.GameState().Running() && t.table(1).Plays > 40 + 30 && hands++ == 0)
            QTimer::singleShot(0, &board, [&board] {
                QTest::mouseClick(board.findChild<QPushButton*>("cmdStartGame"), Qt::LeftButton);
            });
        return false;
    };
    t.Start();
    EXPECT_GT(t.table(1).Plays, 40 + 30);
    // A training game is never kept.
    EXPECT_TRUE(t.Saves.empty());
}

}  // namespace
}  // namespace trickmere::tests
