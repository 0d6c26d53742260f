// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture of the board: a hand card, a played card, a last-trick card, "Should Have Played:"
// or a flow arrow. Enabled or not it looks the same; a hand card the user may not play at the
// user's turn is veiled instead, which the board asks for. Clicks and double clicks carry the
// image's index in its array.

#include <QPixmap>
#include <QString>
#include <functional>

#include "board/widgets/placed_widget.h"

namespace trickmere {

class ImageWidget : public PlacedWidget {
    Q_OBJECT
  public:
    explicit ImageWidget(int index = 0, QWidget* parent = nullptr);

    int Index() const { return index_; }
    const QPixmap& Picture() const { return picture_; }
    bool HasPicture() const { return !picture_.isNull(); }
    void SetPicture(const QPixmap& picture);
    void ClearPicture() { SetPicture(QPixmap()); }
    // Stretched: the picture fills the image, whatever its size. Otherwise it is drawn at its
    // own size from the top left.
    void SetStretch(bool stretch);

    // A semi-transparent veil over the picture's face (not over its transparent corners).
    bool Veiled() const { return veiled_; }
    void SetVeiled(bool veiled);

    // What is painted for the picture: given it and the device pixels it is shown on, the
    // refiner may give a sharper or recoloured picture (a card face painted for that size).
    // Without one, the picture is shown as it is.
    using Refiner = std::function<QPixmap(const QPixmap& picture, QSize devicePixels)>;
    void SetRefiner(Refiner refiner);
    // The picture as it is painted now.
    QPixmap Shown() const;

    // --- What a screen reader finds ---------------------------------------------------------
    // The accessible name comes from the describer whenever it is asked for (an accessible
    // name set on the widget goes first), so it always says what the image shows now.
    using Describer = std::function<QString()>;
    void SetDescriber(Describer describer) { describer_ = std::move(describer); }
    QString Description() const;
    // A pressable image is a button to a screen reader: pressing it is a click.
    bool Pressable() const { return pressable_; }
    void SetPressable(bool pressable) { pressable_ = pressable; }
    // Tells a screen reader that the name may have changed (the picture, its veil or whether it
    // answers changed).
    void NotifyNameChanged();

    // A free text the board reads (a hand card keeps how far it rises here).
    const QString& Tag() const { return tag_; }
    void SetTag(const QString& tag) { tag_ = tag; }

  signals:
    void Clicked(int index);
    void DoubleClicked(int index);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    int index_;
    QPixmap picture_;
    bool stretch_ = false;
    bool veiled_ = false;
    QPixmap veiledPicture_;  // the shown picture under its veil, made when first needed
    qint64 veiledFrom_ = 0;  // the cache key of the picture veiledPicture_ veils
    Refiner refiner_;
    Describer describer_;
    bool pressable_ = false;
    QString tag_;
};

}  // namespace trickmere
