// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a hand: its score over the table in the pause after the last trick, the very
// figures the score card takes a moment later; gone with the pause; the same on the review's
// first page, also after the game was kept and resumed; never in training.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QTableWidget>
#include <map>

#include "board/dialogs/hand_review.h"
#include "board/menus/records_menu.h"
#include "board/table/hand_summary_panel.h"
#include "board/table/refusal_note.h"
#include "board/table/score_grid.h"
#include "core/game_observer.h"
#include "core/hand_summary.h"
#include "learning/win_rate_table.h"
#include "records/hand_recorder.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {

// The panel's or the review's cells, row 0 the headings.
using Cells = std::vector<std::vector<QString>>;

Cells PanelCells(const HandSummaryPanel& panel) {
    Cells cells(3);
    for (int row = 0; row <= 2; ++row)
        for (int col = 0; col < panel.Columns(); ++col)
            cells[std::size_t(row)].push_back(panel.Cell(row, col));
    return cells;
}

Cells ReviewCells(const QTableWidget& table) {
    Cells cells(3);
    for (int col = 0; col < table.columnCount(); ++col) {
        cells[0].push_back(table.horizontalHeaderItem(col)->text());
        for (int row = 1; row <= 2; ++row)
            cells[std::size_t(row)].push_back(table.item(row - 1, col)->text());
    }
    return cells;
}

QString Signed(int n) {
    return n > 0 ? QStringLiteral("+%1").arg(n) : QString::number(n);
}

struct HandEndCase {
    const char* name;
    bool houseRules;  // nil and the bag penalty; the user bids nil
};

void PrintTo(const HandEndCase& c, std::ostream* os) {
    *os << c.name;
}

// A seeded game bid from its first hand, played by the driver; the house rules as the case asks.
class HandEnd : public testing::TestWithParam<HandEndCase> {
  protected:
    HandEnd() : table(SomewhatLearnedTable()), board(table, Random(11)), driver(board) {
        board.SetRecords(nullptr, &recorder);
        ShowForAGame(board);
        board.Keeper().SetWriter([this](const SavedGame* saved) {
            if (saved)
                kept = *saved;
        });
    }
    ~HandEnd() override {
        // Remembered by the options box: the other tests expect them off.
        OptionsDialog dialog;
        for (const char* name : {"chkNil", "chkBagPenalty"})
            dialog.findChild<QCheckBox*>(name)->setChecked(false);
    }
    void Options(bool houseRules) {
        driver.OnOptions = [houseRules](OptionsDialog& dialog) {
            dialog.findChild<QComboBox*>("cboEndingScore")->setCurrentIndex(0);
            dialog.findChild<QCheckBox*>("chkFirstHandBidsItself")->setChecked(false);
            dialog.findChild<QCheckBox*>("chk10For2FirstHand")->setChecked(false);
            dialog.findChild<QCheckBox*>("chkNil")->setChecked(houseRules);
            dialog.findChild<QCheckBox*>("chkBagPenalty")->setChecked(houseRules);
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
        };
    }

    WinRateTable table;
    HandRecorder recorder{table, std::nullopt, [] { return std::int64_t(1767000000); }, nullptr};
    GameBoard board;
    TableDriver driver;
    std::optional<SavedGame> kept;
};

