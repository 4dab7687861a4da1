// Longer texts fit: in every language the program speaks, no label, button,
// check box, group title or page tab of any page, dialog or menu is cut.
// With ZEMBRIK_SHOTS set to a folder, every page and dialog is also saved
// there as a picture, named by language and page.
#include "Modules/AboutDlg.h"
#include "Modules/EditNoteChart.h"
#include "i18n/Translations.h"
#include "monitor/TriggerCheckPage.h"
#include "settings/SettingsPage.h"
#include "tests/WindowRig.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>

using namespace zembrik;
using namespace zembrik::test;

namespace {

// Removes each '&' that is not followed by another '&', so mnemonic markers are not measured as
// text; "&Save" becomes "Save", and in "a&&b" only the second '&' goes, leaving "a&b" as shown on
// screen.
QString plain(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// Builds one report line: class name, object name, the first 50 characters of the text, then the
// needed and available pixels, as in QLabel lblInfo "Port": needs 120, has 100.
QString describe(const QWidget *w, const QString &text, int need, int have)
{
    return QStringLiteral("%1 %2 \"%3\": needs %4, has %5")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text.left(50))
        .arg(need)
        .arg(have);
}

// The texts of `root` and its children that do not fit where they are.
QStringList cutTexts(QWidget *root)
{
    // Collects one report line per widget whose text does not fit.
    QStringList cut;
    // findChildren searches all descendants, not just direct children, so widgets nested in group
    // boxes and tab pages are included.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    // The root itself can be a label or button, so it is checked too.
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        // Widgets hidden relative to root, such as those on tab pages not shown, and widgets with
        // no width yet are skipped, since their sizes tell nothing.
        if (!w->isVisibleTo(root) || w->width() <= 0)
            continue;
        // The widget's own font is used, because translated or styled controls may not share the
        // window's font.
        const QFontMetrics fm(w->font());
        if (auto *label = qobject_cast<QLabel *>(w)) {
            // An empty label or one showing a picture has no text that can be cut.
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            // The label's contents rectangle, inside its frame, is the room available to unwrapped
            // text.
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                // For wrapped text the width is fixed, so the test is whether the wrapped lines
                // fit the label's height.
                const int need = label->heightForWidth(label->width());
                // (A pixel or two of a line's leading may go.)
                if (need > label->height() + 2)
                    cut << describe(w, label->text(), need, label->height()) + QStringLiteral(" (height)");
            } else {
                // The size hint includes the label's margin on both sides; with a margin of 3, 6
                // pixels are taken off the width.
                const QSize need = label->sizeHint() - QSize(2 * label->margin(), 2 * label->margin());
                // One pixel of slack allows for rounding between the hint and the laid-out width.
                if (need.width() > room.width() + 1)
                    cut << describe(w, label->text(), need.width(), room.width());
            }
        } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
            // The title is measured without its mnemonic '&', plus a fixed 16 pixels of room
            // around it; "&Inputs" is measured as "Inputs".
            const int need = fm.horizontalAdvance(plain(box->title())) + 16;
            if (!box->title().isEmpty() && need > box->width())
                cut << describe(w, box->title(), need, box->width());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            // Icon-only buttons have no text to check.
            if (button->text().isEmpty())
                continue;
            // The text width is the start; the indicator or frame is added below.
            int need = fm.horizontalAdvance(plain(button->text()));
            // Check boxes and radio buttons also need room for their indicator and the gap before
            // the text, both taken from the widget's style.
            if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
                QStyleOptionButton o;
                o.initFrom(button);
                const bool check = qobject_cast<QCheckBox *>(w) != nullptr;
                need += w->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                                &o, w) +
                        w->style()->pixelMetric(
                            check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, &o, w);
            } else {
                need += 6; // the frame
            }
            if (need > button->width())
                cut << describe(w, button->text(), need, button->width());
        } else if (auto *bar = qobject_cast<QTabBar *>(w)) {
            // A tab bar is cut when the tabs together are wider than the bar; the report names
            // only the first tab's text.
            int need = 0;
            for (int i = 0; i < bar->count(); ++i)
                need += bar->tabRect(i).width();
            if (need > bar->width())
                cut << describe(w, bar->tabText(0), need, bar->width());
        }
    }
    return cut;
}

// The mnemonic letters of the buttons and buddied labels shown in `root` that
// more than one of them has.
QStringList clashingMnemonics(QWidget *root)
{
    // Captures the character after a single '&' that is not itself a '&' or space; "Sa&ve" yields
    // "v", while "&&" (a literal ampersand) yields nothing.
    static const QRegularExpression mnemonic(QStringLiteral("(?<!&)&([^&\\s])"));
    // Maps each lower-cased mnemonic letter to the texts that use it.
    QMap<QString, QStringList> owners;
    // Only descendants of root are checked; widgets hidden relative to root, such as those on
    // other tab pages, are skipped below.
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root))
            continue;
        QString text;
        // A label counts only when it has a buddy, because a label's mnemonic moves focus only
        // through its buddy.
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            text = b->text();
        else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy())
            text = l->text();
        // Only the first mnemonic in a text is taken.
        const QRegularExpressionMatch m = mnemonic.match(text);
        if (m.hasMatch())
            owners[m.captured(1).toLower()] << text;
    }
    QStringList clashes;
    // Any letter owned by two or more texts becomes one line such as "&s: &Save, &send".
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it->size() > 1)
            clashes << QStringLiteral("&%1: %2").arg(it.key(), it->join(QStringLiteral(", ")));
    return clashes;
}

