// Map files: what a save writes within the geometry, what a recall reads in
// either layout, that a failed save keeps the old file, and what a store
// nobody looks at first refuses.
#include "maps/MapFile.h"
#include "tests/TestFiles.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrik;
using namespace zembrik::test;

// One temporary folder serves every test of the object and is removed with it, so a name reused by
// two tests refers to the same file.
class MapFileTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // The name is read as Latin-1 and joined onto the temporary folder's path.
    QString file(const char *n) { return dir.filePath(QString::fromLatin1(n)); }

private slots:
    // Empty means the document may go to the box.
    void documentProblem_data()
    {
        // The raw bytes handed to MapDocumentProblem.
        QTest::addColumn<QByteArray>("document");
        // An empty problem means the document is accepted; otherwise only a part of the message
        // the function must return.
        QTest::addColumn<QString>("problem");
        // 0 and 127 are the two ends of the MIDI note range, so both must pass, and Map1 and
        // Output7.Note9 are names the checker accepts.
        QTest::newRow("notes 0 and 127") << QByteArray("<Configuration><Map1><Output7.Note9>127</Output7.Note9>"
                                                       "<Output0.Note0>0</Output0.Note0></Map1></Configuration>")
                                         << QString();
        QTest::newRow("an empty element is an empty slot")
            << QByteArray("<Configuration><Map0><Output0.Note0/></Map0></Configuration>") << QString();
        // 128 is one past the top of the range, and the message names the element as map/element
        // along with the text it holds.
        QTest::newRow("128") << QByteArray("<Configuration><Map1><Output7.Note9>128</Output7.Note9></Map1>"
                                           "</Configuration>")
                             << QStringLiteral("Map1/Output7.Note9 holds \"128\", which is no MIDI note (0 to 127)");
        QTest::newRow("negative") << QByteArray("<Configuration><Map0><Output2.Note3>-5</Output2.Note3></Map0>"
                                                "</Configuration>")
                                  << QStringLiteral("Map0/Output2.Note3 holds \"-5\"");
        QTest::newRow("not a number") << QByteArray("<Configuration><Map0><Output0.Note1>snare</Output0.Note1>"
                                                    "</Map0></Configuration>")
                                      << QStringLiteral("Map0/Output0.Note1 holds \"snare\"");
        // The older layout keeps notes in formMain as editNoteNN_Text; the 38 passes and only the
        // 300 is reported.
        QTest::newRow("older layout, 300")
            << QByteArray("<Configuration><formMain><editNote10_Text>38</editNote10_Text>"
                          "<editNote21_Text>300</editNote21_Text></formMain>"
                          "</Configuration>")
            << QStringLiteral("formMain/editNote21_Text holds \"300\"");
        // An empty cell in the older layout is an empty slot, not a problem.
        QTest::newRow("older layout, empty cells")
            << QByteArray("<Configuration><formMain><editNote10_Text>38</editNote10_Text><editNote11_Text>"
                          "</editNote11_Text></formMain></Configuration>")
            << QString();
        // A formMain with no note elements counts as holding no map.
        QTest::newRow("no map") << QByteArray("<Configuration><formMain><FormVersion>0</FormVersion></formMain>"
                                              "</Configuration>")
                                << QStringLiteral("not a MIDI Zembrik map file (it holds no map)");
        QTest::newRow("another root") << QByteArray("<Settings><Map0/></Settings>")
                                      << QStringLiteral("its root element is Settings");
    }
    void documentProblem()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, problem);
        // An accepted document must give exactly the empty string, while a refused one only has to
        // contain the expected part, so wording may be added around it.
        const QString got = MapDocumentProblem(document);
        if (problem.isEmpty())
            QCOMPARE(got, QString());
        else
            QVERIFY2(got.contains(problem), qPrintable(got));
    }

    void onlyNotesWithinTheGeometry()
    {
        TNoteMaps maps;
        // Set takes map, output, slot and note, with maps counted from 0.
        maps.Set(0, 0, 0, 36);
        maps.Set(0, 7, 9, 49);
        maps.Set(1, 2, 3, 38); // Map 2
        // The geometry reads as maps, outputs and notes per output: here 2 maps of 8 outputs with
        // 10 notes each, so (0, 7, 9) is the last slot that fits.
        QVERIFY(SaveMapFile(file("a.map"), maps, {2, 8, 10, 0}).ok);
        // The save is compared byte for byte: a Windows-1252 XML declaration, CR LF line ends,
        // two-space indents, and only the slots that hold a note, in output-then-slot order.
        QCOMPARE(readAll(file("a.map")),
                 QByteArray("<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n"
                            "<Configuration>\r\n"
                            "  <Map0>\r\n"
                            "    <Output0.Note0>36</Output0.Note0>\r\n"
                            "    <Output7.Note9>49</Output7.Note9>\r\n"
                            "  </Map0>\r\n"
                            "  <Map1>\r\n"
                            "    <Output2.Note3>38</Output2.Note3>\r\n"
                            "  </Map1>\r\n"
                            "</Configuration>\r\n"));
        // One map, 6 outputs of 8 notes: only Map0 and only what fits.
        QVERIFY(SaveMapFile(file("b.map"), maps, {1, 6, 8, 0}).ok);
        const QByteArray b = readAll(file("b.map"));
        QVERIFY(b.contains("<Output0.Note0>36"));
        // With one map of 6 outputs, output 7 and Map1 both fall outside and are left out.
        QVERIFY(!b.contains("Output7") && !b.contains("Map1"));

        TNoteMaps only2;
        only2.Set(1, 0, 0, 40);
        // Only map 1 holds a note, so Map0 gets no element at all.
        QVERIFY(SaveMapFile(file("c.map"), only2, {2, 8, 10, 0}).ok);
        QVERIFY(!readAll(file("c.map")).contains("<Map0>"));
    }

    void recall()
    {
        // Slot 0 holds 200, slot 1 holds -5 and slot 2 holds text, none of them a note;
        // Output1.Note9 lies beyond 8 notes per output.
        writeAll(file("r.map"), "<Configuration><Map0><Output0.Note0>200</Output0.Note0>"
                                "<Output0.Note1>-5</Output0.Note1><Output0.Note2>x</Output0.Note2>"
                                "<Output0.Note3>38</Output0.Note3><Output1.Note9>45</Output1.Note9></Map0>"
                                "<Map1><Output0.Note0>50</Output0.Note0></Map1></Configuration>");
        TNoteMaps maps;
        // Seeded so the test can show that the load empties map 1 before reading.
        maps.Set(1, 5, 5, 60);
        TMapFileResult r = LoadMapFile(file("r.map"), maps, {2, 8, 8, 0});
        // The file uses Map elements, so it is not taken as the older layout.
        QVERIFY(!r.legacy);
        QCOMPARE(maps.At(0, 0, 0), NoNote); // 200
        QCOMPARE(maps.At(0, 0, 1), NoNote); // -5
        QCOMPARE(maps.At(0, 0, 2), NoNote); // text
        QCOMPARE(maps.At(0, 0, 3), 38);
        QCOMPARE(maps.At(0, 1, 9), NoNote); // beyond 8 notes
        QCOMPARE(maps.At(1, 0, 0), 50);
        QCOMPARE(maps.At(1, 5, 5), NoNote); // both maps were emptied
        // Map1 held 50 after the first load; after this one-map load it reads NoNote, so the load
        // empties it and does not read Map1 back.
        LoadMapFile(file("r.map"), maps, {1, 8, 10, 0});
        QCOMPARE(maps.At(1, 0, 0), NoNote); // one map: Map1 not read
        // With 10 notes per output, slot 9 now fits and its 45 is read.
        QCOMPARE(maps.At(0, 1, 9), 45);
    }

    void legacyLayout()
    {
        // editNote10 lands at output 0 slot 0 and editNote89 at output 7 slot 9, so the first
        // digit is the output plus one and the second is the slot.
        writeAll(file("old.map"), "<Configuration><formMain><editNote10_Text>36</editNote10_Text>"
                                  "<editNote89_Text>44</editNote89_Text></formMain></Configuration>");
        TNoteMaps maps;
        maps.Set(0, 0, 0, 70);
        // The older-layout notes go into map 1, the map given by the last geometry value here,
        // while map 0 keeps its 70.
        TMapFileResult r = LoadMapFile(file("old.map"), maps, {2, 8, 10, 1});
        QVERIFY(r.legacy);
        QCOMPARE(maps.At(1, 0, 0), 36);
        QCOMPARE(maps.At(1, 7, 9), 44);
        QCOMPARE(maps.At(0, 0, 0), 70); // the other map is kept

        // Neither an empty editNote element nor a filled one makes the file count as the older
        // layout while a Map element is present.
        for (const QByteArray &marker :
             {QByteArray("<editNote10_Text/>"), QByteArray("<editNote11_Text>3</editNote11_Text>")}) {
            writeAll(file("new.map"), "<Configuration><formMain>" + marker +
                                          "</formMain>"
                                          "<Map0><Output0.Note0>36</Output0.Note0></Map0></Configuration>");
            TNoteMaps m;
            QVERIFY(!LoadMapFile(file("new.map"), m, {2, 8, 10, 0}).legacy);
            QCOMPARE(m.At(0, 0, 0), 36);
        }
    }

    void failedSaveKeepsTheOldFile()
    {
        SmallDisk mnt;
        // The test needs a small filesystem it can fill, and is skipped where none can be mounted.
        if (!mnt.mounted())
            QSKIP("cannot mount a tmpfs here");
        const QString path = mnt.filePath(QStringLiteral("kit.map"));
        TNoteMaps maps;
        maps.Set(0, 0, 0, 36);
        // An empty geometry still saves the single note at (0, 0, 0).
        QVERIFY(SaveMapFile(path, maps, {}).ok);
        const QByteArray old = readAll(path);
        // With the disk full, the next save, now far larger, cannot be written.
        mnt.fill();
        for (int o = 0; o < MaxOutputs; ++o)
            for (int s = 0; s < MaxNotesPerOutput; ++s)
                maps.Set(0, o, s, o * 10 + s);
        const TMapFileResult r = SaveMapFile(path, maps, {});
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        // The old file must be unchanged byte for byte after the failed save.
        QCOMPARE(readAll(path), old);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(MapFileTest)
#include "test_map_file.moc"
