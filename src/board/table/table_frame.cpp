// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/table_frame.h"

#include <QCoreApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cmath>

#include "board/table/announcer.h"
#include "board/table/board_controls.h"
#include "board/table/board_layout.h"

namespace trickmere {

namespace {

constexpr std::array<qreal, 11> kZooms = {0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0};
constexpr qreal kSmallest = kZooms.front();
// A scale this near a step counts as that step: a table fitted to a window is rarely exact.
constexpr qreal kNear = 0.01;

}  // namespace

TableFrame::TableFrame(BoardControls& controls, QWidget* parent)
    : QWidget(parent), c_(controls), natural_(TwipsSize(layout::kTableWidth, layout::kTableHeight)) {
    setObjectName("tableFrame");
    // Only the border around the table is the frame's to paint: the table paints itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QWidget* table = c_.content;
    table->setParent(this);
    table->setMinimumSize(0, 0);
    table->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    table->setGeometry(QRect(QPoint(0, 0), natural_));
    // The table keeps the keyboard: the frame passes it on.
    setFocusProxy(table);
    setAccessibleName(QCoreApplication::translate("TableFrame", "Board"));
    // The news of the game is read out from the window's status label, there from the start.
    PrepareAnnouncements(parent);
}

qreal TableFrame::Scale() const {
    return c_.Scale();
}

QSize TableFrame::sizeHint() const {
    return natural_;
}

QSize TableFrame::minimumSizeHint() const {
    return (QSizeF(natural_) * kSmallest).toSize();
}

qreal TableFrame::FitScale(QSize area, QSize natural) {
    if (area.isEmpty() || natural.isEmpty())
        return 1.0;
    return std::min(qreal(area.width()) / natural.width(), qreal(area.height()) / natural.height());
}

qreal TableFrame::ZoomInFrom(qreal scale) {
    for (qreal step : kZooms)
        if (step > scale + kNear)
            return step;
    return kZooms.back();
}

qreal TableFrame::ZoomOutFrom(qreal scale) {
    for (auto it = kZooms.rbegin(); it != kZooms.rend(); ++it)
        if (*it < scale - kNear)
            return *it;
    return kZooms.front();
}

void TableFrame::ZoomTo(qreal scale) {
    QWidget* w = window();
    if (w->isMaximized() || w->isFullScreen())
        w->showNormal();
    const QSize around = w->size() - size();
    QSize table = (QSizeF(natural_) * scale).toSize();
    if (const QScreen* screen = w->screen()) {
        // The window's frame is the window system's; what is left of the screen holds the rest.
        const QSize room =
            screen->availableGeometry().size() - (w->frameGeometry().size() - w->size()) - around;
        if (table.width() > room.width() || table.height() > room.height())
            table = (QSizeF(natural_) * std::max(kSmallest, FitScale(room, natural_))).toSize();
    }
    w->resize(table + around);
}

void TableFrame::paintEvent(QPaintEvent*) {
    const QRegion border = QRegion(rect()).subtracted(QRegion(c_.content->geometry()));
    if (border.isEmpty())
        return;
    QPainter p(this);
    for (const QRect& band : border)
        p.fillRect(band, layout::kTableGreen);
}

void TableFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const qreal scale = FitScale(size(), natural_);
    const QSize table(int(std::lround(natural_.width() * scale)),
                      int(std::lround(natural_.height() * scale)));
    c_.content->setGeometry(
        QRect(QPoint((width() - table.width()) / 2, (height() - table.height()) / 2), table));
    c_.SetScale(scale);
}

}  // namespace trickmere
