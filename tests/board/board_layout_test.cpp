// SPDX-License-Identifier: GPL-3.0-or-later
// The table as it opens: every control at its place, its look and its first state.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "board/table/board_window.h"
#include "board/widgets/image_widget.h"
#include "board/table/info_log.h"
#include "board/table/score_grid.h"
#include "board/widgets/shape_widget.h"
#include "board/widgets/twips.h"
#include "learning/win_rate_table.h"

namespace trickmere {
namespace {

// Builds a board and compares its controls, found by object name, with places given in twips, then
// checks their texts, visibility, stacking and painted look. Numbered controls carry their seat or
// hand position, counted from 1, as a suffix to the name. W() finds a control and reports a
// missing name, and S() narrows it to a ShapeWidget. The last test needs no board: it lays single
// shapes over a small background and compares their hatching with what Qt's own brush paints.
class BoardLayout : public testing::Test {
  protected:
    BoardLayout() : board(table, Random(1)) {}
    QWidget* W(const QString& name) {
        // A missing control is reported here by name, before the caller uses the pointer.
        QWidget* w = board.findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // The cast gives null for a widget of another class, so this is for shape controls only.
    ShapeWidget* S(const QString& name) { return qobject_cast<ShapeWidget*>(W(name)); }
    WinRateTable table;
    GameBoard board;
};

TEST_F(BoardLayout, TheWindowOpensAsTheGreenTableWithTheVersionInItsTitle) {
    EXPECT_EQ(board.objectName(), "frmGameBoard");
    board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    // The window opens at the table's own size; the menu bar sits above it and the window grows
    // by the bar. It may be resized and maximised (the table then grows with it).
    EXPECT_EQ(board.Table()->size(), TwipsSize(10215, 8295));
    // The table's top-left corner, in window coordinates, sits directly under the menu bar, with
    // nothing to its left.
    EXPECT_EQ(board.Table()->mapTo(&board, QPoint(0, 0)), QPoint(0, board.menuBar()->height()));
    EXPECT_EQ(board.size(), TwipsSize(10215, 8295) + QSize(0, board.menuBar()->height()));
    EXPECT_LT(board.minimumSizeHint().width(), board.width());
    EXPECT_GT(board.maximumSize().width(), board.width());
    EXPECT_TRUE(board.windowFlags() & Qt::WindowMaximizeButtonHint);
    // Checks the form of the version and not its figures, so a new release leaves the test alone.
    EXPECT_TRUE(
        QRegularExpression("^Trickmere v\\. \\d+\\.\\d+\\.\\d+$").match(board.windowTitle()).hasMatch())
        << board.windowTitle().toStdString();
    // The icon comes once the table is on the screen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !board.windowIcon().isNull(); }));
    const QImage shot = board.Table()->grab().toImage();
    // This point lies inside the place of the thirteenth card, which spans 4800 to 5895 across and
    // 5160 to 6615 down. The cards start hidden, so the bare green shows there.
    EXPECT_EQ(shot.pixelColor(TwipsPoint(5000, 6000)), QColor(0, 192, 0));
}

TEST_F(BoardLayout, SingleControlsStandAtTheirPlaces) {
    // Written in twips and compared in pixels. The card that should have been played and its
    // background share one rectangle, so the picture covers its place exactly.
    const std::pair<const char*, TwipsRect> places[] = {
        {"flexScoreCard", {7800, 240, 2415, 8055}},       {"rtfInfo", {0, 6960, 7815, 1335}},
        {"cmdStartGame", {6120, 120, 1575, 375}},         {"cmdViewAI", {6120, 600, 1575, 375}},
        {"shpLastHandWonLegend", {1200, 180, 135, 135}},  {"shpLastHandWon", {480, 840, 495, 615}},
        {"imgShouldHavePlayed", {360, 5160, 1095, 1455}}, {"shpShouldHavePlayedBG", {360, 5160, 1095, 1455}},
        {"shpSuggestedCard", {1920, 4920, 255, 135}},     {"shpTurnIndicator", {3600, 3360, 1095, 1695}},
    };
    for (const auto& [name, place] : places)
        EXPECT_EQ(W(name)->geometry(), place.ToPixels()) << name;
    // Only the top-left corner of a label is compared here; its size is left open.
    const std::pair<const char*, QPoint> labels[] = {
        {"lblScoreCard", {7800, 0}},           {"lblLastHand", {120, 120}},
        {"lblLastHandWonLegend", {1320, 120}}, {"lblShouldHavePlayed", {360, 4680}},
        {"lblPlayerInfo_1", {1920, 4680}},     {"lblPlayerInfo_2", {120, 3000}},
        {"lblPlayerInfo_3", {2760, 120}},      {"lblPlayerInfo_4", {5760, 3000}},
    };
    for (const auto& [name, at] : labels)
        EXPECT_EQ(W(name)->pos(), TwipsPoint(at.x(), at.y())) << name;
    EXPECT_EQ(qobject_cast<QLabel*>(W("lblScoreCard"))->text(), "Current Scores:");
    EXPECT_EQ(qobject_cast<QLabel*>(W("lblLastHandWonLegend"))->text(), " = Who Won");
    EXPECT_EQ(qobject_cast<QLabel*>(W("lblShouldHavePlayed"))->text(), "Should Have Played:");
    // The label starts at 4680, so its text has 480 twips of height before the card place begins.
    EXPECT_LE(W("lblShouldHavePlayed")->geometry().bottom(),
              TwipsToPixels(5160));  // two lines, above the card
    EXPECT_EQ(qobject_cast<QPushButton*>(W("cmdStartGame"))->text(), "Start Game");
    EXPECT_EQ(qobject_cast<QPushButton*>(W("cmdViewAI"))->text(), "View AI");
    for (int s = 1; s <= 4; ++s) {
        // The empty first entry lets the seat number serve directly as the index.
        static const char* kNames[] = {"", "Player One", "Player Two", "Player Three", "Player Four"};
        EXPECT_EQ(qobject_cast<QLabel*>(W(QStringLiteral("lblPlayerInfo_%1").arg(s)))->text(), kNames[s]);
    }
}

TEST_F(BoardLayout, ArraysAreIndexedBySeatAndByHandPosition) {
    // Entry 0 is a filler, as seats count from 1. The places go round the table: seat 1 at the
    // bottom, 2 on the left, 3 at the top and 4 on the right.
    const QPoint played[] = {{}, {3360, 3240}, {2160, 2400}, {3360, 1680}, {4560, 2400}};
    const QPoint last[] = {{}, {840, 1440}, {120, 960}, {840, 480}, {1560, 960}};
    const QPoint arrows[] = {{}, {4560, 3960}, {2760, 3960}, {2760, 1800}, {4560, 1800}};
    for (int s = 1; s <= 4; ++s) {
        const TwipsRect slot{played[s].x(), played[s].y(), 1095, 1455};
        EXPECT_EQ(W(QStringLiteral("imgPlayedCards_%1").arg(s))->geometry(), slot.ToPixels());
        EXPECT_EQ(W(QStringLiteral("shpPlayedCardsBG_%1").arg(s))->geometry(), slot.ToPixels());
        const TwipsRect small{last[s].x(), last[s].y(), 555, 735};
        EXPECT_EQ(W(QStringLiteral("imgLastHand_%1").arg(s))->geometry(), small.ToPixels());
        EXPECT_EQ(W(QStringLiteral("shpLastHandBG_%1").arg(s))->geometry(), small.ToPixels());
        EXPECT_EQ(W(QStringLiteral("imgFlowArrow_%1").arg(s))->geometry(),
                  (TwipsRect{arrows[s].x(), arrows[s].y(), 480, 480}.ToPixels()));
        // The index is stored on the control as well as in its name, and the two must agree.
        EXPECT_EQ(W(QStringLiteral("imgPlayedCards_%1").arg(s))->property("index").toInt(), s);
    }
    // Seat 1 has a filler too: its hand consists of the imgCard controls, and only seats 2 to 4
    // have card backs.
    const QPoint backs[] = {{}, {}, {120, 3240}, {2760, 360}, {5760, 3240}};
    const QPoint squares[] = {{}, {2880, 6720}, {240, 3960}, {2880, 1080}, {5880, 3960}};
    for (int k = 1; k <= 13; ++k) {
        auto* card = qobject_cast<ImageWidget*>(W(QStringLiteral("imgCard_%1").arg(k)));
        // Cards are 1095 wide but only 240 apart, so each covers all but a strip of the one
        // before. The thirteenth starts at 1920 + 240 * 12 = 4800.
        EXPECT_EQ(card->geometry(), (TwipsRect{1920 + 240 * (k - 1), 5160, 1095, 1455}.ToPixels()));
        EXPECT_EQ(card->Tag(), "100");
        EXPECT_EQ(card->Index(), k);
        for (int s = 2; s <= 4; ++s)
            EXPECT_EQ(W(QStringLiteral("shpPlayer%1_%2").arg(s).arg(k))->geometry(),
                      (TwipsRect{backs[s].x() + 120 * (k - 1), backs[s].y(), 495, 660}.ToPixels()));
        for (int s = 1; s <= 4; ++s) {
            ShapeWidget* square = S(QStringLiteral("shpPlayer%1TricksGot_%2").arg(s).arg(k));
            // Squares are 135 wide and 120 apart, so neighbours overlap by 15 twips, the width of
            // the border line they share.
            EXPECT_EQ(square->geometry(),
                      (TwipsRect{squares[s].x() + 120 * (k - 1), squares[s].y(), 135, 135}.ToPixels()));
            // Odd seats are red and even seats yellow, so players facing each other have the same
            // colour.
            EXPECT_EQ(square->FillColor(), s % 2 ? QColor(255, 0, 0) : QColor(255, 255, 0));
        }
    }
    // Adjacent squares share their border line.
    EXPECT_EQ(W("shpPlayer1TricksGot_2")->x(), W("shpPlayer1TricksGot_1")->geometry().right());
}

TEST_F(BoardLayout, EverythingThatMovesStartsHiddenOrEmpty) {
    // isHidden() tells whether the control itself was hidden. The board is not shown in this test,
    // so isVisible() would be false for every control and prove nothing.
    for (const char* name : {"shpLastHandWon", "shpTurnIndicator", "shpSuggestedCard"})
        EXPECT_TRUE(W(name)->isHidden());
    for (int s = 1; s <= 4; ++s) {
        EXPECT_TRUE(W(QStringLiteral("imgFlowArrow_%1").arg(s))->isHidden());
        EXPECT_FALSE(qobject_cast<ImageWidget*>(W(QStringLiteral("imgPlayedCards_%1").arg(s)))->HasPicture());
        EXPECT_FALSE(qobject_cast<ImageWidget*>(W(QStringLiteral("imgLastHand_%1").arg(s)))->HasPicture());
    }
    for (int k = 1; k <= 13; ++k) {
        EXPECT_TRUE(W(QStringLiteral("imgCard_%1").arg(k))->isHidden());
        EXPECT_FALSE(W(QStringLiteral("imgCard_%1").arg(k))->isEnabled());
        for (int s = 2; s <= 4; ++s)
            EXPECT_TRUE(W(QStringLiteral("shpPlayer%1_%2").arg(s).arg(k))->isHidden());
        for (int s = 1; s <= 4; ++s) {
            ShapeWidget* square = S(QStringLiteral("shpPlayer%1TricksGot_%2").arg(s).arg(k));
            // The squares are on view from the start, as outlines without a filling.
            EXPECT_FALSE(square->isHidden());
            EXPECT_EQ(square->Fill(), ShapeWidget::FillStyle::Transparent);
        }
    }
    EXPECT_FALSE(W("imgShouldHavePlayed")->isEnabled());
    EXPECT_TRUE(W("cmdStartGame")->isEnabled());
    EXPECT_TRUE(W("cmdViewAI")->isEnabled());
    auto* grid = qobject_cast<ScoreGrid*>(W("flexScoreCard"));
    EXPECT_EQ(grid->CellText(0, 0), "Team One");
    EXPECT_EQ(grid->CellText(0, 1), "Team Two");
    EXPECT_TRUE(grid->CellUnderlined(0, 0));
    EXPECT_TRUE(grid->CellUnderlined(0, 1));
    // Row 0 holds the headings and is the only row so far, while the current row already stands at
    // 1, just past it.
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->CurrentRow(), 1);
}

TEST_F(BoardLayout, ShapesLookAsTheTableAsks) {
    ShapeWidget* back = S("shpPlayer2_1");
    EXPECT_EQ(back->ShapeKind(), ShapeWidget::Kind::RoundedRectangle);
    EXPECT_EQ(back->BackColor(), QColor(128, 128, 128));
    EXPECT_EQ(back->Fill(), ShapeWidget::FillStyle::DiagonalCross);
    EXPECT_EQ(back->FillColor(), QColor(255, 255, 255));
    ShapeWidget* slot = S("shpPlayedCardsBG_1");
    // An invalid colour means no background, so whatever lies beneath shows between the hatching
    // lines.
    EXPECT_FALSE(slot->BackColor().isValid());
    EXPECT_EQ(slot->Fill(), ShapeWidget::FillStyle::DiagonalCross);
    EXPECT_EQ(S("shpLastHandWon")->BorderColor(), QColor(255, 0, 0));
    EXPECT_EQ(S("shpLastHandWon")->BorderWidth(), 2);
    EXPECT_EQ(S("shpTurnIndicator")->BorderColor(), QColor(255, 255, 0));
    EXPECT_EQ(S("shpSuggestedCard")->ShapeKind(), ShapeWidget::Kind::Square);
    EXPECT_EQ(S("shpSuggestedCard")->FillColor(), QColor(64, 64, 64));

    // A card back as painted: grey under white hatching, inside a dark outline.
    back->show();
    const QImage look = back->grab().toImage();
    // Four pixels are left out along each edge, which keeps the dark outline out of the count.
    int grey = 0, white = 0;
    for (int y = 4; y < look.height() - 4; ++y)
        for (int x = 4; x < look.width() - 4; ++x) {
            const QColor c = look.pixelColor(x, y);
            grey += c == QColor(128, 128, 128);
            white += c == QColor(255, 255, 255);
        }
    // Grey must outweigh white because the hatching consists of thin lines; the lower bound on
    // white shows that it was painted at all.
    EXPECT_GT(grey, white);
    EXPECT_GT(white, 20);

    // Frames and the marker lie over the cards; a later card lies over an earlier one.
    const QObjectList& order = W("imgCard_1")->parentWidget()->children();
    // Qt keeps sibling widgets in stacking order, so a smaller index means further down. The names
    // compared must all be children of the same parent, as indexOf() gives -1 for a stranger.
    auto at = [&](const char* name) { return order.indexOf(W(name)); };
    EXPECT_LT(at("shpPlayedCardsBG_1"), at("imgPlayedCards_1"));
    EXPECT_LT(at("imgCard_1"), at("imgCard_2"));
    EXPECT_LT(at("imgCard_13"), at("shpSuggestedCard"));
    EXPECT_LT(at("imgPlayedCards_1"), at("shpTurnIndicator"));
    EXPECT_LT(at("imgLastHand_1"), at("shpLastHandWon"));
}

// A hatched shape is painted from a picture of its own, not with Qt's pattern brush; laid over
// the table it must leave the very pixels the brush would, wherever the shape lies (the pattern
// follows the widget) and whatever lies beneath. A picture recording is painted with the brush.
// The shapes lie side by side on one table, as the board's do, and each painted twice: shapes
// alike share their picture, shapes that differ in anything must not.
TEST(ShapeHatching, LeavesThePixelsOfQtsPatternBrush) {
    using Kind = ShapeWidget::Kind;
    struct Case {
        const char* What;
        Kind Shape;
        QSize Size;
        QColor Back;  // invalid: none
        int Border;
        QColor Fill;
        QPoint At;
    };
    // The last three cases each differ from the empty card place in a single thing: the ink, the
    // kind of shape, and the spot it is painted at. The first two must not borrow its picture,
    // while the third looks the same and may.
    const Case cases[] = {
        {"a card back", Kind::RoundedRectangle, {33, 44}, QColor(128, 128, 128), 1, Qt::white, {3, 5}},
        {"an empty card place", Kind::RoundedRectangle, {73, 97}, {}, 1, Qt::white, {11, 2}},
        {"a place drawn larger", Kind::RoundedRectangle, {110, 146}, {}, 2, Qt::white, {0, 7}},
        {"a square, see-through ink", Kind::Square, {40, 25}, {}, 3, QColor(200, 0, 0, 120), {6, 1}},
        {"a rectangle without a border", Kind::Rectangle, {21, 30}, QColor(0, 0, 90), 0, Qt::yellow, {1, 4}},
        {"an empty card place in yellow", Kind::RoundedRectangle, {73, 97}, {}, 1, Qt::yellow, {11, 2}},
        {"an empty card place as a rectangle", Kind::Rectangle, {73, 97}, {}, 1, Qt::white, {11, 2}},
        {"another empty card place", Kind::RoundedRectangle, {73, 97}, {}, 1, Qt::white, {4, 9}},
    };
    QWidget table;
    // The second round paints looks that were already painted in the first, so a reused picture is
    // compared as well as a fresh one.
    for (int round = 1; round <= 2; ++round) {
        for (const Case& c : cases) {
            // The table owns the shape and deletes it at the end, so the shapes of both rounds
            // exist side by side until then.
            ShapeWidget& shape = *new ShapeWidget(&table);
            shape.SetKind(c.Shape);
            shape.SetBackColor(c.Back);
            shape.SetBorderWidth(c.Border);
            shape.SetFillStyle(ShapeWidget::FillStyle::DiagonalCross);
            shape.SetFillColor(c.Fill);
            shape.resize(c.Size);
            // Under the shape: the table's green with a grey card edge across it.
            QImage under(c.Size + QSize(16, 16), QImage::Format_ARGB32_Premultiplied);
            // The image is 16 pixels larger than the shape each way and the offsets go no higher
            // than 11, so the whole shape lands inside it.
            under.fill(QColor(0, 192, 0));
            {
                // The inner block ends the painter before the image is copied. Antialiasing on
                // half-pixel edges gives blended pixels too, so the hatching is tried over more
                // than flat colours.
                QPainter p(&under);
                p.setRenderHint(QPainter::Antialiasing);
                p.setBrush(QColor(128, 128, 128));
                p.drawRoundedRect(QRectF(2.5, 3.5, c.Size.width() / 2.0, c.Size.height()), 4, 4);
            }
            // Both results start from copies of the same ground; the original stays untouched for
            // the last comparison.
            QImage painted = under;
            // Empty render flags leave out the widget's window background, which the default flags
            // would draw over the ground prepared here.
            shape.render(&painted, c.At, QRegion(), QWidget::RenderFlags());
            QPicture recording;
            // Recorded at the origin; the offset is applied when the recording is played back.
            shape.render(&recording, QPoint(), QRegion(), QWidget::RenderFlags());
            QImage brushed = under;
            {
                QPainter p(&brushed);
                p.drawPicture(c.At, recording);
            }
            EXPECT_TRUE(painted == brushed) << c.What << ", round " << round;
            // Guards against an empty success: if neither way painted anything, the two images
            // would agree as well.
            EXPECT_FALSE(painted == under) << c.What;
        }
    }
}

}  // namespace
}  // namespace trickmere
