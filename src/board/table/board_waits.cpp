// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/board_waits.h"

#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace trickmere {

void BoardWaits::Sleep(int milliseconds) {
    if (closing_)
        return;
    QEventLoop loop;
    loops_.push_back(&loop);
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    std::erase(loops_, &loop);
}

void BoardWaits::Until(const std::function<bool()>& done) {
    // The loop sleeps until an event arrives; whoever changes what done() reads calls Recheck.
    QEventLoop loop;
    loops_.push_back(&loop);
    untilLoops_.push_back(&loop);
    while (!closing_ && !done())
        loop.exec();
    std::erase(untilLoops_, &loop);
    std::erase(loops_, &loop);
}

void BoardWaits::Recheck() {
    for (QEventLoop* loop : untilLoops_)
        loop->quit();
}

void BoardWaits::EndAll() {
    for (QEventLoop* loop : loops_)
        loop->quit();
}

std::optional<int> BoardWaits::RunModal(QDialog& dialog, QWidget& window, QWidget& blocked) {
    if (closing_)
        return std::nullopt;
    // Modal in its own right but with no window under it, so that the board's close box still
    // works while it is open; the board's controls are switched off instead.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.adjustSize();
    QRect box = dialog.frameGeometry();
    box.moveCenter(window.frameGeometry().center());
    dialog.move(box.topLeft());
    blocked.setEnabled(false);
    dialogs_.push_back(&dialog);
    const int result = dialog.exec();
    std::erase(dialogs_, &dialog);
    if (dialogs_.empty())
        blocked.setEnabled(true);
    if (closing_)
        return std::nullopt;
    // The keys belong to the table again (the window system need not hand them back by itself).
    if (dialogs_.empty()) {
        window.activateWindow();
        blocked.setFocus(Qt::ActiveWindowFocusReason);
    }
    return result;
}

}  // namespace trickmere
