// The note map editor in the window, and the transfers of the maps to and
// from an emulated box: what the user types, what the grid shows, what
// NoteMaps holds, and what goes over the wire.
#include "maps/MapUndo.h"
#include "tests/TestFiles.h"
#include "tests/WindowRig.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>

#include <sys/stat.h>

using namespace zembrik;
using namespace zembrik::test;

namespace {

// Duplicates are shown by painting the Text role of the cell's palette pure red, so this checks
// that exact colour and nothing else.
bool isRed(const TNoteCell *c)
{
    return c->palette().color(QPalette::Text) == QColor(Qt::red);
}

// Types into a cell and leaves it, as the user does.
void typeInto(TformMain &f, TNoteCell *cell, const QString &text)
{
    cell->setFocus();
    // Selecting all first makes the typed text replace the old value rather than append to it, as
    // a user overwriting a cell would.
    cell->selectAll();
    QTest::keyClicks(cell, text);
    // Moving focus to another widget makes the cell lose focus, and that is the point where the
    // tests expect the typed text to take effect.
    f.mapPage->btnCopy->setFocus();
}

int boxEntry(VirtualBox &box, int map, int o, int s)
{
    // Reads the entry straight from the emulated firmware, not over the wire, so a comparison sees
    // what the box really holds rather than what the window believes it sent.
    return box.withFirmware([&](ZembrikFirmware &fw) { return fw.mapEntry(map, o, s); });
}

int count(const std::vector<ReceivedCommand> &commands, quint8 code)
{
    // Counts only commands with the given code, so a transfer's size can be checked whatever else
    // was sent around it, e.g. 160 set-entry commands for two full maps.
    return static_cast<int>(
        std::count_if(commands.begin(), commands.end(), [code](const ReceivedCommand &c) { return c.code == code; }));
}

} // namespace

// Each slot builds its own WindowRig, so no window, box or table state passes from one test to the
// next.
class MapEditorTest : public QObject {
    Q_OBJECT
private slots:
    void typingClampsAndRecords()
    {
        WindowRig rig;
        TformMain &f = *rig.form;
        f.activateWindow();
        // Key clicks and focus changes only behave as they do for a user once the window is really
        // active, so the test waits for that before typing.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // The grid is indexed [output][slot], and NoteMaps.At takes map, output, slot, so this
        // cell is At(0, 2, 4) while map 1 is shown.
        TNoteCell *cell = f.mapPage->editNote[2][4];
        typeInto(f, cell, QStringLiteral("200"));
        // 200 lies above the note range and is held to 127 when the cell is left; the clamped 127,
        // not 200, is what reaches the table.
        QCOMPARE(cell->text(), QStringLiteral("127"));
        QCOMPARE(f.Editor().NoteMaps.At(0, 2, 4), 127);
        QCOMPARE(f.MapStatus(), quint8(msModified));
        QCOMPARE(f.mapPage->lblMapStatus->text(), QStringLiteral("Map Status: [Modified]"));

        // Letters cannot be typed; more than three digits neither.
        typeInto(f, cell, QStringLiteral("4x5y"));
        // The letters are refused key by key, so "4x5y" leaves only the digits "45".
        QCOMPARE(cell->text(), QStringLiteral("45"));
        typeInto(f, cell, QStringLiteral("1234"));
        // The fourth digit of "1234" is refused, leaving "123".
        QCOMPARE(cell->text(), QStringLiteral("123"));
        // Escape puts back the value in effect; nothing is recorded.
        cell->setFocus();
        cell->selectAll();
        QTest::keyClicks(cell, QStringLiteral("9"));
        // Escape comes before the cell loses focus, so the typed "9" is thrown away and the last
        // committed "123" returns.
        QTest::keyClick(cell, Qt::Key_Escape);
        QCOMPARE(cell->text(), QStringLiteral("123"));
        // Emptying a cell stores NoNote.
        cell->setFocus();
        cell->selectAll();
        // With the whole text selected, Backspace empties the cell; leaving it then commits the
        // empty text.
        QTest::keyClick(cell, Qt::Key_Backspace);
        f.mapPage->btnCopy->setFocus();
        QCOMPARE(cell->text(), QString());
        QCOMPARE(f.Editor().NoteMaps.At(0, 2, 4), NoNote);
    }

