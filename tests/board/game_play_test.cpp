// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games on the real board, played by clicking as a user would: the options dialog, the bid
// dialog, the user's cards, the pause after each trick, "End Game" and closing the window.

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "board/table/card_art.h"
#include "board/table/score_grid.h"
#include "board/widgets/shape_widget.h"
#include "core/score_card.h"
#include "core/trick.h"
#include "learning/table_file.h"
#include "learning/win_rate_table.h"
#include "play/choosers.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {

// --- Looking at the board ------------------------------------------------------------------

template <typename W>
W* Find(GameBoard& board, const QString& name) {
    W* widget = board.findChild<W*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}
ImageWidget* Image(GameBoard& board, const char* name, int index) {
    return Find<ImageWidget>(board, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
}
ShapeWidget* Square(GameBoard& board, int seat, int k) {
    return Find<ShapeWidget>(board, QStringLiteral("shpPlayer%1TricksGot_%2").arg(seat).arg(k));
}
QPushButton* StartButton(GameBoard& board) {
    return Find<QPushButton>(board, "cmdStartGame");
}

int FilledSquares(GameBoard& board) {
    int filled = 0;
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= 13; ++k)
            filled += Square(board, s, k)->Fill() == ShapeWidget::FillStyle::Solid;
    return filled;
}

bool SamePicture(const QPixmap& shown, std::string_view code) {
    return !shown.isNull() && shown.toImage() == CardArt::PaintFace(code, shown.devicePixelRatio()).toImage();
}

// The frame rule: the frame clears its target by two pixels outside its own border.
QRect FramedBy(const QRect& target, int border) {
    return target.adjusted(-(border + 2), -(border + 2), border + 2, border + 2);
}

// Every image and shape of the table as it shows: what a game that must leave the table alone
// may not change. Whether a control takes input is not part of it, nor the picture of a hidden
// image (the arrows are painted after the first frame).
std::vector<std::string> TablePicture(GameBoard& board) {
    std::vector<std::string> picture;
    auto place = [](const QWidget& w) {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(w.objectName())
            .arg(w.isVisibleTo(w.parentWidget()))
            .arg(w.x())
            .arg(w.y())
            .arg(w.width());
    };
    for (const ImageWidget* image : board.Table()->findChildren<ImageWidget*>())
        picture.push_back(
            (place(*image) + QStringLiteral(" %1").arg(image->isVisible() ? image->Picture().cacheKey() : 0))
                .toStdString());
    for (const ShapeWidget* shape : board.Table()->findChildren<ShapeWidget*>())
        picture.push_back((place(*shape) + QStringLiteral(" %1").arg(int(shape->Fill()))).toStdString());
    return picture;
}

// The lines of now that differ from before, for a message that shows only what changed.
std::string Changes(const std::vector<std::string>& before, const std::vector<std::string>& now) {
    std::string changes;
    for (std::size_t i = 0; i < std::max(before.size(), now.size()); ++i) {
        const std::string was = i < before.size() ? before[i] : "", is = i < now.size() ? now[i] : "";
        if (was != is)
            changes += "was [" + was + "] now [" + is + "]\n";
    }
    return changes;
}

// What the game tells whoever follows it, to look at moments no wait of the board falls on. The
// board draws a step's events once the step is over, so a probe inside a step sees the board as
// it was drawn at the wait before.
struct Probe final : GameObserver {
    explicit Probe(GameBoard& board) : board(board) {}

    GameBoard& board;
    std::vector<int> FilledAtDeal;  // filled squares as each deal is made
    std::vector<int> ShownAtDeal;   // the cards on the table then
    std::vector<ScoreCard> Bid;     // the score card as each bid hand's first card is played
    std::vector<ScoreCard> Scored;  // the score card as each interactive hand is scored
    std::vector<TeamArray<TeamScore>> Scores;
    int TrainingHands = 0;
    std::function<void()> AtTrick;  // as each trick begins
    std::function<void()> AtHand;   // as each hand is completed

