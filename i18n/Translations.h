#pragma once
// The user's language: our own texts from the translations built into the
// program, and Qt's standard dialogs from the qtbase_*.qm that the system
// ships.  The C locale and English keep the English source texts.
#include <QLocale>
#include <QString>
#include <QStringList>

namespace zembrik {

// The languages the program ships, as "de", "pt_BR", ...
QStringList ShippedLanguages();

// Installs the translators for `locale` on the running application and
// returns the language that was loaded ("" for English).  Call after the
// application object exists and before any text is built.  Loading again
// replaces the earlier translators.
QString LoadTranslations(const QLocale &locale = QLocale::system());

// While one lives, texts come out in English, the source texts: for output
// that other programs read, such as the CLI's JSON.
class TEnglishTexts {
public:
    TEnglishTexts();
    ~TEnglishTexts();
    TEnglishTexts(const TEnglishTexts &) = delete;
    TEnglishTexts &operator=(const TEnglishTexts &) = delete;

private:
    bool removed_ = false;
};

} // namespace zembrik
