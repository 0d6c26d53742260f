// SPDX-License-Identifier: GPL-3.0-or-later
// What a player meets at the table beyond the cards: the score card showing its newest row
// and each hand's bids, a save that stays small after a long training run, an options box that
// can be cancelled, the menu's keys from every window, the last hand kept over a restart, the
// bids taken in turn from the leader, and the small texts and looks (About's count, the menu's
// keys, the review's place, the statistics' dates).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "board/analyzer/ai_analyzer.h"
#include "board/analyzer/analyzer_number_format.h"
#include "board/dialogs/hand_review.h"
#include "board/dialogs/help_pages.h"
#include "board/dialogs/help_window.h"
#include "board/dialogs/statistics_dialog.h"
#include "board/menus/board_menu.h"
#include "board/menus/records_menu.h"
#include "board/table/info_log.h"
#include "board/table/score_grid.h"
#include "board/words/words.h"
#include "control/information_log.h"
#include "core/game_events.h"
#include "core/deal.h"
#include "core/game_observer.h"
#include "core/scoring.h"
#include "core/tables.h"
#include "learning/table_learner.h"
#include "play/computer_player.h"
#include "records/hand_recorder.h"
#include "records/statistics_file.h"
#include "records/statistics_keeper.h"
#include "savegame/save_format.h"
#include "storage/scratch_folder.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {

std::int64_t FixedClock() {
    return 1767000000;
}

// A board on the screen that records its hands (in memory only) and keeps every save.
struct Table {
    explicit Table(std::uint64_t seed) : table(SomewhatLearnedTable()), board(table, Random(seed)), driver(board) {
        board.SetRecords(nullptr, &recorder);
        board.SetDelayFactor(0);
        board.Keeper().SetWriter([this](const SavedGame* saved) {
            if (saved)
                Saves.push_back(*saved);
        });
        board.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&board));
    }
    // Plays until the board closes or the game ends.
    void Start() {
        const int finished = driver.GamesFinished;
        driver.Start();
        QTest::mouseClick(Button(), Qt::LeftButton);
        EXPECT_TRUE(WaitFor([&] { return board.Closing() || driver.GamesFinished > finished; }));
        driver.Stop();
    }
    void Resume(const SavedGame& saved) {
        const int finished = driver.GamesFinished;
        driver.Start();
        board.ResumeGame(saved);
        EXPECT_TRUE(WaitFor([&] { return board.Closing() || driver.GamesFinished > finished; }));
        driver.Stop();
    }
    QPushButton* Button() { return board.findChild<QPushButton*>("cmdStartGame"); }
    ScoreGrid* Grid() { return board.findChild<ScoreGrid*>("flexScoreCard"); }
    InfoLog* Log() { return board.findChild<InfoLog*>("rtfInfo"); }
    void CloseSoon() {
        QTimer::singleShot(0, &board, [this] { board.close(); });
    }

    WinRateTable table;
    HandRecorder recorder{table, std::nullopt, FixedClock, nullptr};
    GameBoard board;
    TableDriver driver;
    std::vector<SavedGame> Saves;
};

// --- The score card ---------------------------------------------------------------------------

// Thirty hands scored on the board's own card, as the game scores them: after each the newest
// row (the next hand's bids) and the totals above it are in view, and a scored hand still
// tells its bids.
TEST(ScoreCard, TheNewestRowIsInViewAfterThirtyHandsAndEachHandKeepsItsBids) {
    Table t(3);
    Game game{Random(3)};
    game.State.Interactive = true;
    game.State.FirstHand = true;
    game.State.Options = GameOptions::DialogDefaults();
    game.State.Options.FirstHandBidsItself = false;
    ScoreGrid* grid = t.Grid();
    // Each change shown on the board's card, as the board draws the score card's events.
    EventList events;
    auto score = [&](int mode) {
        UpdateScoreCard(game, mode, &events);
        grid->Show(events.Sheets.back());
        events.Clear();
    };
    for (int hand = 1; hand <= 30; ++hand) {
        for (int s = 1; s <= 4; ++s) {
            game.State.Players[s].Bid = std::uint8_t((hand + s) % 5);
            game.State.Players[s].Tricks = std::uint8_t(s % 2 ? 4 : 3 - (hand % 2));
        }
        score(0);
        score(1);
        game.State.FirstHand = false;
        const int newest = grid->rowCount();
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid->RowInView(newest) && grid->RowInView(newest - 1); }))
            << "hand " << hand;
    }
    EXPECT_EQ(grid->rowCount(), 1 + 2 * 29 + 1);
    EXPECT_GT(grid->verticalScrollBar()->maximum(), 0);
    // The first hand's row and every later hand's score tell the team's bids.
    const auto bidOf = [](int hand, int team) { return (hand + team) % 5 + (hand + team + 2) % 5; };
    EXPECT_EQ(grid->CellToolTip(1, 0), QStringLiteral("Bid %1").arg(bidOf(1, 1)));
    for (int hand = 2; hand <= 30; ++hand) {
        const int row = 2 * hand - 2;
        EXPECT_TRUE(grid->CellUnderlined(row, 0));
        for (int team = 1; team <= 2; ++team)
            EXPECT_EQ(grid->CellToolTip(row, team - 1), QStringLiteral("Bid %1").arg(bidOf(hand, team)))
                << hand;
        EXPECT_EQ(grid->CellToolTip(row + 1, 0), QString());  // a totals row
    }
    // The user scrolls back to read; the card stays there until it changes.
    grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_TRUE(grid->RowInView(1));
    QTest::qWait(0);
    EXPECT_TRUE(grid->RowInView(1));
    score(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid->RowInView(grid->rowCount()); }));
}