    void HandDealt(const Game&) override {
        FilledAtDeal.push_back(FilledSquares(board));
        int shown = 0;
        for (int s = 1; s <= 4; ++s)
            shown += board.findChild<ImageWidget*>(QStringLiteral("imgPlayedCards_%1").arg(s))->HasPicture();
        ShownAtDeal.push_back(shown);
    }
    void TrickStarting(const Game&) override {
        if (AtTrick)
            AtTrick();
    }
    void CardPlayed(const Game& game, int, Card) override {
        const TableState& s = game.State;
        const bool bid = !(s.FirstHand && s.Options.FirstHandBidsItself);
        if (s.Interactive && bid && s.TrickNumber == 1 && CardsInTrick(s) == 1)
            Bid.push_back(game.Sheet);
    }
    bool HandCompleted(const Game& game) override {
        if (!game.State.Interactive)
            ++TrainingHands;
        if (AtHand)
            AtHand();
        return true;
    }
    void HandScored(const Game& game, bool) override {
        Scored.push_back(game.Sheet);
        Scores.push_back(game.State.TeamScores);
    }
};

class GamePlay : public testing::Test {
  protected:
    GamePlay() : table(SomewhatLearnedTable()), board(table, Random(7)), probe(board), driver(board) {
        // A few milliseconds for the pause after a trick, so that the driver sees it.
        board.SetDelayFactor(0.002);
        board.show();
        board.SetGameObserver(&probe);
        driver.OnOptions = [this](OptionsDialog& dialog) {
            if (Options)
                Options(dialog);
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
        };
    }

    void PlayGame() { EXPECT_TRUE(driver.PlayAGame()); }
    // Asks for "End Game" once the tick that saw the moment is over; once, however many ticks
    // see the moment before it runs.
    void EndGameSoon() {
        if (endQueued)
            return;
        endQueued = true;
        QTimer::singleShot(0, &board, [this] {
            endQueued = false;
            QTest::mouseClick(StartButton(board), Qt::LeftButton);
        });
    }

    WinRateTable table;
    GameBoard board;
    Probe probe;
    TableDriver driver;
    std::function<void(OptionsDialog&)> Options;
    bool endQueued = false;
};

void NoTenForTwo(OptionsDialog& dialog) {
    dialog.findChild<QCheckBox*>("chk10For2FirstHand")->setChecked(false);
}

// --- Whole hands -----------------------------------------------------------------------------

