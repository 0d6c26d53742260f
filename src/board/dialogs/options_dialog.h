// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Spades Options": asked at the start of every game. Built afresh each time, so it always opens
// with the defaults; nothing is remembered between games. "Start Game" (Enter) accepts it;
// Cancel, Escape and the window manager's close reject it, and the board then starts nothing.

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
    // Whether the user chose "Start Game"; false when the dialog was cancelled or dismissed.
    bool Started() const { return result() == QDialog::Accepted; }

    // The window is closing under the dialog: it goes without a choice.
    void Dismiss();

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
    QPushButton* cmdCancel_;
    QCheckBox* chkBuildAI_;
    QCheckBox* chkShowStats_;
    QCheckBox* chkNil_;
    QCheckBox* chkBlindNil_;
    QCheckBox* chkBagPenalty_;
    QCheckBox* chkBidFromLeader_;
};

}  // namespace trickmere
