/*
 * Builds the note-chart panel beside the map page's note cells and links the two. Seven tabbed
 * lists show the charts; the custom one leaves room for an Edit button that sends its items
 * through the chart editor and back. Entering a note cell selects its note's entry in the shown
 * chart and empties non-numeric text in the other cells; an entry reaches a cell by drag and drop,
 * or by Alt+Down then Enter. The shown list and the last entered cell are the state these steps
 * share.
 */
#include "charts/ChartPanel.h"

#include "Modules/GuiLib.h"
#include "charts/ChartWidgets.h"
#include "charts/NoteCharts.h"
#include "maps/MapPage.h"
#include "shell/Controls.h"
#include "shell/WidgetBuild.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ChartPanel)
};
} // namespace

using namespace build;

namespace {
// Empty or non-numeric text gives NoNote rather than 0, so an empty cell is told apart from note
// 0.
int cellNumber(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    return ok ? n : NoNote;
}
} // namespace

TChartPanel::TChartPanel(TMapPage &mapPage) : QWidget(&mapPage), mapPage_(mapPage)
{
    setObjectName(QStringLiteral("chartPanel"));
    setGeometry(486, 4, 192, 368);
    pageNoteCharts = named(new TPageControl(this), "pageNoteCharts");
    pageNoteCharts->setGeometry(0, 0, 192, 368);
    pageNoteCharts->setAccessibleName(Text::tr("Note charts"));
    const char *pages[7][3] = {
        {"tabDrum0", QT_TRANSLATE_NOOP("ChartPanel", "Generic Drums"), "listNotes0"},
        {"tabDrum1", "Yamaha DTXplorer", "listNotes1"},
        {"tabDrum2", "Yamaha DD65", "listNotes2"},
        {"tabDrum3", "Roland TD-6", "listNotes3"},
        {"tabDrum5", "Roland HD-1", "JvHTListBox1"},
        {"tabTD20", "Roland TD-20", "listNotesTD20"},
        {"tabDrum4", QT_TRANSLATE_NOOP("ChartPanel", "Custom"), "listNotes4"},
    };
    for (int i = 0; i < 7; ++i) {
        QWidget *page = pageNoteCharts->AddPage(QLatin1String(pages[i][0]), Text::tr(pages[i][1]));
        auto *list = named(new QListWidget(page), pages[i][2]);
        list->setFrameShape(QFrame::NoFrame);
        list->setAccessibleName(Text::tr(pages[i][1]));
        chartLists[i] = list;
    }
    const QRect r = pageNoteCharts->PageRect();
    // The custom list is cut short so the Edit button fits below it within the page; the other
    // lists fill the page.
    const int customHeight = std::min(317, r.height() - 30); // room for "Edit.."
    for (int i = 0; i < 7; ++i)
        chartLists[i]->setGeometry(0, 0, r.width(), i == 6 ? customHeight : r.height());
    btnEditNoteChart = button(pageNoteCharts->Page(6), Text::tr("Edit.."),
                              QRect(r.width() / 2 - 40, customHeight + 3, 80, 24), "btnEditNoteChart");

    // The lists are filled by the chart tables.
    const QList<TChart> &charts = NoteCharts();
    for (int i = 0; i < ChartCount; ++i) {
        SetupChartList(chartLists[i]);
        SetChartItems(chartLists[i], ChartItems(charts[i]));
        chartLists[i]->installEventFilter(this);
    }

    // Entering a cell starts this single-shot delay; on timeout the cell's text is selected if
    // that cell still has the focus.
    timerSelect = new QTimer(this);
    timerSelect->setObjectName(QStringLiteral("timerSelect"));
    timerSelect->setSingleShot(true);
    timerSelect->setInterval(25);
    connect(timerSelect, &QTimer::timeout, this, &TChartPanel::timerSelectTimer);

    // The hooks route each note cell's drag, focus-in and key events to the handlers below, on
    // every cell of every output column.
    cellHooks_ = new TNoteCellHooks(this);
    cellHooks_->DragOver = [this](QLineEdit *c, QObject *s) { return editNote10DragOver(c, s); };
    cellHooks_->DragDrop = [this](QLineEdit *c, QObject *s) { editNote10DragDrop(c, s); };
    cellHooks_->Enter = [this](QLineEdit *c) { editNote10Enter(c); };
    cellHooks_->KeyPress = [this](QLineEdit *c, int k, Qt::KeyboardModifiers m) { return editNote10KeyPress(c, k, m); };
    for (auto &column : mapPage_.editNote)
        for (TNoteCell *cell : column)
            cellHooks_->Install(cell);

    connect(btnEditNoteChart, &QPushButton::clicked, this, &TChartPanel::btnEditNoteChartClick);
    connect(pageNoteCharts, &TPageControl::Change, this, &TChartPanel::pageNoteChartsChange);
    // Also called directly, so CurrentChartList is set before any cell is entered, whether or not
    // setting the page emits Change.
    pageNoteCharts->SetActivePageIndex(0);
    pageNoteChartsChange(0);
}

void TChartPanel::pageNoteChartsChange(int)
{
    // The argument is ignored; the index is read back from the page control and kept as its tag.
    const int index = pageNoteCharts->ActivePageIndex();
    CurrentChartList = FindControlByTag<QListWidget>(pageNoteCharts->Page(index), 0);
    SetTag(pageNoteCharts, index);
}

bool TChartPanel::editNote10DragOver(QLineEdit *, QObject *source)
{
    return source && source == CurrentChartList;
}