TEST_F(GamePlay, PlaysWholeHandsByClickingAndShowsEveryTrick) {
    Options = [](OptionsDialog& dialog) {
        NoTenForTwo(dialog);
        dialog.findChild<QLineEdit*>("txtHumanPlayerName")->setText("Ada");
    };
    std::string expectedSuggestion;  // checked under "Should Have Played:" once the play went on
    int pauses = 0, waitsChecked = 0;

    // A bid hand begins on empty squares.
    int bidsChecked = 0;
    auto bid = driver.OnBid;
    driver.OnBid = [&](HumanBidDialog& dialog) {
        EXPECT_EQ(FilledSquares(board), 0);
        ++bidsChecked;
        bid(dialog);
    };
    driver.Watch = [&](GameBoard& b) {
        const Game& game = b.GameState();
        if (!expectedSuggestion.empty() && !b.WaitingForCard()) {
            EXPECT_TRUE(
                SamePicture(Find<ImageWidget>(b, "imgShouldHavePlayed")->Picture(), expectedSuggestion));
            expectedSuggestion.clear();
        }
        if (b.InPause()) {
            ++pauses;
            // The finished trick in the "Last Hand:" panel, the winner framed in red.
            for (int s = 1; s <= 4; ++s) {
                EXPECT_TRUE(Image(b, "imgLastHand", s)->HasPicture());
                EXPECT_EQ(Image(b, "imgLastHand", s)->Picture().toImage(),
                          Image(b, "imgPlayedCards", s)->Picture().toImage());
                EXPECT_FALSE(Image(b, "imgFlowArrow", s)->isVisible());
            }
            auto* won = Find<ShapeWidget>(b, "shpLastHandWon");
            EXPECT_TRUE(won->isVisible());
            EXPECT_EQ(won->geometry(),
                      FramedBy(Image(b, "imgLastHand", game.State.WinningSeat)->geometry(), 2));
            // The turn frame stays on the last seat to play.
            const int last = (game.State.TurnSeat + 2) % 4 + 1;
            EXPECT_EQ(Find<ShapeWidget>(b, "shpTurnIndicator")->geometry(),
                      FramedBy(Image(b, "imgPlayedCards", last)->geometry(), 1));
            // Every earlier trick of the hand is in its winner's squares, in order; this one
            // goes in once the pause is over.
            for (int s = 1; s <= 4; ++s) {
                const int collected = game.State.Players[s].Tricks - (s == game.State.WinningSeat);
                for (int k = 1; k <= 13; ++k)
                    EXPECT_EQ(Square(b, s, k)->Fill() == ShapeWidget::FillStyle::Solid, k <= collected)
                        << "seat " << s << " square " << k << ", trick " << int(game.State.TrickNumber) - 1;
            }
        }
        if (b.WaitingForCard()) {
            ++waitsChecked;
            // The grid shows the score card model, underlines and all.
            auto* grid = Find<ScoreGrid>(b, "flexScoreCard");
            for (int row = 0; row < game.Sheet.Rows(); ++row)
                for (int col = 0; col < 2; ++col) {
                    EXPECT_EQ(grid->CellText(row, col).toStdString(), game.Sheet.Cell(row, col).Text);
                    EXPECT_EQ(grid->CellUnderlined(row, col), game.Sheet.Cell(row, col).Underlined);
                }
            // The arrows trace the play from the leader on to seat 1; the frame is on seat 1.
            int position = 1;
            while (position < 4 &&
                   !game.State.Trick[std::size_t((game.State.Leader + position - 2) % 4 + 1)].IsBlank())
                ++position;
            for (int s = 1; s <= 4; ++s) {
                const int offset = (s - game.State.Leader + 4) % 4;  // 0 for the leader
                EXPECT_EQ(Image(b, "imgFlowArrow", s)->isVisible(), offset >= 1 && offset < position)
                    << "seat " << s << " position " << position;
            }
            EXPECT_EQ(Find<ShapeWidget>(b, "shpTurnIndicator")->geometry(),
                      FramedBy(Image(b, "imgPlayedCards", 1)->geometry(), 1));
            EXPECT_FALSE(Find<ShapeWidget>(b, "shpSuggestedCard")->isVisible());

            // The user plays the first card that responds; the chooser says what the computer
            // would have played.
            expectedSuggestion = std::string(ChooseForPosition(game.State, 1, position).Card.Code().View());
            const std::vector<int> enabled = EnabledCards(b);
            EXPECT_FALSE(enabled.empty());
            if (enabled.empty())
                return true;
            const Card played = CardAt(game.State.Players[1], enabled.front());
            ClickCard(b, enabled.front());
            ClickCard(b, enabled.front());
            // The card shows in seat 1's slot at once, before the trick goes on.
            EXPECT_TRUE(SamePicture(Image(b, "imgPlayedCards", 1)->Picture(), played.Code().View()));
            ++driver.Turns;
            if (game.Sheet.Rows() >= 7)
                EndGameSoon();  // three hands scored
            return true;
        }
        return false;
    };
    PlayGame();

    EXPECT_GE(driver.Turns, 39);
    EXPECT_EQ(waitsChecked, driver.Turns);
    EXPECT_GE(pauses, 39);
    EXPECT_EQ(driver.Bids, 3);  // hands 2, 3 and 4; the first hand bid itself
    EXPECT_EQ(bidsChecked, driver.Bids);
    EXPECT_EQ(Find<QLabel>(board, "lblPlayerInfo_1")->text(), "Ada");

    // The deals of the game: the first on an empty table; each later one as its hand's twelve
    // tricks are in their squares and the thirteenth is on the table, to be collected before
    // the squares are emptied for the new hand.
    ASSERT_GE(probe.FilledAtDeal.size(), 4u);
    EXPECT_EQ(probe.FilledAtDeal[0], 0);
    for (std::size_t hand = 1; hand <= 3; ++hand) {
        EXPECT_EQ(probe.FilledAtDeal[hand], 12) << "hand " << hand;
        EXPECT_EQ(probe.ShownAtDeal[hand], 4) << "hand " << hand;
    }

    // The score card after each hand, and after the bidding of the bid hands, as the game had it.
    ASSERT_GE(probe.Scored.size(), 3u);
    ASSERT_GE(probe.Bid.size(), 2u);
    {
        // The first hand: scored by tricks, in the first data row, not underlined.
        const ScoreCard& sheet = probe.Scored[0];
        const auto& scores = probe.Scores[0];
        EXPECT_EQ(sheet.Rows(), 3);
        EXPECT_EQ(sheet.CurrentRow(), 2);
        for (int t = 1; t <= 2; ++t) {
            EXPECT_EQ(scores[std::size_t(t)].HandScore, 10 * scores[std::size_t(t)].Tricks);
            EXPECT_EQ(sheet.Cell(1, t - 1).Text, FormatTotal(scores[std::size_t(t)].HandScore));
            EXPECT_FALSE(sheet.Cell(1, t - 1).Underlined);
        }
        EXPECT_EQ(scores[1].Tricks + scores[2].Tricks, 13);
    }
    for (std::size_t hand = 2; hand <= 3; ++hand) {
        // Later hands: the signed hand score underlined where its bids stood, then the totals.
        const ScoreCard& sheet = probe.Scored[hand - 1];
        const ScoreCard& bids = probe.Bid[hand - 2];
        const auto& scores = probe.Scores[hand - 1];
        const int row = int(2 * hand - 2);
        EXPECT_EQ(sheet.Rows(), row + 3);
        for (int t = 1; t <= 2; ++t) {
            EXPECT_EQ(bids.Cell(row, t - 1).Text, FormatBid(scores[std::size_t(t)].Bid));
            EXPECT_EQ(sheet.Cell(row, t - 1).Text, FormatHandScore(scores[std::size_t(t)].HandScore));
            EXPECT_TRUE(sheet.Cell(row, t - 1).Underlined);
            EXPECT_EQ(sheet.Cell(row + 1, t - 1).Text, FormatTotal(scores[std::size_t(t)].Total));
            EXPECT_FALSE(sheet.Cell(row + 1, t - 1).Underlined);
        }
    }

    // The game is over: the card is back to its heading and one empty row.
    auto* grid = Find<ScoreGrid>(board, "flexScoreCard");
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->CellText(1, 0), "");
    EXPECT_EQ(grid->CellText(0, 0), "Team One");
    EXPECT_TRUE(grid->CellUnderlined(0, 1));
    EXPECT_EQ(StartButton(board)->text(), "Start Game");
    EXPECT_TRUE(StartButton(board)->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(board, "cmdViewAI")->isEnabled());
}