// A first hand that bids itself has no bids to tell.
TEST(ScoreCard, AFirstHandPlayedWithoutBiddingTellsNoBid) {
    Table t(3);
    Game game{Random(3)};
    game.State.Interactive = true;
    game.State.FirstHand = true;
    game.State.Options = GameOptions::DialogDefaults();
    ASSERT_TRUE(game.State.Options.FirstHandBidsItself);
    EventList events;
    UpdateScoreCard(game, 1, &events);
    t.Grid()->Show(events.Sheets.back());
    EXPECT_EQ(t.Grid()->CellToolTip(1, 0), QString());
    EXPECT_EQ(t.Grid()->CellToolTip(1, 1), QString());
}

// A whole game played on the board: when the victory box shows the final score, the card shows
// the final totals too.
TEST(ScoreCard, TheFinalTotalsAreInViewWhenTheGameIsWon) {
    Table t(8);
    t.driver.OnOptions = [](OptionsDialog& dialog) {
        dialog.findChild<QComboBox*>("cboEndingScore")->setCurrentIndex(0);
        dialog.findChild<QCheckBox*>("chk10For2FirstHand")->setChecked(false);
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
    };
    int victories = 0;
    auto answer = t.driver.OnMessage;
    t.driver.OnMessage = [&](QMessageBox& box) {
        if (box.windowTitle().startsWith(QStringLiteral("CONGRATULATIONS"))) {
            ++victories;
            ScoreGrid* grid = t.Grid();
            EXPECT_GT(grid->rowCount(), 3);
            // The hand's totals, and the row of the next hand's bids below them.
            EXPECT_TRUE(grid->RowInView(grid->rowCount() - 1));
            EXPECT_TRUE(grid->RowInView(grid->rowCount()));
        }
        answer(box);
    };
    t.Start();
    EXPECT_GE(victories, 1);
}

