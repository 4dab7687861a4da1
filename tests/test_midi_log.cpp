// The MIDI log without widgets: log reports as the box sends them, the
// capacity of the grid, intervals and repeats, and the log file.
#include "Modules/GeneralLib.h"
#include "monitor/MidiLog.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <initializer_list>

using namespace zembrik;

namespace {

using Report = QByteArray;

// A 64-byte report from its first bytes; the rest is zero.
Report report(std::initializer_list<int> bytes)
{
    // Zero bytes stand for code 0x00 pairs only within the length given in byte 2, so the padding
    // past that length is never read as events.
    Report r(64, '\0');
    int i = 0;
    for (int b : bytes)
        r[i++] = static_cast<char>(b);
    return r;
}

const quint8 *bytes(const Report &r)
{
    // The log takes raw bytes, so the QByteArray is viewed as unsigned.
    return reinterpret_cast<const quint8 *>(r.constData());
}

// Event rows as "Interval|Event|Note|Velocity", up to the current row.
QStringList events(const TMidiLog &log)
{
    // Row 0 is the heading, so event rows run from 1 to CurrentRow.
    QStringList out;
    for (int r = 1; r <= log.CurrentRow(); ++r)
        out << log.Row(r).join(QLatin1Char('|'));
    return out;
}

QStringList lines(const QByteArray &csv)
{
    // The final CR LF leaves an empty last piece, which is dropped so the list holds exactly the
    // file's lines.
    QStringList out = QString::fromLatin1(csv).split(QStringLiteral("\r\n"));
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

} // namespace

class MidiLogTest : public QObject {
    Q_OBJECT
private slots:
    void oneReport_data()
    {
        // A report is the 0xBA marker, a sequence byte, the length of the event area in bytes,
        // then code and value pairs.
        QTest::addColumn<Report>("report");
        QTest::addColumn<bool>("ignoreOff");
        // The rows expected, each as Interval|Event|Note|Velocity.
        QTest::addColumn<QStringList>("rows");
        // clang-format off
        QTest::newRow("note on and its velocity make one row")
            << report({0xBA, 0x01, 0x04,   // marker, sequence 1, two pairs
                       0x01, 38,           // Note ON 38
                       0x02, 97})          // ON Vel 97
            << true << QStringList{"0|Note ON|38|97"};
        // An ON Vel of 0 while note-offs are ignored takes back the Note ON row it belongs to.
        QTest::newRow("velocity 0 removes the row while note-offs are ignored")
            << report({0xBA, 0x01, 0x04, 0x01, 38, 0x02, 0}) << true << QStringList{};
        QTest::newRow("velocity 0 reads Note OFF while note-offs are kept")
            << report({0xBA, 0x01, 0x04, 0x01, 38, 0x02, 0}) << false << QStringList{"0|Note OFF|38|0"};
        // With note-offs ignored, a Note OFF as the first pair drops the later pairs of the same
        // report, even the Note ON.
        QTest::newRow("a leading note-off drops the whole report")
            << report({0xBA, 0x01, 0x06,
                       0x03, 38,           // Note OFF 38: ignored, and the rest with it
                       0x04, 64,           // OFF Vel
                       0x01, 36})          // Note ON 36
            << true << QStringList{};
        QTest::newRow("note-off and its velocity while kept")
            << report({0xBA, 0x01, 0x04, 0x03, 38, 0x04, 64}) << false << QStringList{"0|Note OFF|38|64"};
        // With no Note ON row open, the velocity gets a row of its own with an empty Note cell.
        QTest::newRow("a velocity without a note row makes its own row")
            << report({0xBA, 0x01, 0x02, 0x02, 80}) << true << QStringList{"0|ON Vel||80"};
        QTest::newRow("an OFF Vel without a note row makes its own row")
            << report({0xBA, 0x01, 0x02, 0x04, 81}) << false << QStringList{"0|OFF Vel||81"};
        // The CC row shows its value in the Note column, the 97 lands in that CC row's Velocity
        // cell, and the Note ON row keeps an empty velocity.
        QTest::newRow("CC between note and velocity keeps the note row open")
            << report({0xBA, 0x01, 0x06, 0x01, 38, 0x09, 7, 0x02, 97}) << true
            << QStringList{"0|Note ON|38|", "0|CC|7|97"};
        QTest::newRow("Pedal Pos between note and velocity keeps the note row open")
            << report({0xBA, 0x01, 0x06, 0x01, 38, 0x0A, 5, 0x02, 97}) << true
            << QStringList{"0|Note ON|38|", "0|Pedal Pos|5|97"};
        // After a Status pair the velocity no longer joins the note row; it gets its own ON Vel
        // row.
        QTest::newRow("Status closes the note row")
            << report({0xBA, 0x01, 0x06, 0x01, 38, 0x00, 0x90, 0x02, 97}) << true
            << QStringList{"0|Note ON|38|", "0|Status||", "0|ON Vel||97"};
        // The length 0x0E covers 7 pairs; codes 0x00 and 0x05 to 0x08 show no value, and both 0x0B
        // and 0xFF read as CC2.
        QTest::newRow("codes without a shown value, and 11..255 as CC2")
            << report({0xBA, 0x01, 0x0E, 0x00, 1, 0x05, 2, 0x06, 3, 0x07, 4, 0x08, 5, 0x0B, 6, 0xFF, 7}) << true
            << QStringList{"0|Status||", "0|Data1||", "0|Data1of2||", "0|Data2||", "0|SysEx||", "0|CC2||",
                           "0|CC2||"};
        // A length of 5 covers two whole pairs; the fifth byte, 0x09, has no value byte and is
        // skipped.
        QTest::newRow("an odd last byte of the event area is ignored")
            << report({0xBA, 0x01, 0x05, 0x01, 38, 0x02, 97, 0x09}) << true << QStringList{"0|Note ON|38|97"};
        // A first byte other than 0xBA marks no log report, so nothing is logged.
        QTest::newRow("not a log report")
            << report({0x00, 0x01, 0x04, 0x01, 38, 0x02, 97}) << true << QStringList{};
        // A length of 0 means the pair after it is not read.
        QTest::newRow("an empty event area")
            << report({0xBA, 0x01, 0x00, 0x01, 38}) << true << QStringList{};
        // clang-format on
    }
    void oneReport()
    {
        QFETCH(Report, report);
        QFETCH(bool, ignoreOff);
        QFETCH(QStringList, rows);
        TMidiLog log;
        log.IgnoreNoteOff = ignoreOff;
        // The read time is 5000, yet the first row's interval is 0, since no earlier read time
        // exists.
        log.ProcessLogReport(bytes(report), 5000);
        QCOMPARE(events(log), rows);
        QCOMPARE(log.Row(0), QStringList({"Interval", "Event", "Note", "Velocity"}));
        // The row after the last event must still be empty: four empty cells.
        QCOMPARE(log.Row(rows.size() + 1), QStringList(4, QString()));
    }