    void duplicatesOfTheShownMapOnly()
    {
        WindowRig rig;
        TformMain &f = *rig.form;
        // SetValueText commits a value without keystrokes or focus, so this test does not need an
        // active window.
        f.mapPage->editNote[0][0]->SetValueText(QStringLiteral("38"));
        f.mapPage->editNote[4][9]->SetValueText(QStringLiteral("38"));
        QVERIFY(isRed(f.mapPage->editNote[0][0]) && isRed(f.mapPage->editNote[4][9]));
        QVERIFY(!isRed(f.mapPage->editNote[1][0]));
        // Changing one of the pair to 40 ends the duplicate, and the red is taken from the partner
        // cell too, not only from the edited one.
        f.mapPage->editNote[4][9]->SetValueText(QStringLiteral("40"));
        QVERIFY(!isRed(f.mapPage->editNote[0][0]) && !isRed(f.mapPage->editNote[4][9]));

        // Map 2 holds its own duplicate; Map 1's cells are not marked for it.
        f.Editor().NoteMaps.Set(1, 3, 3, 50);
        f.Editor().NoteMaps.Set(1, 6, 1, 50);
        f.Editor().MarkDuplicates(0);
        QVERIFY(!isRed(f.mapPage->editNote[3][3]));
        // Switching the tab must store the shown map, load map index 1 into the grid and mark its
        // pair of 50s.
        f.mapPage->tabMaps->setCurrentIndex(1); // the user picks "Map 2"
        QCOMPARE(f.CurrentMap(), 1);
        QVERIFY(isRed(f.mapPage->editNote[3][3]) && isRed(f.mapPage->editNote[6][1]));
        QVERIFY(!isRed(f.mapPage->editNote[0][0]));
        // Map 1 was stored into the table on the way.
        QCOMPARE(f.Editor().NoteMaps.At(0, 0, 0), 38);
    }

    // The grid follows the compaction; its rules are the engine's.
    void compaction()
    {
        WindowRig rig;
        TformMain &f = *rig.form;
        // The status is set to msRecalledFromBox after the cells are filled, so the [Modified]
        // label checked at the end can only come from CompactMap.
        f.SetMapStatus(msUpdating);
        // Output 1 holds 40, 41 and 42 in slots 2, 5 and 9, with gaps between them.
        f.mapPage->SetCell(f.mapPage->editNote[1][2], 40);
        f.mapPage->SetCell(f.mapPage->editNote[1][5], 41);
        f.mapPage->SetCell(f.mapPage->editNote[1][9], 42);
        f.SetMapStatus(msRecalledFromBox);
        f.Editor().CompactMap();
        QStringList row;
        for (int s = 0; s < MaxNotesPerOutput; ++s)
            row << f.mapPage->editNote[1][s]->text();
        // Compaction moves the notes to slots 0, 1 and 2 in their old order and empties the rest;
        // the expected list has ten entries, one for each of MaxNotesPerOutput slots.
        QCOMPARE(row, QStringList({"40", "41", "42", "", "", "", "", "", "", ""}));
        QCOMPARE(f.Editor().NoteMaps.At(0, 1, 0), 40);
        // Slot 9, where 42 was, is NoNote in the table as well, so the table and the grid were
        // compacted together.
        QCOMPARE(f.Editor().NoteMaps.At(0, 1, 9), NoNote);
        QCOMPARE(f.mapPage->lblMapStatus->text(), QStringLiteral("Map Status: [Modified]"));
    }

