// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help, beside the board: one window with a tab for each page. It does not block the game,
// so the rules can stay open while a hand is played.

#include <QDialog>

class QTabWidget;
class QTextBrowser;

namespace trickmere {

class HelpWindow : public QDialog {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void SetAboutPage(const QString& page);
    // Shows the window, brought to the front, on the page (kHowToPlayPage, kKeysPage, kAboutPage).
    void ShowPage(int page);
    int CurrentPage() const;
    QString PageText(int page) const;

  private:
    QTabWidget* tabs_;
    QTextBrowser* about_;
};

}  // namespace trickmere