    void aLengthAbove60IsCutAtThe30PairsTheReportHolds()
    {
        // The length 0xFF claims far more than the 61 bytes left after the 3-byte header, which
        // hold 30 whole pairs.
        Report r = report({0xBA, 0x01, 0xFF});
        for (int k = 0; k < 30; ++k) {
            r[3 + 2 * k] = 0x09; // CC
            r[4 + 2 * k] = static_cast<char>(k);
        }
        // Byte 63 lies after the 30th pair (bytes 61 and 62) and is not read as a pair.
        r[63] = 0x01; // a stray byte past the last pair
        TMidiLog log;
        log.ProcessLogReport(bytes(r), 0);
        QCOMPARE(log.CurrentRow(), 30);
        // The 30th pair carries the value 29 and fills row 30.
        QCOMPARE(log.Cell(30, lcNote), QStringLiteral("29"));
        QCOMPARE(log.Cell(31, lcEvent), QString());
    }

    void repeatsAreDroppedBySequenceNumberAcrossClearing()
    {
        TMidiLog log;
        // -1 means no report has been seen yet.
        QCOMPARE(log.LastSequence(), -1);
        const Report a = report({0xBA, 0x05, 0x02, 0x01, 38});
        log.ProcessLogReport(bytes(a), 100);
        // Sequence 5 repeats the last sequence seen, so the report is dropped.
        log.ProcessLogReport(bytes(a), 200); // the same report again
        QCOMPARE(log.CurrentRow(), 1);
        log.ClearLog();
        // ClearLog keeps the last sequence, so the same report is still a repeat after clearing.
        log.ProcessLogReport(bytes(a), 300); // still the last sequence seen
        QCOMPARE(log.CurrentRow(), 0);
        // A new sequence is accepted; a Note ON with no velocity leaves the Velocity cell empty.
        log.ProcessLogReport(bytes(report({0xBA, 0x06, 0x02, 0x01, 40})), 400);
        QCOMPARE(events(log), QStringList{"0|Note ON|40|"});
        QCOMPARE(log.LastSequence(), 6);
    }

