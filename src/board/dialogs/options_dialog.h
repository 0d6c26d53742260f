// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Spades Options": asked at the start of every game. Built afresh each time, so it always opens
// with the defaults; nothing is remembered between games.

#include <QDialog>

#include "core/options.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace trickmere {

class OptionsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit OptionsDialog(QWidget* parent = nullptr);

    // The controls read in their order on the dialog.
    GameOptions Result() const;

    // The window is closing under the dialog: it goes without a choice.
    void Dismiss();

  public slots:
    // The only way out for the user is "Start Game": Escape and the window manager's close do
    // nothing, as the dialog has no close box.
    void reject() override {}

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QComboBox* cboEndingScore_;
    QLineEdit* txtHumanPlayerName_;
    QCheckBox* chkSuggestBid_;
    QCheckBox* chkSuggestMove_;
    QCheckBox* chkLowestClubFirst_;
    QCheckBox* chkFirstHandBidsItself_;
    QCheckBox* chk10For2FirstHand_;
    QCheckBox* chkPlayWithSandbags_;
    QPushButton* cmdStart_;
    QCheckBox* chkBuildAI_;
    QCheckBox* chkShowStats_;
    bool dismissed_ = false;
};

}  // namespace trickmere
