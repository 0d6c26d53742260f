// SPDX-License-Identifier: GPL-3.0-or-later
// The board window's size and place, kept and given back on screens that still hold them.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "board/table/window_place.h"

namespace trickmere::tests {
namespace {

// Checks the kept window place in two halves: first the pure rule that turns a saved rectangle and
// a list of screens into a geometry, a size alone or nothing, then the round trip through real
// widgets, where closing one window decides how the next one opens.
TEST(WindowPlace, APlaceIsRestoredOnlyWhereAScreenStillHoldsIt) {
    const QRect left(0, 0, 1920, 1040), right(1920, 0, 1280, 1000);
    const struct {
        const char* Case;
        QRect Saved;
        QList<QRect> Screens;
        // In each case at most one of Geometry and Size is expected. A place spanning 1500 to 2400
        // crosses the edge at 1920, so only its 900 by 700 size survives; 2400 by 1300 fits
        // neither screen, so nothing does.
        std::optional<QRect> Geometry;
        std::optional<QSize> Size;
    } cases[] = {
        {"on the first screen", {100, 80, 681, 572}, {left, right}, QRect(100, 80, 681, 572), {}},
        {"on the second screen", {2000, 50, 900, 700}, {left, right}, QRect(2000, 50, 900, 700), {}},
        {"the second screen is gone", {2000, 50, 900, 700}, {left}, {}, QSize(900, 700)},
        {"across both screens", {1500, 50, 900, 700}, {left, right}, {}, QSize(900, 700)},
        {"larger than any screen now", {0, 0, 2400, 1300}, {left, right}, {}, {}},
        {"nothing kept", {}, {left}, {}, {}},
    };
    for (const auto& c : cases) {
        const RestoredPlace restored = PlaceOnScreens(c.Saved, c.Screens);
        EXPECT_EQ(restored.Geometry, c.Geometry) << c.Case;
        EXPECT_EQ(restored.Size, c.Size) << c.Case;
    }
}

TEST(WindowPlace, TheWindowClosedAtAPlaceOpensThereAgain) {
    const QRect place(40, 30, 700, 520);
    {
        QWidget window;
        // Called before the window is shown, so that the close below is noticed and its place
        // kept.
        KeepWindowPlace(window);
        window.setGeometry(place);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.close();
    }
    ASSERT_TRUE(KeptWindowPlace());
    EXPECT_EQ(KeptWindowPlace()->Geometry, place);
    EXPECT_FALSE(KeptWindowPlace()->Maximised);
    QWidget again;
    KeepWindowPlace(again);
    EXPECT_EQ(again.geometry(), place);
    // Kept maximised, it opens maximised.
    KeepWindowPlaceNow({place, true});
    QWidget maximised;
    KeepWindowPlace(maximised);
    EXPECT_TRUE(maximised.windowState() & Qt::WindowMaximized);
    // Replaces the maximised place with a null rectangle, which by the table above restores
    // neither geometry nor size.
    KeepWindowPlaceNow({QRect(), false});
}

}  // namespace
}  // namespace trickmere::tests
