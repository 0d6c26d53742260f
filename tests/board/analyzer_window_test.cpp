// SPDX-License-Identifier: GPL-3.0-or-later
// The analyzer window: its form, the statistics grid, the clear button and how it is opened.

#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "analyzer_test_support.h"
#include "board/analyzer/ai_analyzer.h"
#include "board/analyzer/analyzer_colours.h"
#include "board/analyzer/stats_grid.h"
#include "board/analyzer/win_rate_graph.h"

namespace trickmere {
namespace {

using analyzer_test::AnswerMessageBox;
using analyzer_test::RecordHands;
using analyzer_test::SeenMessageBox;

// Drives a real AIAnalyzer over a table the fixture owns and reads back its geometry, grid texts,
// colours and graph. Open() gives the window that table and a callback for clearing it. The window
// takes up the table's contents when it is built, when ShowStats() and DrawGraph() are called, and
// after a confirmed clear; a change made in between stays unseen. Grid row 0 holds the headings
// and rows 1 to 13 the ranks, with the two rows named here below them.
constexpr int kTotalsRow = 14;
// The Totals row holds one sum of rates per suit; this row holds the sum over all four suits in
// one merged cell.
constexpr int kTotalRow = 15;

// The window keeps reading the fixture's table after it is built, so the table has to outlive it.
// It does: each test holds its window in a local pointer, which goes before the fixture's members
// do.
class AnalyzerWindowTest : public testing::Test {
  protected:
    // The window as the board builds it, but owned here so that each test ends with it gone.
    std::unique_ptr<AIAnalyzer> Open() {
        // The callback empties the table by assignment, so the object the window reads stays the
        // same one.
        auto analyzer = std::make_unique<AIAnalyzer>(table, [this] {
            ++clears;
            table = WinRateTable{};
        });
        // With this attribute left on, Qt would delete the window on closing and the unique_ptr
        // would then delete it a second time.
        analyzer->setAttribute(Qt::WA_DeleteOnClose, false);
        return analyzer;
    }
    // Relies on the window having a child of this type and object name; if the control is renamed,
    // the name here must follow.
    static StatsGrid& Grid(AIAnalyzer& analyzer) {
        return *analyzer.findChild<StatsGrid*>(QStringLiteral("flexAIAnalyzer"));
    }
    static WinRateGraph& Graph(AIAnalyzer& analyzer) {
        return *analyzer.findChild<WinRateGraph*>(QStringLiteral("picGraph"));
    }
    // Flattens the grid row by row, so that two snapshots can be compared with a single ==.
    static std::vector<QString> Texts(const StatsGrid& grid) {
        std::vector<QString> texts;
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c)
                texts.push_back(grid.TextMatrix(r, c));
        return texts;
    }

    WinRateTable table;
    int clears = 0;
};

TEST_F(AnalyzerWindowTest, FormIsAToolWindowLaidOutInTwips) {
    // Checked on a window of its own, because Open() switches the attribute off. The empty
    // callback is never called, as nothing is clicked.
    EXPECT_TRUE(AIAnalyzer(table, {}).testAttribute(Qt::WA_DeleteOnClose));
    auto analyzer = Open();
    EXPECT_EQ(analyzer->objectName(), "frmAIAnalyzer");
    EXPECT_EQ(analyzer->windowTitle(), "Trickmere Analyzer");
    // At 15 twips to the pixel, 7335 / 15 = 489 and 4095 / 15 = 273.
    EXPECT_EQ(analyzer->size(), QSize(489, 273));  // 7335 x 4095 twips, and it may grow
    EXPECT_LT(analyzer->minimumSize().width(), analyzer->width());
    EXPECT_GT(analyzer->maximumSize().width(), analyzer->width());
    const Qt::WindowFlags flags = analyzer->windowFlags();
    // The mask strips the hint bits and leaves the window type alone, so the comparison can be
    // exact.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    EXPECT_EQ(Grid(*analyzer).geometry(), QRect(7, 7, 235, 230));
    EXPECT_EQ(Graph(*analyzer).geometry(), QRect(249, 8, 235, 257));
    auto* clear = analyzer->findChild<QPushButton*>(QStringLiteral("cmdClearAI"));
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->text(), "Clear ALL Artificial Intelligence");
    EXPECT_EQ(clear->geometry(), QRect(8, 240, 233, 25));
    EXPECT_TRUE(clear->isDefault());
}