void save(QWidget *w, const QString &name)
{
    // With the variable unset or empty, no pictures are saved.
    const QString dir = qEnvironmentVariable("ZEMBRIK_SHOTS");
    if (!dir.isEmpty()) {
        // mkpath also creates any missing parent folders.
        QDir().mkpath(dir);
        // grab renders the widget into a pixmap, written as "<name>.png" in the folder.
        w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

} // namespace

class TestLayoutLanguages : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test row, so a row's translations never carry over into the next row.
    void cleanup() { LoadTranslations(QLocale::c()); }

    // Twelve rows: each of six locales once with the base model and once with the KQ model, named
    // like "de_DE base" and "de_DE KQ".
    void nothingIsCut_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("kq");
        for (const char *l : {"C", "de_DE", "fr_FR", "es_ES", "pt_BR", "ja_JP"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 base").arg(QLatin1String(l))))
                << QString::fromLatin1(l) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 KQ").arg(QLatin1String(l)))) << QString::fromLatin1(l) << true;
        }
    }
    void nothingIsCut()
    {
        QFETCH(QString, locale);
        QFETCH(bool, kq);
        // Translations are loaded before the window is built, so every text is created in the
        // row's language.
        LoadTranslations(QLocale(locale));
        const BoxConfig c = boxConfig(kq ? BoxConfig::Model::KQ : BoxConfig::Model::Base);
        WindowRig rig(&c);
        TformMain &f = *rig.form;
        // Picture name prefix, e.g. "de_DE-kq" for the KQ rows and plain "de_DE" for the base
        // rows.
        const QString shot = locale + (kq ? QStringLiteral("-kq") : QString());
        QStringList cut;
        for (int page = 0; page < f.pgMain->count(); ++page) {
            // Each page is shown in turn; cutTexts skips pages that are not visible.
            f.pgMain->setCurrentIndex(page);
            // The 20 ms wait lets the event loop lay out the newly shown page before it is
            // measured.
            QTest::qWait(20);
            for (const QString &c : cutTexts(&f))
                cut << QStringLiteral("page %1: %2").arg(page).arg(c);
            // E.g. "fr_FR-kq-page2.png".
            save(&f, QStringLiteral("%1-page%2").arg(shot).arg(page));
        }
        // The menus lay themselves out; their titles share the bar.
        QVERIFY(f.menuBar()->sizeHint().width() <= f.width());
        // Each dialog owned by the form is shown, measured, saved and hidden again, one at a time.
        for (QDialog *d : f.findChildren<QDialog *>()) {
            d->show();
            QTest::qWait(20);
            for (const QString &c : cutTexts(d))
                cut << QStringLiteral("%1: %2").arg(d->objectName(), c);
            save(d, QStringLiteral("%1-%2").arg(shot, d->objectName()));
            d->hide();
        }
        // Widgets outside the page stack are measured once per page, so the same cut would
        // otherwise be reported once for each page.
        cut.removeDuplicates();
        // The failure message lists every cut text, one per line.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // Within a page, a dialog or a menu, no two controls share a mnemonic;
    // on the trigger check page also while it listens, when Start reads
    // Stop.
    void mnemonicsDoNotClash_data() { nothingIsCut_data(); }
    void mnemonicsDoNotClash()
    {
        QFETCH(QString, locale);
        QFETCH(bool, kq);
        LoadTranslations(QLocale(locale));
        const BoxConfig c = boxConfig(kq ? BoxConfig::Model::KQ : BoxConfig::Model::Base);
        WindowRig rig(&c);
        TformMain &f = *rig.form;
        QStringList clashes;
        for (int page = 0; page < f.pgMain->count(); ++page) {
            f.pgMain->setCurrentIndex(page);
            QTest::qWait(20);
            for (const QString &c : clashingMnemonics(&f))
                clashes << QStringLiteral("page %1: %2").arg(page).arg(c);
        }
        // The tab page holding the trigger check page is its parent widget.
        f.pgMain->setCurrentWidget(f.triggerPage->parentWidget());
        // The button's text before listening is kept, so a change in it shows that listening
        // began.
        const QString start = f.triggerPage->btnTrigStart->text();
        f.triggerPage->btnTrigStart->click();
        // Waits until the button's text differs, then checks the form in its listening state.
        QVERIFY(LinkHarness::waitFor([&] { return f.triggerPage->btnTrigStart->text() != start; }));
        for (const QString &c : clashingMnemonics(&f))
            clashes << QStringLiteral("listening: %1").arg(c);
        // A second click, before the dialogs and menus are checked.
        f.triggerPage->btnTrigStart->click();
        // Dialogs need not be shown here: visibility is judged relative to each dialog itself.
        for (QDialog *d : f.findChildren<QDialog *>())
            for (const QString &c : clashingMnemonics(d))
                clashes << QStringLiteral("%1: %2").arg(d->objectName(), c);
        // Menu entries are actions rather than widgets, so each menu is checked on its own.
        for (QMenu *menu : f.findChildren<QMenu *>()) {
            QMap<QString, QStringList> owners;
            for (QAction *a : menu->actions()) {
                // Finds the first '&' followed by any other character; in "E&xit" it is at index
                // 1.
                const qsizetype amp = a->text().indexOf(QRegularExpression(QStringLiteral("&[^&]")));
                if (amp >= 0)
                    owners[a->text().mid(amp + 1, 1).toLower()] << a->text();
            }
            // A clash reads like "menu File: &Open, &Options".
            for (auto it = owners.cbegin(); it != owners.cend(); ++it)
                if (it->size() > 1)
                    clashes << QStringLiteral("menu %1: %2").arg(menu->title(), it->join(QStringLiteral(", ")));
        }
        // The failure message lists every clash, one per line.
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }
};

// Generates main, which creates the application object and runs every private slot, with each data
// row.
QTEST_MAIN(TestLayoutLanguages)
#include "test_layout_languages.moc"
