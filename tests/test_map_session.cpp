// The map flows the window and the command line share: what the box
// receives from "Get Map from File..." and "Store Map on MIDI Zembrik" in
// the window, and from midizembrik-cli store-map with the same file, each
// against an emulated box of its own on the in-process bus.
#include "cli/Cli.h"
#include "tests/TestFiles.h"
#include "tests/WindowRig.h"

#include <QTextStream>

using namespace zembrik;
using namespace zembrik::test;

Q_DECLARE_METATYPE(zembrik::BoxConfig)

namespace {

// The commands as they go out, "code arg1 arg2 arg3" in hex, separated by
// " | ".  The sequence byte counts every command since the box was plugged
// in, so it is left out: it differs between two programs that greeted the
// box differently.
QString wireBytes(const std::vector<ReceivedCommand> &commands)
{
    QStringList out;
    for (const ReceivedCommand &c : commands)
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(c.code, 2, 16, QLatin1Char('0'))
                   .arg(c.arg1, 2, 16, QLatin1Char('0'))
                   .arg(c.arg2, 2, 16, QLatin1Char('0'))
                   .arg(c.arg3, 2, 16, QLatin1Char('0'));
    return out.join(QStringLiteral(" | "));
}

// The store's part of what the command line sent: from the map selection
// before the first slot write (or that write, on a box of one map) up to the
// end of the session.
std::vector<ReceivedCommand> storePart(const std::vector<ReceivedCommand> &all)
{
    auto first = std::find_if(all.begin(), all.end(), [](const ReceivedCommand &c) { return c.code == 0x04; });
    if (first != all.begin() && first != all.end() && (first - 1)->code == 0x12)
        --first;
    auto last = all.end();
    if (last != first && (last - 1)->code == 0x00)
        --last;
    return {first, last};
}

struct CliRun {
    int rc = -1;
    QString out, err;
    std::vector<ReceivedCommand> sent;
    int activeMap = -1; // the box's, afterwards
};

CliRun runCliStore(const BoxConfig &config, const QString &file, const QString &backups, int dropRepliesTo = -1)
{
    EmulatedHidPlatform bus;
    VirtualBox box(config);
    bus.plugBox(&box);
    if (dropRepliesTo >= 0)
        box.dropRepliesTo(static_cast<quint8>(dropRepliesTo));
    CliRun r;
    QTextStream out(&r.out), err(&r.err);
    cli::TCliOptions options;
    options.platform = &bus;
    options.backupFolder = backups;
    r.rc = cli::RunCli({QStringLiteral("store-map"), file}, out, err, options);
    out.flush();
    err.flush();
    r.sent = box.commands();
    r.activeMap = box.withFirmware([](ZembrikFirmware &f) { return f.activeMap(); });
    return r;
}

// Both maps with gaps: Map0 output 0 in slots 2 and 5, output 3 in slot 9;
// Map1 output 0 in slot 1, output 7 in slot 4.
const QByteArray kGappedFile = "<?xml version=\"1.0\"?>\r\n<Configuration>\r\n"
                               "  <Map0>\r\n"
                               "    <Output0.Note2>36</Output0.Note2>\r\n"
                               "    <Output0.Note5>38</Output0.Note5>\r\n"
                               "    <Output3.Note9>49</Output3.Note9>\r\n"
                               "  </Map0>\r\n"
                               "  <Map1>\r\n"
                               "    <Output0.Note1>40</Output0.Note1>\r\n"
                               "    <Output7.Note4>51</Output7.Note4>\r\n"
                               "  </Map1>\r\n"
                               "</Configuration>\r\n";

} // namespace

