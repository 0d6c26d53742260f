// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawn shape of the board: the card backs, the empty-slot placeholders, the frames, the
// suggestion marker and the trick squares. Shapes take no clicks: the mouse goes through them to
// the cards beneath, so a frame lying over a card never swallows the card's click.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainterPath;

#include "board/widgets/placed_widget.h"

namespace trickmere {

class ShapeWidget : public PlacedWidget {
    Q_OBJECT
  public:
    enum class Kind { Rectangle, Square, RoundedRectangle };
    enum class BorderStyle { Solid, Dotted };
    enum class FillStyle { Transparent, Solid, DiagonalCross };

    explicit ShapeWidget(QWidget* parent = nullptr);

    // --- Outline ---------------------------------------------------------------------
    Kind ShapeKind() const { return kind_; }
    void SetKind(Kind kind);
    QColor BorderColor() const { return borderColor_; }
    void SetBorderColor(const QColor& color);
    // In pixels, drawn inside the shape's box.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int pixels);
    void SetBorderStyle(BorderStyle style);

    // --- Inside ----------------------------------------------------------------------
    // An opaque background lies under the fill pattern (the grey of a card back).
    void SetBackColor(const QColor& color);  // an invalid colour: transparent
    QColor BackColor() const { return backColor_; }
    FillStyle Fill() const { return fillStyle_; }
    void SetFillStyle(FillStyle style);
    QColor FillColor() const { return fillColor_; }
    void SetFillColor(const QColor& color);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    // The diagonal cross fill of path as a picture of the widget, made again when the shape,
    // its size or its colour changes.
    const QImage& CrossHatch(const QPainterPath& path, bool antialiased);
    struct HatchKey {
        QSize Size;
        QRectF Outline;
        QRgb Color = 0;
        bool Antialiased = false;
        friend bool operator==(const HatchKey&, const HatchKey&) = default;
    };

    Kind kind_ = Kind::Rectangle;
    QColor borderColor_ = Qt::black;
    int borderWidth_ = 1;
    BorderStyle borderStyle_ = BorderStyle::Solid;
    QColor backColor_;
    FillStyle fillStyle_ = FillStyle::Transparent;
    QColor fillColor_ = Qt::black;
    QImage hatch_;
    HatchKey hatchKey_;
};

}  // namespace trickmere
