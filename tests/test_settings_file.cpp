// The program's settings file: the exact bytes of a new file, items of a
// shorter custom chart removed, what a restore takes from a file and what
// it refuses (other resolution, off the monitors, out-of-range values), an
// unreadable file set aside and a read-only file never written.  Every file
// lies in a temporary folder.
#include "charts/NoteCharts.h"
#include "shell/SettingsFile.h"
#include "tests/TestFiles.h"

#include <QFileDevice>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrik;
using namespace zembrik::test;

namespace {

// Every expected file begins with this declaration and its CRLF line end, so the byte comparisons
// also cover the declared encoding and the Windows line endings.
const QByteArray kDecl = "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n";
// A chart of one entry, the title in markup; a save writes it with its angle brackets escaped, as
// newFileBytes expects.
const QStringList kDefaultChart{QStringLiteral("<U><B>Custom Chart</B></U>")};

// One 1920 x 1080 monitor at 96 pixels per inch.
TScreenFacts fullHd(int ppi = 96)
{
    // The size and pixels per inch are what a restore compares with the file's PixelsPerInch and
    // with resolution keys such as NormPos_1920x1080_; the predicate answers whether a point lies
    // on this monitor.
    return {QSize(1920, 1080), ppi, [](const QPoint &p) { return QRect(0, 0, 1920, 1080).contains(p); }};
}

// A normal window rect of 880 x 600 at the given corner; a save writes it as
// left,top,right,bottom, so placedAt(100, 50) becomes 100,50,980,650.
TWindowPlacement placedAt(int left, int top)
{
    TWindowPlacement p;
    p.Normal = QRect(left, top, 880, 600);
    return p;
}

// Wraps the formMain children in the whole document, with the indentation and CRLF a save
// produces, so a test can compare the complete file.
QByteArray settings(const QByteArray &formMain)
{
    return kDecl + "<Configuration>\r\n  <formMain>\r\n" + formMain + "  </formMain>\r\n</Configuration>\r\n";
}

} // namespace

