// midizembrik-cli end to end: the virtual box is a /dev/hidraw node in a
// umockdev testbed, and the command line runs on the real hidapi and libudev
// code, in-process through RunCli and, for a smoke test, as the installed
// program in a child process that inherits the testbed.  Must run under
// umockdev-wrapper.
#include "cli/Cli.h"
#include "emulator/SloppyKit.h"
#include "emulator/UMockHidBus.h"
#include "maps/MapBackups.h"
#include "maps/MapFile.h"
#include "tests/LinkHarness.h"
#include "tests/TestFiles.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <memory>

#include <sys/stat.h>

using namespace zembrik;
using namespace zembrik::test;

// Registered so that BoxConfig can be a QTest data column in info_data and set_data.
Q_DECLARE_METATYPE(zembrik::BoxConfig)

namespace {

// rc starts at -1, so a run that never sets it cannot pass for any exit code.
struct CliResult {
    int rc = -1;
    QString out, err;
};

// Runs the command line in-process, with both output streams captured as strings. Options such as
// backupFolder are passed through.
CliResult runCli(const QStringList &args, cli::TCliOptions options = {})
{
    CliResult r;
    QTextStream out(&r.out), err(&r.err);
    r.rc = cli::RunCli(args, out, err, options);
    // The streams are flushed before the strings are read, so nothing buffered is lost.
    out.flush();
    err.flush();
    return r;
}

// Map m, output o, slot s of the test pattern: some slots empty, gaps too.
int patternNote(int m, int o, int s)
{
    // Roughly one slot in three is empty. For example, map 0, output 0, slot 0 gives (0+0)%3 == 0,
    // so it has no note.
    if ((o + s) % 3 == 0)
        return NoNote;
    // Map 1, output 2, slot 3 gives (40+10+3)%128 = 53. The modulo keeps every note within 0..127.
    return (m * 40 + o * 5 + s) % 128;
}

QString commandsText(const VirtualBox &box)
{
    return WireText(box);
}

} // namespace

// Only one virtual box is plugged at a time. Each test plugs its own box, and cleanup unplugs it.
class CliE2E : public QObject {
    Q_OBJECT
private:
    // Created once for the whole run in initTestCase and destroyed in cleanupTestCase, after every
    // box is gone.
    std::unique_ptr<UMockHidBus> bus_;
    std::unique_ptr<VirtualBox> box_;
    // Handle returned by the bus for the plugged box. 0 means nothing is plugged.
    int plug_ = 0;
    QTemporaryDir dir_;

