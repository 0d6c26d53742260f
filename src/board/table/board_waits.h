// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every wait of the card table: a timed pause, a wait until something holds (the user's card),
// and a dialog shown over the board. Each runs a nested event loop, so the window stays alive
// and an idle board costs nothing; EndAll makes every running wait return, and once the window
// is closing no new wait starts.

#include <QObject>
#include <functional>
#include <optional>
#include <vector>

class QDialog;
class QEventLoop;
class QWidget;

namespace trickmere {

class BoardWaits {
  public:
    bool Closing() const { return closing_; }
    // From now on every wait returns at once.
    void SetClosing() { closing_ = true; }

    // A pause of the given length; shorter when EndAll is called.
    void Sleep(int milliseconds);
    // Runs the event loop until done() holds, looking again whenever Recheck is called.
    void Until(const std::function<bool()>& done);
    void Recheck();
    // Every running wait returns (a dialog is not closed: see DismissDialogs).
    void EndAll();

    // Shows dialog centred over window and waits for it; blocked takes no input meanwhile.
    // The dialog's result, or nothing when the window is closing.
    std::optional<int> RunModal(QDialog& dialog, QWidget& window, QWidget& blocked);
    // The dialogs that are open, innermost last.
    const std::vector<QDialog*>& Dialogs() const { return dialogs_; }

  private:
    bool closing_ = false;
    std::vector<QEventLoop*> loops_;
    std::vector<QEventLoop*> untilLoops_;
    std::vector<QDialog*> dialogs_;
};

}  // namespace trickmere