    // What the engine changes reaches the widgets, and the widgets do not
    // hand it back as an edit.
    void gridFollowsTheEngine()
    {
        WindowRig rig;
        TformMain &f = *rig.form;
        TMapEditor &e = f.Editor();
        // The spy must stay at zero: changes driven by the engine update the cell without raising
        // ValueChanged, which would otherwise be taken for a user's edit.
        QSignalSpy edits(f.mapPage->editNote[3][3], &TNoteCell::ValueChanged);
        e.SetMapStatus(msRecalledFromBox);
        QCOMPARE(f.mapPage->lblMapStatus->text(), QStringLiteral("Map Status: [Recalled from Midi Zembrik]"));
        // Both entries hold 200, above the note range, and being equal they form a duplicate pair.
        e.NoteMaps.Set(1, 3, 3, 200);
        e.NoteMaps.Set(1, 5, 0, 200);
        e.SelectMap(1);
        QCOMPARE(f.mapPage->tabMaps->currentIndex(), 1);
        QCOMPARE(f.mapPage->editNote[3][3]->text(), QStringLiteral("127"));
        // The cell shows 127 in both its text and its value text, yet the table still holds 200,
        // so the clamp affects only what is shown.
        QCOMPARE(f.mapPage->editNote[3][3]->ValueText(), QStringLiteral("127"));
        QVERIFY(isRed(f.mapPage->editNote[3][3]) && isRed(f.mapPage->editNote[5][0]));
        QCOMPARE(f.mapPage->btnCopy->toolTip(), QStringLiteral("Copy data from Map 1 into Map 2"));
        QCOMPARE(edits.count(), 0);
        QCOMPARE(e.NoteMaps.At(1, 3, 3), 200);
        // Selecting a map leaves the map status as it was.
        QCOMPARE(f.mapPage->lblMapStatus->text(), QStringLiteral("Map Status: [Recalled from Midi Zembrik]"));

        e.SelectMap(0);
        QCOMPARE(f.mapPage->tabMaps->currentIndex(), 0);
        QCOMPARE(f.mapPage->editNote[3][3]->text(), QString());
        QVERIFY(!isRed(f.mapPage->editNote[3][3]));
        QCOMPARE(f.mapPage->btnCopy->toolTip(), QStringLiteral("Copy data from Map 2 into Map 1."));

        // With 6 outputs of 8 notes, cell [5][7] is the last one shown; [5][8] and [6][0] lie just
        // outside and are hidden.
        e.SetMapGeometry(6, 8);
        QVERIFY(!f.mapPage->editNote[5][7]->isHidden());
        QVERIFY(f.mapPage->editNote[5][8]->isHidden() && f.mapPage->editNote[6][0]->isHidden());
        QVERIFY(!f.mapPage->btnClear[7]->isHidden());
        e.SetMapGeometry(20, 10);
        QVERIFY(!f.mapPage->editNote[7][9]->isHidden());
        // Asking for 20 outputs shows the grid at its largest size, and the status text reports
        // the 20 that were asked for.
        QVERIFY(f.StatusText().contains(QStringLiteral("20 outputs")));
        QCOMPARE(edits.count(), 0);
        // Neither geometry change raised an edit or altered the status.
        QCOMPARE(e.MapStatus(), quint8(msRecalledFromBox));
    }

    void cloneAndRowClear()
    {
        WindowRig rig;
        TformMain &f = *rig.form;
        f.Editor().NoteMaps.Set(1, 0, 0, 36);
        f.Editor().NoteMaps.Set(1, 7, 9, 49);
        f.mapPage->editNote[2][2]->SetValueText(QStringLiteral("70"));
        // With 9 notes per output, slot 9 is outside, so map 2's 49 at output 7, slot 9 must not
        // appear after the copy.
        f.SetMapGeometry(8, 9); // slot 9 lies outside the geometry

        f.SetMapCount(1);
        f.SetMapStatus(0);
        // With only one map there is nothing to copy from: the click changes neither the grid nor
        // the status.
        f.mapPage->btnCopy->click();
        QCOMPARE(f.mapPage->editNote[2][2]->text(), QStringLiteral("70"));
        QCOMPARE(f.MapStatus(), quint8(0));

        f.SetMapCount(2);
        // With two maps, map 2 replaces map 1 wholesale: 36 arrives at [0][0], and the 70 at
        // [2][2] is overwritten by map 2's empty slot.
        f.mapPage->btnCopy->click();
        QCOMPARE(f.mapPage->editNote[0][0]->text(), QStringLiteral("36"));
        QCOMPARE(f.mapPage->editNote[2][2]->text(), QString());
        QCOMPARE(f.mapPage->editNote[7][9]->text(), QString());
        QCOMPARE(f.Editor().NoteMaps.At(0, 0, 0), 36);
        QCOMPARE(f.MapStatus(), quint8(msModified));

        f.SetMapStatus(0);
        // btnClear is indexed by output, so button 0 empties output 1's row in both the grid and
        // the table and marks the map modified.
        f.mapPage->btnClear[0]->click();
        QCOMPARE(f.mapPage->editNote[0][0]->text(), QString());
        QCOMPARE(f.Editor().NoteMaps.At(0, 0, 0), NoNote);
        QCOMPARE(f.MapStatus(), quint8(msModified));
    }