// A game on the board with Nil and the bag penalty on, the user bidding Nil at every hand that
// is bid: each scored cell marks the hand's nils beside its number and tells them in its tool
// tip, each total the bags carried on, and every mark keeps clear of its number at every size.
TEST(ScoreCard, UnderTheHouseRulesItMarksEachNilAndTheBagsCarried) {
    Table t(5);
    const auto setRules = [](OptionsDialog& dialog, bool on) {
        for (const char* name : {"chkNil", "chkBagPenalty"})
            dialog.findChild<QCheckBox*>(name)->setChecked(on);
    };
    // The rules are remembered as they are set: off again for the tests after this one.
    struct RulesOffAfter {
        std::function<void(OptionsDialog&, bool)> Set;
        ~RulesOffAfter() {
            OptionsDialog dialog;
            Set(dialog, false);
        }
    } rulesOffAfter{setRules};
    t.driver.OnOptions = [&](OptionsDialog& dialog) {
        setRules(dialog, true);
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
    };
    t.driver.OnBid = [](HumanBidDialog& dialog) { QTest::mouseClick(dialog.Button(0), Qt::LeftButton); };
    const Game& game = t.board.GameState();
    const auto handsScored = [&] { return (game.Sheet.Rows() - 1) / 2; };
    t.driver.Start();
    QTest::mouseClick(t.Button(), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return handsScored() >= 4 || t.driver.GamesFinished > 0; }));
    t.driver.Stop();
    ASSERT_GE(handsScored(), 4);
    ASSERT_TRUE(game.State.Options.Nil && game.State.Options.BagPenalty);

    ScoreGrid* grid = t.Grid();
    const ScoreCard card = game.Sheet;
    int nils = 0, totals = 0;
    for (int row = 2; row + 1 < card.Rows(); row += 2) {
        const ScoreCell& scored = card.Cell(row, 0);
        const ScoreCell& total = card.Cell(row + 1, 0);
        // The numbers stay the card's own text; the mark stands beside them.
        EXPECT_EQ(grid->CellText(row, 0), QString::fromStdString(scored.Text));
        EXPECT_EQ(grid->CellText(row + 1, 0), QString::fromStdString(total.Text));
        ASSERT_EQ(scored.Nils[0].Bid, NilBid::Nil) << row;  // the user's, seat 1
        const bool made = scored.Nils[0].Made;
        EXPECT_TRUE(
            grid->CellMark(row, 0).startsWith(made ? QStringLiteral("N1\u2713") : QStringLiteral("N1\u2717")))
            << grid->CellMark(row, 0).toStdString();
        EXPECT_TRUE(grid->CellToolTip(row, 0).contains(made ? QStringLiteral("Player One made Nil (+100)")
                                                            : QStringLiteral("Player One broke Nil (-100)")))
            << grid->CellToolTip(row, 0).toStdString();
        EXPECT_TRUE(grid->CellToolTip(row, 0).startsWith(QStringLiteral("Bid %1").arg(scored.Bid)));
        ++nils;
        ASSERT_NE(total.Bags, kNoBags) << row;
        EXPECT_EQ(grid->CellToolTip(row + 1, 0), QStringLiteral("Bags carried: %1").arg(total.Bags));
        EXPECT_EQ(grid->CellMark(row + 1, 0), total.Bags == 0   ? QString()
                                              : total.Bags == 1 ? QStringLiteral("1 bag")
                                                                : QStringLiteral("%1 bags").arg(total.Bags));
        totals += total.Bags > 0;
    }
    EXPECT_GE(nils, 3);
    // The newest total is what the table carries.
    EXPECT_EQ(card.Cell(card.Rows() - 2, 0).Bags, game.State.TeamScores[1].Bags);

    // Every mark, at the smallest, the own and a larger size of the table.
    auto* frame = t.board.centralWidget();
    BoardMenu& menu = t.board.Menu();
    const auto marksFit = [&](const char* size) {
        int marked = 0;
        for (int row = 1; row < card.Rows(); ++row)
            for (int col = 0; col < 2; ++col) {
                if (grid->CellMark(row, col).isEmpty())
                    continue;
                grid->scrollToItem(grid->item(row - 1, col));
                const ScoreGrid::MarkPlaces places = grid->CellMarkPlaces(row, col);
                ++marked;
                EXPECT_TRUE(places.Whole) << size << ", row " << row;
                EXPECT_TRUE(places.Cell.contains(places.Mark) && places.Cell.contains(places.Number))
                    << size << ", row " << row;
                EXPECT_FALSE(places.Mark.intersects(places.Number)) << size << ", row " << row;
            }
        EXPECT_GT(marked, 0) << size;
    };
    marksFit("own size");
    const QSize own = frame->size();
    menu.zoomOut->trigger();
    menu.zoomOut->trigger();
    ASSERT_TRUE(WaitFor([&] { return frame->width() < own.width() * 0.6; }));
    marksFit("smallest");
    menu.actualSize->trigger();
    menu.zoomIn->trigger();
    ASSERT_TRUE(WaitFor([&] { return frame->width() > own.width() * 1.1; }));
    marksFit("larger");
}

// An unmarked card is drawn exactly as the view draws it without the marks' delegate.
TEST(ScoreCard, WithoutMarksItIsDrawnAsBefore) {
    Table t(3);
    Game game{Random(3)};
    game.State.Options = GameOptions::DialogDefaults();
    game.State.FirstHand = false;
    EventList events;
    for (int hand = 1; hand <= 3; ++hand) {
        for (int s = 1; s <= 4; ++s) {
            game.State.Players[s].Bid = std::uint8_t(s + hand % 3);
            game.State.Players[s].Tricks = std::uint8_t(s == 1 ? 4 : 3);
        }
        UpdateScoreCard(game, 0, &events);
        UpdateScoreCard(game, 1, &events);
    }
    ScoreGrid* grid = t.Grid();
    grid->Show(events.Sheets.back());
    const QImage marked = grid->grab().toImage();
    grid->setItemDelegate(new QStyledItemDelegate(grid));
    EXPECT_EQ(grid->grab().toImage(), marked);
}

