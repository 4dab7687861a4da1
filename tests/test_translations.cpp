// The translations: every .ts file is complete and keeps the source's
// placeholders, mnemonics, tags and file patterns; the loader picks the
// user's language and leaves English and the C locale alone; the CLI speaks
// the language of its environment and English under LANG=C.
#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

using namespace zembrik;

namespace {

// One message of a .ts file, with the context name it appeared under and the texts that problems()
// compares.
struct TMessage {
    QString context;
    QString source;
    QString type; // of the translation: "" when finished
    bool numerus = false;
    QStringList forms; // the translation, or its plural forms
};

// The translation file's text, with the control characters that lupdate
// writes as <byte value="xd"/> put back.
QString elementText(QXmlStreamReader &xml)
{
    // Reads from just after a start element up to its end: character data is appended, each byte
    // element adds the character whose hex value follows the 'x' ("xd" gives 13, a carriage
    // return), and the byte element's own end tag does not stop the loop.
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).toString().mid(1).toInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return text;
}

// Walks every start element once, filling the last message as source, translation and numerusform
// elements arrive; the context stays the last name read. language and error must point to strings;
// an unopenable file gives an empty list and its reason in error, an XML error keeps the messages
// read so far.
QList<TMessage> readTs(const QString &path, QString *language, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<TMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            // readElementText consumes the name element, so its end tag never reaches this loop.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            TMessage m;
            m.context = context;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.append(m);
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = elementText(xml);
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            TMessage &m = messages.last();
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural message's text comes from its numerusform children, which this same loop
            // reaches next; reading the translation element's text here would consume them.
            if (!m.numerus)
                m.forms << elementText(xml);
        } else if (xml.name() == QLatin1String("numerusform") && !messages.isEmpty()) {
            messages.last().forms << elementText(xml);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// The placeholders %1..%99 and %n, sorted and without repeats.
QStringList markers(const QString &text)
{
    // Up to two digits per marker, so %10 is one marker; sorting makes the order free: "Map %1 of
    // %2" and "%2 : map %1" both give %1 %2.
    static const QRegularExpression marker(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    found.removeDuplicates();
    return found;
}

// The mnemonic letters: an '&' before a letter, not "&&" nor an entity.
int mnemonics(const QString &text)
{
    // The lookbehind and the lookahead's '&' drop both characters of "&&"; the lookahead also
    // drops "&#", '&' before white space and entities such as "&amp;". "E&xit" counts 1, "Rock &&
    // Roll" 0.
    static const QRegularExpression mnemonic(QStringLiteral("(?<!&)&(?![&#\\s]|[a-z]+;)"));
    return int(text.count(mnemonic));
}

// The HTML tags other than line breaks, in lower case and sorted.
QStringList tags(const QString &text)
{
    // Whole tags are kept, attributes included, and lowered so <B> matches <b>; a tag named br in
    // any case is left to hasBreak. "Press <B>Insert</B>" gives </b> <b>.
    static const QRegularExpression tag(QStringLiteral("</?([A-Za-z]+)[^>]*>"));
    QStringList found;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).compare(QLatin1String("br"), Qt::CaseInsensitive) != 0)
            found << m.captured(0).toLower();
    }
    found.sort();
    return found;
}

bool hasBreak(const QString &text)
{
    // Only whether a break exists is compared, not how many: "a<br>b<br>c" and "a b<br>c" agree.
    return text.contains(QLatin1String("<br>"), Qt::CaseInsensitive);
}

// "Description|*.map;*.MAP": the patterns after the bar are file names, not
// words.
QString patterns(const QString &text)
{
    // Captures from the first bar to the end when that bar is followed by "*." and no newline
    // comes before it: "Map|*.MAP" gives "|*.MAP"; text without such a bar gives an empty string.
    static const QRegularExpression filter(QStringLiteral("^[^|\\n]*(\\|\\*\\..*)$"));
    return filter.match(text).captured(1);
}

// Leading and trailing white space joined by a bar: " CONNECTED" gives " |". The trailing count
// stops at the leading run, so "   " gives "   |" rather than counting its spaces twice.
QString edges(const QString &text)
{
    qsizetype lead = 0;
    while (lead < text.size() && text[lead].isSpace())
        ++lead;
    qsizetype trail = 0;
    while (trail < text.size() - lead && text[text.size() - 1 - trail].isSpace())
        ++trail;
    return text.left(lead) + QLatin1Char('|') + text.right(trail);
}

