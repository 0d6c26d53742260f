// SPDX-License-Identifier: GPL-3.0-or-later
// The table drawn at other sizes than its own, and in the four-colour deck: it grows with the
// window in proportion, letterboxed in its green, and comes back to the very same pixels at its
// own size; the cards are painted for the size they are shown at.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "board/menus/board_menu.h"
#include "board/table/board_layout.h"
#include "board/table/card_art.h"
#include "board/table/table_frame.h"
#include "board/widgets/deck_colours.h"
#include "board/widgets/image_widget.h"
#include "board/widgets/shape_widget.h"
#include "board/widgets/twips.h"
#include "learning/win_rate_table.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {

const QSize kNatural = TwipsSize(layout::kTableWidth, layout::kTableHeight);

class TableScale : public testing::Test {
  protected:
    TableScale() : board(table, Random(5)) {
        board.SetDelayFactor(0.0);
        board.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&board));
        board.ResumeGame(SavedGame(SavePoint(
            StagedFirstLead({"AS", "9S", "KH", "7H", "2H", "QC", "4C", "JD", "8D", "6D", "5D", "3D", "2D"}), table)));
        ShowEvent(board, EventKind::CardShown, 3, "TC");
    }
    ~TableScale() override { ChooseDeckColours(DeckColours::Two); }

    // The table's area (the window less its menu bar) resized to area.
    void ResizeTable(QSize area) {
        board.resize(area + QSize(0, board.menuBar()->height()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Frame()->size() == area; })) << Frame()->width();
    }
    TableFrame* Frame() { return qobject_cast<TableFrame*>(board.centralWidget()); }
    QWidget* W(const char* name) { return board.findChild<QWidget*>(QLatin1String(name)); }
    // Every widget of the table with its place, named as it is in a failure.
    std::vector<std::pair<std::string, QRect>> Geometries() {
        std::vector<std::pair<std::string, QRect>> all;
        for (QWidget* w : board.Table()->findChildren<QWidget*>())
            all.emplace_back(w->objectName().toStdString() + "/" + w->metaObject()->className(),
                             w->geometry());
        return all;
    }

    WinRateTable table;
    GameBoard board;
};

TEST_F(TableScale, TheTableGrowsInProportionAndComesBackToTheSamePixels) {
    ASSERT_NE(Frame(), nullptr);
    const QImage before = board.Table()->grab().toImage();
    const auto placesBefore = Geometries();
    const qreal fontBefore = W("lblScoreCard")->font().pointSizeF();
    const qreal buttonFontBefore = W("cmdViewAI")->font().pointSizeF();

    ResizeTable(kNatural * 2);
    EXPECT_EQ(Frame()->Scale(), 2.0);
    EXPECT_EQ(board.Table()->geometry(), QRect(QPoint(0, 0), kNatural * 2));
    // Places, fonts and frames all double.
    EXPECT_EQ(W("cmdStartGame")->geometry(), layout::Place("cmdStartGame").ToPixels(2.0));
    EXPECT_EQ(W("flexScoreCard")->geometry(), layout::Place("flexScoreCard").ToPixels(2.0));
    EXPECT_EQ(W("imgCard_1")->geometry(), layout::HandCard(1).ToPixels(2.0));
    EXPECT_EQ(W("lblPlayerInfo_3")->pos(), TwipsPoint(2760, 120) * 2);
    EXPECT_DOUBLE_EQ(W("lblScoreCard")->font().pointSizeF(), 2 * fontBefore);
    EXPECT_DOUBLE_EQ(W("cmdViewAI")->font().pointSizeF(), 2 * buttonFontBefore);
    // A raised card rises twice as far.
    auto* card = qobject_cast<ImageWidget*>(W("imgCard_1"));
    card->MoveTo(card->Place().Left, card->Place().Top - layout::kCardRise);
    EXPECT_EQ(card->y(), ScaledTwipsToPixels(layout::kHand.Top - layout::kCardRise, 2.0));
    card->MoveTo(card->Place().Left, layout::kHand.Top);

    // Another shape: the table as large as fits, in the middle of a green border.
    ResizeTable(QSize(kNatural.width() * 3, kNatural.height()));
    EXPECT_EQ(Frame()->Scale(), 1.0);
    EXPECT_EQ(board.Table()->geometry(), QRect(QPoint(kNatural.width(), 0), kNatural));
    const QImage wide = Frame()->grab().toImage();
    EXPECT_EQ(wide.pixelColor(10, 10), layout::kTableGreen);
    EXPECT_EQ(wide.pixelColor(wide.width() - 10, wide.height() - 10), layout::kTableGreen);

    ResizeTable(kNatural * 0.75);
    EXPECT_NEAR(Frame()->Scale(), 0.75, 0.002);

    // Back at its own size, the table is what it was, pixel for pixel.
    ResizeTable(kNatural);
    EXPECT_EQ(Frame()->Scale(), 1.0);
    const auto placesAfter = Geometries();
    ASSERT_EQ(placesAfter.size(), placesBefore.size());
    for (std::size_t i = 0; i < placesAfter.size(); ++i)
        EXPECT_EQ(placesAfter[i].second, placesBefore[i].second) << placesAfter[i].first;
    EXPECT_EQ(W("lblScoreCard")->font().pointSizeF(), fontBefore);
    EXPECT_EQ(board.Table()->grab().toImage(), before);
}

