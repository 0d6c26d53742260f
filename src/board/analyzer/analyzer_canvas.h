// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing on an image in a coordinate system of the caller's choosing, as a picture box does:
// a scale with its own left, top, width and height (a negative height makes y grow upward),
// lines and points with a draw width and style, and text printed at a current position with its
// top-left corner there. The graph is laid out in these terms.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace trickmere {

// A coordinate system laid over an area of pixels: the area's top-left corner is (Left, Top),
// its bottom-right (Left + Width, Top + Height).
struct UserScale {
    double Left = 0;
    double Top = 0;
    double Width = 1;
    double Height = 1;

    static UserScale FromCorners(double left, double top, double right, double bottom) {
        return UserScale{left, top, right - left, bottom - top};
    }
    // The pixel of an area of the given size that the point falls in.
    QPoint ToPixels(QSize area, double x, double y) const;
};

class GraphCanvas {
  public:
    enum class LineStyle { Solid, Dotted };

    // Paints on image until the canvas is destroyed. The scale starts as the image's pixels,
    // counted as the widget that shows it counts them (an image for a high-density screen has
    // more pixels of its own).
    explicit GraphCanvas(QImage& image);

    // --- Scale -----------------------------------------------------------------------------
    // The image's top-left corner becomes (left, top), its bottom-right (right, bottom).
    void SetScale(double left, double top, double right, double bottom);
    void SetScale(const UserScale& scale) { scale_ = scale; }
    double ScaleLeft() const { return scale_.Left; }
    double ScaleTop() const { return scale_.Top; }
    double ScaleWidth() const { return scale_.Width; }
    double ScaleHeight() const { return scale_.Height; }
    // A point of the scale in pixels of the image, rounded to the pixel it falls in.
    QPoint ToPixels(double x, double y) const;
    // Pixels as a length along x or y of the scale, always positive.
    double PixelsToWidth(double pixels) const;
    double PixelsToHeight(double pixels) const;

    // --- Lines and points ------------------------------------------------------------------
    void SetDrawWidth(int pixels) { drawWidth_ = pixels; }
    int DrawWidth() const { return drawWidth_; }
    // Dotted lines are drawn one pixel wide whatever the draw width.
    void SetDrawStyle(LineStyle style) { drawStyle_ = style; }
    LineStyle DrawStyle() const { return drawStyle_; }
    void Clear(const QColor& background);
    void Line(double x1, double y1, double x2, double y2, const QColor& colour);
    // A round dot as wide as the draw width, centred on (x, y).
    void PSet(double x, double y, const QColor& colour);

    // --- Text --------------------------------------------------------------------------------
    void SetFont(const QFont& font);
    const QFont& Font() const { return font_; }
    // Width and height of one line of text in the current font, in units of the scale, both
    // positive whichever way the scale runs.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    double CurrentX = 0;
    double CurrentY = 0;
    // Prints text with its top-left corner at the current position, rotated counter-clockwise
    // by degrees about that corner, then moves the position to the start of the next line.
    void Print(const QString& text, double degrees = 0);

    QPainter& Painter() { return painter_; }

  private:
    QSize Area() const;

    QImage& image_;
    QPainter painter_;
    UserScale scale_;
    int drawWidth_ = 1;
    LineStyle drawStyle_ = LineStyle::Solid;
    QFont font_;
};

}  // namespace trickmere
