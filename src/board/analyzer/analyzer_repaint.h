// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Coalesces a widget's repaints to the screen's refresh. Training on the board pumps events
// after every hand, far more often than a screen shows frames; a plain update() would then
// paint once per hand and make the drawing, not the learning, set the pace. The widget's state
// changes at once; only the paint waits for the next frame.

#include <QObject>
#include <QTimer>

class QWidget;

namespace trickmere {

class RepaintCoalescer {
  public:
    explicit RepaintCoalescer(QWidget& widget);

    // The widget repaints within one refresh period, however often this is asked.
    void Request();

  private:
    QTimer timer_;
};

}  // namespace trickmere