// --- The log in the saved game ------------------------------------------------------------------

// Trains on the board itself, as the user does (training ticked in the options), until the
// table has learned from hands hands, then ends the game.
void TrainInto(Table& t, std::int64_t hands) {
    t.driver.OnOptions = [](OptionsDialog& dialog) {
        dialog.findChild<QCheckBox*>("chkBuildAI")->setChecked(true);
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
    };
    const float before = HandsLearned(t.table);
    bool ended = false;
    t.driver.Watch = [&](GameBoard& b) {
        if (!ended && b.GameState().Running() && HandsLearned(t.table) - before >= float(hands)) {
            ended = true;
            QTimer::singleShot(0, &b, [&b] { QTest::mouseClick(b.findChild<QPushButton*>("cmdStartGame"), Qt::LeftButton); });
        }
        return false;
    };
    EXPECT_TRUE(t.driver.PlayAGame(120000));
    t.driver.Watch = {};
    t.driver.OnOptions = TableDriver(t.board).OnOptions;
}

// After 100,000 training hands the log holds a megabyte of notes; the next game's saves hold
// only its newest part, a few kilobytes in all, while the window's log keeps every note.
TEST(SavedLog, AfterALongTrainingRunANewGameSavesAFewKilobytes) {
    Table t(5);
    TrainInto(t, 100'000);
    InfoLog* log = t.Log();
    const qint64 trained = log->Length();
    ASSERT_GT(trained, 1'000'000);
    // Until the second hand's first card: bids, cards with cards to take back, pauses.
    t.driver.Watch = [&](GameBoard& b) {
        if (b.GameState().State.TrickNumber == 2 && b.WaitingForCard())
            t.CloseSoon();
        return false;
    };
    std::size_t largest = 0;
    t.board.Keeper().SetWriter([&](const SavedGame* saved) {
        if (!saved)
            return;
        const std::vector<unsigned char> bytes = EncodeSavedGame(*saved);
        largest = std::max(largest, bytes.size());
        // The log's newest part, as the window shows it.
        EXPECT_TRUE(t.board.Controller().Log().Text().ends_with(saved->Now.LogTail));
        EXPECT_EQ(saved->Now.LogLength, t.board.Controller().Log().Length());
        for (const SavePoint& point : saved->TakeBack)
            EXPECT_EQ(point.LogTail, "");
        if (saved->TakeBack.empty()) {
            EXPECT_LT(bytes.size(), 4'096u);
        }
        t.Saves.push_back(*saved);
    });
    t.Start();
    ASSERT_GE(t.Saves.size(), 3u);
    // The first save, at the game's first wait, is a normal save and the newest notes.
    const std::size_t first = EncodeSavedGame(t.Saves.front()).size();
    SavedGame bare = t.Saves.front();
    bare.Now.LogTail.clear();
    EXPECT_LE(first, EncodeSavedGame(bare).size() + InformationLog::kKeptBytes);
    EXPECT_GT(t.Saves.front().Now.LogTail.size(), 1'000u);
    // Twelve take-back points carry no log: even the last save of a hand stays small.
    EXPECT_LT(largest, 40'000u);
    // Nothing of the window's log went for this.
    EXPECT_GE(log->Length(), trained);
}

// A card taken back cuts the window's log back to what it held then, and keeps all before it.
TEST(SavedLog, ACardTakenBackKeepsTheWholeLogBeforeIt) {
    Table t(5);
    TrainInto(t, 3000);
    InfoLog* log = t.Log();
    const QString before = log->Text();
    ASSERT_FALSE(before.isEmpty());
    int turns = 0;
    QString atFirst;
    t.driver.OnCard = [&, play = t.driver.OnCard](GameBoard& b) {
        ++turns;
        if (turns == 1)
            atFirst = log->Text();
        if (turns == 2) {
            b.Undo();
            return;
        }
        if (turns == 3) {
            // Back at the first card: the log as it was then, old notes and all.
            EXPECT_TRUE(log->Text().startsWith(before));
            EXPECT_EQ(log->Text(), atFirst);
            t.CloseSoon();
            return;
        }
        play(b);
    };
    t.Start();
    EXPECT_EQ(turns, 3);
}

// --- The options box ---------------------------------------------------------------------------

// Cancel, Escape and the close box, from the button or from F2: no game, and the table and the
// game as they were.
TEST(OptionsBox, CancelledItStartsNoGameAndChangesNothing) {
    struct Way {
        const char* name;
        void (*cancel)(OptionsDialog&);
    };
    const Way ways[] = {
        {"Cancel", [](OptionsDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton); }},
        {"Escape", [](OptionsDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close", [](OptionsDialog& d) { d.close(); }},
    };
    for (const Way& way : ways)
        for (const bool fromKey : {false, true}) {
            SCOPED_TRACE(std::string(way.name) + (fromKey ? " after F2" : " after the button"));
            Table t(9);
            int asked = 0;
            t.driver.OnOptions = [&](OptionsDialog& d) {
                ++asked;
                way.cancel(d);
            };
            const Game before = t.board.GameState();
            const QImage look = t.board.grab().toImage();
            if (fromKey) {
                t.driver.Start();
                QTest::keyClick(&t.board, Qt::Key_F2);
                EXPECT_TRUE(QTest::qWaitFor([&] { return asked == 1 && !QApplication::activeModalWidget(); }));
                t.driver.Stop();
            } else {
                t.driver.Start();
                QTest::mouseClick(t.Button(), Qt::LeftButton);
                EXPECT_TRUE(QTest::qWaitFor([&] { return asked == 1 && !QApplication::activeModalWidget(); }));
                t.driver.Stop();
            }
            EXPECT_EQ(asked, 1);
            EXPECT_FALSE(t.board.GameState().Running());
            EXPECT_TRUE(t.board.GameState() == before);
            EXPECT_EQ(t.Button()->text(), "Start Game");
            EXPECT_TRUE(t.board.Menu().startGame->isEnabled());
            EXPECT_TRUE(t.Saves.empty());
            EXPECT_EQ(t.board.grab().toImage(), look);
        }
}

// --- Bids in turn ---------------------------------------------------------------------------

// The house rule ticked in the options box (and unticked again, as the other tests expect it).
struct BidsInTurn {
    explicit BidsInTurn(Table& t, bool nil) {
        t.driver.OnOptions = [nil](OptionsDialog& d) {
            d.findChild<QCheckBox*>("chkBidFromLeader")->setChecked(true);
            d.findChild<QCheckBox*>("chkNil")->setChecked(nil);
            d.findChild<QCheckBox*>("chkFirstHandBidsItself")->setChecked(false);
            QTest::mouseClick(d.findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
        };
    }
    ~BidsInTurn() {
        OptionsDialog d;
        d.findChild<QCheckBox*>("chkBidFromLeader")->setChecked(false);
        d.findChild<QCheckBox*>("chkNil")->setChecked(false);
    }
};

// Under "Bidding starts at the leader" the bid box says what the seats before the user bid, in
// their order, and each of those bids already stands beside its seat; the seats still to bid
// show nothing yet. The user who leads bids first and is told nothing.
TEST(BidsInTurn, TheBidBoxSaysWhatWasBidBeforeAndEachBidStandsAsItIsMade) {
    for (const bool nil : {false, true}) {
        SCOPED_TRACE(nil ? "with nil" : "without nil");
        Table t(nil ? 12 : 5);
        const BidsInTurn rule(t, nil);
        std::set<int> leaders;
        int nilsTold = 0;
        t.driver.OnBid = [&](HumanBidDialog& dialog) {
            const TableState& s = t.board.GameState().State;
            const int leader = s.FirstLeader;
            leaders.insert(leader);
            QStringList said;
            for (int seat = leader; seat != 1; seat = NextSeatOf(seat)) {
                const Player& p = s.Players[seat];
                const QString bid = p.Nil == NilBid::Nil ? QStringLiteral("Nil") : QString::number(p.Bid);
                nilsTold += p.Nil == NilBid::Nil;
                said << QStringLiteral("%1 bid %2").arg(Words::SeatName(seat), bid);
                EXPECT_EQ(t.board.findChild<QLabel*>(QStringLiteral("lblSeatFigures_%1").arg(seat))->text(),
                          QStringLiteral("Bid %1 \u00b7 0").arg(bid));
            }
            for (int seat = 1; seat != leader; seat = NextSeatOf(seat))
                EXPECT_TRUE(t.board.findChild<QLabel*>(QStringLiteral("lblSeatFigures_%1").arg(seat))->text().isEmpty())
                    << "seat " << seat << " has not bid";
            if (leader == 1) {
                EXPECT_EQ(dialog.BidsBefore(), nullptr);
            } else {
                EXPECT_NE(dialog.BidsBefore(), nullptr);
                if (dialog.BidsBefore()) {
                    EXPECT_EQ(dialog.BidsBefore()->text(), said.join(QStringLiteral(", ")));
                    EXPECT_TRUE(dialog.BidsBefore()->isVisible());
                    EXPECT_GE(dialog.BidsBefore()->geometry().top(), dialog.Button(0)->geometry().bottom());
                    EXPECT_LE(dialog.BidsBefore()->geometry().bottom(), dialog.height());
                }
            }
            QTest::mouseClick(dialog.Button(2), Qt::LeftButton);
            if (leaders.size() == 4 && (!nil || nilsTold > 0))
                t.CloseSoon();
        };
        t.Start();
        EXPECT_EQ(leaders.size(), 4u);
        if (nil) {
            EXPECT_GT(nilsTold, 0) << "a seat before the user bid Nil";
        }
    }
}

// --- The menu's keys from every window ---------------------------------------------------------

// With the bid box in front and holding the keys, Ctrl+R opens the review of the last hand and
// Ctrl+Q quits.
TEST(MenuKeys, ReviewAndQuitAnswerWhileTheBidBoxHasTheFocus) {
    Table t(4);
    bool asked = false, reviewed = false, quit = false;
    t.driver.OnBid = [&](HumanBidDialog& dialog) {
        if (std::exchange(asked, true))
            return;
        // Whatever the keys did, the board goes once this bid has been asked.
        struct Closer {
            Table& t;
            ~Closer() {
                if (!t.board.Closing())
                    t.board.close();
            }
        } closer{t};
        // The first hand bid itself: this is the second, and the first is there to review.
        ASSERT_TRUE(t.recorder.LastHand());
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
        QWidget* focus = dialog.focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_R, Qt::ControlModifier);
        reviewed = QTest::qWaitFor([&] { return t.board.Records().Review() && t.board.Records().Review()->isVisible(); });
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        quit = QTest::qWaitFor([&] { return t.board.Closing(); });
    };
    t.Start();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(reviewed);
    EXPECT_TRUE(quit);
    EXPECT_FALSE(t.board.isVisible());
}

// Ctrl+Q from the options box and from the help window, with the board behind them.
TEST(MenuKeys, QuitAnswersFromTheOptionsBoxAndTheHelp) {
    {
        SCOPED_TRACE("the options box");
        Table t(4);
        bool asked = false;
        t.driver.OnOptions = [&](OptionsDialog& dialog) {
            if (std::exchange(asked, true))
                return;
            ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Q, Qt::ControlModifier);
            if (!QTest::qWaitFor([&] { return t.board.Closing(); })) {
                ADD_FAILURE() << "Ctrl+Q did not quit";
                dialog.reject();
            }
        };
        t.Start();
        EXPECT_TRUE(asked);
        EXPECT_FALSE(t.board.GameState().Running());
    }
    {
        SCOPED_TRACE("the help window");
        Table t(4);
        t.board.Menu().ShowHelp(kHowToPlayPage);
        HelpWindow* help = t.board.Menu().Help();
        ASSERT_NE(help, nullptr);
        help->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return help->isActiveWindow(); }));
        QTest::keyClick(help->focusWidget() ? help->focusWidget() : help, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return t.board.Closing(); }));
    }
}