TEST_F(AnalyzerWindowTest, ItsContentsGrowWithTheWindowInProportion) {
    auto analyzer = Open();
    analyzer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(analyzer.get()));
    // Kept for the last check: after being enlarged and brought back, the graph must match this
    // image pixel for pixel.
    const QImage natural = Graph(*analyzer).grab().toImage();
    const int fontBefore = Grid(*analyzer).font().pixelSize();
    analyzer->resize(489 * 2, 273 * 2);
    // The geometry is only read once the window reports the new scale.
    ASSERT_TRUE(QTest::qWaitFor([&] { return analyzer->Scale() == 2.0; }));
    // Each figure is the natural one doubled: 7 becomes 14, 235 becomes 470 and 230 becomes 460.
    EXPECT_EQ(Grid(*analyzer).geometry(), QRect(14, 14, 470, 460));
    EXPECT_EQ(Graph(*analyzer).geometry(), QRect(498, 16, 470, 514));
    EXPECT_EQ(analyzer->findChild<QPushButton*>(QStringLiteral("cmdClearAI"))->geometry(),
              QRect(16, 480, 466, 50));
    // Larger letters, the whole grid still in view, the graph drawn on all its pixels.
    const StatsGrid& grid = Grid(*analyzer);
    EXPECT_GT(grid.font().pixelSize(), fontBefore);
    EXPECT_LE(grid.ContentSize().width(), grid.width());
    EXPECT_LE(grid.ContentSize().height(), grid.height());
    EXPECT_EQ(grid.TextMatrix(0, 4), "Diamonds");
    EXPECT_EQ(Graph(*analyzer).Picture().size(),
              Graph(*analyzer).size() * Graph(*analyzer).devicePixelRatioF());
    // Wider than its shape: the contents stay in proportion, in the middle.
    analyzer->resize(489 * 3, 273);
    // The tighter direction decides the scale: the width would allow 3, the height only 1.
    ASSERT_TRUE(QTest::qWaitFor([&] { return analyzer->Scale() == 1.0; }));
    // The window is 3 * 489 = 1467 wide and the contents take 489. The remaining 978 are split
    // evenly, which moves everything 489 to the right.
    EXPECT_EQ(Grid(*analyzer).geometry(), QRect(7 + 489, 7, 235, 230));
    analyzer->resize(489, 273);
    // The scale was already 1.0 in the wide window, so waiting for it alone would succeed at once;
    // the width shows that the resize has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return analyzer->Scale() == 1.0 && analyzer->width() == 489; }));
    EXPECT_EQ(Grid(*analyzer).geometry(), QRect(7, 7, 235, 230));
    EXPECT_EQ(Graph(*analyzer).grab().toImage(), natural);
}

