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

namespace {

bool LoadFrom(QTranslator& translator, const QLocale& locale, const QStringList& folders) {
    for (const QString& folder : folders)
        if (translator.load(locale, QStringLiteral("trickmere"), QStringLiteral("_"), folder))
            return true;
    return false;
}

}  // namespace

QString InstallTranslations(QCoreApplication& app, const QLocale& locale, const QStringList& folders) {
    // The system locale's UI languages are LANGUAGE's list first, then the locale's own; a file
    // is tried for each in turn, so a missing language costs a few failed opens and no more.
    // Where none is found the game speaks English, whose file holds what the source texts
    // cannot say alone: the singular of a counted text ("1 trick").
    auto* own = new QTranslator(&app);
    if (!LoadFrom(*own, locale, folders) && !LoadFrom(*own, QLocale(QLocale::English), folders)) {
        delete own;
        return QString();
    }
    QCoreApplication::installTranslator(own);
    // Qt's own texts (Yes, No, Cancel, the file dialog) in the language the game speaks, not in
    // another one the locale would also allow: a box reads in one language.
    const QString language = own->language().section(QLatin1Char('_'), 0, 0);
    // Qt's own texts are English already.
    if (language == QLatin1String("en"))
        return QString();
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}

}  // namespace trickmere
