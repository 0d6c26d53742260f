// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures drawn by our own code: faces, arrows and the icon.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <set>

#include "board/table/card_art.h"

namespace trickmere {
namespace {

// Paints faces, flow arrows and the icon through CardArt and judges them by their pixels rather
// than against stored pictures. Faces come either from Face, which is called on a CardArt object
// and returns a reference, or from the static PaintFace, which also takes a pixel ratio. InkOf
// turns a region of an image into counts of red and dark pixels, and the face tests compare those
// counts. The fixed coordinates are in pixels at ratio 1.0, so a change to the card's layout means
// choosing the regions again.
const char kRanks[] = "AKQJT98765432";
const char kSuits[] = "SCHD";

struct Ink {
    int red = 0, dark = 0;
};
// Counts only clearly red or clearly dark pixels; the blended shades at the edge of a shape fall
// between the limits and go to neither. A white pixel counts for nothing either.
Ink InkOf(const QImage& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A fully transparent pixel can read as black, so without this it would be counted as
            // dark ink.
            if (c.alpha() < 200)
                continue;
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80)
                ++ink.red;
            if (c.red() < 60 && c.green() < 60 && c.blue() < 60)
                ++ink.dark;
        }
    return ink;
}

TEST(CardArt, TheSuitSymbolsHaveAFont) {
    const QFontMetrics metrics(QFont("DejaVu Sans"));
    for (char32_t symbol : {U'\u2660', U'\u2663', U'\u2665', U'\u2666'})
        EXPECT_TRUE(metrics.inFontUcs4(symbol));
}

TEST(CardArt, FiftyTwoDistinctFacesFoundByCode) {
    CardArt art;
    std::set<qint64> seen;
    // The string_view stops before the terminating zero, which a loop over the array itself would
    // take for a suit.
    for (const char suit : std::string_view(kSuits)) {
        for (const char rank : std::string_view(kRanks)) {
            const char code[3] = {rank, suit, 0};
            const QPixmap& face = art.Face(code);
            ASSERT_FALSE(face.isNull()) << code;
            EXPECT_EQ(face.size(), CardArt::kCardSize);
            // Compares addresses, not pictures: a second call with the same code must return the
            // same stored pixmap.
            EXPECT_EQ(&face, &art.Face(code));  // painted once
            const QImage image = face.toImage();
            // Red suits red, black suits black: the top left index is drawn in the suit's colour.
            const Ink corner = InkOf(image.copy(3, 3, 13, 27));  // inside the outline
            // The opposite colour must be exactly zero, so one stray pixel of it inside the copied
            // corner fails the face.
            if (suit == 'H' || suit == 'D') {
                EXPECT_GT(corner.red, 15) << code;
                EXPECT_EQ(corner.dark, 0) << code;
            } else {
                EXPECT_GT(corner.dark, 15) << code;
                EXPECT_EQ(corner.red, 0) << code;
            }
            EXPECT_EQ(image.pixelColor(36, 3), QColor(Qt::white)) << code;
            seen.insert(image.cacheKey());
            QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
            seen.insert(qHash(bytes));
        }
    }
    // Every face puts in two values, its image's cache key and a hash of its bytes, so 52 faces
    // give at most 104; 103 leaves room for one coincidence.
    EXPECT_GE(seen.size(), 52u * 2 - 1);
    EXPECT_TRUE(art.Face("XS").isNull());
    EXPECT_TRUE(art.Face("").isNull());
}

TEST(CardArt, MorePipsMeanMoreInk) {
    // The usual layouts: each step up the ranks adds a pip (nine and ten have smaller pips).
    int previous = 0;
    for (const char rank : std::string_view("2345678")) {
        const char code[3] = {rank, 'S', 0};
        // The region starts at x 16, just right of the corner index, so that the rank's own glyph
        // does not add to the pips' ink.
        const int ink = InkOf(CardArt::PaintFace(code, 1.0).toImage().copy(16, 10, 41, 77)).dark;
        EXPECT_GT(ink, previous) << code;
        previous = ink;
    }
    auto ink = [](const char* code) {
        return InkOf(CardArt::PaintFace(code, 1.0).toImage().copy(16, 10, 41, 77)).dark;
    };
    // Nine and ten are compared only with each other, since their smaller pips could break the
    // rising count from two to eight.
    EXPECT_LT(ink("9C"), ink("TC"));
}

TEST(CardArt, FacesAreCrispAtHigherPixelRatios) {
    const QPixmap face = CardArt::PaintFace("QH", 2.0);
    EXPECT_EQ(face.devicePixelRatio(), 2.0);
    // The pixmap's size is in device pixels, so it doubles at ratio 2.0, while the device
    // independent size stays that of the card.
    EXPECT_EQ(face.size(), CardArt::kCardSize * 2);
    EXPECT_EQ(face.deviceIndependentSize().toSize(), CardArt::kCardSize);
}

TEST(CardArt, ArrowsAreRoundedColouredSquaresTurningWithThePlay) {
    // The empty first colour fills index 0, so that arrows 1 to 4 index the array directly.
    const QColor grounds[] = {{}, {128, 0, 0}, {0, 128, 128}, {0, 128, 0}, {128, 128, 0}};
    std::set<QByteArray> distinct;
    for (int arrow = 1; arrow <= 4; ++arrow) {
        const QImage image = CardArt::PaintFlowArrow(arrow, 1.0).toImage();
        ASSERT_EQ(image.size(), CardArt::kArrowSize);
        // The corners outside the rounded square are clear, so the table shows there.
        for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
            EXPECT_EQ(image.pixelColor(corner).alpha(), 0) << arrow;
        int ground = 0, white = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Adds one for an exact match only; blended edge pixels count for neither colour.
                ground += image.pixelColor(x, y) == grounds[arrow];
                white += image.pixelColor(x, y) == QColor(Qt::white);
            }
        EXPECT_GT(ground, 200) << arrow;
        EXPECT_GT(white, 40) << arrow;
        distinct.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(distinct.size(), 4u);
    // Arrow 1 points left: its head reaches further left than arrow 3's, which points right.
    auto leftmostWhite = [](const QImage& image) {
        // Goes column by column, so the first white pixel met is the leftmost; 32, one past the
        // last column, means there was none.
        for (int x = 0; x < 32; ++x)
            for (int y = 0; y < 32; ++y)
                if (image.pixelColor(x, y) == QColor(Qt::white))
                    return x;
        return 32;
    };
    EXPECT_LT(leftmostWhite(CardArt::PaintFlowArrow(1, 1.0).toImage()),
              leftmostWhite(CardArt::PaintFlowArrow(3, 1.0).toImage()));
    EXPECT_TRUE(CardArt::PaintFlowArrow(5, 1.0).isNull());
    EXPECT_FALSE(CardArt::WindowIcon().pixmap(32, 32).isNull());
}

}  // namespace
}  // namespace trickmere