TEST_F(AnalyzerWindowTest, TheFourColourDeckColoursTheSuitsLegendAndLines) {
    auto analyzer = Open();
    analyzer->SetDeckColours(DeckColours::Four);
    // In suit order: spades, clubs, hearts, diamonds. Suits count from 1, hence inks[i - 1].
    const QColor inks[] = {QColor(0, 0, 0), QColor(0, 140, 0), QColor(200, 0, 0), QColor(0, 70, 210)};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(Grid(*analyzer).CellBackColor(0, i), inks[i - 1]) << "suit " << i;
        EXPECT_EQ(SuitColour(i, DeckColours::Four), inks[i - 1]) << "suit " << i;
    }
    // The graph's lines: the clubs line (green) crosses the graph where the yellow spades
    // line of the two-colour legend would be.
    table = WinRateTable{};
    // Equal rates put all four lines at the same height, so the drawing order alone decides which
    // colour is seen.
    for (int k = 1; k <= 52; ++k)
        table(k).Rate = 0.5f;
    // The table was changed behind the window's back, so the numbers and the graph both have to be
    // brought up to date before the picture is taken.
    analyzer->ShowStats();
    analyzer->DrawGraph();
    const QImage four = Graph(*analyzer).Picture();
    // No DrawGraph() follows here: changing the colours must redraw the graph by itself, or the
    // next picture would still show the old ones.
    analyzer->SetDeckColours(DeckColours::Two);
    const QImage two = Graph(*analyzer).Picture();
    // Each match adds 1. Only the exact colour counts, so a pixel blended with its surroundings is
    // left out.
    const auto count = [](const QImage& image, QColor colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    };
    // All four suits share one line at 50%: the last drawn (diamonds) shows.
    EXPECT_GT(count(four, QColor(0, 70, 210)), 20);
    // The blue of the four-colour deck must be gone altogether, which shows that the graph was
    // drawn anew and not painted over.
    EXPECT_EQ(count(two, QColor(0, 70, 210)), 0);
    EXPECT_GT(count(two, QColor(0, 255, 0)), 20);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Grid(*analyzer).CellBackColor(0, i), SuitColour(i)) << "suit " << i;
    // A window opened after View > Four-Colour Deck was chosen starts in its colours.
    ChooseDeckColours(DeckColours::Four);
    auto next = Open();
    EXPECT_EQ(Grid(*next).CellBackColor(0, 4), inks[3]);
    // The choice outlasts the window it was made for, so it is put back for tests that expect the
    // two-colour legend.
    ChooseDeckColours(DeckColours::Two);
}

TEST_F(AnalyzerWindowTest, GridHasHeadingsLegendColoursAndOneMergedTotalRow) {
    auto analyzer = Open();
    const StatsGrid& grid = Grid(*analyzer);
    ASSERT_EQ(grid.Rows(), 16);
    ASSERT_EQ(grid.Cols(), 5);
    const char* row0[] = {"Card", "Spades", "Clubs", "Hearts", "Diamonds"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(grid.TextMatrix(0, c), row0[c]);
    const char* col0[] = {"Card",  "Ace", "King", "Queen", "Jack",  "Ten", "Nine",   "Eight",
                          "Seven", "Six", "Five", "Four",  "Three", "Two", "Totals", "Total"};
    for (int r = 0; r < 16; ++r)
        EXPECT_EQ(grid.TextMatrix(r, 0), col0[r]) << "row " << r;

    const QColor suits[] = {QColor(255, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 255, 0)};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(grid.CellBackColor(0, i), suits[i - 1]) << "suit " << i;
        EXPECT_EQ(grid.ColWidth(i), grid.ColWidth(4));
    }
    // The greys climb in thirteen even steps to white, 255 * j / 13 rounded: the ace gets 19.6, so
    // 20, the seven of the list 137.3, so 137, and the two 255.
    const int greys[] = {20, 39, 59, 78, 98, 118, 137, 157, 177, 196, 216, 235, 255};
    for (int j = 1; j <= 13; ++j)
        EXPECT_EQ(grid.CellBackColor(j, 0), QColor(greys[j - 1], greys[j - 1], greys[j - 1]));

    // The whole grid is in view: no cell needs scrolling to.
    EXPECT_LE(grid.ContentSize().width(), grid.width());
    EXPECT_LE(grid.ContentSize().height(), grid.height());

    // Asking for any column of a merged cell gives the whole merged area, here from the left edge
    // of column 1 to the right edge of column 4. Column 0 stays out of it and keeps its heading.
    const QRect merged = grid.CellRect(kTotalRow, 1);
    EXPECT_EQ(merged, grid.CellRect(kTotalRow, 4));
    EXPECT_EQ(merged.left(), grid.CellRect(kTotalsRow, 1).left());
    EXPECT_EQ(merged.right(), grid.CellRect(kTotalsRow, 4).right());
    EXPECT_NE(grid.CellRect(kTotalRow, 0), merged);
    EXPECT_EQ(grid.CellAlignment(kTotalRow, 1), Qt::AlignCenter);
    // Only the marked row merges, though the Totals cells of an empty table agree too.
    EXPECT_NE(grid.CellRect(kTotalsRow, 1), grid.CellRect(kTotalsRow, 2));
}

