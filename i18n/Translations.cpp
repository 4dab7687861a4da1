/*
 * Keeps at most one of the program's own translators and one of Qt's, in two file-level pointers
 * that LoadTranslations and TEnglishTexts share. LoadTranslations first removes and deletes any
 * earlier pair, then loads ours from the built-in ":/i18n" resources and Qt's from the system's
 * translations path. TEnglishTexts takes both out for its lifetime and reinstalls them without
 * deleting them.
 */
#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace zembrik {

namespace {
QTranslator *ownTranslator = nullptr;
QTranslator *qtTranslator = nullptr;

void Remove(QTranslator *&t)
{
    if (!t)
        return;
    QCoreApplication::removeTranslator(t);
    delete t;
    t = nullptr;
}
} // namespace

QStringList ShippedLanguages()
{
    QStringList langs;
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("midizembrik_*.qm")});
    for (const QString &f : files)
        langs << f.mid(12, f.size() - 12 - 3);
    return langs;
}

QString LoadTranslations(const QLocale &locale)
{
    Remove(ownTranslator);
    Remove(qtTranslator);
    // The source texts are English, so no translator is needed and "" is returned.
    if (locale.language() == QLocale::C || locale.language() == QLocale::English)
        return {};
    auto *own = new QTranslator(QCoreApplication::instance());
    // QTranslator::load(QLocale, ...) walks the locale's UI languages:
    // pt_BR before pt, de_AT before de.
    if (!own->load(locale, QStringLiteral("midizembrik"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        // Without our own file Qt's translator is not loaded either, so the whole program stays
        // English.
        delete own;
        return {};
    }
    ownTranslator = own;
    QCoreApplication::installTranslator(own);

    // Qt's own words (the standard buttons, the file dialog) where the
    // system has them; without them those stay English.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qtTranslator = qt;
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    const QString file = own->filePath();
    const QString base = QFileInfo(file).completeBaseName();
    // "midizembrik_de.qm" has the complete base name "midizembrik_de", which gives "de".
    return base.mid(12);
}

TEnglishTexts::TEnglishTexts()
{
    if (!ownTranslator)
        return;
    // Only an object that took the translators out puts them back in its destructor.
    removed_ = true;
    QCoreApplication::removeTranslator(ownTranslator);
    if (qtTranslator)
        QCoreApplication::removeTranslator(qtTranslator);
}

TEnglishTexts::~TEnglishTexts()
{
    if (!removed_)
        return;
    if (qtTranslator)
        QCoreApplication::installTranslator(qtTranslator);
    QCoreApplication::installTranslator(ownTranslator);
}

} // namespace zembrik
