// The window in German: menus, pages and messages speak German, while the
// data stays as it is: the charts' note numbers, the log's numbers, and the
// log file, whose headings and event names are English for every user.
#include "charts/ChartWidgets.h"
#include "i18n/Translations.h"
#include "monitor/MidiLog.h"
#include "monitor/MidiLogPage.h"
#include "shell/Controls.h"
#include "tests/WindowRig.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QTabWidget>

using namespace zembrik;
using namespace zembrik::test;

class TestGermanWindow : public QObject {
    Q_OBJECT

private slots:
    // Before any window or chart table is built, as the program's main does.
    void initTestCase()
    {
        QCOMPARE(LoadTranslations(QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("de"));
    }

    void menusAndPages_data()
    {
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("title");
        QTest::newRow("File") << 0 << "Datei";
        QTest::newRow("Edit") << 1 << "Bearbeiten";
        QTest::newRow("View") << 2 << "Ansicht";
        QTest::newRow("Help") << 3 << "Hilfe";
    }
    void menusAndPages()
    {
        QFETCH(int, menu);
        QFETCH(QString, title);
        const BoxConfig c = boxConfig();
        WindowRig rig(&c);
        const QList<QAction *> menus = rig.form->menuBar()->actions();
        QVERIFY(menu < menus.size());
        QCOMPARE(menus[menu]->text(), title);
        QCOMPARE(rig.form->Exit1->text(), QStringLiteral("&Beenden"));
        QCOMPARE(rig.form->pgMain->tabText(1), QStringLiteral("Einstellungen"));
        QCOMPARE(rig.form->lblConnected->text(), QStringLiteral(" VERBUNDEN"));
        QCOMPARE(rig.form->StatusText(), QStringLiteral("MIDI Zembrik gefunden"));
    }

    // A chart's entries: the description in German, the note number as it is.
    void chartNoteNumbersStay()
    {
        WindowRig rig;
        const QStringList items = ChartItems(rig.form->charts->chartLists[0]);
        QVERIFY(items.contains(QStringLiteral("<FONT COLOR=clBLUE>45</FONT> Tiefes Tom")));
        QVERIFY(items.contains(QStringLiteral("<FONT COLOR=clBLUE>36</FONT> Bassdrum")));
        // The product names of the kits are not words to translate.
        QCOMPARE(rig.form->charts->pageNoteCharts->Caption(1), QStringLiteral("Yamaha DTXplorer"));
    }

    // A log row: the event's name in German, the numbers as they came; the
    // saved file as an English program writes it.
    void logRowAndFile()
    {
        WindowRig rig;
        TMidiLog &log = *rig.form->logPage->Log();
        log.ClearLog();
        QVERIFY(log.AddLogEvent(12, 1, 38));
        QVERIFY(log.AddLogEvent(0, 2, 100));
        const QAbstractItemModel &grid = log;
        QCOMPARE(grid.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Ereignis"));
        QCOMPARE(grid.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Anschlag"));
        QCOMPARE(grid.index(0, 0).data().toString(), QStringLiteral("12"));
        QCOMPARE(grid.index(0, 1).data().toString(), QStringLiteral("Note AN"));
        QCOMPARE(grid.index(0, 2).data().toString(), QStringLiteral("38"));
        QCOMPARE(grid.index(0, 3).data().toString(), QStringLiteral("100"));
        const QByteArray csv = log.ToCsv();
        QVERIFY2(csv.startsWith("Interval,Event,Note,Velocity\r\n12,Note ON,38,100\r\n"), csv.constData());
    }

    // The prompts the window shows come in German too.
    void promptsInGerman()
    {
        WindowRig rig;
        rig.form->logPage->Log()->ClearLog();
        QCOMPARE(TMidiLogPage::FullText(),
                 QStringLiteral("Protokollpuffer voll. Die Protokollierung wurde ausgeschaltet.\r\n"
                                "Schalten Sie sie wieder ein, um neu zu beginnen."));
        QCOMPARE(rig.form->logPage->chkEnableLog->text(), QStringLiteral("Protokollierung einschalten"));
    }
};

QTEST_MAIN(TestGermanWindow)
#include "test_german_window.moc"