// --- "End Game" ------------------------------------------------------------------------------

// What ClearBoard leaves: no played cards, no hand, no backs, no turn frame.
void ExpectClearedTable(GameBoard& board) {
    for (int s = 1; s <= 4; ++s)
        EXPECT_FALSE(Image(board, "imgPlayedCards", s)->HasPicture());
    for (int k = 1; k <= 13; ++k) {
        EXPECT_FALSE(Image(board, "imgCard", k)->isVisible());
        for (int s = 2; s <= 4; ++s)
            EXPECT_FALSE(
                Find<ShapeWidget>(board, QStringLiteral("shpPlayer%1_%2").arg(s).arg(k))->isVisible());
    }
    EXPECT_FALSE(Find<ShapeWidget>(board, "shpTurnIndicator")->isVisible());
    EXPECT_EQ(StartButton(board)->text(), "Start Game");
    EXPECT_TRUE(StartButton(board)->isEnabled());
    EXPECT_FALSE(board.GameState().Running());
    EXPECT_EQ(board.GameState().Step.Due, SetUp::NewGame);
}

// The fresh deal of "End Game" is untouched by the hand that was in play.
void ExpectFreshDeal(const Game& game) {
    EXPECT_EQ(game.State.Gone, 0u);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(game.State.Players[s].Tricks, 0);
        EXPECT_EQ(game.State.Players[s].Hand, game.State.Players[s].Dealt);
    }
}

TEST_F(GamePlay, EndGameWhileTheUserChoosesEndsTheHandAtOnce) {
    Options = [](OptionsDialog& dialog) {
        dialog.findChild<QCheckBox*>("chkFirstHandBidsItself")->setChecked(false);
    };
    int askedAt = 0;
    driver.Watch = [&](GameBoard& b) {
        if (b.WaitingForCard() && !askedAt && b.GameState().State.TrickNumber >= 3) {
            askedAt = b.GameState().State.TrickNumber;
            EndGameSoon();
            return true;
        }
        return false;
    };
    PlayGame();
    ASSERT_GE(askedAt, 3);
    EXPECT_EQ(driver.Messages, 1);  // "Are you sure?"
    ExpectClearedTable(board);
    ExpectFreshDeal(board.GameState());
    EXPECT_EQ(FilledSquares(board), 0);  // the fresh deal emptied the counters

    // The next game starts one game with one bidding.
    driver.Bids = 0;
    bool sawFirstTurn = false;
    driver.Watch = [&](GameBoard& b) {
        if (b.WaitingForCard() && !sawFirstTurn) {
            sawFirstTurn = true;
            EXPECT_EQ(driver.Bids, 1);
            EXPECT_EQ(FilledSquares(b), 0);
            EXPECT_EQ(b.GameState().Sheet.Rows(), 2);
            EndGameSoon();
            return true;
        }
        return false;
    };
    PlayGame();
    EXPECT_TRUE(sawFirstTurn);
    ExpectClearedTable(board);
}

