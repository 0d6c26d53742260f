// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board window's size and place, kept with the view choices when it closes and given back
// when it next opens: where a screen still holds the place, the window goes there; on screens
// that changed meanwhile (a monitor unplugged) it keeps its size where that fits and opens
// where it would have, and it is maximised again if it was.

#include <QList>
#include <QRect>
#include <optional>

class QWidget;

namespace trickmere {

struct WindowPlace {
    QRect Geometry;  // the window's own area (as QWidget::geometry), not maximised
    bool Maximised = false;
};

// What of saved to restore among screens (their available areas): the whole place when one of
// them holds it, else its size alone (Geometry at 0,0) when that fits one of them, else nothing.
struct RestoredPlace {
    std::optional<QRect> Geometry;
    std::optional<QSize> Size;
};
RestoredPlace PlaceOnScreens(const QRect& saved, const QList<QRect>& screens);

// The place last kept, if any.
std::optional<WindowPlace> KeptWindowPlace();
void KeepWindowPlaceNow(const WindowPlace& place);

// Gives window the place it was closed at (before it is shown) and keeps its place whenever it
// is closed from now on.
void KeepWindowPlace(QWidget& window);

}  // namespace trickmere