TEST_F(TableScale, CardsArePaintedForTheSizeTheyAreShownAt) {
    auto* hand = qobject_cast<ImageWidget*>(W("imgCard_1"));
    auto* played = qobject_cast<ImageWidget*>(W("imgPlayedCards_3"));
    const qreal ratio = hand->devicePixelRatioF();
    // At the table's own size the faces are the art's own.
    EXPECT_EQ(hand->Shown().cacheKey(), hand->Picture().cacheKey());
    EXPECT_EQ(played->Shown().cacheKey(), played->Picture().cacheKey());
    for (const qreal scale : {1.5, 2.5}) {
        ResizeTable((QSizeF(kNatural) * scale).toSize());
        for (ImageWidget* image : {hand, played}) {
            const QPixmap shown = image->Shown();
            EXPECT_NEAR(shown.width(), image->width() * ratio, 1.0) << scale;
            EXPECT_NEAR(shown.height(), image->height() * ratio, 1.0) << scale;
        }
    }
}

TEST_F(TableScale, TheZoomItemsStepTheWindowAndActualSizeRestoresIt) {
    BoardMenu& menu = board.Menu();
    EXPECT_EQ(menu.zoomIn->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(menu.zoomOut->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(menu.actualSize->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    QTest::keyClick(&board, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(Frame()->Scale() - 0.75) < 0.002; }))
        << Frame()->Scale();
    menu.zoomOut->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(Frame()->Scale() - 0.5) < 0.002; }))
        << Frame()->Scale();
    menu.zoomIn->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(Frame()->Scale() - 0.75) < 0.002; }))
        << Frame()->Scale();
    QTest::keyClick(&board, Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Frame()->size() == kNatural; }));
    EXPECT_EQ(Frame()->Scale(), 1.0);
    // Larger than the screen holds, the window stops at the screen.
    for (int i = 0; i < 8; ++i)
        menu.zoomIn->trigger();
    QTest::qWait(20);
    EXPECT_GE(Frame()->Scale(), 1.0);
    EXPECT_LE(board.frameGeometry().height(), board.screen()->availableGeometry().height());
}

TEST(TableZoom, StepsGoThroughTheListFromWhereverTheScaleIs) {
    const struct {
        qreal From, In, Out;
    } cases[] = {
        {1.0, 1.25, 0.75}, {0.5, 0.75, 0.5},    {4.0, 4.0, 3.5},
        {1.1, 1.25, 1.0},  {1.005, 1.25, 0.75}, {0.3, 0.5, 0.5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TableFrame::ZoomInFrom(c.From), c.In) << c.From;
        EXPECT_EQ(TableFrame::ZoomOutFrom(c.From), c.Out) << c.From;
    }
    EXPECT_EQ(TableFrame::FitScale(QSize(1362, 600), kNatural), 600.0 / kNatural.height());
}

// --- The four-colour deck ------------------------------------------------------------------

struct InkCount {
    int Red = 0, Black = 0, Blue = 0, Green = 0;
};
InkCount InkOf(const QImage& image) {
    InkCount ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 200)
                continue;
            ink.Red += c.red() > 150 && c.green() < 80 && c.blue() < 80;
            ink.Black += c.red() < 60 && c.green() < 60 && c.blue() < 60;
            ink.Blue += c.blue() > 150 && c.red() < 80 && c.green() < 120;
            ink.Green += c.green() > 100 && c.red() < 60 && c.blue() < 60;
        }
    return ink;
}