// --- The last hand over a restart ----------------------------------------------------------------

// Closed at the second hand's bid and started again in a new window (through the file), the
// game's last hand can be reviewed and saved as before.
TEST(LastHand, AResumedGameCanReviewAndSaveTheHandBeforeIt) {
    SavedGame kept{SavePoint(Game(Random(0)))};
    std::optional<HandRecord> last;
    {
        Table first(4);
        first.driver.OnBid = [&](HumanBidDialog&) {
            last = first.recorder.LastHand();
            kept = first.Saves.back();
            first.CloseSoon();
        };
        first.Start();
    }
    ASSERT_TRUE(last);
    ASSERT_EQ(kept.Now.Records.LastHand, last);
    const DecodedGame read = DecodeSavedGame(EncodeSavedGame(kept));
    ASSERT_TRUE(read.Game) << int(read.Problem);

    Table second(77);
    EXPECT_FALSE(second.board.Menu().reviewLastHand->isEnabled());
    EXPECT_FALSE(second.board.Menu().saveHandAs->isEnabled());
    bool checked = false;
    second.driver.OnBid = [&](HumanBidDialog&) {
        checked = true;
        EXPECT_EQ(second.recorder.LastHand(), last);
        EXPECT_TRUE(second.board.Menu().reviewLastHand->isEnabled());
        EXPECT_TRUE(second.board.Menu().saveHandAs->isEnabled());
        second.board.Menu().reviewLastHand->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return second.board.Records().Review() != nullptr; }));
        second.CloseSoon();
    };
    second.Resume(*read.Game);
    EXPECT_TRUE(checked);
}