    void mapCountTabs()
    {
        WindowRig rig;
        TformMain &f = *rig.form;
        f.SetMapCount(1);
        QCOMPARE(f.mapPage->tabMaps->count(), 1);
        f.SetMapCount(2);
        QCOMPARE(f.mapPage->tabMaps->tabText(0), QStringLiteral("Map 1"));
        QCOMPARE(f.mapPage->tabMaps->tabText(1), QStringLiteral("Tab 2"));
        // More than the table holds is held to it, with a word why.
        f.SetMapCount(5);
        QCOMPARE(f.Editor().MapCount(), 2);
        QVERIFY(f.StatusText().contains(QStringLiteral("5 maps")));
        // 12 outputs of 16 notes are held to the grid's 8 by 10.
        f.SetMapGeometry(12, 16);
        QCOMPARE(f.Editor().OutputCount(), 8);
        QCOMPARE(f.Editor().NotesPerOutput(), 10);
    }

    void switchNote()
    {
        const BoxConfig c = boxConfig();
        WindowRig rig(&c);
        TformMain &f = *rig.form;
        // Clearing the log leaves in wire() only the commands this test causes.
        rig.box->clearCommands();
        f.mapPage->editChangeNote->setText(QStringLiteral("300"));
        QVERIFY(f.mapPage->btnSetSwitchNote->isEnabled());
        // 300 is held to 127 on setting; the set button then disables until the text changes, and
        // the clear button enables.
        f.mapPage->btnSetSwitchNote->click();
        QCOMPARE(f.mapPage->editChangeNote->text(), QStringLiteral("127"));
        QVERIFY(!f.mapPage->btnSetSwitchNote->isEnabled());
        QVERIFY(f.mapPage->btnClearSwap->isEnabled());
        f.mapPage->btnClearSwap->click();
        QCOMPARE(f.mapPage->editChangeNote->text(), QString());
        QVERIFY(!f.mapPage->btnClearSwap->isEnabled());
        // Two command 14 frames go out: 127 for the set, then 255 for the clear, which the
        // firmware then reports as its switch note.
        QCOMPARE(rig.wire(), QStringLiteral("14(127) 14(255)"));
        QCOMPARE(rig.box->withFirmware([](ZembrikFirmware &fw) { return fw.switchNote(); }), 255);
    }

