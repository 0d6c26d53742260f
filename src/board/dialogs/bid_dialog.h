// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Bid Your Hand": fourteen buttons, "0" to "13". With the bid suggestion on, the computed bid's
// button is bold, larger and has the focus. The arrows and Tab move among the buttons, a digit
// goes to its bid, and Enter bids the button that has the focus.

#include <QDialog>
#include <array>
#include <optional>

class QPushButton;

namespace trickmere {

class HumanBidDialog : public QDialog {
    Q_OBJECT
  public:
    // nil: a bid of 0 is Nil (the house rule), and its button says so.
    HumanBidDialog(int suggestedBid, bool suggest, QWidget* parent = nullptr, bool nil = false);

    // The pressed button's bid; nothing when the dialog was closed another way.
    std::optional<int> Bid() const { return bid_; }
    QPushButton* Button(int bid) const { return cmdBidAmount_[std::size_t(bid)]; }

  public slots:
    // A stray Escape must not bid: the dialog has no close box and ends with a bid button.
    void reject() override {}
    void Dismiss() { done(QDialog::Rejected); }

  protected:
    // A digit key goes to that bid's button (Enter then bids it).
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::array<QPushButton*, 14> cmdBidAmount_{};
    std::optional<int> bid_;
};

}  // namespace trickmere