TEST_F(GamePlay, EndGameDuringThePauseCollectsNoTrick) {
    int filledAtPause = -1;
    driver.Watch = [&](GameBoard& b) {
        if (b.InPause() && filledAtPause < 0 && b.GameState().State.TrickNumber >= 4) {
            filledAtPause = FilledSquares(b);
            EndGameSoon();
            return true;
        }
        return false;
    };
    PlayGame();
    // The trick of the pause went into no square: the fresh deal's counters are empty.
    ASSERT_GE(filledAtPause, 2);
    EXPECT_EQ(FilledSquares(board), 0);
    ExpectClearedTable(board);
    ExpectFreshDeal(board.GameState());
    // Nor does anything of the last turn stay: the last trick, its red frame and "Should Have
    // Played:" go with the hands.
    for (int s = 1; s <= 4; ++s)
        EXPECT_FALSE(Image(board, "imgLastHand", s)->HasPicture());
    EXPECT_FALSE(Find<ShapeWidget>(board, "shpLastHandWon")->isVisible());
    EXPECT_FALSE(Find<ImageWidget>(board, "imgShouldHavePlayed")->HasPicture());
}

TEST_F(GamePlay, AnsweringNoToEndGamePlaysOn) {
    int asked = 0;
    driver.OnMessage = [&](QMessageBox& box) {
        ++asked;
        QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton);
    };
    driver.Watch = [&](GameBoard& b) {
        if (!b.WaitingForCard())
            return false;
        if (b.GameState().State.TrickNumber == 2 && asked == 0) {
            EndGameSoon();
            return true;
        }
        if (b.GameState().State.TrickNumber >= 5) {
            driver.OnMessage = [](QMessageBox& box) {
                QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
            };
            EndGameSoon();
            return true;
        }
        return false;
    };
    PlayGame();
    EXPECT_EQ(asked, 1);
    EXPECT_GE(board.GameState().Sheet.Rows(), 2);
    ExpectClearedTable(board);
}

// --- Closing ---------------------------------------------------------------------------------

enum class Moment { OptionsDialog, BidDialog, CardWait, Pause, Training };

class ClosingTheWindow : public testing::TestWithParam<Moment> {};

TEST_P(ClosingTheWindow, SavesTheTableAndEndsTheGame) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath("Bidding.hst");
    WinRateTable table = SomewhatLearnedTable();
    auto file = std::make_unique<TableFile>(
        path, [](const FileProblem& problem) { ADD_FAILURE() << int(problem.What); });
    file->LoadWinRates(table);
    table = SomewhatLearnedTable();

    GameBoard board(table, Random(11));
    board.SetDelayFactor(0.002);
    board.show();
    int closes = 0;
    board.SetCloseHandler([&] {
        ++closes;
        EXPECT_TRUE(file->SaveWinRates(table));
    });
    const Moment moment = GetParam();
    auto closeSoon = [&] { QTimer::singleShot(0, &board, &QWidget::close); };

    TableDriver driver(board);
    bool closing = false;
    driver.OnOptions = [&](OptionsDialog& dialog) {
        if (moment == Moment::OptionsDialog) {
            if (!closing)
                closeSoon();
            closing = true;
            return;
        }
        dialog.findChild<QCheckBox*>("chkFirstHandBidsItself")->setChecked(false);
        dialog.findChild<QCheckBox*>("chkBuildAI")->setChecked(moment == Moment::Training);
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
    };
    auto defaultBid = driver.OnBid;
    driver.OnBid = [&](HumanBidDialog& dialog) {
        if (moment == Moment::BidDialog) {
            if (!closing)
                closeSoon();
            closing = true;
            return;
        }
        defaultBid(dialog);
    };
    driver.Watch = [&](GameBoard& b) {
        const bool late = b.GameState().State.TrickNumber >= 3;
        // In training, once every card has been learned from over a few hands.
        const bool trained = moment == Moment::Training && b.GameState().Running() && table(1).Plays > 60;
        const bool waiting =
            (moment == Moment::CardWait && b.WaitingForCard()) || (moment == Moment::Pause && b.InPause());
        if (!closing && (trained || (late && waiting))) {
            closing = true;
            closeSoon();
            return true;
        }
        return closing;
    };
    driver.Start();
    QTest::mouseClick(board.findChild<QPushButton*>("cmdStartGame"), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&] { return board.Closing(); }));
    driver.Stop();

    EXPECT_TRUE(closing);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(board.Closing());
    EXPECT_FALSE(board.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(board.OpenDialog(), nullptr);
    // The game goes no further: nothing is drawn, paused, thought about or trained.
    EXPECT_TRUE(board.Settled());
    EXPECT_FALSE(board.InPause());
    EXPECT_FALSE(board.WaitingForCard());
    // A game closed while it waited for the user is kept for the next run, where it waited;
    // one not begun yet and a training game are not.
    const bool kept = moment == Moment::BidDialog || moment == Moment::CardWait || moment == Moment::Pause;
    EXPECT_EQ(board.Keeper().Kept().has_value(), kept);

    // What was learned up to the close is in the file.
    file.reset();
    WinRateTable reread;
    TableFile again(path, [](const FileProblem& problem) { ADD_FAILURE() << int(problem.What); });
    again.LoadWinRates(reread);
    for (int i = 1; i <= 52; ++i) {
        EXPECT_EQ(reread(i).Plays, table(i).Plays) << i;
        EXPECT_EQ(reread(i).Wins, table(i).Wins) << i;
    }
    if (moment == Moment::CardWait || moment == Moment::Pause || moment == Moment::Training) {
        int learned = 0;
        const WinRateTable start = SomewhatLearnedTable();
        for (int i = 1; i <= 52; ++i)
            learned += table(i).Plays - start(i).Plays;
        EXPECT_GE(learned, 8);  // two tricks at least
    }
}