    void closeQuestions_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("question");
        const QString onBox = QStringLiteral("Map has not been saved on Midi Zembrik, are you sure you want to exit?");
        const QString plain = QStringLiteral("Map has not been saved, are you sure you want to exit?");
        // When connected, a map saved only in a file still asks with the box named, while any
        // status holding msSavedToBox asks nothing, even with msModified set too.
        QTest::newRow("connected, saved in file") << true << int(msSavedInFile) << onBox;
        QTest::newRow("connected, saved to box") << true << int(msSavedToBox | msModified) << QString();
        QTest::newRow("connected, unchanged") << true << 0 << QString();
        QTest::newRow("not connected, modified") << false << int(msModified) << plain;
        QTest::newRow("not connected, recalled from file") << false << int(msRecalledFromFile) << QString();
    }
    void closeQuestions()
    {
        QFETCH(bool, connected);
        QFETCH(int, status);
        QFETCH(QString, question);
        const BoxConfig c = boxConfig();
        WindowRig rig(connected ? &c : nullptr);
        TformMain &f = *rig.form;
        f.SetMapStatus(quint8(status));
        // The prompter answers No, so wherever the question is asked the close is refused; that is
        // why closed must equal "no question expected".
        rig.prompter.answer = false;
        const bool closed = f.close();
        QCOMPARE(rig.prompter.asked, question.isEmpty() ? QStringList() : QStringList{question});
        QCOMPARE(closed, question.isEmpty());
    }

    // A value above 127 from the box shows as 127; the slot keeps it.
    void boxValueAbove127()
    {
        const BoxConfig c = boxConfig();
        WindowRig rig(&c);
        TformMain &f = *rig.form;
        rig.box->withFirmware([](ZembrikFirmware &fw) {
            // The entry is written into the firmware directly, since the editor cannot enter a
            // value above 127.
            fw.setMapEntry(0, 0, 0, 200);
            return 0;
        });
        // btnUpload fetches the maps from the box, as the msRecalledFromBox status checked below
        // shows.
        f.mapPage->btnUpload->click();
        QCOMPARE(f.mapPage->editNote[0][0]->text(), QStringLiteral("127"));
        QCOMPARE(f.Editor().NoteMaps.At(0, 0, 0), 200);
        QCOMPARE(f.MapStatus(), quint8(msRecalledFromBox));
        QCOMPARE(f.mapPage->lblMapStatus->text(), QStringLiteral("Map Status: [Recalled from Midi Zembrik]"));
    }

    void getMapAsksOverChanges()
    {
        const BoxConfig c = boxConfig();
        WindowRig rig(&c);
        TformMain &f = *rig.form;
        f.mapPage->editNote[0][0]->SetValueText(QStringLiteral("38"));
        rig.prompter.answer = false;
        rig.box->clearCommands();
        // With edits pending, fetching asks first; answering No sends nothing at all and keeps the
        // edits and the Modified status.
        f.mapPage->btnUpload->click();
        QCOMPARE(rig.prompter.asked, QStringList({"Recalling a note map will overwrite the changes you've made.\r\n"
                                                  "Are you sure you want to do this?"}));
        QCOMPARE(rig.wire(), QString());
        QCOMPARE(f.mapPage->editNote[0][0]->text(), QStringLiteral("38"));
        QCOMPARE(f.MapStatus(), quint8(msModified));
    }

    void storeThenTheBoxHoldsTheProgramsMaps()
    {
        const BoxConfig c = boxConfig();
        WindowRig rig(&c);
        TformMain &f = *rig.form;
        // An entry of map index 1 that is not shown in the grid; it must be sent unchanged.
        f.Editor().NoteMaps.Set(1, 2, 3, 77); // map 2, sent as it is
        f.mapPage->editNote[0][4]->SetValueText(QStringLiteral("36"));
        // Notes at slots 4 and 7 are compacted to slots 0 and 1 before storing, so slot 4 on the
        // box ends empty.
        f.mapPage->editNote[0][7]->SetValueText(QStringLiteral("38"));
        rig.box->clearCommands();
        f.mapPage->btnDownload->click();

        QCOMPARE(boxEntry(*rig.box, 0, 0, 0), 36); // compacted
        QCOMPARE(boxEntry(*rig.box, 0, 0, 1), 38);
        QCOMPARE(boxEntry(*rig.box, 0, 0, 4), NoNote);
        QCOMPARE(boxEntry(*rig.box, 1, 2, 3), 77);
        for (int m = 0; m < 2; ++m)
            for (int o = 0; o < MaxOutputs; ++o)
                for (int s = 0; s < MaxNotesPerOutput; ++s)
                    QCOMPARE(boxEntry(*rig.box, m, o, s), f.Editor().NoteMaps.At(m, o, s));
        const auto sent = rig.box->commands();
        // 160 = 2 maps × 8 outputs × 10 slots, one set-entry command for each entry at the default
        // geometry.
        QCOMPARE(count(sent, CMD_SET_MAP_ENTRY), 160);
        QVERIFY(rig.wire().startsWith(QStringLiteral("12(0) 04")));
        // The same two commands open and close the store, in mirrored order.
        QVERIFY(rig.wire().endsWith(QStringLiteral("04 12(0)")));
        QCOMPARE(f.MapStatus(), quint8(msSavedToBox));
        QCOMPARE(f.StatusText(), QStringLiteral("Transfer complete"));
        QVERIFY(f.pgMain->isEnabled());
        // After the transfer the page and the menu actions are enabled again.
        QVERIFY(f.Recall1->isEnabled() && f.miGuitarHero1->isEnabled());
    }

    void geometryAndSingleMapBox_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<int>("notes");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("selects");
        // 96 = 2 maps × 6 outputs × 8 notes; the 2 + 1 map selections are one per map and one
        // more.
        QTest::newRow("6 x 8, two maps") << 3 << 8 << 6 << 8 << 96 << 2 + 1;
        // A firmware without multi-map support gets one map of 8 × 10 = 80 entries and no map
        // selection commands at all.
        QTest::newRow("one map, no multi-map firmware") << 2 << 9 << 8 << 10 << 80 << 0;
    }
    void geometryAndSingleMapBox()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, outputs);
        QFETCH(int, notes);
        QFETCH(int, entries);
        QFETCH(int, selects);
        BoxConfig c = boxConfig(BoxConfig::Model::Base, major, minor);
        c.outputs = outputs;
        c.notesPerOutput = notes;
        WindowRig rig(&c);
        TformMain &f = *rig.form;
        QCOMPARE(f.Editor().OutputCount(), outputs);
        QCOMPARE(f.Editor().NotesPerOutput(), notes);
        QVERIFY(!f.mapPage->editNote[outputs - 1][notes - 1]->isHidden());
        // editNote[outputs] exists only when outputs is below MaxOutputs, so the hidden row is
        // checked only then.
        if (outputs < MaxOutputs)
            QVERIFY(f.mapPage->editNote[outputs][0]->isHidden());
        rig.box->clearCommands();
        f.mapPage->btnUpload->click();
        QCOMPARE(count(rig.box->commands(), CMD_GET_MAP_ENTRY), entries);
        QCOMPARE(count(rig.box->commands(), CMD_SELECT_MAP), selects);
        rig.box->clearCommands();
        f.mapPage->btnDownload->click();
        QCOMPARE(count(rig.box->commands(), CMD_SET_MAP_ENTRY), entries);
        for (const ReceivedCommand &cmd : rig.box->commands())
            if (cmd.code == CMD_SET_MAP_ENTRY)
                QVERIFY(cmd.arg1 < outputs && cmd.arg2 < notes);
    }

    void writeWithoutReply()
    {
        const BoxConfig c = boxConfig();
        WindowRig rig(&c);
        TformMain &f = *rig.form;
        f.mapPage->editNote[0][0]->SetValueText(QStringLiteral("38"));
        rig.box->clearCommands();
        // The box stays silent after the first set-entry command, so the store fails at that
        // command.
        rig.box->dropRepliesTo(CMD_SET_MAP_ENTRY);
        QVERIFY_THROWS_EXCEPTION(ETransferError, f.btnDownloadClick());
        QCOMPARE(rig.wire(), QStringLiteral("12(0) 04"));
        QCOMPARE(f.StatusText(), QStringLiteral("ERROR transferring map entry to MIDI Zembrik"));
        QCOMPARE(f.mapPage->lblMapStatus->text(), QStringLiteral("Map Status: [Modified]"));
        QVERIFY(f.pgMain->isEnabled());
        // After the error the page is enabled again, the status stays Modified and no wait cursor
        // is left on.
        QVERIFY(!QApplication::overrideCursor());
    }

    // While a transfer waits for the box, nothing may change the maps.
    void actionsAreHeldDuringATransfer()
    {
        BoxConfig c = boxConfig();
        WindowRig rig(&c);
        TformMain &f = *rig.form;
        // At 2 ms per reply, a fetch of many entries outlasts the 40 ms timer, which therefore
        // fires while the click is still running; checked being true afterwards shows that it did.
        rig.box->setReplyLatencyMs(2);
        bool checked = false;
        QTimer::singleShot(40, &f, [&] {
            QVERIFY(f.TransferRunning());
            QVERIFY(!f.pgMain->isEnabled());
            for (QAction *a : {f.Recall1, f.Save1, f.Exit1, f.miRockBand1, f.miGuitarHero1})
                QVERIFY(!a->isEnabled());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            QVERIFY(f.StatusText().startsWith(QStringLiteral("Transferring map 1 from MIDI Zembrik...")));
            // Closing during a transfer is refused with one information message, which is counted
            // after the click returns.
            QVERIFY(!f.close()); // refused with a message
            checked = true;
        });
        f.mapPage->btnUpload->click();
        QVERIFY(checked);
        QCOMPARE(rig.prompter.infos.size(), 1);
        QVERIFY(f.isVisible());
        QVERIFY(f.pgMain->isEnabled() && f.Exit1->isEnabled());
    }

    // The box goes away in the middle of a store: the transfer ends with
    // its error, and the removal is handled after it.
    void unplugDuringATransfer()
    {
        const BoxConfig c = boxConfig();
        WindowRig rig(&c);
        TformMain &f = *rig.form;
        rig.box->setReplyLatencyMs(2);
        // The unplug falls in the middle of the store, so the store throws first and the
        // disconnection is seen only after it.
        QTimer::singleShot(30, &f, [&] { rig.bus.unplug(rig.boxId); });
        QVERIFY_THROWS_EXCEPTION(ETransferError, f.btnDownloadClick());
        QVERIFY(LinkHarness::waitFor([&] { return !f.Connected() && !f.mapPage->btnUpload->isEnabled(); }));
        QCOMPARE(f.lblConnected->text(), QStringLiteral(" NOT CONNECTED"));
        QVERIFY(f.pgMain->isEnabled());
    }

    // Save compacts the shown map and names the file in the caption;
    // recalling over changes asks first, before the dialog.
    void saveAndRecall()
    {
        QTemporaryDir dir;
        WindowRig rig;
        TformMain &f = *rig.form;
        f.mapPage->editNote[0][3]->SetValueText(QStringLiteral("36"));
        f.Editor().NoteMaps.Set(1, 7, 9, 49);
        rig.prompter.file = dir.filePath(QStringLiteral("kit.MAP"));
        f.Save1->trigger();
        QCOMPARE(rig.prompter.dialogs, QStringList({"save MIDI Zembrik Map|*.MAP .MAP"}));
        // Saving compacts the shown map, so the 36 typed at slot 3 now shows at slot 0.
        QCOMPARE(f.mapPage->editNote[0][0]->text(), QStringLiteral("36"));
        QCOMPARE(f.windowTitle(), QStringLiteral("MIDI Zembrik Setup - ") + rig.prompter.file);
        QCOMPARE(f.mapPage->lblMapStatus->text(), QStringLiteral("Map Status: [Saved in File]"));

        f.mapPage->btnClear[0]->click(); // now modified
        rig.prompter.dialogs.clear();
        rig.prompter.answer = false;
        f.mapPage->btnRecall->click();
        QCOMPARE(rig.prompter.asked.size(), 1);
        // With No as the answer, no open dialog is shown and the cleared row stays as it is.
        QVERIFY(rig.prompter.dialogs.isEmpty()); // No: no dialog, nothing changed
        QCOMPARE(f.mapPage->editNote[0][0]->text(), QString());

        rig.prompter.answer = true;
        f.Recall1->trigger();
        QCOMPARE(rig.prompter.dialogs, QStringList({"open MIDI Zembrik Map|*.map;*.MAP .MAP"}));
        QCOMPARE(f.mapPage->editNote[0][0]->text(), QStringLiteral("36"));
        // Both maps come back from the file, including map 2's 49 that was never shown.
        QCOMPARE(f.Editor().NoteMaps.At(1, 7, 9), 49);
        QCOMPARE(f.MapStatus(), quint8(msRecalledFromFile));

        // A store on the box afterwards drops the file name again.
        const BoxConfig c = boxConfig();
        VirtualBox box(c);
        rig.bus.plugBox(&box);
        QVERIFY(LinkHarness::waitFor([&] { return f.mapPage->btnUpload->isEnabled(); }));
        f.mapPage->btnUpload->click();
        QCOMPARE(f.windowTitle(), QStringLiteral("MIDI Zembrik Setup"));
        // Destroys the window while the local box still exists; locals go in reverse order, so box
        // would otherwise be destroyed before rig.
        rig.form.reset();
    }

    // A save that cannot be written (here: the disk is full) leaves the old
    // file as it was and does not claim "[Saved in File]".
    void failedSaveKeepsTheOldFile()
    {
        SmallDisk disk;
        if (!disk.mounted())
            QSKIP("needs root to mount a small tmpfs");
        WindowRig rig;
        TformMain &f = *rig.form;
        const QString path = disk.filePath(QStringLiteral("old.MAP"));
        writeAll(path, "old contents");
        // The disk is filled only after the old file is written, so the new save cannot fit while
        // the old file remains to be checked.
        disk.fill();
        f.mapPage->editNote[0][0]->SetValueText(QStringLiteral("36"));
        rig.prompter.file = path;
        f.mapPage->btnSave->click();
        QCOMPARE(readAll(path), QByteArray("old contents"));
        QCOMPARE(rig.prompter.errors.size(), 1);
        QVERIFY(rig.prompter.errors.first().contains(path));
        // After the failed save the status stays Modified and the caption names no file.
        QCOMPARE(f.MapStatus(), quint8(msModified));
        QCOMPARE(f.windowTitle(), QStringLiteral("MIDI Zembrik Setup"));
    }

    // A file refused unread (a pipe, a file far too large) is named in an
    // error, and the unsaved edits, the status and the caption stay.
    void refusedFileKeepsTheEdits_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("named pipe") << true;
        QTest::newRow("5 MB") << false;
    }
    void refusedFileKeepsTheEdits()
    {
        QFETCH(bool, pipe);
        QTemporaryDir dir;
        WindowRig rig;
        TformMain &f = *rig.form;
        const QString path = dir.filePath(QStringLiteral("kit.map"));
        if (pipe)
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            writeAll(path, "<Configuration>" + QByteArray(5 << 20, ' ') + "</Configuration>");
        f.mapPage->editNote[2][0]->SetValueText(QStringLiteral("40"));
        f.Editor().NoteMaps.Set(1, 7, 9, 49);
        rig.prompter.file = path;
        f.mapPage->btnRecall->click();
        QCOMPARE(rig.prompter.errors.size(), 1);
        QVERIFY2(rig.prompter.errors.first().contains(path), qPrintable(rig.prompter.errors.first()));
        QCOMPARE(f.mapPage->editNote[2][0]->text(), QStringLiteral("40"));
        QCOMPARE(f.Editor().NoteMaps.At(1, 7, 9), 49);
        QCOMPARE(f.MapStatus(), quint8(msModified));
        QCOMPARE(f.windowTitle(), QStringLiteral("MIDI Zembrik Setup"));
        // A refused recall leaves no "Get Map" step on the undo stack.
        QVERIFY(!f.mapUndo->Stack().undoText().contains(QStringLiteral("Get Map")));
    }

    // The older single-map layout fills the shown map only.
    void legacyFileFillsTheShownMap()
    {
        QTemporaryDir dir;
        WindowRig rig;
        TformMain &f = *rig.form;
        const QString path = dir.filePath(QStringLiteral("old.map"));
        // In the old layout, editNote10 lands at output 0, slot 0 and editNote21 at output 1, slot
        // 1.
        writeAll(path, "<?xml version=\"1.0\"?>\r\n<Configuration>\r\n  <formMain>\r\n"
                       "    <editNote10_Text>38</editNote10_Text>\r\n    <editNote21_Text>300</editNote21_Text>\r\n"
                       "  </formMain>\r\n</Configuration>\r\n");
        f.mapPage->editNote[5][5]->SetValueText(QStringLiteral("60"));
        // Map 2 is shown, so the file fills map index 1, while map index 0's 60 stays in the
        // table.
        f.mapPage->tabMaps->setCurrentIndex(1);
        rig.prompter.file = path;
        f.mapPage->btnRecall->click();
        QCOMPARE(f.Editor().NoteMaps.At(1, 0, 0), 38);
        // 300 read from a file becomes NoNote, where typed into a cell it is held to 127.
        QCOMPARE(f.Editor().NoteMaps.At(1, 1, 1), NoNote); // 300 is no note
        QCOMPARE(f.Editor().NoteMaps.At(0, 5, 5), 60);
        QCOMPARE(f.mapPage->editNote[0][0]->text(), QStringLiteral("38"));
        QCOMPARE(f.MapStatus(), quint8(msRecalledFromFile));
    }
};

QTEST_MAIN(MapEditorTest)
#include "test_map_editor.moc"