TEST_F(AnalyzerWindowTest, AllZeroTable) {
    auto analyzer = Open();
    const StatsGrid& grid = Grid(*analyzer);
    for (int j = 1; j <= 13; ++j)
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(grid.TextMatrix(j, i), "0.000%") << j << "," << i;
    // The merged text is read through each of its four columns, since every one of them has to
    // answer with it.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(grid.TextMatrix(kTotalsRow, i), "0.00000");
        EXPECT_EQ(grid.TextMatrix(kTotalRow, i), "Tricks Accounted For: 0.00000");
    }
    EXPECT_EQ(analyzer->RoundsAnalyzed(), 0.0f);
    EXPECT_EQ(Graph(*analyzer).RoundsAnalyzedText(), "Rounds Analyzed: 0.0");
}

TEST_F(AnalyzerWindowTest, EachCardShowsInItsSuitColumnAndRankRow) {
    struct Case {
        int StatIndex;
        float Rate;
        int Row;
        int Col;
        const char* Text;
    };
    // Entries run suit by suit, thirteen to a suit: index = (column - 1) * 13 + row. So 27 = 2 *
    // 13 + 1 is column 3, row 1, and 52 = 3 * 13 + 13 is column 4, row 13.
    const Case cases[] = {
        {1, 1.0f / 3.0f, 1, 1, "33.333%"},  // ace of spades
        {13, 0.75f, 13, 1, "75.000%"},      // two of spades
        {14, 1.0f, 1, 2, "100.000%"},       // ace of clubs
        {27, 0.5f, 1, 3, "50.000%"},        // ace of hearts
        {40, 0.25f, 1, 4, "25.000%"},       // ace of diamonds
        {52, 0.125f, 13, 4, "12.500%"},     // two of diamonds
    };
    for (const Case& c : cases)
        table(c.StatIndex).Rate = c.Rate;
    // Opened after the table is filled, so the rates must show without a call to ShowStats().
    auto analyzer = Open();
    const StatsGrid& grid = Grid(*analyzer);
    for (const Case& c : cases)
        EXPECT_EQ(grid.TextMatrix(c.Row, c.Col), c.Text) << "entry " << c.StatIndex;
    // Spades add up to 1/3 + 0.75 = 1.08333 and diamonds to 0.25 + 0.125 = 0.375. With 1.0 for
    // clubs and 0.5 for hearts the grand total is 2.95833.
    EXPECT_EQ(grid.TextMatrix(kTotalsRow, 1), "1.08333");
    EXPECT_EQ(grid.TextMatrix(kTotalsRow, 2), "1.00000");
    EXPECT_EQ(grid.TextMatrix(kTotalsRow, 3), "0.50000");
    EXPECT_EQ(grid.TextMatrix(kTotalsRow, 4), "0.37500");
    EXPECT_EQ(grid.TextMatrix(kTotalRow, 1), "Tricks Accounted For: 2.95833");
}

TEST_F(AnalyzerWindowTest, HandsRecordedGiveRoundsAnalyzedAndThirteenTricks) {
    for (int hands : {1, 7, 400}) {
        SCOPED_TRACE(hands);
        table = WinRateTable{};
        RecordHands(table, hands, unsigned(hands));
        auto analyzer = Open();
        // Each card is played once a hand, so the play count equals the number of hands, small
        // enough for a float to hold exactly.
        EXPECT_EQ(analyzer->RoundsAnalyzed(), float(hands));
        EXPECT_EQ(Graph(*analyzer).RoundsAnalyzedText(), QStringLiteral("Rounds Analyzed: %1.0").arg(hands));
        const QString total = Grid(*analyzer).TextMatrix(kTotalRow, 1);
        ASSERT_TRUE(total.startsWith("Tricks Accounted For: "));
        // The label with its trailing space is 22 characters long, and the number follows. Each
        // hand has 13 winning cards and every rate is divided by the same number of hands, so the
        // rates add up to 13 whatever the shuffle. The tolerance covers float rates and texts cut
        // to five decimals.
        EXPECT_NEAR(total.mid(22).toDouble(), 13.0, 1e-4) << total.toStdString();
        double suits = 0;
        for (int i = 1; i <= 4; ++i)
            suits += Grid(*analyzer).TextMatrix(kTotalsRow, i).toDouble();
        EXPECT_NEAR(suits, 13.0, 1e-4);
    }
}

