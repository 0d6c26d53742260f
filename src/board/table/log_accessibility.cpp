// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/log_accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QVariant>

#include "board/table/info_log.h"

namespace trickmere {

namespace {

constexpr char kInstalledProperty[] = "trickmereLogAccessibility";

class AccessibleLog : public QAccessibleWidget {
  public:
    explicit AccessibleLog(InfoLog* log) : QAccessibleWidget(log, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description || t == QAccessible::Value)
            return LogTail(static_cast<InfoLog*>(widget())->Text());
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Logs(const QString& key, QObject* object) {
    if (key == QLatin1String("trickmere::InfoLog"))
        return new AccessibleLog(static_cast<InfoLog*>(object));
    return nullptr;
}

}  // namespace

QString LogTail(const QString& text) {
    // A view: the log may hold a million characters, of which only the end is read.
    QStringView tail(text);
    // Each entry ends in ", ": the last one's separator is no part of what is read.
    if (tail.endsWith(QLatin1String(", ")))
        tail.chop(2);
    if (tail.size() <= kLogTailChars)
        return tail.toString();
    const qsizetype from = tail.indexOf(QLatin1String(", "), tail.size() - kLogTailChars);
    return (from < 0 ? tail.right(kLogTailChars) : tail.mid(from + 2)).toString();
}

void InstallLogAccessibility() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->property(kInstalledProperty).toBool())
        return;
    app->setProperty(kInstalledProperty, true);
    QAccessible::installFactory(&Logs);
}

}  // namespace trickmere