    // Unplugs any earlier box first, so a test that plugs twice (as unansweredCommand does) leaves
    // only the newest box on the bus.
    VirtualBox &plugBox(const BoxConfig &config = {})
    {
        unplugBox();
        box_ = std::make_unique<VirtualBox>(config);
        plug_ = bus_->plugBox(box_.get());
        return *box_;
    }
    void unplugBox()
    {
        if (plug_)
            bus_->unplug(plug_);
        plug_ = 0;
    }
    int boxEntry(int m, int o, int s)
    {
        // Reads an entry from the box's firmware state directly, not through the command line.
        return box_->withFirmware([&](ZembrikFirmware &f) { return f.mapEntry(m, o, s); });
    }

private slots:
    void initTestCase()
    {
        // Outside the umockdev environment there is no testbed to hold the hidraw node, so every
        // test would fail for that reason alone.
        if (!UMockHidBus::InMockEnvironment())
            QFAIL("run this test under umockdev-wrapper");
        bus_ = std::make_unique<UMockHidBus>(); // before anything touches udev
        // Backups of what store-map overwrites land here, not in the home.
        qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("data")).toLocal8Bit());
    }
    // Runs after every test, so a box plugged by one test is never seen by the next.
    void cleanup()
    {
        unplugBox();
        box_.reset();
    }
    void cleanupTestCase() { bus_.reset(); }

    void info_data()
    {
        QTest::addColumn<BoxConfig>("config");
        QTest::addColumn<QString>("expected"); // the JSON object, compact
        // The base model on firmware 3.8, with two maps of 8 outputs by 10 notes.
        BoxConfig base = MakeBoxConfig(BoxConfig::Model::Base, 3, 8);
        // Settings are given zero-based or in device units. The JSON reports activeMap 1 as 2 and
        // noteDuration 4 as 40 ms.
        base.activeMap = 1;
        base.switchNote = 38;
        base.noteDuration = 4;
        base.hiHatThreshold = 64;
        QTest::newRow("base 3.8: all but velocity")
            << base
            << R"({"activeMap":2,"console":"Playstation","firmware":"3.8","gameMode":"ROCK BAND 2",)"
               R"("hiHatThreshold":64,"mapCount":2,"midiOut":true,"model":"MIDI Zembrik","noteDurationMs":40,)"
               R"("notesPerOutput":10,"outputs":8,"switchNote":38})";
        // The false argument gives a box whose JSON shows midiOut false. Its unset switch note
        // prints as null, and it has no hiHatThreshold key.
        BoxConfig kq = MakeBoxConfig(BoxConfig::Model::KQ, 1, 7, false);
        kq.velocityThreshold = 16;
        QTest::newRow("KQ 1.7: velocity, switch note none, no hi-hat")
            << kq
            << R"({"activeMap":1,"console":"Playstation","firmware":"1.7","gameMode":"ROCK BAND 2",)"
               R"("mapCount":2,"midiOut":false,"model":"MIDI Zembrik KQ","noteDurationMs":50,)"
               R"("notesPerOutput":10,"outputs":8,"switchNote":null,"velocityThreshold":16})";
        // On firmware 2.2 with one map of 6 by 8, hi-hat 255 leaves the hiHatThreshold key out,
        // and no switchNote key appears either.
        BoxConfig old = MakeBoxConfig(BoxConfig::Model::Base, 2, 2);
        old.outputs = 6;
        old.notesPerOutput = 8;
        old.hiHatThreshold = 255;
        QTest::newRow("base 2.2: one map of 6 x 8")
            << old
            << R"({"activeMap":1,"console":"Playstation","firmware":"2.2","gameMode":"ROCK BAND 2",)"
               R"("mapCount":1,"midiOut":true,"model":"MIDI Zembrik","noteDurationMs":50,)"
               R"("notesPerOutput":8,"outputs":6})";
    }
    void info()
    {
        QFETCH(BoxConfig, config);
        QFETCH(QString, expected);
        plugBox(config);
        const CliResult r = runCli({QStringLiteral("info"), QStringLiteral("--json")});
        QCOMPARE(r.rc, cli::kExitOk);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8());
        QVERIFY2(doc.isObject(), qPrintable(r.out));
        // Compared as compact JSON text, so both the key order and the set of keys must match
        // exactly.
        QCOMPARE(QString::fromUtf8(doc.toJson(QJsonDocument::Compact)), expected);
        // Reading sends nothing back, and the session is ended.
        const QString wire = commandsText(*box_);
        // "08", "0f" and "16" are the codes that set_data expects for the duration, velocity and
        // hi-hat commands. None of them may appear after a read.
        QVERIFY2(!wire.contains(QStringLiteral("08")) && !wire.contains(QStringLiteral("0f")) &&
                     !wire.contains(QStringLiteral("16")),
                 qPrintable(wire));
        QVERIFY(box_->withFirmware([](ZembrikFirmware &f) { return f.sessionEnded(); }));
    }

    void infoText()
    {
        BoxConfig c = MakeBoxConfig(BoxConfig::Model::Base, 3, 8);
        // A hi-hat threshold of 255 prints as "off" in the text report.
        c.hiHatThreshold = 255;
        plugBox(c);
        const CliResult r = runCli({QStringLiteral("info")});
        QCOMPARE(r.rc, cli::kExitOk);
        QVERIFY2(r.out.contains(QStringLiteral("Model:               MIDI Zembrik\n")), qPrintable(r.out));
        QVERIFY(r.out.contains(QStringLiteral("Console:             Playstation\n")));
        QVERIFY(r.out.contains(QStringLiteral("Map layout:          8 outputs x 10 notes\n")));
        // Labels are padded to one column width, so the check includes the spaces and the newline.
        QVERIFY(r.out.contains(QStringLiteral("Hi-hat threshold:    off\n")));
        QVERIFY(r.out.contains(QStringLiteral("Velocity threshold:  not on this model\n")));
    }

    // get-map writes what the box holds; store-map puts a file back with
    // the active map compacted and the other as the file holds it, as the
    // window does, and leaves the box's active map as it was.
    void mapRoundTrip()
    {
        BoxConfig c;
        c.activeMap = 1;
        VirtualBox &box = plugBox(c);
        box.withFirmware([](ZembrikFirmware &f) {
            for (int m = 0; m < 2; ++m)
                for (int o = 0; o < 8; ++o)
                    for (int s = 0; s < 10; ++s)
                        f.setMapEntry(m, o, s, patternNote(m, o, s));
        });
        // The name has no extension, and the output names kit.map, so the saved path below adds
        // ".map".
        const QString file = dir_.filePath(QStringLiteral("kit")); // ".map" is added
        CliResult r = runCli({QStringLiteral("get-map"), file});
        QCOMPARE(r.rc, cli::kExitOk);
        QVERIFY2(r.out.contains(QStringLiteral("kit.map")), qPrintable(r.out));
        // With activeMap 1, the progress line names map 2.
        QVERIFY(r.err.contains(QStringLiteral("Transferring map 2 from MIDI Zembrik...")));
        TNoteMaps saved;
        QVERIFY(LoadMapFile(file + QStringLiteral(".map"), saved, {}).ok);
        for (int m = 0; m < 2; ++m)
            for (int o = 0; o < 8; ++o)
                for (int s = 0; s < 10; ++s)
                    QCOMPARE(saved.At(m, o, s), patternNote(m, o, s));
        // get-map leaves the box's active map unchanged.
        QCOMPARE(box.withFirmware([](ZembrikFirmware &f) { return f.activeMap(); }), 1);

        // Store onto an empty box.
        box.withFirmware([](ZembrikFirmware &f) { f.setConfig(f.config()); });
        // The command log is cleared, so the check on the wire's end sees only what store-map
        // sent.
        box.clearCommands();
        r = runCli({QStringLiteral("store-map"), file + QStringLiteral(".map")});
        QCOMPARE(r.rc, cli::kExitOk);
        QVERIFY(r.err.contains(QStringLiteral("Transfering map 1 to MIDI Zembrik...")));
        for (int m = 0; m < 2; ++m)
            for (int o = 0; o < 8; ++o) {
                // Builds what each stored row should hold. Only the active map's rows are
                // compacted, as the window does.
                std::array<int, MaxNotesPerOutput> row;
                for (int s = 0; s < 10; ++s)
                    row[s] = patternNote(m, o, s);
                if (m == c.activeMap)
                    CompactRow(row);
                for (int s = 0; s < 10; ++s)
                    QCOMPARE(boxEntry(m, o, s), row[s]);
            }
        QCOMPARE(box.withFirmware([](ZembrikFirmware &f) { return f.activeMap(); }), 1);
        // The store must end with this exact command text.
        QVERIFY(commandsText(box).endsWith(QStringLiteral("12(1) 00")));
    }

    // An older single-map file is Map 1; the box's Map 2 stays.
    void storeLegacyFile()
    {
        VirtualBox &box = plugBox();
        // Map 2 (index 1) is given 99 to show that a single-map file does not touch it.
        box.withFirmware([](ZembrikFirmware &f) { f.setMapEntry(1, 0, 0, 99); });
        const QString file = dir_.filePath(QStringLiteral("legacy.map"));
        writeAll(file, "<Configuration><formMain><editNote10_Text>38</editNote10_Text>"
                       "<editNote82_Text>36</editNote82_Text></formMain></Configuration>");
        // The file's bytes are kept, to prove store-map does not rewrite them.
        const QByteArray before = readAll(file);
        const CliResult r = runCli({QStringLiteral("store-map"), file});
        QCOMPARE(r.rc, cli::kExitOk);
        QCOMPARE(readAll(file), before); // the user's file is only read
        QCOMPARE(boxEntry(0, 0, 0), 38);
        // editNote82_Text is output 7, slot 2. Compacting moves its 36 to slot 0 and leaves slot 2
        // empty.
        QCOMPARE(boxEntry(0, 7, 0), 36); // compacted from slot 2
        QCOMPARE(boxEntry(0, 7, 2), NoNote);
        QCOMPARE(boxEntry(1, 0, 0), 99);
    }

    // Notes the box has no room for are named.
    void storeOutsideLayout()
    {
        // One map of 6 outputs by 8 notes.
        BoxConfig c = MakeBoxConfig(BoxConfig::Model::Base, 2, 9); // one map
        c.outputs = 6;
        c.notesPerOutput = 8;
        plugBox(c);
        const QString file = dir_.filePath(QStringLiteral("big.map"));
        // Three notes cannot fit: Output7 lies past output 5, Note9 lies past slot 7, and Map1
        // lies past the only map. Output5.Note7 still fits.
        writeAll(file, "<Configuration><Map0><Output0.Note0>36</Output0.Note0><Output5.Note7>37</Output5.Note7>"
                       "<Output7.Note0>38</Output7.Note0><Output0.Note9>39</Output0.Note9></Map0>"
                       "<Map1><Output0.Note0>40</Output0.Note0></Map1></Configuration>");
        const CliResult r = runCli({QStringLiteral("store-map"), file});
        QCOMPARE(r.rc, cli::kExitOk);
        // The warning counts the three notes and names the file and the box's layout, yet the
        // store still succeeds.
        QVERIFY2(r.err.contains(QStringLiteral("warning: 3 notes of %1 lie outside this box's layout (1 map of 6 "
                                               "outputs x 8 notes)")
                                    .arg(file)),
                 qPrintable(r.err));
        QCOMPARE(boxEntry(0, 0, 0), 36);
        // The 37 from slot 7 of output 5 is compacted to slot 0.
        QCOMPARE(boxEntry(0, 5, 0), 37); // compacted
    }

    // A file that cannot be used leaves the box and the file alone.
    void storeBadFile_data()
    {
        QTest::addColumn<QString>("special");    // "fifo", "zero": a pipe, a link to /dev/zero
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QString() << QByteArray() << QStringLiteral("no such file");
        QTest::newRow("not XML") << QString() << QByteArray("Output0.Note0 = 38\n") << QStringLiteral("bad.map:");
        QTest::newRow("another root") << QString() << QByteArray("<?xml version=\"1.0\"?>\r\n<Settings/>\r\n")
                                      << QStringLiteral("not a MIDI Zembrik map file");
        QTest::newRow("empty Configuration")
            << QString() << QByteArray("<?xml version=\"1.0\"?>\r\n<Configuration/>\r\n")
            << QStringLiteral("holds no map");
        QTest::newRow("the program's settings file")
            << QString()
            << QByteArray("<Configuration><formMain><FormVersion>0</FormVersion><pageNoteCharts_Tag>2"
                          "</pageNoteCharts_Tag><listNotes4_Items><Count>1</Count><Item0>&lt;U&gt;Custom"
                          "&lt;/U&gt;</Item0></listNotes4_Items></formMain></Configuration>")
            << QStringLiteral("holds no map");
        // A value the box cannot hold is refused by its element, not dropped.
        QTest::newRow("a note above 127")
            << QString()
            << QByteArray("<Configuration><Map0><Output0.Note0>36</Output0.Note0><Output2.Note3>200"
                          "</Output2.Note3></Map0></Configuration>")
            << QStringLiteral("Map0/Output2.Note3 holds \"200\", which is no MIDI note (0 to 127); nothing was stored");
        QTest::newRow("older layout, not a number")
            << QString()
            << QByteArray("<Configuration><formMain><editNote10_Text>38</editNote10_Text><editNote45_Text>kick"
                          "</editNote45_Text></formMain></Configuration>")
            << QStringLiteral("formMain/editNote45_Text holds \"kick\"");
        // 20000 nested Map0 elements exceed the 64-level limit named in the message.
        QTest::newRow("nested too deep") << QString()
                                         << "<Configuration>" + QByteArray("<Map0>").repeated(20000) +
                                                QByteArray("</Map0>").repeated(20000) + "</Configuration>"
                                         << QStringLiteral("deeper than 64 levels");
        // 5 << 20 spaces make the file 5.0 MB, over the 4.0 MB limit.
        QTest::newRow("5 MB") << QString() << "<Configuration>" + QByteArray(5 << 20, ' ') + "</Configuration>"
                              << QStringLiteral("the file is 5.0 MB, larger than the 4.0 MB");
        QTest::newRow("named pipe") << QStringLiteral("fifo") << QByteArray() << QStringLiteral("not a regular file");
        QTest::newRow("link to /dev/zero")
            << QStringLiteral("zero") << QByteArray() << QStringLiteral("not a regular file");
    }
    // Every bad file must fail with kExitFailure, send no command and leave the box's 42 in place.
    void storeBadFile()
    {
        QFETCH(QString, special);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        VirtualBox &box = plugBox();
        box.withFirmware([](ZembrikFirmware &f) { f.setMapEntry(0, 0, 0, 42); });
        const QString file = dir_.filePath(QStringLiteral("bad.map"));
        // Every row uses the same path, so a file left by a previous row is removed first.
        QFile::remove(file);
        if (special == QLatin1String("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else if (special == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
        else if (!content.isEmpty())
            writeAll(file, content);
        const CliResult r = runCli({QStringLiteral("store-map"), file});
        QCOMPARE(r.rc, cli::kExitFailure);
        QVERIFY2(r.err.contains(message) && r.err.contains(file), qPrintable(r.err));
        // No command at all reaches the box, so the check happens before the session opens.
        QVERIFY(box.commands().empty());
        QCOMPARE(boxEntry(0, 0, 0), 42);
        // A pipe or a link to /dev/zero is not read back. Only ordinary rows compare the file with
        // the bytes written.
        if (special.isEmpty())
            QCOMPARE(readAll(file), content);
        QFile::remove(file);
    }

    // Before the box's maps are overwritten, what it held is kept as a
    // backup the window lists; the stored maps are kept too.
    void storeKeepsBackup()
    {
        // Both maps hold a marker, so the backup can be shown to hold both maps.
        VirtualBox &box = plugBox();
        box.withFirmware([](ZembrikFirmware &f) {
            f.setMapEntry(0, 0, 0, 42);
            f.setMapEntry(1, 7, 9, 43);
        });
        const QString file = dir_.filePath(QStringLiteral("new.map"));
        writeAll(file, "<Configuration><Map0><Output0.Note0>36</Output0.Note0></Map0></Configuration>");
        QTemporaryDir folder;
        cli::TCliOptions options;
        // Backups go to a fresh folder, so Newest() lists only this run's two files.
        options.backupFolder = folder.path();
        const CliResult r = runCli({QStringLiteral("store-map"), file}, options);
        QCOMPARE(r.rc, cli::kExitOk);
        QCOMPARE(boxEntry(0, 0, 0), 36);
        const QList<TMapBackup> kept = TMapBackups(folder.path()).Newest();
        QCOMPARE(kept.size(), 2);
        // kept[1] is the copy of what the box held, read from the box before it was overwritten.
        // Its path is named on stderr.
        QCOMPARE(kept[1].direction, TBackupDirection::FromBox);
        QVERIFY2(r.err.contains(kept[1].path), qPrintable(r.err));
        TNoteMaps held;
        QVERIFY(LoadMapFile(kept[1].path, held, {}).ok);
        QCOMPARE(held.At(0, 0, 0), 42);
        QCOMPARE(held.At(1, 7, 9), 43);
        // kept[0] holds the maps that were sent to the box.
        QCOMPARE(kept[0].direction, TBackupDirection::ToBox);

        // No backup, no store.
        QFile blocker(dir_.filePath(QStringLiteral("blocker")));
        // A regular file stands where a folder is needed, so the backup folder below it cannot be
        // made.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        options.backupFolder = blocker.fileName() + QStringLiteral("/backups");
        writeAll(dir_.filePath(QStringLiteral("other.map")),
                 "<Configuration><Map0><Output0.Note0>50</Output0.Note0></Map0></Configuration>");
        const CliResult r2 = runCli({QStringLiteral("store-map"), dir_.filePath(QStringLiteral("other.map"))}, options);
        // When the backup cannot be written, the store is refused.
        QCOMPARE(r2.rc, cli::kExitFailure);
        QVERIFY2(r2.err.contains(QStringLiteral("nothing was stored")), qPrintable(r2.err));
        // The box still holds 36 from the first store, not 50.
        QCOMPARE(boxEntry(0, 0, 0), 36);
    }

    // wire lists, in two-digit hex, each set-type command that was sent, as "code arg", joined
    // with ";".
    void set_data()
    {
        QTest::addColumn<BoxConfig>("config");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("rc");
        QTest::addColumn<QString>("wire"); // the command sent, "" for none
        QTest::addColumn<QString>("message");
        const BoxConfig base = MakeBoxConfig(BoxConfig::Model::Base, 3, 8);
        const BoxConfig kq = MakeBoxConfig(BoxConfig::Model::KQ, 1, 8);
        const BoxConfig old = MakeBoxConfig(BoxConfig::Model::Base, 3, 5);
        const BoxConfig single = MakeBoxConfig(BoxConfig::Model::Base, 2, 9);
        BoxConfig xbox = MakeBoxConfig(BoxConfig::Model::Base, 3, 8, false);
        xbox.product = QStringLiteral("MIDI Zembrik KQi");
        // Builds "set <name> <value>" arguments.
        auto args = [](const char *name, const char *value) {
            return QStringList{QStringLiteral("set"), QString::fromLatin1(name), QString::fromLatin1(value)};
        };
        // 57 ms is sent as 5, that is tens of milliseconds with the rest dropped, and is reported
        // as 50 ms.
        QTest::newRow("duration 57 goes as 5") << base << args("duration", "57") << 0 << "08 05"
                                               << "Note duration set to 50 ms";
        // 120 ms is sent as 12, which is 0c in hex.
        QTest::newRow("duration 120") << base << args("duration", "120") << 0 << "08 0c"
                                      << "120 ms";
        // 16.9 is cut to 16, which is 10 in hex.
        QTest::newRow("velocity on KQ") << kq << args("velocity", "16.9") << 0 << "0f 10"
                                        << "set to 16";
        QTest::newRow("velocity on base") << base << args("velocity", "16") << 1 << ""
                                          << "no velocity threshold";
        // 64.5 is sent as 64, which is 40 in hex.
        QTest::newRow("hihat halves to even") << base << args("hihat", "64.5") << 0 << "16 40"
                                              << "set to 64";
        QTest::newRow("hihat off") << kq << args("hihat", "off") << 0 << "16 ff"
                                   << "off";
        // Refusals by the box's model or firmware exit with 1 and send no set command.
        QTest::newRow("hihat on 3.5") << old << args("hihat", "10") << 1 << ""
                                      << "needs firmware 3.8";
        QTest::newRow("switch note") << base << args("switch-note", "38") << 0 << "14 26"
                                     << "set to 38";
        QTest::newRow("switch note none") << base << args("switch-note", "none") << 0 << "14 ff"
                                          << "cleared";
        QTest::newRow("switch note on 2.9") << single << args("switch-note", "38") << 1 << ""
                                            << "needs firmware 3.6";
        QTest::newRow("game mode") << base << args("game-mode", "guitar-hero") << 0 << "18 01"
                                   << "GUITAR HERO";
        // The Xbox product without MIDI OUT takes Rock Band only, so guitar-hero is refused.
        QTest::newRow("game mode, Xbox without MIDI OUT") << xbox << args("game-mode", "guitar-hero") << 1 << ""
                                                          << "Rock Band only";
        QTest::newRow("active map 2") << base << args("active-map", "2") << 0 << "12 01"
                                      << "Map 2";
        QTest::newRow("active map on one-map box") << single << args("active-map", "2") << 1 << ""
                                                   << "has one map";
        // Invalid arguments exit with 2, before any command goes to the box.
        QTest::newRow("duration out of range") << base << args("duration", "5") << 2 << ""
                                               << "10 to 120";
        QTest::newRow("velocity not a number") << kq << args("velocity", "loud") << 2 << ""
                                               << "0 to 127";
        QTest::newRow("unknown setting") << base << args("volume", "3") << 2 << ""
                                         << "unknown setting";
    }
    void set()
    {
        QFETCH(BoxConfig, config);
        QFETCH(QStringList, args);
        QFETCH(int, rc);
        QFETCH(QString, wire);
        QFETCH(QString, message);
        VirtualBox &box = plugBox(config);
        const CliResult r = runCli(args);
        QCOMPARE(r.rc, rc);
        // A success message is looked for on stdout, and a refusal on stderr.
        QVERIFY2((rc == 0 ? r.out : r.err).contains(message), qPrintable(r.out + r.err));
        // The setting's command is the last one before the session ends;
        // a refused setting sends no set command at all.
        QStringList sets;
        // Only set-type commands are collected. A game-mode command counts only with argument 1,
        // which is the guitar-hero case here.
        for (const ReceivedCommand &c : box.commands())
            if (c.code == CMD_SET_NOTE_DURATION || c.code == CMD_SET_VELOCITY_THRESHOLD ||
                c.code == CMD_SET_HIHAT_THRESHOLD || c.code == CMD_SET_SWITCH_NOTE ||
                (c.code == CMD_SET_GAME_MODE && c.arg1 == 1) || (c.code == CMD_SELECT_MAP))
                sets << QStringLiteral("%1 %2")
                            .arg(c.code, 2, 16, QLatin1Char('0'))
                            .arg(c.arg1, 2, 16, QLatin1Char('0'));
        // Several matching commands would join with ";". Every row expects one command or none.
        QCOMPARE(sets.join(QLatin1Char(';')), wire);
    }

    void log()
    {
        VirtualBox &box = plugBox();
        // Events go in once the box logs.
        QTimer feeder;
        // The events are fed only once, so a second timer tick cannot add them again.
        bool fed = false;
        connect(&feeder, &QTimer::timeout, [&] {
            // Nothing is fed until the CLI has turned logging on, so events sent earlier cannot be
            // lost.
            if (fed || !box.withFirmware([](ZembrikFirmware &f) { return f.logging(); }))
                return;
            fed = true;
            // These are two batches, fed as two separate calls. --count 4 stops after four logged
            // events.
            box.feedMidi({{1, 38}, {2, 97}, {9, 4}, {1, 40}, {2, 0}, {3, 38}, {4, 0}});
            box.feedMidi({{1, 46}, {10, 90}, {2, 80}, {12, 1}});
        });
        // The timer polls every 5 ms and runs only while runCli's own event processing lets it
        // fire.
        feeder.start(5);
        const CliResult r =
            runCli({QStringLiteral("log"), QStringLiteral("--csv"), QStringLiteral("--count"), QStringLiteral("4")});
        QCOMPARE(r.rc, cli::kExitOk);
        // CSV lines end in CRLF, so the text after the last line is an empty string.
        const QStringList lines = r.out.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 6); // heading, four events, the empty rest
        QCOMPARE(lines[0], QStringLiteral("Interval,Event,Note,Velocity"));
        QCOMPARE(lines[1], QStringLiteral("0,Note ON,38,97"));
        // The CC row has no velocity field after its last comma.
        QCOMPARE(lines[2], QStringLiteral("0,CC,4,"));
        // Note ON 40 with velocity 0 and the Note OFF are not logged.
        QVERIFY(lines[3].endsWith(QStringLiteral(",Note ON,46,")));
        // Pedal Pos is in the second batch after the 46, and its interval is 0.
        QCOMPARE(lines[4], QStringLiteral("0,Pedal Pos,90,80"));
        QVERIFY(!box.withFirmware([](ZembrikFirmware &f) { return f.logging(); }));
        QVERIFY2(commandsText(box).endsWith(QStringLiteral("0b 0b 00")), qPrintable(commandsText(box)));
    }

    // The trigger check listens while the sloppy kit plays one bar, then
    // names what it found and proposes settings; logging is off at the end.
    void check_data()
    {
        // Both models must report the Snare Rim phantom. Only the model with a velocity threshold
        // gets one proposed.
        QTest::addColumn<BoxConfig>("config");
        QTest::addColumn<bool>("velocity"); // a threshold is proposed (the second model has one)
        QTest::newRow("base model") << MakeBoxConfig(BoxConfig::Model::Base, 3, 8) << false;
        QTest::newRow("KQ") << MakeBoxConfig(BoxConfig::Model::KQ, 1, 8) << true;
    }
    void check()
    {
        QFETCH(BoxConfig, config);
        QFETCH(bool, velocity);
        VirtualBox &box = plugBox(config);
        // One bar of the sloppy kit once the box logs; a phantom only 2 ms
        // after its source goes in the same report, so that timer jitter
        // cannot part them.
        const std::vector<TKitStroke> strokes = SloppyKitBar(0);
        QElapsedTimer clock;
        std::size_t next = 0;
        QTimer feeder;
        // A precise timer keeps the 1 ms ticks close to the strokes' times.
        feeder.setTimerType(Qt::PreciseTimer);
        connect(&feeder, &QTimer::timeout, [&] {
            // The clock starts at the first tick after logging begins, so each stroke's atMs
            // counts from then.
            if (!clock.isValid()) {
                if (!box.withFirmware([](ZembrikFirmware &f) { return f.logging(); }))
                    return;
                clock.start();
            }
            // Feeds every stroke that is due. A late tick catches up on all strokes it missed.
            while (next < strokes.size() && clock.elapsed() >= strokes[next].atMs) {
                auto pairs = strokes[next++].pairs;
                // The check is against the stroke just taken, so a chain of strokes at 100, 102
                // and 104 ms goes out in one report.
                while (next < strokes.size() && strokes[next].atMs - strokes[next - 1].atMs <= 2) {
                    pairs.insert(pairs.end(), strokes[next].pairs.begin(), strokes[next].pairs.end());
                    ++next;
                }
                box.feedMidi(pairs);
            }
        });
        feeder.start(1);
        const CliResult r = runCli(
            {QStringLiteral("check"), QStringLiteral("--seconds"), QStringLiteral("3"), QStringLiteral("--json")});
        QCOMPARE(r.rc, cli::kExitOk);
        // All strokes were fed within the 3 seconds of listening.
        QCOMPARE(next, strokes.size());
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QStringList found;
        for (const QJsonValue f : o.value(QStringLiteral("findings")).toArray())
            found << f.toObject().value(QStringLiteral("text")).toString();
        QVERIFY2(found.contains(QStringLiteral("Snare (38) → Snare Rim (40): 1 of 2 hits, phantom velocity 6")),
                 qPrintable(found.join(QLatin1Char('\n'))));
        // The threshold is a JSON number only on the velocity model, and that model proposes 9.
        QCOMPARE(o.value(QStringLiteral("velocityThreshold")).isDouble(), velocity);
        if (velocity) {
            QCOMPARE(o.value(QStringLiteral("velocityThreshold")).toInt(), 9);
        }
        QVERIFY(!box.withFirmware([](ZembrikFirmware &f) { return f.logging(); }));
        QVERIFY2(commandsText(box).endsWith(QStringLiteral("0b 0b 00")), qPrintable(commandsText(box)));
    }

    // With no box plugged, the CLI prints only the error line and exits with kExitFailure.
    void noBox()
    {
        unplugBox();
        const CliResult r = runCli({QStringLiteral("info")});
        QCOMPARE(r.rc, cli::kExitFailure);
        QCOMPARE(r.err, QStringLiteral("midizembrik-cli: No MIDI Zembrik found\n"));
        QVERIFY(r.out.isEmpty());
    }

    void unansweredCommand()
    {
        VirtualBox &box = plugBox();
        // Map entry requests go unanswered, so get-map fails and writes no file.
        box.dropRepliesTo(CMD_GET_MAP_ENTRY);
        const QString file = dir_.filePath(QStringLiteral("never.map"));
        CliResult r = runCli({QStringLiteral("get-map"), file});
        QCOMPARE(r.rc, cli::kExitFailure);
        QVERIFY2(r.err.contains(QStringLiteral("no reply from the MIDI Zembrik")) &&
                     r.err.contains(QStringLiteral("Error transferring map entry from MIDI Zembrik")),
                 qPrintable(r.err));
        QVERIFY(!QFile::exists(file));

        VirtualBox &mute = plugBox();
        // A box that never answers the hello command is named by its hidraw node.
        mute.dropRepliesTo(CMD_HELLO);
        r = runCli({QStringLiteral("info")});
        QCOMPARE(r.rc, cli::kExitFailure);
        QVERIFY2(r.err.contains(QStringLiteral("does not answer")) && r.err.contains(QStringLiteral("/dev/hidraw")),
                 qPrintable(r.err));
    }

    // The program itself, in a child process that sees the same testbed.
    void spawnedInfo()
    {
        plugBox();
        QProcess p;
        // The installed program runs in a child process. It inherits the environment, and with it
        // the umockdev testbed.
        p.start(QStringLiteral(ZEMBRIK_CLI_PATH), {QStringLiteral("info"), QStringLiteral("--json")});
        // Waits up to 10 seconds.
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        QCOMPARE(o.value(QStringLiteral("model")).toString(), QStringLiteral("MIDI Zembrik"));
        QCOMPARE(o.value(QStringLiteral("firmware")).toString(), QStringLiteral("3.8"));
    }

    // SIGTERM, and a reader that goes away, both switch logging off.
    void spawnedLogStops_data()
    {
        // Both rows expect the program to turn logging off and exit normally with 0.
        QTest::addColumn<bool>("pipeToHead");
        QTest::newRow("SIGTERM") << false;
        QTest::newRow("reader gone") << true;
    }
    void spawnedLogStops()
    {
        QFETCH(bool, pipeToHead);
        VirtualBox &box = plugBox();
        QProcess p;
        // With pipefail, bash exits with the CLI's status rather than head's. head leaves after
        // two lines and closes the pipe.
        if (pipeToHead) // head ends after the heading and one event
            p.start(QStringLiteral("bash"),
                    {QStringLiteral("-c"), QStringLiteral("set -o pipefail; '%1' log | head -n 2 >/dev/null")
                                               .arg(QStringLiteral(ZEMBRIK_CLI_PATH))});
        else
            p.start(QStringLiteral(ZEMBRIK_CLI_PATH), {QStringLiteral("log")});
        // Reads the firmware's logging flag directly, so the test can wait for it to turn on and
        // check that it is off at the end.
        auto logging = [&] { return box.withFirmware([](ZembrikFirmware &f) { return f.logging(); }); };
        QVERIFY(LinkHarness::waitFor(logging, 5000));
        box.feedMidi({{1, 38}, {2, 97}});
        if (!pipeToHead) {
            // Waits until a Note ON line has been printed, so SIGTERM arrives while logging is
            // running.
            QVERIFY(LinkHarness::waitFor([&] { return p.canReadLine() && p.readAll().contains("Note ON"); }, 5000));
            p.terminate();
        }
        // In the pipe case, nothing is sent to the process. It has to end by itself once head is
        // gone.
        QVERIFY(LinkHarness::waitFor([&] { return p.state() == QProcess::NotRunning; }, 5000));
        // A normal exit after terminate() means the program caught SIGTERM rather than being
        // killed by it.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(!logging());
        // Switched off by command, before the session ends.
        QVERIFY2(commandsText(box).endsWith(QStringLiteral("0b 0b 00")), qPrintable(commandsText(box)));
    }
};

QTEST_GUILESS_MAIN(CliE2E)
#include "test_cli_e2e.moc"