class MapSessionTest : public QObject {
    Q_OBJECT
private slots:
    // The command line stores a file with exactly the commands the window
    // sends for it: the box's active map (the one the window shows)
    // compacted, the other map as the file holds it.
    void cliStoresWhatTheWindowStores_data()
    {
        QTest::addColumn<BoxConfig>("config");
        QTest::addColumn<QString>("begins");    // the first commands of the store
        QTest::addColumn<QStringList>("holds"); // runs of commands further on
        QTest::addColumn<QString>("ends");
        BoxConfig first = boxConfig();
        first.activeMap = 0;
        QTest::newRow("Map 1 active") << first << "12 00 00 00 | 04 00 00 24 | 04 00 01 26 | 04 00 02 ff | 04 00 03 ff"
                                      << QStringList{"04 03 00 31 | 04 03 01 ff", // 49 moved from slot 9
                                                     "12 01 00 00 | 04 00 00 ff | 04 00 01 28 | 04 00 02 ff"}
                                      // Map 2's gap kept
                                      << "| 12 00 00 00";
        BoxConfig second = boxConfig();
        second.activeMap = 1;
        QTest::newRow("Map 2 active")
            << second
            << "12 00 00 00 | 04 00 00 ff | 04 00 01 ff | 04 00 02 24 | 04 00 03 ff | 04 00 04 ff | "
               "04 00 05 26" // Map 1 as the file holds it
            << QStringList{"12 01 00 00 | 04 00 00 28 | 04 00 01 ff"}
            << "| 04 07 00 33 | 04 07 01 ff | 04 07 02 ff | 04 07 03 ff | 04 07 04 ff | 04 07 05 ff | 04 07 06 ff | "
               "04 07 07 ff | 04 07 08 ff | 04 07 09 ff | 12 01 00 00";
        BoxConfig single = boxConfig(BoxConfig::Model::Base, 2, 9);
        single.outputs = 6;
        single.notesPerOutput = 8;
        QTest::newRow("one map of 6 x 8, no map selection")
            << single << "04 00 00 24 | 04 00 01 26 | 04 00 02 ff"
            << QStringList{"04 00 07 ff | 04 01 00 ff"} // output 0 ends at slot 7; 49 in slot 9 has no room
            << "| 04 05 06 ff | 04 05 07 ff";
    }
    void cliStoresWhatTheWindowStores()
    {
        QFETCH(BoxConfig, config);
        QFETCH(QString, begins);
        QFETCH(QStringList, holds);
        QFETCH(QString, ends);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("kit.map"));
        writeAll(file, kGappedFile);
        const CliRun cli = runCliStore(config, file, dir.filePath(QStringLiteral("backups")));
        QCOMPARE(cli.rc, cli::kExitOk);
        QCOMPARE(cli.activeMap, config.activeMap);
        QCOMPARE(readAll(file), kGappedFile); // only read (the window's recall writes the document back)

        std::vector<ReceivedCommand> window;
        {
            WindowRig rig(&config);
            TformMain &f = *rig.form;
            rig.prompter.file = file;
            f.mapPage->btnRecall->click();
            QCOMPARE(f.MapStatus(), quint8(msRecalledFromFile));
            rig.box->clearCommands();
            f.mapPage->btnDownload->click();
            QCOMPARE(f.MapStatus(), quint8(msSavedToBox));
            window = rig.box->commands();
        }
        const QString windowWire = wireBytes(window);
        QVERIFY2(windowWire.startsWith(begins), qPrintable(windowWire.left(200)));
        for (const QString &run : holds)
            QVERIFY2(windowWire.contains(run), qPrintable(run));
        QVERIFY2(windowWire.endsWith(ends), qPrintable(windowWire.right(200)));
        QCOMPARE(wireBytes(storePart(cli.sent)), windowWire);
    }

    // A store that fails leaves the box with the map it had active; the
    // window sends nothing more after the failed write.
    void cliRestoresTheActiveMapAfterAFailure()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("kit.map"));
        writeAll(file, kGappedFile);
        BoxConfig c = boxConfig();
        c.activeMap = 1;
        const CliRun cli = runCliStore(c, file, dir.filePath(QStringLiteral("backups")), 0x04);
        QCOMPARE(cli.rc, cli::kExitFailure);
        QVERIFY2(cli.err.contains(QStringLiteral("ERROR transferring map entry to MIDI Zembrik")), qPrintable(cli.err));
        QVERIFY2(wireBytes(cli.sent).endsWith(QStringLiteral("12 00 00 00 | 04 00 00 ff | 12 01 00 00 | 00 00 00 00")),
                 qPrintable(wireBytes(cli.sent).right(120)));
        QCOMPARE(cli.activeMap, 1);
    }
};

QTEST_MAIN(MapSessionTest)
#include "test_map_session.moc"