    void intervalsComeFromTheReadTimes_data()
    {
        QTest::addColumn<QList<qint64>>("readAt");
        QTest::addColumn<QStringList>("intervals");
        // Each report gives two Status rows; the first row of a report shows the gap since the
        // previous report's read time and the second shows 0: 1000 gives 0, 1250 gives 250, 1300
        // gives 50.
        QTest::newRow("first 0, then the gaps; later rows of a report 0")
            << QList<qint64>{1000, 1250, 1300} << QStringList{"0", "0", "250", "0", "50", "0"};
        // A gap of 2^31+5 ms is held to 2147483647, the largest value an int holds.
        QTest::newRow("a gap beyond 2^31-1 ms shows the largest interval")
            << QList<qint64>{0, 0x80000000LL + 5, 0x80000000LL + 6}
            << QStringList{"0", "0", "2147483647", "0", "1", "0"};
        // 4000 comes before 5000 and shows 0; 4010 then shows 10, measured from 4000 and not from
        // 5000.
        QTest::newRow("a read time before the previous one shows 0")
            << QList<qint64>{5000, 4000, 4010} << QStringList{"0", "0", "0", "0", "10", "0"};
    }
    void intervalsComeFromTheReadTimes()
    {
        QFETCH(QList<qint64>, readAt);
        QFETCH(QStringList, intervals);
        TMidiLog log;
        int seq = 1;
        for (qint64 t : readAt)
            log.ProcessLogReport(bytes(report({0xBA, seq++, 0x04, 0x00, 1, 0x00, 2})), t);
        QStringList shown;
        for (int r = 1; r <= log.CurrentRow(); ++r)
            shown << log.Cell(r, lcInterval);
        QCOMPARE(shown, intervals);
    }

    void clearingUnsetsTheClock()
    {
        TMidiLog log;
        log.ProcessLogReport(bytes(report({0xBA, 1, 0x02, 0x00, 1})), 1000);
        log.ClearLog();
        // After clearing, the first report shows 0 instead of the 8000 ms since the report before
        // the clear.
        log.ProcessLogReport(bytes(report({0xBA, 2, 0x02, 0x00, 1})), 9000);
        QCOMPARE(log.Cell(1, lcInterval), QStringLiteral("0"));
    }

    void theLogHolds198EventsThenStops()
    {
        TMidiLog log;
        int full = 0;
        log.BufferFull = [&] { ++full; };
        // The default grid has room for 198 event rows; no BufferFull call is made while each
        // fits.
        for (int i = 0; i < 198; ++i)
            QVERIFY(log.AddLogEvent(0, 0x09, static_cast<quint8>(i % 128)));
        QCOMPARE(log.CurrentRow(), 198);
        QCOMPARE(full, 0);
        // The next report: its first pair finds the log full, the rest is
        // dropped with it.
        log.ProcessLogReport(bytes(report({0xBA, 1, 0x04, 0x09, 1, 0x09, 2})), 0);
        QCOMPARE(full, 1);
        QCOMPARE(log.CurrentRow(), 198);
        // Row 199 stays empty after the log is full.
        QCOMPARE(log.Row(199), QStringList(4, QString()));
        // No note row is open, so a velocity pair needs a new row too.
        QVERIFY(!log.AddLogEvent(0, 0x02, 5));
        QCOMPARE(full, 2);
    }

    void aVelocityFirstAfterClearingNeverWritesTheHeading()
    {
        TMidiLog log;
        // A Note ON with no velocity pair leaves its row open for one.
        log.ProcessLogReport(bytes(report({0xBA, 1, 0x02, 0x01, 38})), 0); // Note ON, row left open
        QVERIFY(log.NoteRowOpen());
        log.ClearLog();
        // After ClearLog no note row is open, so the velocity fills row 1 on its own and the
        // heading in row 0 stays.
        log.ProcessLogReport(bytes(report({0xBA, 2, 0x02, 0x02, 90})), 0);
        QCOMPARE(log.Row(0), QStringList({"Interval", "Event", "Note", "Velocity"}));
        QCOMPARE(events(log), QStringList{"0|ON Vel||90"});
    }

