// The note charts in the window: the filled lists and the current chart
// list, dragging entries onto note cells, entering cells, Enter between the
// cells, and the custom chart editor with its grid's keyboard rules.
#include "Modules/EditNoteChart.h"
#include "charts/ChartWidgets.h"
#include "charts/NoteCharts.h"
#include "shell/Controls.h"
#include "tests/WindowRig.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTimer>

#include <functional>

using namespace zembrik;
using namespace zembrik::test;

// Registered so that QList<TChartRow> can be a QTest data column, as the rows and expected results
// of gridKeys_data are.
Q_DECLARE_METATYPE(QList<zembrik::TChartRow>)

namespace {

// Sets the page and then calls the change handler, so that CurrentChartList and the page's Tag
// follow the page. listsAndCurrentList checks that both did.
void showPage(TformMain &f, int page)
{
    f.charts->pageNoteCharts->SetActivePageIndex(page);
    f.charts->pageNoteChartsChange(page);
}

QString selectedText(QListWidget *list)
{
    const auto s = list->selectedItems();
    // Returns an empty string when nothing is selected. Tests compare against QString() for the
    // case where no entry matches a cell.
    return s.isEmpty() ? QString() : s.first()->text();
}

// Runs the "Edit.." button with the dialog handled by act.
void editChart(TformMain &f, const std::function<void(TformEditNoteChart &)> &act)
{
    // The zero-delay timer runs act from the event loop that the button's click enters, so act
    // sees the open dialog. act has to close it with OK or Cancel before the caller's checks run
    // on the main window.
    QTimer::singleShot(0, &f, [&f, act] { act(*f.formEditNoteChart); });
    f.charts->btnEditNoteChart->click();
}

// Keys as the user types them into the grid: "Insert", "Ctrl+Delete",
// "type:38", "cell:1,0".
void play(TValueListEditor *grid, const QStringList &script)
{
    // Steps run in order, each against whichever widget has focus at that moment. An earlier step
    // that opens a cell editor therefore decides where later typing lands.
    for (const QString &step : script) {
        if (step.startsWith(QLatin1String("type:"))) {
            QTest::keyClicks(QApplication::focusWidget(), step.mid(5));
        } else if (step == QLatin1String("grid")) {
            grid->setFocus(); // the grid, not its cell editor
        } else if (step.startsWith(QLatin1String("cell:"))) {
            const QStringList rc = step.mid(5).split(QLatin1Char(','));
            // "cell:1,0" makes row 1, column 0 current without opening an editor.
            grid->setCurrentCell(rc[0].toInt(), rc[1].toInt());
        } else {
            // Any other step is parsed as a key sequence, and only its first key is sent. For
            // example, "Ctrl+Delete" becomes Key_Delete with ControlModifier.
            const QKeySequence k(step);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k[0].key()), k[0].keyboardModifiers());
        }
        // Events are flushed after every step, so an editor opened or closed by one key exists, or
        // is gone, before the next key arrives.
        QApplication::processEvents();
    }
}

} // namespace