// A game saved in format 2 carried the whole log in the board's record: it resumes with it.
TEST(LastHand, AGameOfTheFormatBeforeResumesWithItsWholeLog) {
    std::ifstream in(std::filesystem::path(__FILE__).parent_path().parent_path() / "savegame" / "data" /
                         "format-2-bid.sav",
                     std::ios::binary);
    const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
    const DecodedGame read = DecodeSavedGame(bytes);
    ASSERT_TRUE(read.Game) << int(read.Problem);

    Table second(77);
    bool checked = false;
    second.driver.OnBid = [&](HumanBidDialog&) {
        checked = true;
        EXPECT_EQ(second.Log()->Text(), QStringLiteral("Tester bid, "));
        // That format kept no last hand.
        EXPECT_FALSE(second.board.Menu().reviewLastHand->isEnabled());
        second.CloseSoon();
    };
    second.Resume(*read.Game);
    EXPECT_TRUE(checked);
}

// --- Small things -----------------------------------------------------------------------------

// About and the analyzer count the hands learned alike and write them alike.
TEST(SmallThings, AboutSaysTheHandsLearnedAsTheAnalyzerDoes) {
    WinRateTable table;
    for (int i = 1; i <= 52; ++i)
        table(i).Plays = 966'599 + (i % 8 == 0 ? 5 : 0);
    AIAnalyzer analyzer(table, [] {});
    analyzer.ShowStats();
    EXPECT_EQ(HandsLearned(table), analyzer.RoundsAnalyzed());
    const QString count = NumberFormat().GroupedUpToThreeDecimals(HandsLearned(table));
    // The analyzer's grouped format, fraction and all.
    EXPECT_EQ(count, NumberFormat().GroupedUpToThreeDecimals(analyzer.RoundsAnalyzed()));
    EXPECT_TRUE(count.startsWith(QStringLiteral("966") + QLocale().groupSeparator())) << count.toStdString();
    EXPECT_TRUE(count.contains(QLocale().decimalPoint())) << count.toStdString();
    EXPECT_TRUE(AboutPage({}, HandsLearned(table)).contains(count + " hands"));
}

