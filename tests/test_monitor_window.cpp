// The monitoring pages in the window against the emulated box: reports are
// routed by the page shown, the log follows the box's log reports and its
// file, the drum test lights and counts pads and draws the waterfall, and
// the diagnostics page samples the latest report on its timer.
#include "maps/LearnControl.h"
#include "monitor/DiagnosticsPage.h"
#include "monitor/DrumTestPage.h"
#include "monitor/MidiLog.h"
#include "monitor/MidiLogPage.h"
#include "monitor/RadioGroup.h"
#include "shell/Controls.h"
#include "tests/TestFiles.h"
#include "tests/WindowRig.h"

#include <QCheckBox>
#include <QDial>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace zembrik;
using namespace zembrik::test;

namespace {

// The brush colour of a pad shape before any report lights it. It is also the colour after a reset
// followed by a report with no pads. A pad released after a hit turns black instead.
const QColor kGray(128, 128, 128);

// Drives the emulated box and reads the window's monitor pages. The members marker and
// diagnosticsTicks are built from form, so they rely on the WindowRig base having made form before
// they are initialised.
struct MonitorRig : WindowRig {
    explicit MonitorRig(const BoxConfig &c = boxConfig()) : WindowRig(&c) {}
    TformMain &f() { return *form; }
    TMidiLog &log() { return *form->logPage->Log(); }
    // The page shown decides where the window routes reports, so each test picks its page before
    // the box sends anything.
    void show(QWidget *tab) { form->pgMain->setCurrentWidget(tab); }
    // Sends the box's controller report with these pad bits.
    void pads(quint8 b0, quint8 b1, quint8 direction = 8)
    {
        // Pad bits and direction are set inside the firmware first, so the single controller
        // report sent next carries them. The direction defaults to 8; the diagnostics tests pass
        // 0, 4 and 6 and read UP, DOWN and LEFT.
        box->withFirmware([&](ZembrikFirmware &fw) {
            fw.setPadBits(b0, b1);
            fw.setDirection(direction);
        });
        box->sendControllerReport();
    }
    // Looks up the shape by object name and gives null if no child has that name.
    TShape *shape(const char *name) { return form->findChild<TShape *>(QLatin1String(name)); }
    QString hits(const char *name)
    {
        // Reads the label named after the shape with "Hits" appended, so "shRedPad" reads
        // "shRedPadHits". The label must exist, because the result is dereferenced.
        return form->findChild<QLabel *>(QLatin1String(name) + QStringLiteral("Hits"))->text();
    }
    // The box's 0x0B commands by their first argument, as "1 0".
    static QString logCommands(const std::vector<ReceivedCommand> &commands)
    {
        // For example, an on command then an off command give "1 0", and no log commands give "",
        // which is what the learn-and-replug data row expects.
        QStringList args;
        for (const ReceivedCommand &c : commands)
            if (c.code == CMD_SET_MIDI_LOG)
                args << QString::number(c.arg1);
        return args.join(QLatin1Char(' '));
    }
    // Looks at every command the current box has received since it was made or last cleared.
    QString logCommands() const { return logCommands(box->commands()); }
    // Every report the box sent so far has been handled.
    bool reportsHandled()
    {
        // Flushes first so that every report already queued has been sent before the marker checks
        // the window's progress.
        box->flush();
        return marker.pass(*box);
    }
    // The diagnostics timer has fired n more times.
    bool diagnosticsTicked(int n) { return diagnosticsTicks.waitTicks(n); }
    // Built from the window's link, so it can tell when the window has handled everything the box
    // sent.
    ReportMarker marker{form->Link()};
    // Counts timeouts of the diagnostics page's timer, so a test can wait for a given number of
    // ticks.
    TickCounter diagnosticsTicks{form->timerDiagnostics};
    bool boxLogs() const
    {
        // Whether the emulated firmware has its MIDI logging switched on right now.
        return box->withFirmware([](ZembrikFirmware &fw) { return fw.logging(); });
    }
    // Counts the box as greeted once the window is connected and the map page's upload button is
    // enabled.
    bool greeted() { return form->Connected() && form->mapPage->btnUpload->isEnabled(); }
    // The box is unplugged and plugged in again: it comes back with its
    // power lost, as a box just made.
    void replug()
    {
        // Waits for the window to see the disconnect before plugging in the new box, so it does
        // not count as the same connection.
        bus.unplug(boxId);
        QVERIFY(LinkHarness::waitFor([&] { return !form->Connected(); }));
        // The new box is built from the old one's configuration, so it has the same model and maps
        // but none of its state. Replacing box destroys the old one, and its command list goes
        // with it.
        auto fresh = std::make_unique<VirtualBox>(box->config());
        boxId = bus.plugBox(fresh.get());
        box = std::move(fresh);
        // A failed QVERIFY here returns only from this helper, so callers check
        // QTest::currentTestFailed afterwards.
        QVERIFY(LinkHarness::waitFor([&] { return greeted(); }));
    }
    // Another HID device goes: the box stays and is greeted again.
    void greetAgain()
    {
        // Plugging a second HID device raises the device count to 2; unplugging it again makes the
        // window greet the box anew.
        const int mouse = bus.plugOther(0x046D, 0xC077, QStringLiteral("Mouse"));
        QVERIFY(LinkHarness::waitFor([&] { return form->HIDController().Count() == 2; }));
        // The box's commands are cleared before the unplug, so the wait below counts only commands
        // sent during the new greeting, at least 8 of them.
        box->clearCommands();
        bus.unplug(mouse);
        QVERIFY(LinkHarness::waitFor([&] { return box->commands().size() >= 8 && greeted(); }));
    }
    bool lastLogCommandWas(int on)
    {
        // Scans from the newest command and decides on the most recent log command alone. It gives
        // false when no log command was ever sent.
        const auto cmds = box->commands();
        for (auto it = cmds.rbegin(); it != cmds.rend(); ++it)
            if (it->code == CMD_SET_MIDI_LOG)
                return it->arg1 == on;
        return false;
    }
};

} // namespace