TEST_P(HandEnd, TheHandsScoreShowsInThePauseAfterItsLastTrickAndGoesWithIt) {
    const HandEndCase& c = GetParam();
    Options(c.houseRules);
    if (c.houseRules)
        driver.OnBid = [](HumanBidDialog& dialog) { QTest::mouseClick(dialog.Button(0), Qt::LeftButton); };
    HandSummaryPanel& panel = board.SummaryPanel();
    Cells shown;
    int pauses = 0, shownAt = 0;
    // Every pause is seen as it begins, when the board has drawn it and waits.
    QObject::connect(&board, &GameBoard::waiting, &board, [&] {
        if (!board.InPause() || !shown.empty())
            return;
        ++pauses;
        // Only the last trick's pause shows it.
        EXPECT_EQ(panel.isVisible(), AtLastTrickPause(board.GameState())) << "pause " << pauses;
        if (panel.isVisible()) {
            shown = PanelCells(panel);
            shownAt = pauses;
        }
    });
    driver.Start();
    QTest::mouseClick(board.findChild<QPushButton*>("cmdStartGame"), Qt::LeftButton);
    ASSERT_TRUE(driver.PlayUntil([&] { return !shown.empty() && recorder.LastHand() && !board.InPause(); }));
    EXPECT_EQ(shownAt, 13);
    EXPECT_FALSE(panel.isVisible());

    // The figures are the ones the hand was then scored with.
    const auto& scores = board.GameState().State.TeamScores;
    std::map<QString, std::size_t> col;
    for (std::size_t i = 0; i < shown[0].size(); ++i)
        col[shown[0][i]] = i;
    for (int t = 1; t <= 2; ++t) {
        const auto& row = shown[std::size_t(t)];
        SCOPED_TRACE(t);
        EXPECT_EQ(row[col.at("Team")], t == 1 ? "Team One" : "Team Two");
        EXPECT_EQ(row[col.at("Tricks")], QString::number(scores[t].Tricks));
        EXPECT_EQ(row[col.at("Hand")], Signed(scores[t].HandScore));
        EXPECT_EQ(row[col.at("Total")], QString::number(scores[t].Total));
        EXPECT_EQ(row[col.at("Total")], board.findChild<ScoreGrid*>("flexScoreCard")->CellText(1, t - 1));
        if (c.houseRules) {
            EXPECT_EQ(row[col.at("Bags")], QString::number(scores[t].Bags));
            EXPECT_EQ(row[col.at("Penalty")],
                      scores[t].BagPenalties ? Signed(-100 * scores[t].BagPenalties) : QStringLiteral("-"));
        }
    }
    if (c.houseRules) {
        // The user's nil, first of Team One's seats, and its result.
        const NilResult nil = scores[1].Nils[0];
        ASSERT_EQ(nil.Bid, NilBid::Nil);
        EXPECT_TRUE(shown[1][col.at("Bid")].endsWith(" + Nil")) << shown[1][col.at("Bid")].toStdString();
        EXPECT_TRUE(shown[1][col.at("Nil")].startsWith(nil.Made ? "made +100" : "broken -100"));
        // On the table the house rules' figures take a line of their own under the team's.
        EXPECT_EQ(panel.Shown(1).back(),
                  QStringLiteral("Nil: %1 \u00b7 Bags: %2 \u00b7 Penalty: %3")
                      .arg(shown[1][col.at("Nil")], shown[1][col.at("Bags")], shown[1][col.at("Penalty")]));
    } else {
        EXPECT_EQ(col.count("Nil") + col.count("Bags") + col.count("Penalty"), 0u);
        for (int t = 1; t <= 2; ++t) {
            EXPECT_EQ(shown[std::size_t(t)][col.at("Bid")], QString::number(scores[t].Bid));
            EXPECT_EQ(panel.Shown(t),
                      QStringList(shown[std::size_t(t)].begin(), shown[std::size_t(t)].end()));
        }
    }
    EXPECT_EQ(panel.accessibleName(), "The hand's score");
    EXPECT_TRUE(panel.accessibleDescription().startsWith("Team One: Bid "));

    // The review's first page says the same; the tricks after it do not repeat it.
    board.Records().ReviewLastHand();
    HandReviewWindow* review = board.Records().Review();
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->HandScore()->isVisibleTo(review));
    EXPECT_EQ(ReviewCells(*review->HandScore()), shown);
    // Every column in sight, the totals last.
    QTableWidget* score = review->HandScore();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(review));
    EXPECT_LE(score->horizontalHeader()->sectionViewportPosition(score->columnCount() - 1) +
                  score->horizontalHeader()->sectionSize(score->columnCount() - 1),
              score->viewport()->width());
    review->ShowTrick(2);
    EXPECT_FALSE(review->HandScore()->isVisibleTo(review));
    review->ShowTrick(1);
    EXPECT_TRUE(review->HandScore()->isVisibleTo(review));
    review->close();

    // A game kept since and resumed by the next run reviews its last hand the same.
    ASSERT_TRUE(kept.has_value());
    WinRateTable again = table;
    HandRecorder nextRecorder{again, std::nullopt, [] { return std::int64_t(1767000000); }, nullptr};
    GameBoard next(again, Random(11));
    next.SetRecords(nullptr, &nextRecorder);
    ShowForAGame(next);
    next.ResumeGame(*kept);
    next.Records().ReviewLastHand();
    ASSERT_NE(next.Records().Review(), nullptr);
    EXPECT_EQ(ReviewCells(*next.Records().Review()->HandScore()), shown);
    next.Records().Review()->close();
}

