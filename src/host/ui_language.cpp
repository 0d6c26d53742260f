// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/ui_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace trickmere {

QStringList TranslationFolders() {
    const QString bin = QCoreApplication::applicationDirPath();
    return {bin + QStringLiteral("/translations"), bin + QStringLiteral("/../share/trickmere/translations")};
}

QString InstallTranslations(QCoreApplication& app, const QLocale& locale, const QStringList& folders) {
    // The system locale's UI languages are LANGUAGE's list first, then the locale's own; a file
    // is tried for each in turn, so a missing language costs a few failed opens and no more.
    auto* own = new QTranslator(&app);
    bool found = false;
    for (const QString& folder : folders) {
        if (own->load(locale, QStringLiteral("trickmere"), QStringLiteral("_"), folder)) {
            found = true;
            break;
        }
    }
    if (!found) {
        delete own;
        return QString();
    }
    QCoreApplication::installTranslator(own);
    // Qt's own texts (Yes, No, Cancel, the file dialog) in the language the game speaks, not in
    // another one the locale would also allow: a box reads in one language.
    const QString language = own->language().section(QLatin1Char('_'), 0, 0);
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}

}  // namespace trickmere