// What is wrong with one message, or nothing.
QStringList problems(const TMessage &m, int pluralForms)
{
    // Lists every problem, not only the first; each plural form is checked against the one source,
    // so each form must keep all its markers, %n included.
    QStringList found;
    // Any type, such as unfinished, means the translation is not done.
    if (!m.type.isEmpty())
        found << QStringLiteral("is %1").arg(m.type);
    if (m.numerus && m.forms.size() != pluralForms)
        found << QStringLiteral("has %1 plural forms, not %2").arg(m.forms.size()).arg(pluralForms);
    if (m.forms.isEmpty())
        found << QStringLiteral("has no translation");
    for (const QString &t : m.forms) {
        // An empty form is a problem only when the source has text of its own.
        if (t.trimmed().isEmpty() && !m.source.trimmed().isEmpty())
            found << QStringLiteral("is empty");
        if (markers(t) != markers(m.source))
            found << QStringLiteral("has the markers %1, not %2")
                         .arg(markers(t).join(QLatin1Char(' ')), markers(m.source).join(QLatin1Char(' ')));
        if (mnemonics(t) != mnemonics(m.source))
            found << QStringLiteral("has %1 mnemonics, not %2").arg(mnemonics(t)).arg(mnemonics(m.source));
        if (tags(t) != tags(m.source))
            found << QStringLiteral("has the tags %1").arg(tags(t).join(QLatin1Char(' ')));
        if (hasBreak(t) != hasBreak(m.source))
            found << QStringLiteral("breaks lines differently");
        if (patterns(t) != patterns(m.source))
            found << QStringLiteral("changes the file patterns to %1").arg(patterns(t));
        if (edges(t) != edges(m.source))
            found << QStringLiteral("starts or ends with other white space");
    }
    return found;
}

