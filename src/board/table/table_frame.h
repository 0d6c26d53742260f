// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's central area: the card table, drawn as large as the area allows while keeping its
// proportions, in the middle of a border of the table's own green where the area's shape differs.
// At the table's own size it is the table exactly as laid out. The zoom steps resize the window
// around the table.

#include <QWidget>

namespace trickmere {

struct BoardControls;

class TableFrame : public QWidget {
    Q_OBJECT
  public:
    // Takes the table (controls.content) in; the table's own size is the frame's size hint.
    explicit TableFrame(BoardControls& controls, QWidget* parent = nullptr);

    qreal Scale() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The steps of View > Zoom In and Zoom Out from a scale, and Actual Size.
    static qreal ZoomInFrom(qreal scale);
    static qreal ZoomOutFrom(qreal scale);
    // Resizes the window (a maximised one is restored first) to show the table scale times its
    // own size, or as near as the screen allows.
    void ZoomTo(qreal scale);

    // The scale at which a table of natural size fits area, whole pixels aside.
    static qreal FitScale(QSize area, QSize natural);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    BoardControls& c_;
    QSize natural_;
};

}  // namespace trickmere