// The Game menu shows both keys of Start Game, and makes room for them.
TEST(SmallThings, TheMenuShowsBothKeysOfStartGame) {
    Table t(1);
    QAction* start = t.board.Menu().startGame;
    const QString keys = QKeySequence(Qt::Key_F2).toString(QKeySequence::NativeText) + ", " +
                         QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText);
    EXPECT_EQ(start->text(), "&Start Game\t" + keys);
    // The keys work as before.
    EXPECT_EQ(start->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)}));
    auto* game = qobject_cast<QMenu*>(t.board.menuBar()->actions().front()->menu());
    ASSERT_NE(game, nullptr);
    const int withBoth = game->sizeHint().width();
    start->setText(QStringLiteral("&Start Game"));
    EXPECT_GT(withBoth, game->sizeHint().width());
}

// The review opens over the middle of the board.
TEST(SmallThings, TheReviewOpensCentredOnTheBoard) {
    Table t(4);
    t.driver.OnBid = [&](HumanBidDialog&) {
        t.board.Menu().reviewLastHand->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return t.board.Records().Review() && t.board.Records().Review()->isVisible(); }));
        const QPoint centre = t.board.Records().Review()->frameGeometry().center();
        // Within the few pixels its layout settles by once shown.
        EXPECT_LE((centre - t.board.frameGeometry().center()).manhattanLength(), 10);
        EXPECT_TRUE(t.board.frameGeometry().contains(t.board.Records().Review()->frameGeometry().center()));
        t.CloseSoon();
    };
    t.board.move(200, 150);
    t.Start();
    EXPECT_TRUE(t.recorder.LastHand());
}

// Each game's date stands on one line, in the locale's longest short format.
TEST(SmallThings, TheStatisticsDatesStandOnOneLine) {
    ScratchFolder folder;
    Statistics stats;
    for (int i = 0; i < 3; ++i)
        stats.CountGame({1767000000 + 86400 * 300 * i + 12 * 3600, 260, -30, 11}, true);
    ASSERT_TRUE(StatisticsFile(folder / kStatisticsFileName, true, {}).Save(stats));
    StatisticsFile file(folder / kStatisticsFileName, true, {});
    StatisticsKeeper keeper(file, FixedClock);
    StatisticsDialog dialog(keeper);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget* games = dialog.LastGames();
    EXPECT_FALSE(games->wordWrap());
    const QFontMetrics metrics(games->font());
    for (int row = 0; row < games->rowCount(); ++row) {
        const QString date = games->item(row, 0)->text();
        EXPECT_LE(metrics.horizontalAdvance(date), games->columnWidth(0)) << date.toStdString();
    }
    // Every column shows whole in the dialog as it opens.
    EXPECT_LE(games->horizontalHeader()->length(), games->viewport()->width() + 1);
}

}  // namespace
}  // namespace trickmere::tests

