// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/analyzer/analyzer_repaint.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace trickmere {

namespace {

// Merges repaint requests into one delayed update. The first Request starts a single-shot timer of
// about one screen frame, and its timeout calls update() on the widget.
int RefreshPeriodMs() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate = screen && screen->refreshRate() >= 1.0 ? screen->refreshRate() : 60.0;
    return std::max(1, int(std::floor(1000.0 / rate)));
}

}  // namespace

RepaintCoalescer::RepaintCoalescer(QWidget& widget) {
    timer_.setSingleShot(true);
    timer_.setInterval(RefreshPeriodMs());
    QObject::connect(&timer_, &QTimer::timeout, &widget, [&widget] { widget.update(); });
}

void RepaintCoalescer::Request() {
    // Restarting a running timer would postpone the paint with each new request.
    if (!timer_.isActive())
        timer_.start();
}

}  // namespace trickmere
