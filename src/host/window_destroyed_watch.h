// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Notices when the window system destroys one of our windows from outside (another client
// destroys it; without a window manager nothing asks first). Qt only sees the window
// disappear and keeps the program running, its dialogs open; the program wants to end as if
// the window had been closed.

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace trickmere {

class WindowDestroyedWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

  public:
    // Watches the native window window (a widget's winId()) from now on; it needs a
    // QCoreApplication. On a window system other than X11 it never signals.
    explicit WindowDestroyedWatch(quintptr window, QObject* parent = nullptr);
    ~WindowDestroyedWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  signals:
    // Queued, so that whatever handles it runs from the event loop, not inside Qt's event
    // processing.
    void destroyedFromOutside();

  private:
    quintptr window_;
    bool seen_ = false;
};

}  // namespace trickmere
