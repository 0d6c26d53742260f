// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace trickmere {

namespace {

class FirstPaintWatcher : public QObject {
  public:
    FirstPaintWatcher(QWidget& widget, std::function<void()> work)
        : QObject(&widget), work_(std::move(work)) {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint has gone to the screen: the next turn of the event loop.
            QTimer::singleShot(0, parent(), [work = std::move(work_)] { work(); });
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> work_;
};

}  // namespace

void AfterFirstFrame(QWidget& widget, std::function<void()> work) {
    new FirstPaintWatcher(widget, std::move(work));
}

}  // namespace trickmere
