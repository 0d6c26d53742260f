// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the board and the game put on the screen has a finished translation in every
// language the game ships. The texts are read from the sources by lupdate itself, into a
// scratch file, so a tr() added anywhere is seen whether or not anyone refreshed the .ts files.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct Entry {
    QString Context;
    QString Source;
    QString Comment;  // the disambiguation, part of the key
    bool Unfinished = false;
    bool Counted = false;      // a text with a count, "%n tricks", translated in plural forms
    QStringList Translations;  // one, or one per plural form

    QString Key() const { return Context + QChar(0) + Source + QChar(0) + Comment; }
    std::string Where() const {
        return (Context + QStringLiteral(": \"") + Source + QLatin1Char('"')).toStdString();
    }
};

// The entries of a .ts file; vanished and obsolete ones are left out, as the game never shows them.
std::vector<Entry> ReadTs(const QString& path, QString* language = nullptr) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Entry> entries;
    QString context;
    Entry entry;
    bool gone = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message") && !gone)
                entries.push_back(entry);
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("TS") && language) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = Entry{context, {}, {}, false, false, {}};
            entry.Counted = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            gone = false;
        } else if (name == QLatin1String("source")) {
            entry.Source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            entry.Comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            entry.Unfinished = type == QLatin1String("unfinished");
            gone = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            // A plural translation holds its forms; a plain one, its text.
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    entry.Translations.push_back(xml.readElementText());
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            if (entry.Translations.isEmpty())
                entry.Translations.push_back(text);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

// The placeholders a text fills in: %1..%99 and %n.
QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression kPlaceholder(QStringLiteral("%(\\d{1,2}|n)"));
    QSet<QString> found;
    for (auto it = kPlaceholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(0));
    return found;
}

// What the sources say today, read by lupdate into a scratch file.
std::vector<Entry> SourceTexts(const QTemporaryDir& scratch) {
    const QString ts = scratch.filePath(QStringLiteral("sources_de.ts"));
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")};
    // The layers' include folders, as the compiler sees them: lupdate names a context after the
    // class with its namespace only when it finds the class's header.
    const QDir layers(QStringLiteral(TRICKMERE_BINARY_DIR "/layers"));
    for (const QString& layer : layers.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        arguments << QStringLiteral("-I") << layers.filePath(layer);
    arguments << QStringLiteral(TRICKMERE_SOURCE_DIR "/src/board")
              << QStringLiteral(TRICKMERE_SOURCE_DIR "/src/app") << QStringLiteral("-ts") << ts;
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(TRICKMERE_LUPDATE), arguments);
    EXPECT_TRUE(lupdate.waitForFinished(120000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
    return ReadTs(ts);
}

TEST(Translations, EverySourceTextIsTranslatedInEveryLanguage) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::vector<Entry> sources = SourceTexts(scratch);
    // The board has well over a hundred texts: an empty list means lupdate read nothing.
    ASSERT_GT(sources.size(), 100u);

    for (const char* language : {"de", "es"}) {
        SCOPED_TRACE(language);
        QString declared;
        const std::vector<Entry> entries = ReadTs(
            QStringLiteral(TRICKMERE_SOURCE_DIR "/translations/trickmere_%1.ts").arg(QLatin1String(language)),
            &declared);
        // The loader takes the language from the file: Qt's own buttons follow it.
        EXPECT_EQ(declared.section(QLatin1Char('_'), 0, 0), QLatin1String(language));
        QMap<QString, const Entry*> byKey;
        for (const Entry& e : entries)
            byKey.insert(e.Key(), &e);
        for (const Entry& source : sources) {
            const Entry* e = byKey.value(source.Key());
            if (!e) {
                ADD_FAILURE() << "no translation (run the update_translations target): " << source.Where();
                continue;
            }
            EXPECT_FALSE(e->Unfinished) << "unfinished: " << source.Where();
            for (const QString& form : e->Translations) {
                EXPECT_FALSE(form.trimmed().isEmpty()) << "empty: " << source.Where();
                // A placeholder lost or added in translation shows a raw "%1" or drops a figure.
                EXPECT_EQ(Placeholders(form), Placeholders(source.Source))
                    << source.Where() << " -> \"" << form.toStdString() << '"';
            }
        }
    }
}

// The texts are English, so English needs only what a source text cannot say alone: the
// singular of each counted text. Its file holds those and nothing else, so that it never
// demands the whole of the board in English.
TEST(Translations, EnglishWordsEveryCountedTextAndNothingElse) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::vector<Entry> sources = SourceTexts(scratch);
    QString declared;
    const std::vector<Entry> entries =
        ReadTs(QStringLiteral(TRICKMERE_SOURCE_DIR "/translations/trickmere_en.ts"), &declared);
    EXPECT_EQ(declared, QLatin1String("en"));
    QMap<QString, const Entry*> byKey;
    for (const Entry& e : entries) {
        EXPECT_TRUE(e.Counted) << "not a counted text: " << e.Where();
        byKey.insert(e.Key(), &e);
    }
    int counted = 0;
    for (const Entry& source : sources) {
        if (!source.Counted)
            continue;
        ++counted;
        const Entry* e = byKey.value(source.Key());
        if (!e) {
            ADD_FAILURE() << "no English forms (run the update_translations target): " << source.Where();
            continue;
        }
        EXPECT_FALSE(e->Unfinished) << "unfinished: " << source.Where();
        // English counts one apart from every other number.
        ASSERT_EQ(e->Translations.size(), 2) << source.Where();
        EXPECT_NE(e->Translations[0], e->Translations[1]) << source.Where();
        for (const QString& form : e->Translations)
            EXPECT_EQ(Placeholders(form), Placeholders(source.Source))
                << source.Where() << " -> \"" << form.toStdString() << '"';
    }
    // "%n tricks" and "%n bytes" at least: none found means the sources were not read as counted.
    EXPECT_GE(counted, 2);
}

// A menu item's mnemonic that two items of one menu share reaches only one of them; the test
// cannot tell menus apart in the file, so it checks the one thing it can: a translated
// mnemonic text keeps exactly one '&'.
TEST(Translations, MenuTextsKeepOneMnemonic) {
    for (const char* language : {"de", "es"}) {
        const auto entries = ReadTs(QStringLiteral(TRICKMERE_SOURCE_DIR "/translations/trickmere_%1.ts")
                                        .arg(QLatin1String(language)));
        for (const Entry& e : entries) {
            if (e.Source.count(QLatin1Char('&')) != 1 || e.Source.contains(QLatin1String("&&")))
                continue;
            for (const QString& form : e.Translations)
                EXPECT_EQ(form.count(QLatin1Char('&')), 1) << language << ": " << e.Where();
        }
    }
}

}  // namespace