    void theSelectedRowFollowsTheLog()
    {
        TMidiLog log;
        QSignalSpy select(&log, &TMidiLog::SelectRow);
        log.ProcessLogReport(bytes(report({0xBA, 1, 0x04, 0x01, 38, 0x09, 3})), 0);
        // Two pairs make two rows, and the last row written is selected.
        QCOMPARE(select.last().at(0).toInt(), 2);
        log.ClearLog();
        // Clearing moves the selection back to the first event row.
        QCOMPARE(select.last().at(0).toInt(), 1);
    }

    void deferredUpdatesReachTheViewsInOneGo()
    {
        TMidiLog log;
        // With deferred updates, changes are collected and reach views only on FlushChanges.
        log.SetDeferredUpdates(true);
        QSignalSpy pending(&log, &TMidiLog::ChangesPending);
        QSignalSpy changed(&log, &QAbstractItemModel::dataChanged);
        QSignalSpy select(&log, &TMidiLog::SelectRow);
        // This report fills row 1 with Note ON 38 and velocity 97 and row 2 with the CC; the next
        // one adds row 3.
        log.ProcessLogReport(bytes(report({0xBA, 1, 0x06, 0x01, 38, 0x02, 97, 0x09, 4})), 0);
        log.ProcessLogReport(bytes(report({0xBA, 2, 0x02, 0x0A, 9})), 0);
        // ChangesPending is emitted once for the first change, not for every report.
        QCOMPARE(pending.size(), 1);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(select.size(), 0);
        log.FlushChanges();
        QCOMPARE(changed.size(), 1);
        // Model rows are grid rows minus one, so grid rows 1 to 3 arrive as one dataChanged over
        // model rows 0 to 2.
        QCOMPARE(changed[0][0].toModelIndex().row(), 0); // grid row 1
        QCOMPARE(changed[0][1].toModelIndex().row(), 2); // grid row 3
        QCOMPARE(select.size(), 1);
        QCOMPARE(select[0][0].toInt(), 3);
        // A second flush with nothing pending emits nothing.
        log.FlushChanges();
        QCOMPARE(changed.size(), 1);
        log.ProcessLogReport(bytes(report({0xBA, 3, 0x02, 0x0A, 9})), 0);
        // The first change after a flush announces itself again.
        QCOMPARE(pending.size(), 2);
    }

    // --- the log file ---------------------------------------------------------------

    void aDefaultLogWithOneEventIs200Lines()
    {
        TMidiLog log;
        log.ProcessLogReport(bytes(report({0xBA, 1, 0x04, 0x01, 38, 0x02, 97})), 0);
        const QByteArray csv = log.ToCsv();
        QVERIFY(csv.endsWith("\r\n"));
        const QStringList l = lines(csv);
        // Heading, one event and 198 empty rows make 200 lines.
        QCOMPARE(l.size(), 200);
        QCOMPARE(l[0], QStringLiteral("Interval,Event,Note,Velocity"));
        QCOMPARE(l[1], QStringLiteral("0,Note ON,38,97"));
        for (int i = 2; i < 200; ++i)
            QCOMPARE(l[i], QStringLiteral(",,,"));
        QCOMPARE(csv.count('\n'), 200);
        // Each line ends in CR LF, and no bare CR or LF appears anywhere.
        QCOMPARE(csv.count('\r'), 200);
    }