// Every file these tests use lies under home, which lives as long as the test object, so a file
// written in one step can be read back in a later one.
class SettingsFileTest : public QObject {
    Q_OBJECT
    QTemporaryDir home;
    QString file(const char *name) const { return home.filePath(QLatin1String(name)); }

private slots:
    // Pointing XDG_CONFIG_HOME and XDG_DATA_HOME into home, before FileName() is first asked, puts
    // the default settings file and any set-aside copy in the temporary folder; the two checks
    // stop the run if they would land anywhere else.
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
        QCoreApplication::setApplicationName(QStringLiteral("MIDI Zembrik Setup"));
        QVERIFY(TSettingsFile::FileName().startsWith(home.path()));
        QVERIFY(TSettingsFile::FileName().endsWith(QLatin1String("/MidiZembrik.xml")));
    }

    void newFileBytes()
    {
        // The save has to create the missing folder before it can write the file.
        const QString path = TSettingsFile::FileName(); // its folder does not exist yet
        {
            TSettingsFile s;
            // A restore comes first because, as saveBeforeRestoreWritesOnlyTheVersion shows, a
            // save with no restore before it writes FormVersion alone.
            s.RestoreSettings(placedAt(0, 0), fullHd());
            s.SaveSettings(placedAt(100, 50), fullHd(), 0, kDefaultChart, 0);
        }
        // The window rect is stored twice, once under the key named for this resolution and once
        // under the plain key, with the min/max positions as -1.
        QCOMPARE(readAll(path), settings("    <FormVersion>0</FormVersion>\r\n"
                                         "    <Flags>0</Flags>\r\n"
                                         "    <PixelsPerInch>96</PixelsPerInch>\r\n"
                                         "    <MinMaxPos_1920x1080_>-1,-1,-1,-1</MinMaxPos_1920x1080_>\r\n"
                                         "    <MinMaxPos>-1,-1,-1,-1</MinMaxPos>\r\n"
                                         "    <NormPos_1920x1080_>100,50,980,650</NormPos_1920x1080_>\r\n"
                                         "    <NormPos>100,50,980,650</NormPos>\r\n"
                                         "    <pageNoteCharts_Tag>0</pageNoteCharts_Tag>\r\n"
                                         "    <listNotes4_Items>\r\n"
                                         "      <Item0>&lt;U&gt;&lt;B&gt;Custom Chart&lt;/B&gt;&lt;/U&gt;</Item0>\r\n"
                                         "      <Count>1</Count>\r\n"
                                         "    </listNotes4_Items>\r\n"
                                         "    <grpInfo_Tag>0</grpInfo_Tag>\r\n"));
        // Removed so that a rerun finds the default path empty again.
        QFile::remove(path);
    }

    void saveBeforeRestoreWritesOnlyTheVersion()
    {
        {
            TSettingsFile s(file("early.xml"));
            // Page 3 and model 1 are handed in, yet without an earlier restore neither is expected
            // in the file.
            s.SaveSettings(placedAt(100, 50), fullHd(), 3, kDefaultChart, 1);
        }
        QCOMPARE(readAll(file("early.xml")), settings("    <FormVersion>0</FormVersion>\r\n"));
    }

    void shorterChartRemovesItems()
    {
        // A title and three note entries, so the file gets Item0 to Item3 and a Count of 4.
        const QStringList three{"<U><B>C</B></U>", "<FONT COLOR=clBLUE>38</FONT> a", "<FONT COLOR=clBLUE>40</FONT> b",
                                "<FONT COLOR=clBLUE>42</FONT> c"};
        {
            TSettingsFile s(file("chart.xml"));
            s.RestoreSettings(placedAt(0, 0), fullHd());
            s.SaveSettings(placedAt(0, 0), fullHd(), 6, three, 0);
        }
        QVERIFY(readAll(file("chart.xml"))
                    .contains("<Item3>&lt;FONT COLOR=clBLUE&gt;42&lt;/FONT&gt; c</Item3>\r\n"
                              "      <Count>4</Count>"));
        {
            TSettingsFile s(file("chart.xml"));
            // A restore must give back exactly the list that was saved.
            QCOMPARE(s.RestoreSettings(placedAt(0, 0), fullHd()).CustomChart, three);
            // Saving only the first two entries over the same file must delete Item2 and Item3
            // rather than leave them behind after the new Count.
            s.SaveSettings(placedAt(0, 0), fullHd(), 6, three.mid(0, 2), 0);
        }
        const QByteArray bytes = readAll(file("chart.xml"));
        QVERIFY(bytes.contains("<Item1>&lt;FONT COLOR=clBLUE&gt;38&lt;/FONT&gt; a</Item1>\r\n"
                               "      <Count>2</Count>\r\n"));
        QVERIFY(!bytes.contains("<Item2>"));
        QVERIFY(!bytes.contains("<Item3>"));
        // The keys keep the order of a new file.
        QVERIFY(bytes.contains("<pageNoteCharts_Tag>6</pageNoteCharts_Tag>\r\n    <listNotes4_Items>"));
        QVERIFY(bytes.contains("</listNotes4_Items>\r\n    <grpInfo_Tag>0</grpInfo_Tag>\r\n  </formMain>"));
    }

    // A chart larger than a chart can be, from an edited file: the rest is
    // left out, with one message naming the file, and the next save
    // stores no more than was kept.
    void oversizedChartsAreCut_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("entryLength");
        QTest::addColumn<QString>("message"); // empty: none
        // The expected messages assume kMaxChartEntries is 1000 and kMaxChartItemLength is 320.
        const int max = kMaxChartEntries;
        QTest::newRow("at the limits") << max << kMaxChartItemLength << "";
        QTest::newRow("one entry too many") << max + 1 << 10 << "1 entries beyond the first 1000 were left out";
        QTest::newRow("entries of 100 kB") << 3 << 100000 << "3 entries longer than 320 characters were shortened";
        // Worked case: 1100 note entries lose the last 100; each of the 1000 kept is 321
        // characters long, so all 1000 are shortened, and entries that were dropped are not
        // counted again.
        QTest::newRow("both") << max + 100 << kMaxChartItemLength + 1
                              << "100 entries beyond the first 1000 were left out; "
                                 "1000 entries longer than 320 characters were shortened";
    }
    void oversizedChartsAreCut()
    {
        QFETCH(int, entries);
        QFETCH(int, entryLength);
        QFETCH(QString, message);
        // Item0, the title, is short and is never cut; the loop adds note entries Item1 to
        // Item<entries>.
        QByteArray items = "<Item0>&lt;U&gt;&lt;B&gt;Big&lt;/B&gt;&lt;/U&gt;</Item0>";
        for (int i = 1; i <= entries; ++i)
            items += "<Item" + QByteArray::number(i) + ">" + QByteArray(entryLength, 'x') + "</Item" +
                     QByteArray::number(i) + ">";
        // Count includes the title, so it is entries + 1.
        writeAll(file("big.xml"), "<?xml version=\"1.0\"?><Configuration><formMain><listNotes4_Items>" + items +
                                      "<Count>" + QByteArray::number(entries + 1) +
                                      "</Count></listNotes4_Items></formMain></Configuration>");
        TSettingsFile s(file("big.xml"));
        const TRestoredSettings r = s.RestoreSettings(placedAt(40, 30), fullHd());
        QVERIFY(r.CustomChart);
        // The limit applies to note entries only, so the title comes on top: max + 1 entries
        // restore as 1000 + 1 items.
        QCOMPARE(r.CustomChart->size(), std::min(entries, kMaxChartEntries) + 1);
        for (const QString &item : *r.CustomChart)
            QVERIFY(item.size() <= kMaxChartItemLength);
        if (message.isEmpty()) {
            // No cut means no message at all: a null string, not an empty one.
            QCOMPARE(r.ChartMessage, QString());
        } else {
            QVERIFY2(r.ChartMessage.contains(message), qPrintable(r.ChartMessage));
            QVERIFY(r.ChartMessage.contains(file("big.xml")));
        }
        // Saved with what a window would hand in: a list longer still.
        QStringList longer = *r.CustomChart;
        // The window may hand in more than a file can hold; padding up to twice the limit tests
        // that a save cuts the list as well.
        while (longer.size() < 2 * kMaxChartEntries)
            longer << QStringLiteral("<FONT COLOR=clBLUE>1</FONT> y");
        s.SaveSettings(placedAt(40, 30), fullHd(), 6, longer, 0);
        const QByteArray saved = readAll(file("big.xml"));
        // 1001 is the title plus 1000 note entries.
        QVERIFY(saved.contains("<Count>1001</Count>"));
        QVERIFY(!saved.contains("<Item1001>"));
        // Each kept item takes at most its 320 characters plus roughly 32 bytes of tags and
        // indentation; the extra 2000 bytes cover the rest of the document.
        QVERIFY(saved.size() < (kMaxChartEntries + 1) * (kMaxChartItemLength + 32) + 2000);
    }

    // What a restore takes from a file written by hand.
    void restore_data()
    {
        QTest::addColumn<QByteArray>("formMain");
        QTest::addColumn<int>("ppi");
        // -9 marks nothing restored; rows that expect (40, 30) expect the position of the
        // placement handed to the restore.
        QTest::addColumn<QPoint>("position"); // (-9, -9): not applied
        QTest::addColumn<int>("page");        // -9: not restored
        QTest::addColumn<int>("items");       // -9: not restored
        QTest::addColumn<int>("model");       // -9: not restored
        const QPoint none(-9, -9);
        QTest::newRow("empty file") << QByteArray() << 96 << none << -9 << -9 << -9;
        // Only the left and top of NormPos come back as the position; a width and height of 1 do
        // not stop it.
        QTest::newRow("everything") << QByteArray("<PixelsPerInch>96</PixelsPerInch><NormPos>200,100,1,1</NormPos>"
                                                  "<pageNoteCharts_Tag>5</pageNoteCharts_Tag>"
                                                  "<listNotes4_Items><Item0>t</Item0><Item1>e</Item1>"
                                                  "<Count>2</Count></listNotes4_Items><grpInfo_Tag>1</grpInfo_Tag>")
                                    << 96 << QPoint(200, 100) << 5 << 2 << 1;
        // The key named for the current 1920 x 1080 desktop wins over the plain NormPos.
        QTest::newRow("this desktop's own position")
            << QByteArray("<NormPos_1920x1080_>300,200,0,0</NormPos_1920x1080_><NormPos>10,10,0,0</NormPos>") << 96
            << QPoint(300, 200) << -9 << -9 << -9;
        // A key for another resolution is ignored, and the plain NormPos is used.
        QTest::newRow("another desktop's position only")
            << QByteArray("<NormPos_2560x1440_>300,200,0,0</NormPos_2560x1440_><NormPos>10,20,0,0</NormPos>") << 96
            << QPoint(10, 20) << -9 << -9 << -9;
        // The file was written at 120 pixels per inch and the monitor has 96, so the position is
        // not applied.
        QTest::newRow("other resolution") << QByteArray("<PixelsPerInch>120</PixelsPerInch><NormPos>200,100</NormPos>")
                                          << 96 << none << -9 << -9 << -9;
        QTest::newRow("off the monitor") << QByteArray("<NormPos>1500,100,0,0</NormPos>") << 96 << none << -9 << -9
                                         << -9;
        QTest::newRow("above the monitor")
            << QByteArray("<NormPos>100,-5,0,0</NormPos>") << 96 << none << -9 << -9 << -9;
        QTest::newRow("only the min/max positions")
            << QByteArray("<MinMaxPos>-1,-1,-1,-1</MinMaxPos>") << 96 << QPoint(40, 30) << -9 << -9 << -9;
        QTest::newRow("unreadable numbers")
            << QByteArray("<NormPos>x,y</NormPos>") << 96 << QPoint(40, 30) << -9 << -9 << -9;
        // Saves elsewhere use pages up to 6 and a restore accepts 5; 7 and -1 are refused.
        QTest::newRow("page out of range")
            << QByteArray("<pageNoteCharts_Tag>7</pageNoteCharts_Tag>") << 96 << none << -9 << -9 << -9;
        QTest::newRow("negative page") << QByteArray("<pageNoteCharts_Tag>-1</pageNoteCharts_Tag>") << 96 << none << -9
                                       << -9 << -9;
        // Models 0 and 1 are accepted elsewhere; 2 is refused.
        QTest::newRow("unknown model") << QByteArray("<grpInfo_Tag>2</grpInfo_Tag>") << 96 << none << -9 << -9 << -9;
        QTest::newRow("chart without items")
            << QByteArray("<listNotes4_Items><Count>0</Count></listNotes4_Items>") << 96 << none << -9 << -9 << -9;
        // Count decides the size: three items come back although only Item0 is written.
        QTest::newRow("chart count with missing items")
            << QByteArray("<listNotes4_Items><Item0>t</Item0><Count>3</Count></listNotes4_Items>") << 96 << none << -9
            << 3 << -9;
        // The huge Count is held to the limit, 1000 note entries plus the title, rather than sized
        // as written.
        QTest::newRow("absurd chart count")
            << QByteArray("<listNotes4_Items><Count>2000000000</Count></listNotes4_Items>") << 96 << none << -9
            << kMaxChartEntries + 1 << -9;
        // Positions far beyond the desktop, at the ends of an int.
        QTest::newRow("position at the largest int")
            << QByteArray("<NormPos>2147483647,2147483647,0,0</NormPos>") << 96 << none << -9 << -9 << -9;
        QTest::newRow("position at the smallest int")
            << QByteArray("<NormPos>-2147483648,-2147483648,0,0</NormPos>") << 96 << none << -9 << -9 << -9;
        // Adding any width to this left edge goes beyond the range of an int; the row expects the
        // position refused, with no wrap-around that lands it back on the monitor.
        QTest::newRow("left at the largest int, top on the monitor")
            << QByteArray("<NormPos>2147483647,100,0,0</NormPos>") << 96 << none << -9 << -9 << -9;
    }
    void restore()
    {
        QFETCH(QByteArray, formMain);
        QFETCH(int, ppi);
        writeAll(file("restore.xml"),
                 "<?xml version=\"1.0\"?><Configuration><formMain>" + formMain + "</formMain></Configuration>");
        TSettingsFile s(file("restore.xml"));
        // The current window stands at (40, 30) on a single monitor with the row's pixels per
        // inch.
        const TRestoredSettings r = s.RestoreSettings(placedAt(40, 30), fullHd(ppi));
        QTEST(r.Position.value_or(QPoint(-9, -9)), "position");
        QTEST(r.ChartPage.value_or(-9), "page");
        QTEST(r.CustomChart ? int(r.CustomChart->size()) : -9, "items");
        QTEST(r.Model.value_or(-9), "model");
        // None of these files is broken XML, so nothing is set aside.
        QVERIFY(s.RecoveryMessage().isEmpty());
    }

    void unreadableFileIsSetAside()
    {
        // formMain is never closed, so the file does not parse.
        const QByteArray broken = "<Configuration><formMain></Configuration>";
        writeAll(file("broken.xml"), broken);
        {
            TSettingsFile s(file("broken.xml"));
            // The message exists as soon as the object is constructed, before any restore.
            QVERIFY(s.RecoveryMessage().contains(QLatin1String("could not be read")));
            // The copy goes under the XDG data folder set in initTestCase and keeps the original
            // bytes.
            QVERIFY(s.Store().SetAsidePath().startsWith(home.filePath(QStringLiteral("data"))));
            QCOMPARE(readAll(s.Store().SetAsidePath()), broken);
            const TRestoredSettings r = s.RestoreSettings(placedAt(40, 30), fullHd());
            QVERIFY(!r.Position && !r.ChartPage && !r.CustomChart && !r.Model);
            // Saving over the unreadable file writes a fresh one; the next construction finding no
            // problem shows it parses.
            s.SaveSettings(placedAt(40, 30), fullHd(), 2, kDefaultChart, 1);
        }
        QVERIFY(readAll(file("broken.xml")).contains("<pageNoteCharts_Tag>2</pageNoteCharts_Tag>"));
        TSettingsFile again(file("broken.xml"));
        QVERIFY(again.RecoveryMessage().isEmpty());
    }

    void readOnlyFileIsNeverWritten()
    {
        const QByteArray bytes = "<?xml version=\"1.0\"?><Configuration><formMain><pageNoteCharts_Tag>4"
                                 "</pageNoteCharts_Tag></formMain></Configuration>";
        writeAll(file("ro.xml"), bytes);
        // Owner and group may read but not write.
        QFile::setPermissions(file("ro.xml"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        {
            TSettingsFile s(file("ro.xml"));
            QCOMPARE(s.RestoreSettings(placedAt(0, 0), fullHd()).ChartPage, 4);
            // The save has to leave the file byte for byte as it was.
            s.SaveSettings(placedAt(0, 0), fullHd(), 1, kDefaultChart, 0);
        }
        QCOMPARE(readAll(file("ro.xml")), bytes);
    }
};

// A GUI-less main is enough, since this file needs no widgets.
QTEST_GUILESS_MAIN(SettingsFileTest)
#include "test_settings_file.moc"
