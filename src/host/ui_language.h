// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the user interface: the system locale chooses it, LANGUAGE (a list such as
// "de:en") overrides it, and English, the language the texts are written in, is what is left
// when neither names a language the game has.

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace trickmere {

// Where the game's .qm files are looked for: beside the executable (a build tree), then the
// installed share/trickmere/translations.
QStringList TranslationFolders();

// Installs the game's translation for the user's language (locale's UI languages, in order)
// from the first folder that has it, and Qt's own translation of its standard buttons and
// dialogs in the same language; English (its plural forms) where the game has none of the
// user's languages. Returns the language installed ("de"), or an empty string for English.
QString InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale(),
                            const QStringList& folders = TranslationFolders());

}  // namespace trickmere
