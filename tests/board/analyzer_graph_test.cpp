// SPDX-License-Identifier: GPL-3.0-or-later
// The analyzer's graph: where its points, lines and rotated title land in the picture, and that
// the picture persists.

#include <gtest/gtest.h>
#include <QImage>

#include "analyzer_test_support.h"
#include "board/analyzer/analyzer_canvas.h"
#include "board/analyzer/analyzer_colours.h"
#include "board/analyzer/rotated_text.h"
#include "board/analyzer/win_rate_graph.h"

namespace trickmere {
namespace {

// The graph at its size in the analyzer window.
class GraphTest : public testing::Test {
  protected:
    GraphTest() { graph.resize(235, 257); }

    const QImage& Draw() {
        graph.Draw(table, 0);
        return graph.Picture();
    }
    QColor At(const QImage& picture, double x, double y) const {
        return picture.pixelColor(graph.ToPixels(x, y));
    }

    WinRateGraph graph;
    WinRateTable table;
};

bool IsInk(const QColor& colour) {
    return colour.lightness() < 100;
}

TEST_F(GraphTest, RateOnePutsTheRanksGreyPointOnTheTopGridLine) {
    struct Case {
        int Suit;
        int Rank;
    };
    for (const Case c : {Case{1, 1}, Case{3, 7}, Case{4, 13}, Case{2, 5}}) {
        SCOPED_TRACE(testing::Message() << "suit " << c.Suit << " rank " << c.Rank);
        table = WinRateTable{};
        table((c.Suit - 1) * 13 + c.Rank).Rate = 1.0f;
        const QImage& picture = Draw();
        EXPECT_EQ(At(picture, c.Rank, 100), RankGrey(c.Rank));
        // The same pixel row holds the dotted grid line y = 100 away from the point.
        const int row = graph.ToPixels(0, 100).y();
        const int other = c.Rank <= 6 ? 12 : 2;
        bool gridLine = false;
        for (int x = graph.ToPixels(other - 0.5, 0).x(); x <= graph.ToPixels(other + 0.5, 0).x(); ++x)
            gridLine = gridLine || picture.pixelColor(x, row) == QColor(128, 128, 128);
        EXPECT_TRUE(gridLine);
    }
}

TEST_F(GraphTest, ZeroTableShowsDiamondsGreenAlongTheAxisWithGreyPoints) {
    const QImage& picture = Draw();
    const QColor green(0, 255, 0);
    for (int j = 1; j <= 13; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(At(picture, j, 0), RankGrey(j));
        if (j < 13) {
            EXPECT_EQ(At(picture, j + 0.5, 0), green);
        }
    }
    // No other suit's colour is left along the axis: diamonds were drawn last, over them.
    const int row = graph.ToPixels(0, 0).y();
    for (int dy = -2; dy <= 2; ++dy)
        for (int x = graph.ToPixels(1, 0).x(); x <= graph.ToPixels(13, 0).x(); ++x) {
            const QColor c = picture.pixelColor(x, row + dy);
            EXPECT_TRUE(c != QColor(255, 255, 0) && c != QColor(255, 0, 0) && c != QColor(0, 0, 255))
                << x << "," << row + dy;
        }
}

TEST_F(GraphTest, LinesJoinEachSuitsRatesInItsColour) {
    table(2).Rate = 0.5f;  // king of spades
    const QImage& picture = Draw();
    // Halfway from the ace (0) to the king (50), and from the king back down to the queen (0).
    EXPECT_EQ(At(picture, 1.5, 25), QColor(255, 255, 0));
    EXPECT_EQ(At(picture, 2.5, 25), QColor(255, 255, 0));
    EXPECT_EQ(At(picture, 2, 50), RankGrey(2));
}

TEST_F(GraphTest, PicturePersistsUntilTheNextDraw) {
    analyzer_test::RecordHands(table, 20);
    const QImage before = Draw();
    table = WinRateTable{};
    // A repaint shows the drawing that was made, not the table as it is now.
    EXPECT_EQ(graph.grab().toImage().convertToFormat(before.format()), before);
    EXPECT_EQ(graph.Picture(), before);
    EXPECT_NE(Draw(), before);
}

TEST_F(GraphTest, VerticalTitleStandsLeftOfTheAxisAndReadsUpward) {
    const QImage& picture = Draw();
    const QPoint start = graph.ToPixels(-0.8, 10);
    const int axis = graph.ToPixels(1, 0).x();
    // The title's band: from its start point one line height to the right.
    int top = picture.height();
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = start.x(); x < start.x() + 6; ++x)
            if (IsInk(picture.pixelColor(x, y))) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(bottom, 0) << "no title";
    EXPECT_LT(start.x() + 6, axis);
    // It starts at y = 10 and runs up from there, a good way up the axis.
    EXPECT_LE(bottom, start.y() + 1);
    EXPECT_GE(bottom, start.y() - 4);
    EXPECT_LT(top, graph.ToPixels(0, 60).y());
}

// --- Rotated text on its own -----------------------------------------------------------------

TEST(RotatedText, FontRequestFollowsPointsAngleAndScreenResolution) {
    struct Case {
        std::int16_t Size;
        std::int16_t Angle;
        double TwipsPerPixel;
        int Height;
        int Escapement;
    };
    const Case cases[] = {
        {7, 90, 15, -9, 900},    // -140 / 15 = -9.33
        {10, 45, 15, -13, 450},  // -13.33
        {9, 0, 12, -15, 0},      // exactly -15
        {1, 90, 8, -2, 900},     // -2.5: half to even
        {3, -90, 8, -8, -900},   // -7.5: half to even
    };
    for (const Case& c : cases) {
        const auto request = MakeRotatedFontRequest("Arial", c.Size, c.Angle, c.TwipsPerPixel);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->Height, c.Height) << c.Size << " at " << c.TwipsPerPixel;
        EXPECT_EQ(request->Escapement, c.Escapement);
        EXPECT_EQ(request->FaceName, "Arial");
    }
    // The size in twips is a 16-bit figure; beyond it there is no font, and no text.
    EXPECT_TRUE(MakeRotatedFontRequest("Arial", 1638, 90, 15));
    EXPECT_FALSE(MakeRotatedFontRequest("Arial", 1639, 90, 15));
}

TEST(RotatedText, NinetyDegreesReadsUpwardFromTheStartPointAndLeavesTheBoxFont) {
    QImage image(200, 200, QImage::Format_RGB32);
    GraphCanvas box(image);
    box.Clear(Qt::white);
    box.SetScale(0, 0, 200, 200);
    QFont boxFont = box.Font();
    boxFont.setPixelSize(5);
    box.SetFont(boxFont);
    // Thin letters first, heavy ones last: reading upward puts the heavy ink at the top.
    PrintRotated("iiiiiiiiWWWWWWWW", box, "Arial", 12, 90, 50, 180);
    box.Painter().end();
    EXPECT_EQ(box.Font(), boxFont);

    int inkTop = 0;
    int inkBottom = 0;
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsInk(image.pixelColor(x, y))) {
                (y < 120 ? inkTop : inkBottom) += 1;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0);
    EXPECT_GT(inkTop, 2 * inkBottom);
    // To the right of the start point, within a line height of it, and above it.
    EXPECT_GE(left, 50);
    EXPECT_LE(right, 50 + 20);
    EXPECT_LE(bottom, 180);
    EXPECT_GT(bottom - top, 3 * (right - left));
}

}  // namespace
}  // namespace trickmere
