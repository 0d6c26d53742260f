// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/widgets/accessible_widgets.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QVariant>

#include "board/widgets/image_widget.h"
#include "board/widgets/shape_widget.h"

namespace trickmere {

namespace {

// Kept on the application itself, so that a second board (or test) installs nothing twice.
constexpr char kInstalledProperty[] = "trickmereBoardAccessibility";

// Name, role and actions are read from the ImageWidget at each request, so they follow its later
// changes without being told.
class AccessibleImage : public QAccessibleWidget {
  public:
    explicit AccessibleImage(ImageWidget* image)
        : QAccessibleWidget(image, image->Pressable() ? QAccessible::Button : QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return Image()->Description();
        return QAccessibleWidget::text(t);
    }
    // The base keeps the role given at construction; SetPressable may come later, so the role is
    // worked out again here.
    QAccessible::Role role() const override {
        return Image()->Pressable() ? QAccessible::Button : QAccessible::Graphic;
    }
    // A disabled pressable image is still a button but offers no press.
    QStringList actionNames() const override {
        if (Image()->Pressable() && Image()->isEnabled())
            return {pressAction()};
        return {};
    }
    // The state is checked again because a request can arrive after the image was disabled; a
    // valid one emits the same signal as a left press.
    void doAction(const QString& action) override {
        if (action == pressAction() && Image()->Pressable() && Image()->isEnabled())
            emit Image()->Clicked(Image()->Index());
    }

  private:
    ImageWidget* Image() const { return static_cast<ImageWidget*>(widget()); }
};

// Qt passes the class name with its namespace, and a null result lets it try other factories.
QAccessibleInterface* BoardWidgets(const QString& key, QObject* object) {
    if (key == QLatin1String("trickmere::ImageWidget"))
        return new AccessibleImage(static_cast<ImageWidget*>(object));
    if (key == QLatin1String("trickmere::ShapeWidget"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void InstallBoardAccessibility() {
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application nothing is marked, so a later call can still install.
    if (!app || app->property(kInstalledProperty).toBool())
        return;
    app->setProperty(kInstalledProperty, true);
    QAccessible::installFactory(&BoardWidgets);
}

}  // namespace trickmere
