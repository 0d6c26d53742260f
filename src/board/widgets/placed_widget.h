// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A widget that remembers its place in twips. The board moves cards and frames by twips (a card
// rises by its tag's twips, a trick travels in tenths of the distance); keeping the twips and
// converting each time keeps those moves free of rounding drift.

#include <QWidget>

#include "board/widgets/twips.h"

namespace trickmere {

class PlacedWidget : public QWidget {
    Q_OBJECT
  public:
    explicit PlacedWidget(QWidget* parent = nullptr);

    const TwipsRect& Place() const { return place_; }
    void SetPlace(const TwipsRect& place);
    void SetPlace(int left, int top, int width, int height) { SetPlace(TwipsRect{left, top, width, height}); }
    void MoveTo(int left, int top) { SetPlace(left, top, place_.Width, place_.Height); }

    // The table drawn larger or smaller: the twips stay, the pixels follow.
    qreal Scale() const { return scale_; }
    void SetScale(qreal scale);

  private:
    TwipsRect place_;
    qreal scale_ = 1.0;
};

}  // namespace trickmere