INSTANTIATE_TEST_SUITE_P(Rules, HandEnd,
                         testing::Values(HandEndCase{"Plain", false}, HandEndCase{"NilAndBagPenalty", true}),
                         [](const auto& info) { return std::string(info.param.name); });


TEST(HandEndInTraining, NoSummaryIsShown) {
    WinRateTable table;
    GameBoard board(table, Random(4));
    ShowForAGame(board);
    TableDriver driver(board);
    driver.OnOptions = [](OptionsDialog& dialog) {
        dialog.findChild<QCheckBox*>("chkBuildAI")->setChecked(true);
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
    };
    AfterHands afterHands;
    int hands = 0;
    afterHands.Done = [&] {
        EXPECT_FALSE(board.SummaryPanel().isVisible());
        EXPECT_FALSE(board.InPause());
        if (++hands == 3)
            QTimer::singleShot(0, &board, [&] {
                QTest::mouseClick(board.findChild<QPushButton*>("cmdStartGame"), Qt::LeftButton);
            });
    };
    board.SetGameObserver(&afterHands);
    EXPECT_TRUE(driver.PlayAGame());
    afterHands.Done = {};
    EXPECT_GE(hands, 3);
    EXPECT_FALSE(board.SummaryPanel().isVisible());
}

// The panel and the note are drawn with the table, at any size: twice as large at twice the
// size, their texts in fonts twice as large and still whole.
TEST(HandEndOnAScaledTable, ThePanelAndTheNoteGrowWithTheTable) {
    WinRateTable table;
    GameBoard board(table, Random(4));
    board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    HandSummary summary;
    summary.Nil = summary.BagPenalty = true;
    summary.Scores[1].Nils[0] = {NilBid::Nil, true};
    board.SummaryPanel().Show(summary);
    board.Refusals().Show({CardRefusal::SpadesNotBroken, Suit::Spades, Card()}, DeckColours::Two);
    std::vector<QWidget*> shown = {&board.SummaryPanel(), &board.Refusals()};
    std::vector<QRect> natural;
    std::vector<qreal> points;
    for (QWidget* w : shown) {
        natural.push_back(w->geometry());
        points.push_back(w->findChildren<QLabel*>().front()->font().pointSizeF());
    }
    const QSize area = board.Table()->size();
    board.resize(board.size() + area);
    ASSERT_TRUE(WaitFor([&] { return board.Table()->size() == area * 2; }));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i]->objectName().toStdString());
        EXPECT_NEAR(shown[i]->x(), natural[i].x() * 2, 1);
        EXPECT_NEAR(shown[i]->width(), natural[i].width() * 2, 2);
        EXPECT_NEAR(shown[i]->height(), natural[i].height() * 2, 2);
        shown[i]->layout()->activate();
        for (QLabel* label : shown[i]->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(shown[i]) || label->text().isEmpty())
                continue;
            EXPECT_DOUBLE_EQ(label->font().pointSizeF(), points[i] * 2) << label->objectName().toStdString();
            EXPECT_TRUE(shown[i]->rect().contains(label->geometry())) << label->objectName().toStdString();
            if (!label->wordWrap()) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                          label->contentsRect().width())
                    << label->objectName().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace trickmere::tests