INSTANTIATE_TEST_SUITE_P(AtEveryWait, ClosingTheWindow,
                         testing::Values(Moment::OptionsDialog, Moment::BidDialog, Moment::CardWait,
                                         Moment::Pause, Moment::Training));

// --- Training ------------------------------------------------------------------------------

TEST_F(GamePlay, TrainingPlaysHandsWithTheBoardStandingStill) {
    Options = [](OptionsDialog& dialog) { dialog.findChild<QCheckBox*>("chkBuildAI")->setChecked(true); };
    int plays = 0;
    for (int i = 1; i <= 52; ++i)
        plays += table(i).Plays;
    // The table as the first trick of training begins; every hand must leave it so.
    std::vector<std::string> still;
    int picturesChecked = 0;
    probe.AtTrick = [&] {
        if (still.empty() && !board.GameState().State.Interactive)
            still = TablePicture(board);
    };
    probe.AtHand = [&] {
        ++picturesChecked;
        EXPECT_EQ(Changes(still, TablePicture(board)), "") << "after training hand " << probe.TrainingHands;
    };
    driver.Watch = [&](GameBoard& b) {
        if (probe.TrainingHands >= 5 && b.GameState().Running() && StartButton(b)->text() == "End Game") {
            EXPECT_EQ(Changes(still, TablePicture(b)), "");
            // Only "End Game" takes input while training.
            EXPECT_TRUE(StartButton(b)->isEnabled());
            EXPECT_FALSE(Find<QPushButton>(b, "cmdViewAI")->isEnabled());
            for (int k = 1; k <= 13; ++k)
                EXPECT_FALSE(Image(b, "imgCard", k)->isEnabled());
            EndGameSoon();
            driver.Watch = {};
            return true;
        }
        return false;
    };
    PlayGame();
    probe.AtTrick = probe.AtHand = {};
    EXPECT_GE(probe.TrainingHands, 5);
    EXPECT_FALSE(still.empty());
    EXPECT_EQ(picturesChecked, probe.TrainingHands);
    int after = 0;
    for (int i = 1; i <= 52; ++i)
        after += table(i).Plays;
    EXPECT_GE(after - plays, 5 * 52);
    EXPECT_EQ(driver.Bids, 0);
    EXPECT_EQ(driver.Turns, 0);
    EXPECT_EQ(board.GameState().State.TeamScores[1].Total, 0);
    EXPECT_EQ(StartButton(board)->text(), "Start Game");

    // An interactive game after training shows its first hand.
    bool sawHand = false;
    driver.Watch = [&](GameBoard& b) {
        if (b.WaitingForCard() && !sawHand) {
            sawHand = true;
            int shown = 0;
            for (int k = 1; k <= 13; ++k)
                shown += Image(b, "imgCard", k)->isVisible();
            EXPECT_GE(shown, 1);
            EXPECT_FALSE(EnabledCards(b).empty());
            EndGameSoon();
            return true;
        }
        return false;
    };
    Options = {};
    PlayGame();
    EXPECT_TRUE(sawHand);
}

}  // namespace
}  // namespace trickmere::tests