using Event = void (*)(MonitorRig &);
// Registered so QFETCH can carry a function pointer. Captureless lambdas in the data rows convert
// to this type.
Q_DECLARE_METATYPE(Event)
// Makes the file to be recalled at the path given.
using MakeFile = bool (*)(const QString &);
// The function returns whether it managed to make the file, and the test verifies that first.
Q_DECLARE_METATYPE(MakeFile)

class MonitorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theLogPageWithLoggingOnTakesLogReports()
    {
        MonitorRig rig;
        TformMain &f = rig.f();
        rig.show(f.tabLog);
        // The log notice stays hidden for this box; the old-firmware test below is where it shows.
        QVERIFY(!f.logPage->lblLogNotice->isVisibleTo(&f));
        f.logPage->chkEnableLog->click();
        QVERIFY(LinkHarness::waitFor(
            [&] { return rig.box->withFirmware([](ZembrikFirmware &fw) { return fw.logging(); }); }));
        QVERIFY(rig.lastLogCommandWas(1));
        // The controller report arrives while the log page is shown, so it must add no log row and
        // no drum hit.
        rig.pads(0x04, 0x04); // a controller report: not a log report
        // These three pairs fill log rows 1 and 2. Row 1 holds interval 0, Note ON, note 38,
        // velocity 97.
        rig.box->feedMidi({{0x01, 38}, {0x02, 97}, {0x01, 36}});
        QVERIFY(LinkHarness::waitFor([&] { return rig.log().CurrentRow() == 2; }));
        QCOMPARE(rig.log().Row(1), QStringList({"0", "Note ON", "38", "97"}));
        QCOMPARE(rig.log().Cell(2, lcEvent), QStringLiteral("Note ON"));
        QCOMPARE(rig.hits("shRedPad"), QStringLiteral("0")); // not routed to the drum test
        // The view's model leaves out the log's header row 0, so log row 2 is view row 1. The same
        // offset gives 49 model rows for 50 grid rows in the file test below.
        QVERIFY(LinkHarness::waitFor([&] { return f.logPage->gridLog->currentIndex().row() == 1; }));

        // Another page switches logging off, on the box too.
        rig.show(f.tabMap);
        // Showing another page unchecks logging at once, and the off command reaches the box
        // afterwards.
        QVERIFY(!f.logPage->chkEnableLog->isChecked());
        QVERIFY(LinkHarness::waitFor(
            [&] { return !rig.box->withFirmware([](ZembrikFirmware &fw) { return fw.logging(); }); }));
        QVERIFY(rig.lastLogCommandWas(0));
    }

    // A box forgets its logging when it loses power or is greeted anew.
    // Logging on the log page is switched on again after the greeting and
    // goes on with the box's next reports; learning on the map page ends,
    // and the box is left not logging.
    void loggingAndLearningAfterTheBoxComesBack_data()
    {
        // Each row gives what the box should have received after the event and whether it should
        // still be logging. After a replug the fresh box has received no log command from
        // learning, and a second greeting sends it one off command.
        QTest::addColumn<bool>("learning");
        QTest::addColumn<Event>("event");
        QTest::addColumn<QString>("logCommands"); // after the event
        QTest::addColumn<bool>("boxLogs");
        const Event replug = [](MonitorRig &r) { r.replug(); };
        const Event again = [](MonitorRig &r) { r.greetAgain(); };
        QTest::newRow("log, unplugged and plugged in") << false << replug << "1" << true;
        QTest::newRow("log, greeted again") << false << again << "1" << true;
        QTest::newRow("learn, unplugged and plugged in") << true << replug << "" << false;
        QTest::newRow("learn, greeted again") << true << again << "0" << false;
    }
    void loggingAndLearningAfterTheBoxComesBack()
    {
        QFETCH(bool, learning);
        QFETCH(Event, event);
        QFETCH(QString, logCommands);
        QFETCH(bool, boxLogs);
        MonitorRig rig;
        TformMain &f = rig.f();
        // Both branches are cast because the two buttons have different pointer types, which a
        // conditional expression cannot mix.
        QAbstractButton *check = learning ? static_cast<QAbstractButton *>(f.learnControl->btnLearn)
                                          : static_cast<QAbstractButton *>(f.logPage->chkEnableLog);
        rig.show(learning ? f.tabMap : f.tabLog);
        check->click();
        // Both learning and the log page switch logging on in the box, so the same wait serves
        // both rows.
        QVERIFY(LinkHarness::waitFor([&] { return rig.boxLogs(); }));
        if (!learning) {
            rig.box->feedMidi({{0x09, 7}});
            QVERIFY(LinkHarness::waitFor([&] { return rig.log().CurrentRow() == 1; }));
        }

        event(rig);
        // A failed check inside the event helper only left the helper, so this stops the test
        // before it goes on with a broken rig.
        if (QTest::currentTestFailed())
            return;
        // The list compared here holds only commands after the event: the replug made a fresh box,
        // and the second greeting cleared the list first.
        QVERIFY2(LinkHarness::waitFor([&] { return rig.logCommands() == logCommands; }), qPrintable(rig.logCommands()));
        // Nothing more: a command sent after everything the window did
        // finds none behind the ones above.
        const auto wire = CommandsBeforeMarker(f.Link().CurrentDevice, *rig.box);
        QVERIFY(wire);
        QCOMPARE(MonitorRig::logCommands(*wire), logCommands);
        QCOMPARE(rig.boxLogs(), boxLogs);
        // The log check stays checked across the box's return, while learning ends and its button
        // comes up unchecked.
        QCOMPARE(check->isChecked(), !learning);
        if (!learning) {
            // The box's first report after it came back is logged, even
            // with the sequence number of the last one before.
            rig.box->feedMidi({{0x09, 8}});
            QVERIFY(LinkHarness::waitFor([&] { return rig.log().CurrentRow() == 2; }));
            // Row 1 still holds the note 7 sent before the event, and the new report adds row 2
            // after it.
            QCOMPARE(rig.log().Cell(1, lcNote), QStringLiteral("7"));
            QCOMPARE(rig.log().Cell(2, lcNote), QStringLiteral("8"));
        }
    }

    void logReportsWaitForEnableLogging()
    {
        MonitorRig rig;
        TformMain &f = rig.f();
        rig.show(f.tabLog);
        // With logging not enabled, neither this raw report nor the controller report adds a log
        // row. The test page is not shown, so no hit is counted either.
        rig.box->sendRawReport({0xBA, 0x01, 0x02, 0x01, 40});
        rig.pads(0x04, 0x04);
        QVERIFY(rig.reportsHandled());
        QCOMPARE(rig.log().CurrentRow(), 0);
        QCOMPARE(rig.hits("shRedPad"), QStringLiteral("0"));
    }

    void aFullLogSwitchesLoggingOffAndSaysSo()
    {
        MonitorRig rig;
        TformMain &f = rig.f();
        rig.show(f.tabLog);
        f.logPage->chkEnableLog->click();
        std::vector<std::pair<quint8, quint8>> events;
        // Sends 210 events whose notes wrap at 128, so event i has note i % 128.
        for (int i = 0; i < 210; ++i)
            events.push_back({0x09, static_cast<quint8>(i % 128)});
        rig.box->feedMidi(events);
        QVERIFY(LinkHarness::waitFor([&] { return !rig.prompter.infos.isEmpty(); }));
        QCOMPARE(rig.prompter.infos, QStringList{TMidiLogPage::FullText()});
        QVERIFY(!f.logPage->chkEnableLog->isChecked());
        QVERIFY(rig.lastLogCommandWas(0));
        // The 200-row grid is row 0 for the header and rows 1 to 199. Logging stops after row 198
        // and leaves row 199 blank. Row r holds event r - 1, so row 198 has note 197 % 128 = 69,
        // and the remaining events are not logged.
        QCOMPARE(rig.log().CurrentRow(), 198);
        QCOMPARE(rig.log().Cell(198, lcNote), QString::number(197 % 128));
        QCOMPARE(rig.log().Cell(199, lcEvent), QString());
    }

    void reportsLostByTheTransportAreCounted()
    {
        MonitorRig rig;
        TformMain &f = rig.f();
        rig.show(f.tabLog);
        f.logPage->chkEnableLog->click();
        QVERIFY(LinkHarness::waitFor(
            [&] { return rig.box->withFirmware([](ZembrikFirmware &fw) { return fw.logging(); }); }));
        QVERIFY(!f.logPage->lblLogLost->isVisibleTo(&f));
        // A queue of only two reports makes the reader drop reports once the window falls behind.
        f.Link().CurrentDevice->SetReportQueueCapacity(2);
        // The window is busy while the box sends ten reports.
        std::vector<std::pair<quint8, quint8>> events(300, {0x09, 1});
        rig.box->feedMidi(events);
        rig.box->flush();
        // Sleeping blocks the event loop, so the window reads nothing while the reader keeps
        // receiving and meets the full queue.
        QTest::qSleep(200); // the reader meets a full queue meanwhile
        QVERIFY(f.Link().CurrentDevice->DroppedReports() > 0);
        // The count is read once the reader has dropped reports; the label must later start with
        // that number followed by a space.
        const quint64 lost = f.Link().CurrentDevice->DroppedReports();
        QVERIFY(LinkHarness::waitFor([&] { return f.logPage->lblLogLost->isVisibleTo(&f); }));
        QVERIFY(f.logPage->lblLogLost->text().startsWith(QString::number(lost) + QLatin1Char(' ')));
        // Puts the device's queue back to its normal capacity.
        f.Link().CurrentDevice->SetReportQueueCapacity(TJvHidDevice::kReportQueueCapacity);
    }

    void theLogFileFromThePage()
    {
        MonitorRig rig;
        TformMain &f = rig.f();
        rig.show(f.tabLog);
        QTemporaryDir dir;
        f.logPage->chkEnableLog->click();
        rig.box->feedMidi({{0x01, 38}, {0x02, 97}});
        // The two pairs fill only row 1, so the saved file's third line is an empty row.
        QVERIFY(LinkHarness::waitFor([&] { return rig.log().CurrentRow() == 1; }));

        rig.prompter.file = dir.filePath(QStringLiteral("drums.CSV"));
        f.logPage->btnSaveLog->click();
        QVERIFY(!f.logPage->chkEnableLog->isChecked()); // saving switches logging off
        QCOMPARE(rig.prompter.dialogs.last(), QStringLiteral("save Comma-separated Values|*.CSV .CSV"));
        const QByteArray saved = readAll(rig.prompter.file);
        // 200 CRLF lines: the header and rows 1 to 199 of the default grid, written even where
        // rows are empty.
        QCOMPARE(saved.count("\r\n"), 200);
        QVERIFY(saved.startsWith("Interval,Event,Note,Velocity\r\n0,Note ON,38,97\r\n,,,\r\n"));
        QVERIFY(rig.prompter.errors.isEmpty());

        // A file that cannot be read leaves the grid as it was.
        rig.prompter.file = dir.filePath(QStringLiteral("missing.CSV"));
        f.logPage->btnLoadLog->click();
        // The failed load gives exactly one error naming the file, and the grid keeps its saved
        // row.
        QCOMPARE(rig.prompter.errors.size(), 1);
        QVERIFY(rig.prompter.errors.first().contains(rig.prompter.file));
        QCOMPARE(rig.log().Cell(1, lcEvent), QStringLiteral("Note ON"));

        // Recalling 50 lines gives a grid of 50 rows.
        rig.prompter.file = dir.filePath(QStringLiteral("short.csv"));
        // A header, one row and 48 empty rows make 50 lines. The quoted "7,5" must stay one cell
        // even though it contains a comma.
        writeAll(rig.prompter.file,
                 QByteArray("Interval,Event,Note,Velocity\r\n5,CC,\"7,5\",\r\n") + QByteArray(",,,\r\n").repeated(48));
        f.logPage->btnLoadLog->click();
        // The open dialog accepts both upper and lower case extensions, unlike the save dialog
        // above.
        QCOMPARE(rig.prompter.dialogs.last(), QStringLiteral("open Comma-separated Values|*.CSV;*.csv .CSV"));
        QCOMPARE(rig.log().GridRowCount(), 50);
        QCOMPARE(rig.log().Cell(1, lcNote), QStringLiteral("7,5"));
        QCOMPARE(f.logPage->gridLog->model()->rowCount(), 49);
    }

    // A file that is no log: what is not a regular file, or larger than a
    // log file can be, is refused by name; what is larger than the grid
    // takes is cut, and the user told what was left out.
    void oddLogFilesAreRefusedOrCut_data()
    {
        QTest::addColumn<MakeFile>("make");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("info");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        // A FIFO with owner-only permissions is created; loading it must be refused before
        // anything is read.
        QTest::newRow("a FIFO") << MakeFile([](const QString &p) {
            return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0;
        }) << "not a regular file"
                                << "" << 200 << 4;
        // A link that resolves to a device is refused as not regular, like the FIFO.
        QTest::newRow("a link to /dev/zero")
            << MakeFile([](const QString &p) { return QFile::link(QStringLiteral("/dev/zero"), p); })
            << "not a regular file"
            << "" << 200 << 4;
        // Resizing an empty file to 17 MiB gives a file over the size limit without writing its
        // bytes. The message states its size as 17.0 MB.
        QTest::newRow("17 MB") << MakeFile([](const QString &p) {
            QFile f(p);
            return f.open(QIODevice::WriteOnly) && f.resize(17 * 1024 * 1024);
        }) << "the file is 17.0 MB"
                               << "" << 200 << 4;
        // A million commas make one line of 1000001 fields. Only the first 64 are kept, giving 1
        // row of 64 columns.
        QTest::newRow("a line of a million commas") << MakeFile([](const QString &p) {
            writeAll(p, QByteArray(1000000, ','));
            return true;
        }) << ""
                                                    << "a line has 1000001 fields, of which the first 64 were read" << 1
                                                    << 64;
        // One line more than kMaxRows: the last line is left out and the grid has kMaxRows rows of
        // 4 columns.
        QTest::newRow("more lines than rows") << MakeFile([](const QString &p) {
            writeAll(p, QByteArray("0,CC,7,\r\n").repeated(TMidiLog::kMaxRows + 1));
            return true;
        }) << ""
                                              << "it has 100001 lines, of which the first 100000 were read"
                                              << TMidiLog::kMaxRows << 4;
    }
    void oddLogFilesAreRefusedOrCut()
    {
        QFETCH(MakeFile, make);
        QFETCH(QString, error);
        QFETCH(QString, info);
        QFETCH(int, rows);
        QFETCH(int, columns);
        MonitorRig rig;
        TformMain &f = rig.f();
        rig.show(f.tabLog);
        QTemporaryDir dir;
        rig.prompter.file = dir.filePath(QStringLiteral("odd.CSV"));
        QVERIFY(make(rig.prompter.file));
        f.logPage->btnLoadLog->click();
        // A case expecting an error must say it as an error, and an info case as an info. Each
        // says exactly one message, naming the file, and nothing goes to the other list.
        const QStringList &said = error.isEmpty() ? rig.prompter.infos : rig.prompter.errors;
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(rig.prompter.file), qPrintable(said.first()));
        QVERIFY2(said.first().contains(error.isEmpty() ? info : error), qPrintable(said.first()));
        QCOMPARE((error.isEmpty() ? rig.prompter.errors : rig.prompter.infos).size(), 0);
        // The refused cases keep the default grid of 200 rows by 4 columns.
        QCOMPARE(rig.log().GridRowCount(), rows);
        QCOMPARE(rig.log().GridColumnCount(), columns);
        QCOMPARE(f.logPage->gridLog->model()->columnCount(), columns);
        // Logging after it needs no more than the grid had.
        f.logPage->chkEnableLog->click();
        // Enabling logging grows the grid to at least 200 rows. It keeps the loaded column count
        // unless fewer than 3 rows were loaded. For example, the million-comma case goes from 1
        // row by 64 columns to 200 rows by 4 columns.
        QCOMPARE(rig.log().GridRowCount(), std::max(rows, 200));
        QCOMPARE(rig.log().GridColumnCount(), rows < 3 ? 4 : columns);
    }

    void aFailedLogSaveKeepsTheOldFile()
    {
        SmallDisk disk;
        // The test needs a small disk that it can fill, and is skipped where a tmpfs cannot be
        // mounted.
        if (!disk.mounted())
            QSKIP("cannot mount a tmpfs here");
        MonitorRig rig;
        TformMain &f = rig.f();
        rig.show(f.tabLog);
        rig.prompter.file = disk.filePath(QStringLiteral("old.CSV"));
        // The first save, made while the disk has room, gives the old file whose bytes must
        // survive the failed save.
        f.logPage->btnSaveLog->click();
        QVERIFY(rig.prompter.errors.isEmpty());
        const QByteArray old = readAll(rig.prompter.file);
        f.logPage->Log()->LoadCsv(QByteArray("a,b\r\n").repeated(4000)); // larger than the disk has room for
        // The disk is filled after loading the 4000-line log, so the second save runs out of room.
        disk.fill();
        f.logPage->btnSaveLog->click();
        QCOMPARE(rig.prompter.errors.size(), 1);
        QVERIFY(rig.prompter.errors.first().contains(rig.prompter.file));
        // The failed save reports one error and leaves the earlier file byte for byte.
        QCOMPARE(readAll(rig.prompter.file), old);
    }

    void theDrumTestLightsAndCountsPads()
    {
        MonitorRig rig;
        TformMain &f = rig.f();
        rig.show(f.tabTest);
        TShape *red = rig.shape("shRedPad");
        QCOMPARE(red->BrushColor(), kGray);
        for (int i = 0; i < 10; ++i)
            rig.pads(0x04, 0x04); // held over ten reports
        QVERIFY(LinkHarness::waitFor([&] { return red->BrushColor() == QColor(255, 0, 0); }));
        QVERIFY(rig.reportsHandled()); // the marker holds the pads too
        QCOMPARE(rig.hits("shRedPad"), QStringLiteral("1"));
        rig.pads(0x00, 0x00);
        // A released pad turns black, not back to gray.
        QVERIFY(LinkHarness::waitFor([&] { return red->BrushColor() == QColor(Qt::black); }));
        rig.pads(0x0C, 0x0C); // red pad and yellow cymbal
        QVERIFY(LinkHarness::waitFor([&] { return rig.hits("shYellowCymbal") == QLatin1String("1"); }));
        // The red pad was released in between, so the new report counts as a second hit.
        QCOMPARE(rig.hits("shRedPad"), QStringLiteral("2"));
        QCOMPARE(rig.hits("shYellowPad"), QStringLiteral("0"));

        // Reset: every label 0, colours until the next report.
        f.btnResetHits->click();
        for (const char *name : {"shRedPad", "shYellowCymbal", "shRedPadGH"})
            QCOMPARE(rig.hits(name), QStringLiteral("0"));
        // The reset zeroes the counts but leaves the colours until the next report. The no-pad
        // report after it turns red gray, not black.
        QCOMPARE(red->BrushColor(), QColor(255, 0, 0));
        rig.pads(0x00, 0x00);
        QVERIFY(LinkHarness::waitFor([&] { return red->BrushColor() == kGray; }));

        // Guitar Hero: the orange cymbal; the Rock Band shapes are left alone.
        f.miGuitarHero1->trigger();
        // The Guitar Hero menu item shows the Guitar Hero drum panel.
        QVERIFY(f.pnlDrumsGH->isVisibleTo(&f));
        rig.pads(0x20, 0x00);
        QVERIFY(LinkHarness::waitFor([&] { return rig.hits("shOrangeCymbalGH") == QLatin1String("1"); }));
        QCOMPARE(rig.shape("shOrangeCymbalGH")->BrushColor(), QColor(255, 128, 64));
        // Reports in Guitar Hero mode count on the GH shapes, and the Rock Band kick stays at 0.
        QCOMPARE(rig.hits("shKick1"), QStringLiteral("0"));
    }

    void reportsOnOtherPagesLightNothing()
    {
        MonitorRig rig;
        TformMain &f = rig.f();
        // Each page gets a press and a release. None of them is the drum test, so nothing is lit
        // or counted.
        for (QWidget *tab : {f.tabMap, f.tabSettings, f.tabDiagnostics, f.tabLog}) {
            rig.show(tab);
            rig.pads(0x04, 0x04);
            rig.pads(0x00, 0x00);
        }
        QVERIFY(rig.reportsHandled());
        QCOMPARE(rig.hits("shRedPad"), QStringLiteral("0"));
        QCOMPARE(rig.shape("shRedPad")->BrushColor(), kGray);
    }

    void theWaterfallRunsOnlyWhenEnabled()
    {
        MonitorRig rig;
        TformMain &f = rig.f();
        rig.show(f.tabTest);
        rig.pads(0x04, 0x04);
        QVERIFY(rig.reportsHandled());
        // The waterfall is not even created until the box is enabled and a report arrives.
        QVERIFY(!f.testPage->Waterfall().Exists());
        f.chkEnableWaterfall->click();
        rig.pads(0x04, 0x04);
        QVERIFY(LinkHarness::waitFor([&] { return !f.testPage->imgWaterfall->Bitmap().isNull(); }));
        const QImage &shown = f.testPage->imgWaterfall->Bitmap();
        // The image is 256 by 267. The newest line is the bottom row, y = 266, where the red pad's
        // column is red and an idle column is black.
        QCOMPARE(shown.size(), QSize(256, 267));
        QCOMPARE(shown.pixelColor(10, 266), QColor(255, 0, 0));
        QCOMPARE(shown.pixelColor(40, 266), QColor(0, 0, 0));
        // Unchecked: the picture stands still.
        f.chkEnableWaterfall->click();
        // Once unchecked, the line count taken here must not grow with later reports.
        const quint64 lines = f.testPage->Waterfall().Lines();
        rig.pads(0x08, 0x04);
        QVERIFY(rig.reportsHandled());
        QCOMPARE(f.testPage->Waterfall().Lines(), lines);
    }

    void theMapChoiceSelectsTheBoxsMap()
    {
        MonitorRig rig;
        TformMain &f = rig.f();
        rig.show(f.tabTest);
        QVERIFY(f.rgrpMap->isVisibleTo(&f));
        QCOMPARE(f.testPage->rgrpMap->ItemIndex(), 0);
        // Clicking the second item selects map 1 in the window, and the window then sends the
        // choice to the firmware.
        f.testPage->rgrpMap->Item(1)->click();
        QCOMPARE(f.CurrentMap(), 1);
        QVERIFY(LinkHarness::waitFor(
            [&] { return rig.box->withFirmware([](ZembrikFirmware &fw) { return fw.activeMap(); }) == 1; }));
    }

    void theMapChoiceNeedsSeveralMaps()
    {
        // With this box configuration the map choice is hidden on the test page.
        MonitorRig rig(boxConfig(BoxConfig::Model::Base, 2, 0));
        rig.show(rig.f().tabTest);
        QVERIFY(!rig.f().rgrpMap->isVisibleTo(&rig.f()));
    }

    void diagnosticsSampleTheLatestReport()
    {
        MonitorRig rig;
        TformMain &f = rig.f();
        TDiagnosticsPage &d = *f.diagPage;
        rig.show(f.tabDiagnostics);
        QVERIFY(!d.lblNotice->isVisibleTo(&f));
        QCOMPARE(d.labelNavPos->text(), QStringLiteral("?"));
        rig.box->withFirmware([](ZembrikFirmware &fw) {
            // A knob at 255 shows as "Position = 255" and as 100 on the dial. Mode switch 0
            // selects item 1 and function switch 1 selects item 0.
            fw.setKnob(255);
            fw.setModeSwitch(0);
            fw.setFunctionSwitch(1);
        });
        rig.pads(0x04 | 0x10, 0x10, 0); // red (also Back), orange; Home; up
        QVERIFY(LinkHarness::waitFor([&] { return d.labelNavPos->text() == QLatin1String("UP"); }));
        QCOMPARE(d.NavIconShown(), int(niUp));
        QVERIFY(d.LedOn(d.ledHome));
        QVERIFY(d.LedOn(d.ledBack));
        QVERIFY(!d.LedOn(d.ledStart));
        QCOMPARE(d.lblAdjustKnob->text(), QStringLiteral("Position = 255"));
        QCOMPARE(d.dialAdjust->value(), 100);
        QCOMPARE(d.radgrpMode->ItemIndex(), 1);                           // "Program 1"
        QCOMPARE(d.radgrpFunction->ItemIndex(), 0);                       // "Function A"
        QCOMPARE(d.chklistButtons->item(0)->checkState(), Qt::Checked);   // Red
        QCOMPARE(d.chklistButtons->item(1)->checkState(), Qt::Unchecked); // Yellow
        QCOMPARE(d.chklistButtons->item(4)->checkState(), Qt::Checked);   // Orange

        // A tick without a new report changes nothing.
        f.Link().LastReport[2] = 6;
        QVERIFY(rig.diagnosticsTicked(2));
        QCOMPARE(d.labelNavPos->text(), QStringLiteral("UP"));
        // Another page: the timer leaves the page alone.
        rig.show(f.tabMap);
        // The report is handled while another page is shown, and the timer does not update the
        // hidden page.
        rig.pads(0x00, 0x00, 4);
        QVERIFY(rig.reportsHandled());
        QVERIFY(rig.diagnosticsTicked(2));
        QCOMPARE(d.labelNavPos->text(), QStringLiteral("UP"));
        rig.show(f.tabDiagnostics);
        // Coming back to the page shows the latest report, with direction 4 read as DOWN.
        QVERIFY(LinkHarness::waitFor([&] { return d.labelNavPos->text() == QLatin1String("DOWN"); }));
    }

    void theSecondModelShowsNavAndButtonsOnly()
    {
        // For this model the box panel and the Home LED are hidden, and the knob reads "?" even
        // though the firmware sets it.
        MonitorRig rig(boxConfig(BoxConfig::Model::KQ, 3, 8));
        TformMain &f = rig.f();
        TDiagnosticsPage &d = *f.diagPage;
        rig.show(f.tabDiagnostics);
        QVERIFY(!d.pnlDiagBox->isVisibleTo(&f));
        QVERIFY(!d.ledHome->isVisibleTo(&f));
        rig.box->withFirmware([](ZembrikFirmware &fw) { fw.setKnob(200); });
        rig.pads(0x00, 0x02, 6); // Start, left
        QVERIFY(LinkHarness::waitFor([&] { return d.labelNavPos->text() == QLatin1String("LEFT"); }));
        QVERIFY(d.LedOn(d.ledStart));
        QCOMPARE(d.lblAdjustKnob->text(), QStringLiteral("Position = ?"));
    }

    void oldFirmwareShowsTheNoticesAndNothingElse()
    {
        MonitorRig rig(boxConfig(BoxConfig::Model::Base, 2, 2));
        TformMain &f = rig.f();
        rig.show(f.tabDiagnostics);
        // With this configuration both the diagnostics and log notices show, and reports leave the
        // navigation label at "?".
        QVERIFY(f.diagPage->lblNotice->isVisibleTo(&f));
        rig.pads(0x00, 0x00, 0);
        QVERIFY(rig.reportsHandled());
        QVERIFY(rig.diagnosticsTicked(2));
        QCOMPARE(f.diagPage->labelNavPos->text(), QStringLiteral("?"));
        rig.show(f.tabLog);
        QVERIFY(f.logPage->lblLogNotice->isVisibleTo(&f));
    }
};

// Creates the application and runs each private slot as a test. The moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(MonitorWindowTest)
#include "test_monitor_window.moc"