TEST_F(AnalyzerWindowTest, ShowsTheTableAsOfTheLastShowStats) {
    auto analyzer = Open();
    RecordHands(table, 3);
    EXPECT_EQ(Grid(*analyzer).TextMatrix(kTotalRow, 1), "Tricks Accounted For: 0.00000");
    EXPECT_EQ(analyzer->RoundsAnalyzed(), 0.0f);

    analyzer->ShowStats();
    analyzer->DrawGraph();
    EXPECT_EQ(analyzer->RoundsAnalyzed(), 3.0f);
    EXPECT_EQ(Graph(*analyzer).RoundsAnalyzedText(), "Rounds Analyzed: 3.0");
    EXPECT_NE(Grid(*analyzer).TextMatrix(kTotalRow, 1), "Tricks Accounted For: 0.00000");
}

// --- The clear button ------------------------------------------------------------------------

TEST_F(AnalyzerWindowTest, ClearAskedAndAnsweredNoChangesNothing) {
    RecordHands(table, 5);
    // A copy, because the window works on the fixture's table itself and a wrong clear would
    // change both sides of the comparison.
    const WinRateTable before = table;
    auto analyzer = Open();
    analyzer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(analyzer.get()));
    const std::vector<QString> textsBefore = Texts(Grid(*analyzer));

    SeenMessageBox seen;
    QTest::keyClick(analyzer.get(), Qt::Key_Return);  // the clear button is the default
    // This runs after the key press has returned, so the window must open its question without
    // blocking; a box that held the caller until answered would never get to this line.
    AnswerMessageBox(QMessageBox::No, seen);

    // Stops here if no box came up, since the fields below would then hold only their defaults.
    ASSERT_TRUE(seen.Seen);
    EXPECT_TRUE(seen.Closed);
    EXPECT_EQ(seen.Title, "Clear ALL Artificial Intelligence?");
    EXPECT_EQ(seen.Text, "Are you sure?");
    EXPECT_EQ(seen.Icon, QMessageBox::Critical);
    EXPECT_EQ(seen.Buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen.Modality, Qt::ApplicationModal);
    EXPECT_EQ(clears, 0);
    for (int k = 1; k <= 52; ++k) {
        EXPECT_EQ(table(k).Plays, before(k).Plays);
        EXPECT_EQ(table(k).Wins, before(k).Wins);
        EXPECT_EQ(table(k).Rate, before(k).Rate);
    }
    EXPECT_EQ(Texts(Grid(*analyzer)), textsBefore);
    EXPECT_EQ(analyzer->RoundsAnalyzed(), 5.0f);
}

TEST_F(AnalyzerWindowTest, ClearAnsweredYesClearsAndShowsTheZeroTableAtOnce) {
    RecordHands(table, 5);
    auto analyzer = Open();
    analyzer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(analyzer.get()));

    SeenMessageBox seen;
    analyzer->findChild<QPushButton*>(QStringLiteral("cmdClearAI"))->click();
    AnswerMessageBox(QMessageBox::Yes, seen);

    ASSERT_TRUE(seen.Seen);
    EXPECT_TRUE(seen.Closed);
    EXPECT_EQ(clears, 1);
    // The test itself never calls ShowStats(). The window has to refresh on its own, and only
    // after the callback has emptied the table, or the old rates would still stand here.
    const StatsGrid& grid = Grid(*analyzer);
    for (int j = 1; j <= 13; ++j)
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(grid.TextMatrix(j, i), "0.000%");
    EXPECT_EQ(grid.TextMatrix(kTotalRow, 1), "Tricks Accounted For: 0.00000");
    EXPECT_EQ(analyzer->RoundsAnalyzed(), 0.0f);
    EXPECT_EQ(Graph(*analyzer).RoundsAnalyzedText(), "Rounds Analyzed: 0.0");
}

}  // namespace
}  // namespace trickmere