// Each test builds its own WindowRig, so the chart lists, cells and prompter errors start fresh in
// every test.
class ChartWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Every chart list must match its NoteCharts() entry by object name and by items. List 0 must
    // be current on page 0 until page 5 is shown.
    void listsAndCurrentList()
    {
        WindowRig rig;
        TformMain &f = *rig.form;
        for (int i = 0; i < ChartCount; ++i) {
            QCOMPARE(f.charts->chartLists[i]->objectName(), NoteCharts().at(i).list);
            QCOMPARE(ChartItems(f.charts->chartLists[i]), ChartItems(NoteCharts().at(i)));
        }
        QCOMPARE(f.charts->CurrentChartList, f.charts->chartLists[0]);
        QCOMPARE(Tag(f.charts->pageNoteCharts), 0);
        showPage(f, 5);
        QCOMPARE(f.charts->CurrentChartList->objectName(), QStringLiteral("listNotesTD20"));
        QCOMPARE(Tag(f.charts->pageNoteCharts), 5);
    }

    // Each row names the page whose list is current, optional items for the custom list (index 6),
    // the entry row dropped, and the cell text expected afterwards.
    void dropOnCell_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("customItems");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected");
        // Row 14 of page 1's list is an entry, so its number replaces the cell's 36.
        QTest::newRow("DTXplorer 85") << 1 << QStringList() << 14 << "85";
        // Rows that give no note leave the 36 set before the drop. These are the title at row 0,
        // the footer at row 22, and custom entries shown as -1 or as text.
        QTest::newRow("title") << 1 << QStringList() << 0 << "36";
        QTest::newRow("footer") << 0 << QStringList() << 22 << "36";
        QTest::newRow("custom -1") << 6
                                   << QStringList{"<U><B>C</B></U>", "<FONT COLOR=clBLUE>-1</FONT> x",
                                                  "<FONT COLOR=clBLUE>abc</FONT> y"}
                                   << 1 << "36";
        QTest::newRow("custom not a number")
            << 6 << QStringList{"<U><B>C</B></U>", "<FONT COLOR=clBLUE>-1</FONT> x", "<FONT COLOR=clBLUE>abc</FONT> y"}
            << 2 << "36";
    }
    void dropOnCell()
    {
        QFETCH(int, page);
        QFETCH(QStringList, customItems);
        QFETCH(int, row);
        WindowRig rig;
        TformMain &f = *rig.form;
        // Only the custom list is refilled. Row 1 is the -1 entry and row 2 is "abc".
        if (!customItems.isEmpty())
            SetChartItems(f.charts->chartLists[6], customItems);
        showPage(f, page);
        // editNote[2][0] is output 2, slot 0, so the drop is also checked in NoteMaps at map 0,
        // output 2, slot 0.
        TNoteCell *cell = f.mapPage->editNote[2][0];
        f.mapPage->SetCell(cell, 36);
        f.charts->CurrentChartList->setCurrentRow(row);
        // DragOver accepts whenever the source is the current list, even for rows the drop then
        // ignores.
        QVERIFY(f.charts->editNote10DragOver(cell, f.charts->CurrentChartList));
        f.charts->editNote10DragDrop(cell, f.charts->CurrentChartList);
        QFETCH(QString, expected);
        QCOMPARE(cell->text(), expected);
        // The drop has to reach the note maps as well as the cell's text. A refused row leaves 36
        // in both.
        QCOMPARE(f.Editor().NoteMaps.At(0, 2, 0), expected.toInt());
    }

    void dragsFromElsewhereAreRefused()
    {
        WindowRig rig;
        TformMain &f = *rig.form;
        showPage(f, 1);
        TNoteCell *cell = f.mapPage->editNote[0][0];
        f.charts->chartLists[0]->setCurrentRow(1);
        // On page 1 the current list is not chartLists[0], so the drag is refused even though that
        // list has a row selected.
        QVERIFY(!f.charts->editNote10DragOver(cell, f.charts->chartLists[0])); // not the shown list
        f.charts->editNote10DragDrop(cell, f.charts->chartLists[0]);
        QCOMPARE(cell->text(), QString());
        // A drag with no source is refused as well.
        QVERIFY(!f.charts->editNote10DragOver(cell, nullptr));

        // What a chart list drags, offered to the switch-note field and to a
        // cell without a source in this program.
        QListWidget *list = f.charts->CurrentChartList;
        // Builds the same MIME data a drag of row 14 from the shown list would carry, and sends it
        // as real Qt events rather than through the DragOver and DragDrop handlers.
        std::unique_ptr<QMimeData> mime(list->model()->mimeData({list->model()->index(14, 0)}));
        for (QWidget *target : {static_cast<QWidget *>(f.mapPage->editChangeNote), static_cast<QWidget *>(cell)}) {
            QDragEnterEvent enter(QPoint(3, 3), Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton,
                                  Qt::NoModifier);
            // Acceptance is cleared before sending, so an accepted event can only come from the
            // target itself.
            enter.setAccepted(false);
            QApplication::sendEvent(target, &enter);
            // The target's object name is printed on failure, so the message shows which of the
            // two widgets took the drag.
            QVERIFY2(!enter.isAccepted(), qPrintable(target->objectName()));
            QDropEvent drop(QPointF(3, 3), Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
            drop.setAccepted(false);
            QApplication::sendEvent(target, &drop);
            QVERIFY(!drop.isAccepted());
        }
        QCOMPARE(f.mapPage->editChangeNote->text(), QString());
        QCOMPARE(cell->text(), QString());
    }

    // Page 5's current list is listNotesTD20, which has an entry 38 named Snare.
    void enteringCells()
    {
        WindowRig rig;
        TformMain &f = *rig.form;
        showPage(f, 5);
        f.mapPage->SetCell(f.mapPage->editNote[0][0], 38);
        // These two cells are given 255 only through setText. Entering a cell is expected to clear
        // them while keeping the 38 set through SetCell.
        f.mapPage->editNote[4][3]->setText(QStringLiteral("255"));
        f.mapPage->editNote[7][9]->setText(QStringLiteral("255"));
        // Entering a cell holding 38 selects the list entry for 38 and starts timerSelect.
        f.charts->editNote10Enter(f.mapPage->editNote[0][0]);
        QCOMPARE(selectedText(f.charts->CurrentChartList), QStringLiteral("<FONT COLOR=clBLUE>38</FONT> Snare"));
        QCOMPARE(f.mapPage->editNote[4][3]->text(), QString());
        QCOMPARE(f.mapPage->editNote[7][9]->text(), QString());
        QCOMPARE(f.mapPage->editNote[0][0]->text(), QStringLiteral("38"));
        QVERIFY(f.charts->timerSelect->isActive());
        // Entering an empty cell clears the list's selection and leaves other cells as they were.
        f.charts->editNote10Enter(f.mapPage->editNote[1][1]); // empty
        QCOMPARE(selectedText(f.charts->CurrentChartList), QString());
        QCOMPARE(f.mapPage->editNote[0][0]->text(), QStringLiteral("38"));
    }

    void focusSelectsTheCell()
    {
        WindowRig rig;
        TformMain &f = *rig.form;
        // Focus only moves to a cell inside an active window, so the test waits for activation
        // before calling setFocus.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.mapPage->SetCell(f.mapPage->editNote[1][0], 42);
        f.mapPage->editNote[1][0]->setFocus();
        // The check is polled, since the cell's text need not be selected yet when setFocus
        // returns.
        QTRY_VERIFY(f.mapPage->editNote[1][0]->hasSelectedText());
        QCOMPARE(f.mapPage->editNote[1][0]->selectedText(), QStringLiteral("42"));
        QCOMPARE(selectedText(f.charts->CurrentChartList),
                 QStringLiteral("<FONT COLOR=clBLUE>42</FONT> Closed Hi-Hat"));
    }

    // The same Enter behaviour is checked under both game mode views.
    void enterMovesThroughTheCells_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("Rock Band") << 0;
        QTest::newRow("Guitar Hero") << 1;
    }
    void enterMovesThroughTheCells()
    {
        QFETCH(int, view);
        WindowRig rig;
        TformMain &f = *rig.form;
        f.SetGameModeView(view);
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.mapPage->editNote[0][9]->setFocus();
        // Return in output 0's last slot moves focus to output 1's first slot.
        QTest::keyClick(f.mapPage->editNote[0][9], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.mapPage->editNote[1][0]);
        // Cells are named editNote followed by the output plus one and then the slot, so
        // editNote[1][0] is editNote20.
        QCOMPARE(f.mapPage->editNote[1][0]->objectName(), QStringLiteral("editNote20"));
        QTest::keyClick(f.mapPage->editNote[1][0], Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f.mapPage->editNote[0][9]);
        // Keypad Enter arrives as Key_Enter with KeypadModifier and moves forward like Return.
        // Shift+Return, two lines above, moves back.
        QTest::keyClick(f.mapPage->editNote[0][9], Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), f.mapPage->editNote[1][0]);
        QTest::keyClick(f.mapPage->editNote[1][0], Qt::Key_4);
        QCOMPARE(f.mapPage->editNote[1][0]->text(), QStringLiteral("4")); // other keys reach the cell
    }

    // Each item is laid out once: painting the list again, or asking its
    // sizes again, lays nothing out anew.
    void itemsAreLaidOutOnce()
    {
        // The custom list (index 6) is filled with 60 wrapping entries plus a title, 61 items in
        // all.
        WindowRig rig;
        TformMain &f = *rig.form;
        QListWidget *list = f.charts->chartLists[6];
        QStringList chart{TitleItem(QStringLiteral("Mine"))};
        for (int n = 30; n < 90; ++n)
            chart << EntryItem(n, QStringLiteral("pad %1 with a name that wraps onto a second line").arg(n));
        SetChartItems(list, chart);
        showPage(f, 6);
        QApplication::processEvents();
        list->viewport()->repaint();
        auto *delegate = qobject_cast<TTaggedItemDelegate *>(list->itemDelegate());
        QVERIFY(delegate);
        const int made = delegate->LayoutsMade();
        QVERIFY(made > 0);
        // Each item may be laid out at most twice, so 61 items allow up to 122 layouts.
        QVERIFY(made <= 2 * chart.size()); // plain, and in the selection's colour
        // Repaints, scrolls to both ends and relayouts five times. The layout count must not grow
        // from any of these.
        for (int i = 0; i < 5; ++i) {
            list->viewport()->repaint();
            list->scrollToBottom();
            list->viewport()->repaint();
            list->scrollToTop();
            list->doItemsLayout();
        }
        QApplication::processEvents();
        list->viewport()->repaint();
        QCOMPARE(delegate->LayoutsMade(), made);
    }

    // The dialog takes no text longer, and no more entries, than a chart
    // holds.
    void theEditorKeepsTheChartsLimits()
    {
        WindowRig rig;
        TformMain &f = *rig.form;
        showPage(f, 6);
        // The title field is capped at the same length as chart text.
        QCOMPARE(f.formEditNoteChart->editTitle->maxLength(), kMaxChartTextLength);
        TChartTable big{QStringLiteral("Big"), {}};
        // The loop runs from 0 through kMaxChartEntries inclusive, so the table has one row more
        // than a chart can hold: 1001 rows against 1000.
        for (int n = 0; n <= kMaxChartEntries; ++n)
            big.rows.append({QString::number(n), QStringLiteral("e")});
        const QStringList before = ChartItems(f.charts->chartLists[6]);
        editChart(f, [&](TformEditNoteChart &d) {
            d.SetTable(big);
            // OK is refused and the dialog stays open. The prompter records the error, and the
            // custom list keeps its items.
            d.btnOk->click(); // refused
            QVERIFY(d.isVisible());
            d.btnCancel->click();
        });
        QCOMPARE(rig.prompter.errors,
                 QStringList{QStringLiteral("A chart holds at most 1000 entries; this one has 1001.")});
        QCOMPARE(ChartItems(f.charts->chartLists[6]), before);
        // Whatever a caller hands in, the chart list keeps to the limits.
        big.rows.first().description = QString(5000, QLatin1Char('d'));
        // TableToChart alone also keeps the limits. The 1001 rows give the title plus 1000
        // entries, and the 5000-character description is cut to kMaxChartItemLength.
        const QStringList items = TableToChart(big);
        QCOMPARE(items.size(), kMaxChartEntries + 1);
        QCOMPARE(items[1].size(), kMaxChartItemLength);
    }

    void editorRoundTrip()
    {
        WindowRig rig;
        TformMain &f = *rig.form;
        showPage(f, 6);
        // Page 6 makes the custom list current, and the Edit.. button acts on that list.
        QCOMPARE(f.charts->CurrentChartList, f.charts->chartLists[6]);
        // An empty chart confirmed: one entry 0 with an empty description.
        editChart(f, [](TformEditNoteChart &d) {
            // A fresh custom list opens with the default title and one row.
            QCOMPARE(d.windowTitle(), QStringLiteral("Custom Note Chart"));
            QCOMPARE(d.editTitle->text(), QStringLiteral("Custom Chart"));
            QCOMPARE(d.vlistChart->rowCount(), 1);
            d.btnOk->click();
        });
        QCOMPARE(ChartItems(f.charts->chartLists[6]),
                 QStringList({"<U><B>Custom Chart</B></U>", "<FONT COLOR=clBLUE>0</FONT> "}));
        // Opened again it is the row (0, "").
        editChart(f, [](TformEditNoteChart &d) {
            QCOMPARE(d.vlistChart->Rows(), (QList<TChartRow>{{"0", ""}}));
            d.editTitle->setText(QStringLiteral("My <I>Kit</I>"));
            // Keys are stored as numbers, so "038" becomes 38 and "Tom" becomes 0. Descriptions go
            // into the items as typed, spaces and tags included.
            d.vlistChart->SetRows({{"038", "  Snare  "}, {"Tom", "<B>Big</B> tom"}});
            d.btnOk->click();
        });
        QCOMPARE(ChartItems(f.charts->chartLists[6]),
                 QStringList({"<U><B>My <I>Kit</I></B></U>", "<FONT COLOR=clBLUE>38</FONT>   Snare  ",
                              "<FONT COLOR=clBLUE>0</FONT> <B>Big</B> tom"}));
        // Confirming the dialog leaves no entry selected in the list.
        QVERIFY(f.charts->chartLists[6]->selectedItems().isEmpty());
        editChart(f, [](TformEditNoteChart &d) {
            QCOMPARE(d.editTitle->text(), QStringLiteral("My <I>Kit</I>")); // the title comes back unchanged
            // Reopened rows come back trimmed and with tags removed, as "Snare" and "tom", while
            // the title keeps its tags.
            QCOMPARE(d.vlistChart->Rows(), (QList<TChartRow>{{"38", "Snare"}, {"0", "tom"}}));
            d.vlistChart->SetRows({});
            d.editTitle->clear();
            d.btnCancel->click();
        });
        // Cancel keeps the three items even though the rows and title were cleared inside the
        // dialog.
        QCOMPARE(ChartItems(f.charts->chartLists[6]).size(), 3); // Cancel changed nothing
        // A row added and left empty becomes no entry.
        editChart(f, [](TformEditNoteChart &d) {
            // The empty second row is dropped, so only the title and entry 38 remain.
            d.vlistChart->SetRows({{"38", "a"}, {"", ""}});
            d.btnOk->click();
        });
        QCOMPARE(ChartItems(f.charts->chartLists[6]),
                 QStringList({"<U><B>My <I>Kit</I></B></U>", "<FONT COLOR=clBLUE>38</FONT> a"}));
    }

    // A chart holding one number twice (keys "38" and "038" saved earlier,
    // or an edited settings file) opens with both rows; OK is refused until
    // one of them is changed.
    void repeatedNumbers()
    {
        WindowRig rig;
        TformMain &f = *rig.form;
        showPage(f, 6);
        // Two entries share 38, which the grid would refuse if it were typed in.
        const QStringList twice{"<U><B>C</B></U>", "<FONT COLOR=clBLUE>38</FONT> a", "<FONT COLOR=clBLUE>38</FONT> b"};
        SetChartItems(f.charts->chartLists[6], twice);
        editChart(f, [&rig](TformEditNoteChart &d) {
            QCOMPARE(d.vlistChart->Rows(), (QList<TChartRow>{{"38", "a"}, {"38", "b"}}));
            d.btnOk->click();
            QVERIFY(d.isVisible());
            // The prompter starts empty in this rig, so the duplicate-key message is its first
            // error.
            QCOMPARE(rig.prompter.errors.value(0), QStringLiteral("A key with the name of \"38\" already exists"));
            // Changing the second row's key to 40 makes the keys distinct, so the second OK closes
            // the dialog and stores "40 b" as item 2.
            d.vlistChart->item(1, 0)->setText(QStringLiteral("40"));
            d.btnOk->click();
        });
        QCOMPARE(ChartItems(f.charts->chartLists[6]).at(2), QStringLiteral("<FONT COLOR=clBLUE>40</FONT> b"));
        // An empty list (only an edited file gives one) opens as the custom
        // chart's title and no entries.
        f.charts->chartLists[6]->clear();
        editChart(f, [](TformEditNoteChart &d) {
            QCOMPARE(d.editTitle->text(), QStringLiteral("Custom Chart"));
            // An empty list opens as a single empty row rather than no rows.
            QCOMPARE(d.vlistChart->Rows(), (QList<TChartRow>{{"", ""}}));
            d.btnCancel->click();
        });
    }

    // Each row gives the starting rows, a play script, the rows expected after the script and the
    // first prompter error. An empty error string means none.
    void gridKeys_data()
    {
        QTest::addColumn<QList<TChartRow>>("rows");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QList<TChartRow>>("after");
        QTest::addColumn<QString>("message");
        const QList<TChartRow> two{{"38", "Snare"}, {"36", "Kick"}};
        // At row 1, Insert adds an empty row above, "40" goes into it, and Ctrl+Up leaves the row,
        // which commits the edit.
        QTest::newRow("Insert above") << two << QStringList{"cell:1,0", "Insert", "type:40", "Ctrl+Up"}
                                      << QList<TChartRow>{{"38", "Snare"}, {"40", ""}, {"36", "Kick"}} << "";
        // Insert on an empty grid still leaves one empty row.
        QTest::newRow("Insert on an empty key")
            << QList<TChartRow>{} << QStringList{"Insert"} << QList<TChartRow>{{"", ""}} << "";
        // Down on the last row appends a row. The typed 22 ends up as that row's key.
        QTest::newRow("Down on the last row") << two << QStringList{"cell:1,1", "Down", "type:22", "Ctrl+Up"}
                                              << QList<TChartRow>{{"38", "Snare"}, {"36", "Kick"}, {"22", ""}} << "";
        // A second Down on a still-empty last row adds nothing more.
        QTest::newRow("Down on an empty last row")
            << QList<TChartRow>{} << QStringList{"Down", "Down"} << QList<TChartRow>{{"", ""}} << "";
        QTest::newRow("Ctrl+Delete") << two << QStringList{"Ctrl+Delete"} << QList<TChartRow>{{"36", "Kick"}} << "";
        QTest::newRow("Ctrl+Delete the last row")
            << QList<TChartRow>{{"38", "Snare"}} << QStringList{"Ctrl+Delete"} << QList<TChartRow>{{"", ""}} << "";
        // Ctrl+Down and Ctrl+Up move between rows. Typing replaces an entered cell's selected
        // text, so 36 becomes 1 and then 38 becomes 2.
        QTest::newRow("Ctrl+Down and Ctrl+Up")
            << two << QStringList{"Ctrl+Down", "type:1", "Ctrl+Up", "type:2", "Ctrl+Down"}
            << QList<TChartRow>{{"2", "Snare"}, {"1", "Kick"}} << ""; // an entered cell's text is selected
        // Typing with the grid itself focused, not an editor, still edits the current cell.
        QTest::newRow("typed with the grid focused")
            << QList<TChartRow>{} << QStringList{"grid", "type:38", "Down", "grid", "type:40"}
            << QList<TChartRow>{{"38", ""}, {"40", ""}} << "";
        // An appended row that is left empty is removed again when the cursor moves up.
        QTest::newRow("empty row left") << two << QStringList{"cell:1,1", "Down", "Up"} << two << "";
        // Escape drops the typed 9, so the key stays 38.
        QTest::newRow("Escape undoes the edit") << two << QStringList{"type:9", "Escape", "Ctrl+Down"} << two << "";
        QTest::newRow("Escape deletes an empty row") << two << QStringList{"cell:1,0", "Insert", "Escape"} << two << "";
        // A key containing "=" is refused with this message, and the rows stay unchanged.
        QTest::newRow("equals sign") << two << QStringList{"type:=1", "Ctrl+Down"} << two
                                     << "Key may not contain equals sign (\"=\")";
        // "TOM" is refused against "Tom", so keys clash regardless of case, and row 1 keeps "x".
        QTest::newRow("repeated key") << QList<TChartRow>{{"Tom", "a"}, {"x", "b"}}
                                      << QStringList{"cell:1,0", "Ctrl+A", "type:TOM", "Ctrl+Up"}
                                      << QList<TChartRow>{{"Tom", "a"}, {"x", "b"}}
                                      << "A key with the name of \"TOM\" already exists";
    }
    // Drives the dialog on its own, without the main window, so prompter errors come only from the
    // grid's keys.
    void gridKeys()
    {
        QFETCH(QList<TChartRow>, rows);
        QFETCH(QStringList, script);
        FakePrompter prompter;
        // The dialog gets its own FakePrompter, and errors are read from it after the script has
        // run.
        TformEditNoteChart d(prompter);
        d.SetTable({QStringLiteral("T"), rows});
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.vlistChart->setFocus();
        // Every script starts at row 0, column 0 with the grid focused.
        d.vlistChart->setCurrentCell(0, 0);
        QApplication::processEvents();
        play(d.vlistChart, script);
        // Commits any editor still open, so its text is part of Rows() before the comparison.
        d.vlistChart->CommitEdit();
        QTEST(d.vlistChart->Rows(), "after");
        // value(0) yields an empty string when nothing was reported, which matches the rows that
        // expect no message.
        QTEST(prompter.errors.value(0), "message");
        QVERIFY(d.isVisible()); // no key closes the dialog
    }
};

QTEST_MAIN(ChartWindowTest)
#include "test_chart_window.moc"