// Kept in sorted order, since shipsEveryLanguage compares it with a sorted list.
const QStringList kLanguages{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("ja"),
                             QStringLiteral("pt_BR")};

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, so every test starts with no translation
    // loaded.
    void cleanup() { LoadTranslations(QLocale::c()); }

    void tsFileComplete_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("pluralForms");
        QTest::newRow("German") << QStringLiteral("de") << 2;
        QTest::newRow("Spanish") << QStringLiteral("es") << 2;
        QTest::newRow("French") << QStringLiteral("fr") << 2;
        QTest::newRow("Japanese") << QStringLiteral("ja") << 1;
        QTest::newRow("Brazilian Portuguese") << QStringLiteral("pt_BR") << 2;
    }
    void tsFileComplete()
    {
        QFETCH(QString, language);
        QFETCH(int, pluralForms);
        QString fileLanguage;
        QString error;
        const QList<TMessage> messages =
            readTs(QStringLiteral(ZEMBRIK_TS_DIR "/midizembrik_%1.ts").arg(language), &fileLanguage, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(fileLanguage, language);
        // A floor on the count fails a file that parsed without error but lost most of its
        // messages.
        QVERIFY(messages.size() > 400);
        QStringList found;
        for (const TMessage &m : messages) {
            const QStringList p = problems(m, pluralForms);
            // Each problem line names the context and at most 60 characters of the source.
            if (!p.isEmpty())
                found
                    << QStringLiteral("%1 \"%2\": %3").arg(m.context, m.source.left(60), p.join(QStringLiteral("; ")));
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // Every language file has the same messages: one that lupdate has not
    // brought up to date would miss the newest texts.
    void tsFilesHoldTheSameTexts()
    {
        QSet<QString> first;
        for (const QString &language : kLanguages) {
            QString fileLanguage;
            QString error;
            QSet<QString> keys;
            // The \x04 separator keeps context and source apart, so "ab"+"c" and "a"+"bc" give
            // different keys.
            for (const TMessage &m :
                 readTs(QStringLiteral(ZEMBRIK_TS_DIR "/midizembrik_%1.ts").arg(language), &fileLanguage, &error))
                keys.insert(m.context + QLatin1Char('\x04') + m.source);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            // The first language's set becomes the reference, which that language then matches
            // trivially.
            if (first.isEmpty())
                first = keys;
            QCOMPARE(keys, first);
        }
    }

    // The checks above catch what they are meant to.
    void problemsFound_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("fine");
        QTest::newRow("same markers") << "Map %1 of %2"
                                      << "%2 : map %1" << true;
        QTest::newRow("lost marker") << "Map %1 of %2"
                                     << "Map %1" << false;
        QTest::newRow("mnemonic kept") << "E&xit"
                                       << "&Beenden" << true;
        QTest::newRow("mnemonic lost") << "E&xit"
                                       << "Beenden" << false;
        QTest::newRow("mnemonic added") << "File"
                                        << "&Datei" << false;
        QTest::newRow("ampersand escaped") << "Rock && Roll"
                                           << "Rock && Roll" << true;
        QTest::newRow("tag kept") << "Press <B>Insert</B>"
                                  << "<B>Einfg</B> drücken" << true;
        QTest::newRow("tag lost") << "Press <B>Insert</B>"
                                  << "Einfg drücken" << false;
        QTest::newRow("breaks moved") << "a<br>b<br>c"
                                      << "a b<br>c" << true;
        QTest::newRow("breaks lost") << "a<br>b"
                                     << "a b" << false;
        QTest::newRow("patterns kept") << "Map|*.MAP"
                                       << "Karte|*.MAP" << true;
        QTest::newRow("patterns changed") << "Map|*.MAP"
                                          << "Karte|*.KARTE" << false;
        QTest::newRow("leading space kept") << " CONNECTED"
                                            << " VERBUNDEN" << true;
        QTest::newRow("leading space lost") << " CONNECTED"
                                            << "VERBUNDEN" << false;
        QTest::newRow("empty") << "Clear"
                               << "" << false;
    }
    void problemsFound()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(bool, fine);
        // Fields in declaration order: context, source, a finished type, not plural, and the
        // translation as its only form; the plural count 2 then plays no part.
        TMessage m{QStringLiteral("Test"), source, QString(), false, {translation}};
        QCOMPARE(problems(m, 2).isEmpty(), fine);
        // Any type must be a problem even where the text is fine.
        m.type = QStringLiteral("unfinished");
        QVERIFY(!problems(m, 2).isEmpty());
    }

    void loadsTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("file"); // the File menu's title
        // The expected code is empty where nothing is loaded and the source text stays: C, any
        // English and an unshipped language.
        QTest::newRow("C") << "C"
                           << ""
                           << "File";
        QTest::newRow("American English") << "en_US"
                                          << ""
                                          << "File";
        QTest::newRow("British English") << "en_GB"
                                         << ""
                                         << "File";
        // Regional variants of German, Spanish and French load the base language's file, while
        // Brazilian Portuguese keeps its region.
        QTest::newRow("German") << "de_DE"
                                << "de"
                                << "Datei";
        QTest::newRow("Austrian German") << "de_AT"
                                         << "de"
                                         << "Datei";
        QTest::newRow("Swiss German") << "de_CH"
                                      << "de"
                                      << "Datei";
        QTest::newRow("Spanish") << "es_ES"
                                 << "es"
                                 << "Archivo";
        QTest::newRow("Mexican Spanish") << "es_MX"
                                         << "es"
                                         << "Archivo";
        QTest::newRow("French") << "fr_FR"
                                << "fr"
                                << "Fichier";
        QTest::newRow("Canadian French") << "fr_CA"
                                         << "fr"
                                         << "Fichier";
        QTest::newRow("Japanese") << "ja_JP"
                                  << "ja"
                                  << "ファイル";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "pt_BR"
                                              << "Arquivo";
        QTest::newRow("a language not shipped") << "nl_NL"
                                                << ""
                                                << "File";
    }
    void loadsTheUsersLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, loaded);
        QFETCH(QString, file);
        // LoadTranslations returns the code of the language it loaded, empty for none.
        QCOMPARE(LoadTranslations(QLocale(locale)), loaded);
        QCOMPARE(QCoreApplication::translate("MainLayout", "File"), file);
        // Loading again replaces the earlier language.
        QCOMPARE(LoadTranslations(QLocale::c()), QString());
        QCOMPARE(QCoreApplication::translate("MainLayout", "File"), QStringLiteral("File"));
    }

    void shipsEveryLanguage()
    {
        QStringList shipped = ShippedLanguages();
        // Sorted because only the set of languages is asserted, not the order ShippedLanguages
        // returns.
        shipped.sort();
        QCOMPARE(shipped, kLanguages);
    }

    // Qt's own standard dialog words come along where the system has them.
    void loadsQtsOwnTranslation()
    {
        QCOMPARE(LoadTranslations(QLocale(QStringLiteral("de_DE"))), QStringLiteral("de"));
        // The project's German is checked before the skip, so it is tested even where Qt's own
        // file is missing.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's German translation is not installed");
        // QPlatformTheme is a context from Qt's own catalogue, not the project's.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }

    // Output for other programs stays English while a scope lasts, and the
    // language comes back after it.
    void englishTextsScope()
    {
        QCOMPARE(LoadTranslations(QLocale(QStringLiteral("fr_FR"))), QStringLiteral("fr"));
        {
            // While this object lives, translate() gives the source text even with French loaded.
            TEnglishTexts english;
            QCOMPARE(QCoreApplication::translate("TriggerAnalysis", "Note %1"), QStringLiteral("Note %1"));
            QCOMPARE(QCoreApplication::translate("MidiLog", "Event"), QStringLiteral("Event"));
        }
        QCOMPARE(QCoreApplication::translate("MidiLog", "Event"), QStringLiteral("Événement"));
        LoadTranslations(QLocale::c());
        // With nothing loaded, the scope still leaves the texts English.
        TEnglishTexts nothingLoaded;
        QCOMPARE(QCoreApplication::translate("MidiLog", "Event"), QStringLiteral("Event"));
    }

    // midizembrik-cli reads the language from its environment: the help in
    // German for a German user, byte for byte the English text under C and
    // English locales.
    void cliSpeaksTheEnvironmentsLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("C") << "C"
                           << "Usage: midizembrik-cli COMMAND [ARGUMENTS]";
        QTest::newRow("C.UTF-8") << "C.UTF-8"
                                 << "Usage: midizembrik-cli COMMAND [ARGUMENTS]";
        QTest::newRow("en_US") << "en_US.UTF-8"
                               << "Usage: midizembrik-cli COMMAND [ARGUMENTS]";
        QTest::newRow("de_DE") << "de_DE.UTF-8"
                               << "Aufruf: midizembrik-cli BEFEHL [ARGUMENTE]";
        QTest::newRow("fr_FR") << "fr_FR.UTF-8"
                               << "Utilisation : midizembrik-cli COMMANDE [ARGUMENTS]";
        QTest::newRow("ja_JP") << "ja_JP.UTF-8"
                               << "使い方: midizembrik-cli コマンド [引数]";
    }
    void cliSpeaksTheEnvironmentsLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, firstLine);
        QProcess cli;
        // LC_ALL and LC_MESSAGES take precedence over LANG in the POSIX locale lookup, and
        // LANGUAGE can as well, so they are removed to let LANG alone decide.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.remove(QStringLiteral("LANGUAGE"));
        env.insert(QStringLiteral("LANG"), lang);
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(ZEMBRIK_CLI_PATH), {QStringLiteral("--help")});
        // Waits up to 20 seconds; a hang fails the row.
        QVERIFY(cli.waitForFinished(20000));
        QCOMPARE(cli.exitCode(), 0);
        const QString out = QString::fromUtf8(cli.readAllStandardOutput());
        // Only the first line of the help is compared.
        QCOMPARE(out.section(QLatin1Char('\n'), 0, 0), firstLine);
        // A usage error goes to standard error in the same language.
        cli.start(QStringLiteral(ZEMBRIK_CLI_PATH), {QStringLiteral("frobnicate")});
        // The QProcess is reused once its first run has finished, keeping the environment set
        // above.
        QVERIFY(cli.waitForFinished(20000));
        // Exit code 2 marks a usage error, apart from the 0 of --help.
        QCOMPARE(cli.exitCode(), 2);
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        // English rows compare the exact tail of standard error; other languages only check that
        // the English wording is absent.
        if (firstLine.startsWith(QLatin1String("Usage")))
            // (Qt may warn about a locale without UTF-8 first.)
            QVERIFY2(err.endsWith(QStringLiteral("midizembrik-cli: unknown command 'frobnicate'\n"
                                                 "Try 'midizembrik-cli --help'.\n")),
                     qPrintable(err));
        else
            QVERIFY2(!err.contains(QLatin1String("unknown command")), qPrintable(err));
    }
};

// A QCoreApplication suffices: the tests translate texts and run a process but build no widgets.
QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