namespace trickmere::tests {
namespace {

// The played-card places that show a card.
int CardsOnTheTable(GameBoard& board) {
    int shown = 0;
    for (int seat = 1; seat <= 4; ++seat)
        shown += board.findChild<ImageWidget*>(QStringLiteral("imgPlayedCards_%1").arg(seat))->HasPicture();
    return shown;
}

// View > Card Speed: at Normal the computer's cards come one after the other, not at once; the
// choice is remembered; Instant is the default.
TEST(CardSpeed, TheComputersCardsComeOneAfterTheOther) {
    Table t(6);
    ASSERT_EQ(t.board.Menu().cardSpeeds.size(), 3u);
    EXPECT_TRUE(t.board.Menu().cardSpeeds[0]->isChecked());
    t.board.Menu().cardSpeeds[1]->trigger();
    EXPECT_EQ(t.board.Menu().CardSpeedMs(), 400);
    // A tenth of every pause: 40 ms between the cards.
    t.board.SetDelayFactor(0.1);
    t.board.ResumeGame(SavedGame(SavePoint(
        StagedFirstLead({"AS", "9S", "KH", "7H", "2H", "QC", "4C", "JD", "8D", "6D", "5D", "3D", "2D"}), t.table)));
    ASSERT_TRUE(WaitFor([&] { return t.board.WaitingForCard(); }));
    const std::vector<int> enabled = EnabledCards(t.board);
    ASSERT_FALSE(enabled.empty());
    ClickCard(t.board, enabled.front());
    ClickCard(t.board, enabled.front());
    // The user's card at once, the next a moment later, and so on to the fourth.
    EXPECT_EQ(CardsOnTheTable(t.board), 1);
    std::vector<int> seen{1};
    ASSERT_TRUE(WaitFor([&] {
        const int now = CardsOnTheTable(t.board);
        if (now != seen.back())
            seen.push_back(now);
        return now == 4 || t.board.InPause();
    }));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    // Remembered for the next window.
    GameBoard next(t.table, Random(1));
    EXPECT_EQ(next.Menu().CardSpeedMs(), 400);
    next.Menu().cardSpeeds[0]->trigger();
    EXPECT_EQ(next.Menu().CardSpeedMs(), 0);
}

// "End Game" clears what the last turn left on the table, not only the hands.
TEST(EndGame, ItLeavesNothingOfTheLastTurnOnTheTable) {
    Table t(6);
    t.board.ResumeGame(SavedGame(SavePoint(
        StagedFirstLead({"AS", "9S", "KH", "7H", "2H", "QC", "4C", "JD", "8D", "6D", "5D", "3D", "2D"}), t.table)));
    ASSERT_TRUE(WaitFor([&] { return t.board.WaitingForCard(); }));
    const std::vector<int> enabled = EnabledCards(t.board);
    ClickCard(t.board, enabled.front());
    ClickCard(t.board, enabled.front());
    ASSERT_TRUE(WaitFor([&] { return t.board.WaitingForCard() || t.board.InPause(); }));
    QTest::mouseClick(t.Button(), Qt::LeftButton);
    QMessageBox* box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = qobject_cast<QMessageBox*>(t.board.OpenDialog())) != nullptr; }));
    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !t.board.GameState().Running(); }));
    EXPECT_FALSE(t.board.findChild<ImageWidget*>("imgShouldHavePlayed")->HasPicture());
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_FALSE(t.board.findChild<ImageWidget*>(QStringLiteral("imgLastHand_%1").arg(seat))->HasPicture());
        EXPECT_FALSE(t.board.findChild<QWidget*>(QStringLiteral("imgFlowArrow_%1").arg(seat))->isVisible());
    }
    EXPECT_FALSE(t.board.findChild<QWidget*>("shpSuggestedCard")->isVisible());
    EXPECT_FALSE(t.board.findChild<QWidget*>("shpTurnIndicator")->isVisible());
    EXPECT_FALSE(t.board.findChild<QWidget*>("shpLastHandWon")->isVisible());
}

}  // namespace
}  // namespace trickmere::tests
