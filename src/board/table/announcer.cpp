// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/announcer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QVariant>

namespace trickmere {

namespace {

const QString kLabelName = QStringLiteral("lblAnnouncement");
constexpr char kGatheringProperty[] = "gathering";

// The label lies under the menu bar and the table, a pixel large: whatever it painted would be
// painted over, so it paints nothing and the window's first frame does not lay its text out.
class NewsLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent*) override {}
};

}  // namespace

QLabel* AnnouncementLabel(QWidget* widget) {
    if (!widget)
        return nullptr;
    return widget->window()->findChild<QLabel*>(kLabelName, Qt::FindDirectChildrenOnly);
}

QLabel* PrepareAnnouncements(QWidget* widget) {
    if (!widget)
        return nullptr;
    QWidget* window = widget->window();
    if (QLabel* label = AnnouncementLabel(window))
        return label;
    auto* label = new NewsLabel(window);
    label->setObjectName(kLabelName);
    label->setTextFormat(Qt::PlainText);
    // Its name until the first news.
    label->setText(QCoreApplication::translate("Announcer", "Game news"));
    label->setAccessibleDescription(QCoreApplication::translate("Announcer", "Game news"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setGeometry(0, 0, 1, 1);
    label->lower();
    label->show();
    return label;
}

void Announce(QWidget* widget, const QString& text) {
    if (!widget || text.isEmpty())
        return;
    QLabel* label = PrepareAnnouncements(widget);
    // A screen reader reads the label's name when it next hears from the program: news given
    // in the same turn of the event loop (the computer seats' cards, one after the other) is
    // kept together, so that none of it is lost.
    if (label->property(kGatheringProperty).toBool()) {
        label->setText(label->text() + QLatin1Char(' ') + text);
    } else {
        label->setText(text);
        label->setProperty(kGatheringProperty, true);
        QTimer::singleShot(0, label, [label] { label->setProperty(kGatheringProperty, false); });
    }
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace trickmere