void TChartPanel::editNote10DragDrop(QLineEdit *cell, QObject *source)
{
    if (!editNote10DragOver(cell, source))
        return;
    const QList<QListWidgetItem *> selected = CurrentChartList->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected entry is used; an entry that yields no note (-1) leaves the cell as
    // it was.
    const int note = NoteOfItem(selected.first()->text());
    if (note == -1)
        return;
    // An edit like any typed one: Undo takes it back.
    TEditorStep step(mapPage_.Editor(), Text::tr("Enter Note"));
    mapPage_.SetCell(qobject_cast<TNoteCell *>(cell), note);
}

void TChartPanel::editNote10Enter(QLineEdit *cell)
{
    targetCell_ = qobject_cast<TNoteCell *>(cell);
    CellEntered(Tag(cell));
    timerSelect->start();
}

bool TChartPanel::editNote10KeyPress(QLineEdit *cell, int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Down && (modifiers & Qt::AltModifier)) {
        // To the shown chart, at the entry of the cell's note.
        targetCell_ = qobject_cast<TNoteCell *>(cell);
        if (CurrentChartList) {
            // Without a current entry the first one is made current, so Enter in the list has an
            // entry to take.
            if (!CurrentChartList->currentItem() && CurrentChartList->count() > 0)
                CurrentChartList->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
            CurrentChartList->setFocus(Qt::ShortcutFocusReason);
        }
        return true;
    }
    // Keys other than Alt+Down, Return and Enter return false and get the cell's own handling.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Goes up to the window, which moves the focus along its chain.
    focusNextPrevChild(!(modifiers & Qt::ShiftModifier));
    return true;
}

bool TChartPanel::listNotesKeyPress(QListWidget *list, int key)
{
    const bool take = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Only Enter, Return and Escape in the shown list act, and only while the last entered cell is
    // still visible; Escape returns the focus to the cell without changing it.
    if ((!take && key != Qt::Key_Escape) || list != CurrentChartList || !targetCell_ || !targetCell_->isVisible())
        return false;
    TNoteCell *cell = targetCell_;
    if (take) {
        // Enter takes the current entry even when nothing is selected, by selecting it first.
        if (list->selectedItems().isEmpty() && list->currentItem())
            list->currentItem()->setSelected(true);
        editNote10DragDrop(cell, list); // as the entry dropped on the cell
    }
    cell->setFocus(Qt::ShortcutFocusReason);
    return true;
}

bool TChartPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        if (auto *list = qobject_cast<QListWidget *>(watched)) {
            const auto *e = static_cast<QKeyEvent *>(event);
            // Only unmodified keys, or keys from the keypad, reach the list handler; with Shift,
            // Ctrl or Alt the event goes on to the list.
            if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier)
                return listNotesKeyPress(list, e->key());
        }
    return QWidget::eventFilter(watched, event);
}

void TChartPanel::timerSelectTimer()
{
    timerSelect->stop();
    auto *cell = qobject_cast<TNoteCell *>(QApplication::focusWidget());
    const int tag = cell ? Tag(cell) : 0;
    // Tags encode (output + 1) * 10 + slot: tag 23 gives output 1, slot 3; a focus widget that is
    // no note cell gives tag 0 and output -1, which fails the range test.
    const int o = tag / 10 - 1, s = tag % 10;
    // The cell must be the one at that place in the map page, so a stray tag selects nothing.
    if (cell && o >= 0 && o < MaxOutputs && mapPage_.editNote[o][s] == cell)
        cell->selectAll();
}

void TChartPanel::CellEntered(int tag)
{
    const int o = tag / 10 - 1;
    const int s = tag % 10;
    for (int out = 0; out < MaxOutputs; ++out)
        for (int slot = 0; slot < MaxNotesPerOutput; ++slot) {
            TNoteCell *cell = mapPage_.editNote[out][slot];
            const int n = cellNumber(cell->text());
            // The entered cell selects its note in the shown chart; every other cell whose text is
            // not empty yet parses to no number is emptied, so a leftover "abc" goes once another
            // cell is entered.
            if (out == o && slot == s)
                SelectChartItemForNote(n);
            else if (n == NoNote && !cell->text().isEmpty())
                cell->SetValueText(QString());
        }
}

void TChartPanel::SelectChartItemForNote(int n)
{
    if (!CurrentChartList)
        return;
    // Cleared first, so a note with no entry in the chart leaves nothing selected.
    CurrentChartList->clearSelection();
    const int row = FindItemForNote(ChartItems(CurrentChartList), n);
    if (row < 0)
        return;
    CurrentChartList->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    CurrentChartList->scrollToItem(CurrentChartList->item(row));
}

void TChartPanel::btnEditNoteChartClick()
{
    if (!chartEditor_)
        return;
    ChartToEditor(CurrentChartList);
    // The list is rewritten only when Edit returns true; otherwise the edited table is dropped.
    if (chartEditor_->Edit())
        EditorToChart(CurrentChartList);
}

void TChartPanel::ChartToEditor(QListWidget *list)
{
    chartEditor_->SetTable(ChartToTable(ChartItems(list)));
}

void TChartPanel::EditorToChart(QListWidget *list)
{
    // TableToChart holds the items to the custom chart's limits before they replace the list's.
    SetChartItems(list, TableToChart(chartEditor_->Table()));
    list->clearSelection();
}

} // namespace zembrik