    void readingSplitsLinesAndFields_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("rows"); // fields joined by '|'
        QTest::addColumn<int>("columns");
        QTest::newRow("CR LF") << QByteArray("a,b\r\nc,d\r\n") << QStringList{"a|b", "c|d"} << 2;
        QTest::newRow("CR") << QByteArray("a,b\rc,d\r") << QStringList{"a|b", "c|d"} << 2;
        QTest::newRow("LF") << QByteArray("a,b\nc,d\n") << QStringList{"a|b", "c|d"} << 2;
        // CR LF ends the first line, the lone CR ends an empty line, LF ends b, and c needs no
        // line end.
        QTest::newRow("mixed, last line without an end")
            << QByteArray("a\r\n\rb\nc") << QStringList{"a", "", "b", "c"} << 1;
        // Shorter rows are padded with empty cells to the widest line's field count.
        QTest::newRow("columns grow to the longest line")
            << QByteArray("a\r\nb,c,d,e,f\r\n") << QStringList{"a||||", "b|c|d|e|f"} << 5;
        QTest::newRow("a quoted comma") << QByteArray("\"38,5\",x\r\n") << QStringList{"38,5|x"} << 2;
        QTest::newRow("doubled quotes") << QByteArray("\"say \"\"hi\"\"\",x\r\n") << QStringList{"say \"hi\"|x"} << 2;
        // Text between a closing quote and the next comma is dropped.
        QTest::newRow("after the closing quote is dropped")
            << QByteArray("\"abc\"junk,d\r\n") << QStringList{"abc|d"} << 2;
        // A quote inside a field also starts a quoted run, so the comma between the two quotes
        // stays in the field.
        QTest::newRow("quotes inside a field keep their commas")
            << QByteArray("x\"y,z\"w,v\r\n") << QStringList{"x\"y,z\"w|v"} << 2;
        // An empty file still yields one row of one empty cell.
        QTest::newRow("an empty file is one empty row") << QByteArray() << QStringList{""} << 1;
    }
    void readingSplitsLinesAndFields()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, rows);
        QFETCH(int, columns);
        TMidiLog log;
        log.LoadCsv(file);
        QCOMPARE(log.GridRowCount(), rows.size());
        QCOMPARE(log.GridColumnCount(), columns);
        // Loading a file sets no current row, so logging would start at row 1.
        QCOMPARE(log.CurrentRow(), 0);
        for (int r = 0; r < rows.size(); ++r)
            QCOMPARE(log.Row(r).join(QLatin1Char('|')), rows[r]);
    }

    void cellsRoundTripThroughTheFile()
    {
        // Every byte but the line ends, in one cell, plus cells the writer
        // must quote.
        QByteArray all;
        // Byte 0 and the line-end bytes are left out; every other byte goes into one quoted cell.
        for (int b = 1; b < 256; ++b)
            if (b != '\r' && b != '\n')
                all += static_cast<char>(b);
        TMidiLog source;
        QByteArray file = "Interval,Event,Note,Velocity\r\n";
        // The last cell is unquoted and holds 0xE9, 0x80, 0x81 and 0x9F, read as Windows-1252: é,
        // €, U+0081 and Ÿ.
        file += "\"" + QByteArray(all).replace("\"", "\"\"") + "\",\"a,b\",\"q\"\"x\",\xE9\x80\x81\x9F\r\n";
        source.LoadCsv(file);
        QCOMPARE(source.Cell(1, 0), TMidiLog::ToWindows1252(all));
        QCOMPARE(source.Cell(1, 1), QStringLiteral("a,b"));
        QCOMPARE(source.Cell(1, 2), QStringLiteral("q\"x"));
        QCOMPARE(source.Cell(1, 3), QString::fromUtf8("\u00E9\u20AC\u0081\u0178"));
        const QByteArray saved = source.ToCsv();
        // The saved file equals the input byte for byte, so the writer quotes exactly the cells
        // that hold a comma or a quote and doubles the quotes.
        QCOMPARE(saved, file);
        TMidiLog copy;
        copy.LoadCsv(saved);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(copy.Cell(1, c), source.Cell(1, c));
    }

    void aRecalledFileSetsTheRoom_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("room");
        // A recalled file keeps its row count, with the heading row and one more row out of reach
        // of logging: 50 lines leave 48.
        QTest::newRow("50 lines leave room for 48") << 50 << 48;
        QTest::newRow("3 lines leave room for 1") << 3 << 1;
        // With 2 lines or fewer, logging falls back to the default grid's room of 198.
        QTest::newRow("2 lines: logging restores the default grid") << 2 << 198;
        QTest::newRow("1 line: logging restores the default grid") << 1 << 198;
    }
    void aRecalledFileSetsTheRoom()
    {
        QFETCH(int, lines);
        QFETCH(int, room);
        QByteArray file;
        for (int i = 0; i < lines; ++i)
            file += "x\r\n"; // one column only
        TMidiLog log;
        log.LoadCsv(file);
        QCOMPARE(log.GridRowCount(), lines);
        log.PrepareForLogging();
        log.ClearLog();
        QCOMPARE(log.GridColumnCount(), 4);
        int full = 0;
        log.BufferFull = [&] { ++full; };
        int entered = 0;
        // AddLogEvent returns false once no row is left, which ends the loop.
        while (log.AddLogEvent(0, 0x09, 1))
            ++entered;
        QCOMPARE(entered, room);
        QCOMPARE(full, 1);
        QCOMPARE(log.Row(0), QStringList({"Interval", "Event", "Note", "Velocity"}));
    }
    // A file far larger than any log gives the grid no more than its
    // limits, and says what it held.
    void filesBeyondTheLimitsAreCut_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<qsizetype>("lines");
        QTest::addColumn<qsizetype>("widest");
        QTest::addColumn<bool>("cellsCut");
        const int maxRows = TMidiLog::kMaxRows;
        // A million commas are 1000001 fields; the grid stops at 64 columns while widest reports
        // the full count.
        QTest::newRow("one line of a million commas")
            << QByteArray(1000000, ',') << 1 << 64 << qsizetype(1) << qsizetype(1000001) << false;
        QTest::newRow("a wide line among narrow ones") << (QByteArray("a,b\r\n") + QByteArray(30000, ',') + "\r\nc\r\n")
                                                       << 3 << 64 << qsizetype(3) << qsizetype(30001) << false;
        // Commas inside quotes do not split, so the line has two fields.
        QTest::newRow("quoted commas are one field")
            << ("\"" + QByteArray(500, ',') + "\",x\r\n") << 1 << 2 << qsizetype(1) << qsizetype(2) << false;
        // The grid keeps kMaxRows rows, while lines counts all of them.
        QTest::newRow("more lines than rows") << QByteArray("1,2\r\n").repeated(maxRows + 5) << maxRows << 2
                                              << qsizetype(maxRows + 5) << qsizetype(2) << false;
        // The wide last line lies past the rows the grid keeps, yet it still counts towards lines
        // and widest.
        QTest::newRow("a wide line beyond the rows is still counted")
            << (QByteArray("\n").repeated(maxRows) + QByteArray(99, ',')) << maxRows << 1 << qsizetype(maxRows + 1)
            << qsizetype(100) << false;
        // Each 5000-character field is longer than kMaxCellLength, so both are cut and cellsCut is
        // set.
        QTest::newRow("a field longer than a cell")
            << (QByteArray(5000, 'x') + ",\"" + QByteArray(5000, 'y') + "\"\r\n") << 1 << 2 << qsizetype(1)
            << qsizetype(2) << true;
        // 64 fields and a 1024-character cell are both at the limits and kept whole.
        QTest::newRow("at the limits nothing is cut") << (QByteArray(63, ',') + "\r\n" + QByteArray(1024, 'x') + "\r\n")
                                                      << 2 << 64 << qsizetype(2) << qsizetype(64) << false;
    }
    void filesBeyondTheLimitsAreCut()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(qsizetype, lines);
        QFETCH(qsizetype, widest);
        QFETCH(bool, cellsCut);
        TMidiLog log;
        const TLogFileExtent extent = log.LoadCsv(file);
        QCOMPARE(log.GridRowCount(), rows);
        QCOMPARE(log.GridColumnCount(), columns);
        QCOMPARE(extent.lines, lines);
        QCOMPARE(extent.widest, widest);
        QCOMPARE(extent.cellsCut, cellsCut);
        // Every 997th row is sampled to keep the check short on the largest grid.
        for (int r = 0; r < log.GridRowCount(); r += 997)
            for (int c = 0; c < log.GridColumnCount(); ++c)
                QVERIFY(log.Cell(r, c).size() <= TMidiLog::kMaxCellLength);
        // What was kept is written back as read.
        TMidiLog copy;
        // Saving and loading the cut grid again gives the same size and the same last row.
        copy.LoadCsv(log.ToCsv());
        QCOMPARE(copy.GridRowCount(), log.GridRowCount());
        QCOMPARE(copy.GridColumnCount(), log.GridColumnCount());
        QCOMPARE(copy.Row(rows - 1), log.Row(rows - 1));
    }

    // Switching logging on after a wide file of too few rows gives the
    // default grid of four columns, not 200 rows of the file's width.
    void loggingAfterAWideFileKeepsTheGridsSize_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        // A file of one or two rows gives way to the default grid of 200 rows and 4 columns.
        QTest::newRow("one wide line") << QByteArray(30000, ',') << 200 << 4;
        QTest::newRow("two wide lines") << QByteArray(",,,,,,,,,,\r\n").repeated(2) << 200 << 4;
        // Ten commas make 11 columns; with three rows the file's grid is kept as it is.
        QTest::newRow("three wide lines keep their rows and width")
            << QByteArray(",,,,,,,,,,\r\n").repeated(3) << 3 << 11;
    }
    void loggingAfterAWideFileKeepsTheGridsSize()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, rows);
        QFETCH(int, columns);
        TMidiLog log;
        log.LoadCsv(file);
        log.PrepareForLogging();
        log.ClearLog();
        QCOMPARE(log.GridRowCount(), rows);
        QCOMPARE(log.GridColumnCount(), columns);
        log.BufferFull = [] {};
        QVERIFY(log.AddLogEvent(0, 0x01, 38));
        QCOMPARE(log.Row(1).mid(0, 4), QStringList({"0", "Note ON", "38", ""}));
        // The event fills the first four cells, and the row keeps the grid's full width.
        QCOMPARE(log.Row(1).size(), columns);
    }

    // The log file is read only when it is a regular file within the size
    // given; anything else is refused at once, with the reason.
    void onlyRegularFilesOfASaneSizeAreRead()
    {
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("log.csv"));
        QFile f(plain);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("a,b\r\n");
        f.close();
        QByteArray bytes;
        QString why;
        // The limit includes its end: a 5-byte file with a limit of 5 is read.
        QCOMPARE(ReadRegularFile(plain, 5, &bytes, &why), TReadRefusal::None);
        QCOMPARE(bytes, QByteArray("a,b\r\n"));
        QVERIFY(why.isEmpty());

        // One byte over the limit.
        QCOMPARE(ReadRegularFile(plain, 4, &bytes, &why), TReadRefusal::TooLarge);
        // A refused read leaves the buffer empty, even though the earlier call filled it.
        QVERIFY(bytes.isEmpty());
        // The reason gives the file's size and its path.
        QVERIFY2(why.contains(QStringLiteral("5 bytes")) && why.contains(plain), qPrintable(why));

        // A sparse file of 17 MB costs no disk, and is refused by its size.
        const QString big = dir.filePath(QStringLiteral("big.csv"));
        QFile b(big);
        QVERIFY(b.open(QIODevice::WriteOnly));
        // resize extends the file without writing data, so the size check sees 17 MB.
        QVERIFY(b.resize(17 * 1024 * 1024));
        b.close();
        QCOMPARE(ReadRegularFile(big, 16 * 1024 * 1024, &bytes, &why), TReadRefusal::TooLarge);
        // Sizes are shown in MB with one decimal, taking 1024 × 1024 bytes as one MB.
        QVERIFY2(why.contains(QStringLiteral("the file is 17.0 MB, larger than the 16.0 MB")), qPrintable(why));

        // A FIFO without a writer would block a plain open.
        const QString fifo = dir.filePath(QStringLiteral("fifo.csv"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString zero = dir.filePath(QStringLiteral("zero.csv"));
        // /dev/zero is a device that never ends; the link makes it look like a .csv file.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
        for (const QString &name : {fifo, zero, dir.path()}) {
            QCOMPARE(ReadRegularFile(name, 16 * 1024 * 1024, &bytes, &why), TReadRefusal::NotRegular);
            // A folder is refused with its own wording; the FIFO and the device are called not
            // regular files.
            QVERIFY2(why.contains(QStringLiteral("not a regular file")) || why.contains(QStringLiteral("folder")),
                     qPrintable(why));
            QVERIFY(bytes.isEmpty());
        }
        QCOMPARE(ReadRegularFile(dir.filePath(QStringLiteral("missing.csv")), 100, &bytes, &why),
                 TReadRefusal::Missing);
        QVERIFY(!why.isEmpty());
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(MidiLogTest)
#include "test_midi_log.moc"
