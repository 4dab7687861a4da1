// The settings file through the window's life: a restart keeps the chart
// page (its list the drag source), the custom chart and the model; a
// cancelled close saves nothing; positions that do not fit are not applied;
// an unreadable file goes to the trash and the window starts on defaults
// with one message.  The settings live in a temporary home.
#include "charts/ChartWidgets.h"
#include "charts/NoteCharts.h"
#include "shell/Controls.h"
#include "shell/SettingsFile.h"
#include "tests/TestFiles.h"
#include "tests/WindowRig.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

using namespace zembrik;
using namespace zembrik::test;

namespace {
// Three chart items written into the custom chart (list 6) before a restart and expected back
// unchanged: a heading item, then two entries with a colour tag around their number.
const QStringList kChart{"<U><B>Mine</B></U>", "<FONT COLOR=clBLUE>38</FONT> Snare",
                         "<FONT COLOR=clBLUE>36</FONT> Kick"};
} // namespace

// Each test makes its own SettingsHome before any WindowRig, so every window it builds reads and
// writes the settings file inside that temporary home; the rig's prompter answers questions and
// records messages.
class SettingsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void restartKeepsPageChartAndModel()
    {
        SettingsHome home;
        {
            // The inner scope destroys this first window, so what it saves is on disk before the
            // file is read and a second window starts.
            WindowRig rig;
            TformMain &f = *rig.form;
            QCOMPARE(f.charts->CurrentChartList, f.charts->chartLists[0]); // first run: defaults
            QCOMPARE(ChartItems(f.charts->chartLists[6]), QStringList{"<U><B>Custom Chart</B></U>"});
            f.charts->pageNoteCharts->SetActivePageIndex(5);
            // The change handler is called alongside the page switch; after the restart, both the
            // page and the current chart list must be page 5's.
            f.charts->pageNoteChartsChange(5);
            SetChartItems(f.charts->chartLists[6], kChart);
            f.ShowModel(1);
            QVERIFY(f.close());
        }
        const QByteArray saved = readAll(TSettingsFile::FileName());
        // The raw file is checked first: the page index and the shown model are stored as Tag
        // elements, 5 and 1 here.
        QVERIFY(saved.contains("<pageNoteCharts_Tag>5</pageNoteCharts_Tag>"));
        QVERIFY(saved.contains("<grpInfo_Tag>1</grpInfo_Tag>"));
        WindowRig rig;
        TformMain &f = *rig.form;
        QCOMPARE(f.charts->pageNoteCharts->ActivePageIndex(), 5);
        QCOMPARE(f.charts->CurrentChartList, f.charts->chartLists[5]);
        // A note field accepts a drag over chartLists[5], so the restored page's list is again the
        // drag source.
        QVERIFY(f.charts->editNote10DragOver(f.mapPage->editNote[0][0], f.charts->chartLists[5]));
        QCOMPARE(ChartItems(f.charts->chartLists[6]), kChart);
        QCOMPARE(Tag(f.grpInfo), 1);
        QVERIFY(f.imgModelSecond->isVisible());
        QVERIFY(rig.prompter.infos.isEmpty());
    }

    void cancelledCloseSavesNothing()
    {
        SettingsHome home;
        WindowRig rig;
        TformMain &f = *rig.form;
        // A modified map makes closing ask a question, which the prompter answers.
        f.SetMapStatus(msModified);
        rig.prompter.answer = false; // "Cancel" to the close question
        QVERIFY(!f.close());
        QCOMPARE(rig.prompter.asked.size(), 1);
        // The refused close wrote no settings at all; only the accepted close does.
        QVERIFY(!QFile::exists(TSettingsFile::FileName()));
        rig.prompter.answer = true;
        QVERIFY(f.close());
        QVERIFY(readAll(TSettingsFile::FileName()).contains("<NormPos>"));
    }

    void exitSavesOnDestruction()
    {
        SettingsHome home;
        {
            WindowRig rig;
            rig.form->charts->pageNoteCharts->SetActivePageIndex(2);
            rig.form->charts->pageNoteChartsChange(2);
            // Exit1Click alone leaves the file unwritten; saving happens when the rig destroys the
            // form at the end of this scope.
            rig.form->Exit1Click();
            QVERIFY(!QFile::exists(TSettingsFile::FileName())); // not yet
        }
        QVERIFY(readAll(TSettingsFile::FileName()).contains("<pageNoteCharts_Tag>2</pageNoteCharts_Tag>"));
    }

    void restartPutsTheWindowBack()
    {
        SettingsHome home;
        // The saved position key carries the screen size, so the test needs one 1920x1080 virtual
        // screen.
        QCOMPARE(QGuiApplication::primaryScreen()->virtualGeometry(), QRect(0, 0, 1920, 1080));
        QSize frame;
        {
            WindowRig rig;
            rig.form->move(300, 200);
            // QTRY_COMPARE polls, since the window system may apply the move after move() returns.
            QTRY_COMPARE(rig.form->pos(), QPoint(300, 200));
            frame = rig.form->frameGeometry().size();
            QVERIFY(rig.form->close());
        }
        const QByteArray saved = readAll(TSettingsFile::FileName());
        // NormPos holds left,top,right,bottom of the frame: a 900x600 frame gives
        // "300,200,1200,800".
        const QByteArray norm =
            QStringLiteral("300,200,%1,%2").arg(300 + frame.width()).arg(200 + frame.height()).toLatin1();
        // The same rectangle is saved under a key for the 1920x1080 screen and under the plain
        // NormPos key.
        QVERIFY2(saved.contains("<NormPos_1920x1080_>" + norm + "</NormPos_1920x1080_>"), saved.constData());
        QVERIFY(saved.contains("<NormPos>" + norm + "</NormPos>"));
        WindowRig rig;
        QCOMPARE(rig.form->pos(), QPoint(300, 200));
    }

    void positionsThatDoNotFitAreNotApplied_data()
    {
        // Each row is the inside of a formMain element holding a position the window must ignore.
        QTest::addColumn<QByteArray>("formMain");
        QTest::newRow("off every monitor") << QByteArray("<NormPos>30000,30000,30900,30600</NormPos>");
        // Left 1500 with right 2380 runs past the 1920-wide screen.
        QTest::newRow("half off the monitor") << QByteArray("<NormPos>1500,100,2380,700</NormPos>");
        // Saved at 120 pixels per inch; the 10,10 position must not be applied.
        QTest::newRow("other resolution")
            << QByteArray("<PixelsPerInch>120</PixelsPerInch><NormPos>10,10,20,20</NormPos>");
        // These rows put left and top at the int limits with right and bottom at 0, and must still
        // leave the window unplaced.
        QTest::newRow("at the largest int") << QByteArray("<NormPos>2147483647,2147483647,0,0</NormPos>");
        QTest::newRow("at the smallest int") << QByteArray("<NormPos>-2147483648,-2147483648,0,0</NormPos>");
    }
    void positionsThatDoNotFitAreNotApplied()
    {
        QFETCH(QByteArray, formMain);
        SettingsHome home;
        QPoint unplaced;
        {
            // A first window with no file records the default position; the file it saves at scope
            // end is then replaced by one holding only the row's fragment.
            WindowRig rig;
            unplaced = rig.form->pos();
            rig.form->Exit1Click();
        }
        QFile::remove(TSettingsFile::FileName());
        writeAll(TSettingsFile::FileName(),
                 "<?xml version=\"1.0\"?><Configuration><formMain>" + formMain + "</formMain></Configuration>");
        WindowRig rig;
        QCOMPARE(rig.form->pos(), unplaced);
        // The default position must differ from the positions the rows name, or the comparison
        // above would pass by chance.
        QVERIFY(unplaced != QPoint(10, 10) && unplaced != QPoint(1500, 100));
    }

    // An edited file whose custom chart is far larger than a chart can be:
    // the window starts with what a chart holds and says so once, and the
    // next save keeps no more.
    void anOversizedChartIsCutWithOneMessage()
    {
        SettingsHome home;
        // The settings directory is made so the file can be written before any window has run in
        // this home.
        QDir().mkpath(QFileInfo(TSettingsFile::FileName()).absolutePath());
        // Item0 is the heading; Item1 is a million characters, far past kMaxChartItemLength.
        QByteArray items = "<Item0>T</Item0><Item1>" + QByteArray(1000000, 'x') + "</Item1>";
        // Items 2 to 1200 are short entries, making 1201 items in all, the Count given below.
        for (int i = 2; i <= 1200; ++i)
            items += "<Item" + QByteArray::number(i) + ">&lt;FONT COLOR=clBLUE&gt;" + QByteArray::number(i) +
                     "&lt;/FONT&gt; e</Item" + QByteArray::number(i) + ">";
        writeAll(TSettingsFile::FileName(), "<?xml version=\"1.0\"?><Configuration><formMain>"
                                            "<pageNoteCharts_Tag>6</pageNoteCharts_Tag><listNotes4_Items>" +
                                                items +
                                                "<Count>1201</Count></listNotes4_Items></formMain></Configuration>");
        {
            WindowRig rig;
            TformMain &f = *rig.form;
            // QTRY_COMPARE waits, since the message comes after the window has started.
            QTRY_COMPARE(rig.prompter.infos.size(), 1);
            const QString &said = rig.prompter.infos.first();
            // 1201 items less the heading leave 1200 entries; keeping 1000 leaves out 200, and
            // only Item1 is too long.
            QVERIFY2(said.contains(QLatin1String("200 entries beyond the first 1000 were left out")), qPrintable(said));
            QVERIFY(said.contains(QLatin1String("1 entries longer than 320 characters")));
            const QStringList chart = ChartItems(f.charts->chartLists[6]);
            // The heading plus kMaxChartEntries entries.
            QCOMPARE(chart.size(), kMaxChartEntries + 1);
            QCOMPARE(chart[1].size(), kMaxChartItemLength);
            QVERIFY(f.close());
        }
        const QByteArray saved = readAll(TSettingsFile::FileName());
        // The save writes the cut chart: 1001 items, the last one Item1000.
        QVERIFY(saved.contains("<Count>1001</Count>"));
        QVERIFY(!saved.contains("<Item1001>"));
        WindowRig rig;               // nothing left to cut: no message again
        QVERIFY(PassPostedMarker()); // a message is posted while the window starts
        QVERIFY(rig.prompter.infos.isEmpty());
    }

    void unreadableFileStartsOnDefaults()
    {
        SettingsHome home;
        QDir().mkpath(QFileInfo(TSettingsFile::FileName()).absolutePath());
        // The pageNoteCharts_Tag and formMain elements are never closed, so the file is not
        // well-formed XML and its page 5 must not be applied.
        writeAll(TSettingsFile::FileName(), "<Configuration><formMain><pageNoteCharts_Tag>5</Configuration>");
        {
            WindowRig rig;
            TformMain &f = *rig.form;
            QTRY_COMPARE(rig.prompter.infos.size(), 1);
            QVERIFY(rig.prompter.infos.first().contains(QLatin1String("moved to the trash")));
            QCOMPARE(f.charts->pageNoteCharts->ActivePageIndex(), 0);
            QCOMPARE(f.charts->CurrentChartList, f.charts->chartLists[0]);
            QVERIFY(f.close());
        }
        // The trash sits under the temporary home; exactly one file must land there.
        QDir trash(home.path() + QStringLiteral("/data/Trash/files"));
        QCOMPARE(trash.entryList(QDir::Files).size(), 1);
        WindowRig rig;               // the new file reads well: no message again
        QVERIFY(PassPostedMarker()); // a message is posted while the window starts
        QVERIFY(rig.prompter.infos.isEmpty());
    }
};

QTEST_MAIN(SettingsWindowTest)
#include "test_settings_window.moc"