TEST(FourColourDeck, EverySuitHasItsOwnInkAndTheTwoColourDeckStaysAsItWas) {
    const struct {
        const char* Code;
        int InkCount::*Two;
        int InkCount::*Four;
    } cases[] = {
        {"7S", &InkCount::Black, &InkCount::Black},
        {"7H", &InkCount::Red, &InkCount::Red},
        {"7D", &InkCount::Red, &InkCount::Blue},
        {"7C", &InkCount::Black, &InkCount::Green},
    };
    for (const auto& c : cases) {
        // The index in the top left corner is drawn in the suit's ink.
        const InkCount two = InkOf(CardArt::PaintFace(c.Code, 1.0).toImage().copy(3, 3, 13, 27));
        const InkCount four =
            InkOf(CardArt::PaintFace(c.Code, 1.0, DeckColours::Four).toImage().copy(3, 3, 13, 27));
        EXPECT_GT(two.*c.Two, 15) << c.Code;
        EXPECT_GT(four.*c.Four, 15) << c.Code;
        for (int InkCount::*other : {&InkCount::Red, &InkCount::Black, &InkCount::Blue, &InkCount::Green}) {
            if (other == c.Four)
                continue;
            EXPECT_EQ(four.*other, 0) << c.Code;
        }
    }
    // The two-colour deck by default is the deck as it always was.
    EXPECT_EQ(CardArt::PaintFace("QD", 1.0).toImage(),
              CardArt::PaintFace("QD", 1.0, DeckColours::Two).toImage());
}

TEST(FourColourDeck, TheArtRefinesOnlyItsOwnFacesAndOnlyWhenItMust) {
    CardArt art;
    const QPixmap face = art.Face("4C");
    EXPECT_EQ(art.CodeOf(face), "4C");
    EXPECT_EQ(art.CodeOf(QPixmap(73, 97)), "");
    // Shown at its own size or smaller in the two-colour deck: the face itself.
    EXPECT_EQ(art.Refined(face, face.size()).cacheKey(), face.cacheKey());
    EXPECT_EQ(art.Refined(face, QSize(37, 49)).cacheKey(), face.cacheKey());
    // Larger: painted for that size, and kept.
    const QPixmap large = art.Refined(face, QSize(146, 194));
    EXPECT_EQ(large.size(), QSize(146, 194));
    EXPECT_EQ(art.Refined(face, QSize(146, 194)).cacheKey(), large.cacheKey());
    // In the four-colour deck: recoloured at the face's own size.
    art.SetDeckColours(DeckColours::Four);
    const QPixmap four = art.Refined(face, QSize(37, 49));
    EXPECT_EQ(four.size(), face.size());
    const InkCount corner = InkOf(four.toImage().copy(3, 3, 13, 27));
    EXPECT_GT(corner.Green, 15);
    EXPECT_EQ(corner.Black, 0);
    // Another picture is left alone.
    const QPixmap other(10, 10);
    EXPECT_EQ(art.Refined(other, QSize(40, 40)).cacheKey(), other.cacheKey());
}

TEST_F(TableScale, FourColourDeckIsAViewChoiceRememberedAndShownOnTheTable) {
    QAction* item = board.Menu().fourColourDeck;
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isChecked());
    auto* club = qobject_cast<ImageWidget*>(W("imgCard_6"));           // the queen of clubs
    auto* played = qobject_cast<ImageWidget*>(W("imgPlayedCards_3"));  // the ten of clubs
    EXPECT_EQ(InkOf(club->Shown().toImage()).Green, 0);
    item->trigger();
    EXPECT_EQ(ChosenDeckColours(), DeckColours::Four);
    EXPECT_GT(InkOf(club->Shown().toImage()).Green, 15);
    EXPECT_GT(InkOf(played->Shown().toImage()).Green, 15);
    // The next window opens with the choice.
    {
        WinRateTable other;
        GameBoard next(other, Random(2));
        EXPECT_TRUE(next.Menu().fourColourDeck->isChecked());
    }
    item->trigger();
    EXPECT_EQ(ChosenDeckColours(), DeckColours::Two);
    EXPECT_EQ(club->Shown().cacheKey(), club->Picture().cacheKey());
}

}  // namespace
}  // namespace trickmere::tests
