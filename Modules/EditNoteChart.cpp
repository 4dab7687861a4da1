/*
 * Implements the custom note chart editor: TValueListEditor, a two-column key and description grid
 * whose cell editor stays open, and TformEditNoteChart, the dialog around it. Keys reach HandleKey
 * by two paths: through the delegate's event filter while the line edit has the focus, and through
 * keyPressEvent while the grid has it. Insert, Down on the last row, Ctrl+Delete and Escape
 * therefore act the same either way. The delegate checks a changed key with KeyRefusal before
 * storing it and records a refusal in refused_, which CommitEdit reads back. currentChanged
 * removes rows left empty, and the dialog's accept commits the open edit before checking the whole
 * table.
 */
#include "Modules/EditNoteChart.h"

#include "charts/ChartWidgets.h"
#include "charts/NoteCharts.h"
#include "shell/Prompter.h"
#include "shell/WindowFonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <algorithm>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(EditNoteChart)
};
} // namespace

// The grid's cell editor: a line edit whose keys go through the grid's rules
// first, and whose key is checked before it is stored.
class TKeyValueDelegate : public QStyledItemDelegate {
public:
    // The grid is the delegate's QObject parent, so the grid deletes it.
    explicit TKeyValueDelegate(TValueListEditor *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *e = new QLineEdit(parent);
        e->setFrame(false);
        e->setMaxLength(kMaxChartTextLength);
        // Each new editor replaces grid_->editor_. That is the one the grid commits, closes and
        // forwards typed characters to.
        grid_->editor_ = e;
        return e;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        const QString text = static_cast<QLineEdit *>(editor)->text();
        // Unchanged text returns early, so committing a cell only to move on never runs the key
        // check and is never refused.
        if (text == index.data(Qt::EditRole).toString())
            return;
        if (index.column() == 0) {
            // An empty reason means the key may be stored; otherwise the reason is the message
            // shown to the user.
            const QString why = KeyRefusal(grid_->Rows(), index.row(), text);
            if (!why.isEmpty()) {
                grid_->refused_ = true;
                // The editor goes back to the stored key and the model keeps it. refused_ tells
                // CommitEdit that the commit failed, and Refused lets the dialog show the reason.
                static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
                emit grid_->Refused(why);
                return;
            }
        }
        model->setData(index, text, Qt::EditRole);
    }

protected:
    // Qt's delegate installs this filter on each editor it creates. A key that HandleKey takes is
    // swallowed; any other key goes on to the base filter, which deals with Tab and Enter.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            if (grid_->HandleKey(k->key(), k->modifiers()))
                return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    TValueListEditor *grid_;
};

TValueListEditor::TValueListEditor(QWidget *parent) : QTableWidget(parent)
{
    setColumnCount(2);
    setHorizontalHeaderLabels({Text::tr("MIDI Note"), Text::tr("Description")});
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(18);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    // The description takes the rest of the width (159 pixels beside a
    // thin scroll bar): a wider column would scroll the keys out of sight.
    setColumnWidth(0, 62);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The cell editor is always shown.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setItemDelegate(new TKeyValueDelegate(this));
    // The grid starts with one blank row.
    SetRows({});
}

QString TValueListEditor::cellText(int row, int column) const
{
    const QTableWidgetItem *it = item(row, column);
    return it ? it->text() : QString();
}

void TValueListEditor::SetRows(const QList<TChartRow> &rows)
{
    if (editor_)
        closeEditor(editor_, QAbstractItemDelegate::NoHint);
    clearContents();
    setRowCount(0);
    // An empty list still shows one blank row, so there is always a cell to type into.
    const QList<TChartRow> shown = rows.isEmpty() ? QList<TChartRow>{TChartRow{}} : rows;
    setRowCount(int(shown.size()));
    for (int r = 0; r < rowCount(); ++r) {
        setItem(r, 0, new QTableWidgetItem(shown[r].key));
        setItem(r, 1, new QTableWidgetItem(shown[r].description));
    }
    setCurrentCell(0, 0);
}

QList<TChartRow> TValueListEditor::Rows() const
{
    QList<TChartRow> rows;
    for (int r = 0; r < rowCount(); ++r)
        rows.append({cellText(r, 0), cellText(r, 1)});
    return rows;
}

bool TValueListEditor::rowEmpty(int row) const
{
    return cellText(row, 0).isEmpty() && cellText(row, 1).isEmpty();
}

bool TValueListEditor::CommitEdit()
{
    // The flag is cleared first, so the result reflects only this commit; with no open editor the
    // call returns true.
    refused_ = false;
    if (editor_ && state() == QAbstractItemView::EditingState)
        commitData(editor_);
    return !refused_;
}

void TValueListEditor::addRow(int at)
{
    insertRow(at);
    setItem(at, 0, new QTableWidgetItem);
    setItem(at, 1, new QTableWidgetItem);
    // The new row becomes current, and its key cell opens for editing at once.
    setCurrentCell(at, 0);
}

void TValueListEditor::deleteRow(int row)
{
    if (editor_)
        closeEditor(editor_, QAbstractItemDelegate::NoHint);
    const int column = std::max(0, currentColumn());
    // removeRow moves the current cell and so calls currentChanged; the flag keeps that call from
    // removing a second row.
    removing_ = true;
    removeRow(row);
    removing_ = false;
    if (rowCount() == 0) {
        // Deleting the last remaining row puts a blank one back, so the grid never has zero rows.
        addRow(0);
        return;
    }
    // Example: deleting row 4 of five leaves rows 0 to 3, and the current cell moves to row min(4,
    // 3) = 3 in the same column.
    setCurrentCell(std::min(row, rowCount() - 1), column);
}

bool TValueListEditor::HandleKey(int key, Qt::KeyboardModifiers modifiers)
{
    const int row = currentRow();
    const bool ctrl = modifiers == Qt::ControlModifier;
    // The keypad modifier counts as plain, so keypad arrows and Insert act like the main keys;
    // ctrl means Control alone.
    const bool plain = modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier;
    if (row < 0)
        return false;
    if (key == Qt::Key_Escape && plain) {
        // The first Escape only reverts text that was changed in the editor; an Escape with
        // nothing to revert deletes the row if both its cells are empty.
        if (editor_ && state() == QAbstractItemView::EditingState &&
            editor_->text() != cellText(row, currentColumn())) {
            editor_->setText(cellText(row, currentColumn()));
            return true;
        }
        if (rowEmpty(row))
            deleteRow(row);
        return true; // never closes the dialog from the grid
    }
    if (key == Qt::Key_Insert && plain) {
        // Nothing is inserted while the current key is refused or empty. The new row goes in at
        // the current index, which puts it above the current row.
        if (!CommitEdit() || cellText(row, 0).isEmpty())
            return true;
        addRow(row);
        return true;
    }
    if (key == Qt::Key_Down && plain && row == rowCount() - 1) {
        // The key is consumed even when no row is added, so Down on the last row never leaves the
        // grid.
        if (CommitEdit() && !cellText(row, 0).isEmpty())
            addRow(rowCount());
        return true;
    }
    if (key == Qt::Key_Delete && ctrl) {
        deleteRow(row);
        return true;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && ctrl) {
        // std::max keeps the column at 0 when no column is current, which currentColumn reports as
        // -1.
        setCurrentCell(key == Qt::Key_Up ? 0 : rowCount() - 1, std::max(0, currentColumn()));
        return true;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && plain) {
        const int to = key == Qt::Key_Up ? row - 1 : row + 1;
        // At the first or last row the key is still consumed and the cell stays where it is.
        if (to >= 0 && to < rowCount())
            setCurrentCell(to, std::max(0, currentColumn()));
        return true;
    }
    return false;
}

void TValueListEditor::keyPressEvent(QKeyEvent *e)
{
    if (HandleKey(e->key(), e->modifiers()))
        return;
    // The cell editor is always open: a character typed while the grid
    // itself has the focus goes into it instead of being lost.
    if (editor_ && state() == QAbstractItemView::EditingState && !e->text().isEmpty() && e->text().at(0).isPrint()) {
        editor_->setFocus();
        // The same event is delivered to the line edit, which inserts the character as if it had
        // been typed there.
        QApplication::sendEvent(editor_, e);
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void TValueListEditor::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableWidget::currentChanged(current, previous);
    // A row left empty for another row goes.
    if (!removing_ && previous.isValid() && current.isValid() && previous.row() != current.row() &&
        previous.row() < rowCount() && rowCount() > 1 && rowEmpty(previous.row())) {
        // Removing a row moves the current cell as well: no second removal.
        removing_ = true;
        removeRow(previous.row());
        removing_ = false;
    }
}

// --- The dialog ------------------------------------------------------------

TformEditNoteChart::TformEditNoteChart(IPrompter &prompter, QWidget *parent) : QDialog(parent), prompter_(prompter)
{
    setObjectName(QStringLiteral("formEditNoteChart"));
    setWindowTitle(Text::tr("Custom Note Chart"));
    // No caption buttons: OK or Cancel closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(WindowFont());
    setFixedSize(252, 487);

    lblTitle = new QLabel(Text::tr("Title:"), this);
    // The field starts after the caption, however long its translation.
    lblTitle->setGeometry(12, 11, std::max(30, lblTitle->sizeHint().width()), 15);
    editTitle = new QLineEdit(this);
    editTitle->setObjectName(QStringLiteral("editTitle"));
    // Example: a caption 50 pixels wide ends at x 61, so the field starts at 63 and is 244 - 63 =
    // 181 pixels wide; a short caption leaves it at 43 and 201 pixels.
    const int fieldLeft = std::max(43, lblTitle->geometry().right() + 2);
    editTitle->setGeometry(fieldLeft, 8, 244 - fieldLeft, 21);
    editTitle->setMaxLength(kMaxChartTextLength);

    vlistChart = new TValueListEditor(this);
    vlistChart->setObjectName(QStringLiteral("vlistChart"));
    vlistChart->setGeometry(12, 36, 227, 343);
    // A key refused in the grid reaches the user as an error through the prompter.
    connect(vlistChart, &TValueListEditor::Refused, this, [this](const QString &why) { prompter_.Error(why); });

    JvHTListBox1 = new QListWidget(this);
    JvHTListBox1->setObjectName(QStringLiteral("JvHTListBox1"));
    SetupChartList(JvHTListBox1, false);
    JvHTListBox1->setSelectionMode(QAbstractItemView::NoSelection);
    // The list only shows help: it cannot be selected or focused, so Tab passes over it.
    JvHTListBox1->setFocusPolicy(Qt::NoFocus);
    JvHTListBox1->setGeometry(12, 383, 227, 68);
    SetChartItems(JvHTListBox1,
                  {Text::tr("Press <B>Insert</B> to insert a new entry."),
                   Text::tr("Erase all data on a Row to delete it."),
                   Text::tr("Press <B>Down Arrow</B> on the last row<br>"), Text::tr("to add a new entry.")});

    btnCancel = new QPushButton(Text::tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(12, 456, 75, 25);
    // Without auto-default, Cancel does not become the default button when it has the focus, so
    // Enter still presses OK.
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    btnOk = new QPushButton(Text::tr("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(96, 456, 75, 25);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

void TformEditNoteChart::SetTable(const TChartTable &table)
{
    editTitle->setText(table.title);
    vlistChart->SetRows(table.rows);
}

TChartTable TformEditNoteChart::Table() const
{
    // Only committed cell items are read; text still in the open editor is counted only after
    // CommitEdit.
    TChartTable t{editTitle->text(), vlistChart->Rows()};
    // An empty row beside others is one the user added and left: it is
    // dropped as leaving it would have dropped it.
    if (t.rows.size() > 1)
        t.rows.removeIf([](const TChartRow &r) { return r.key.isEmpty() && r.description.isEmpty(); });
    return t;
}

void TformEditNoteChart::accept()
{
    // A refused key keeps the dialog open, with the editor back at the old key.
    if (!vlistChart->CommitEdit())
        return;
    // Rows that would become two entries with one number (a chart opened
    // with them, or keys "38" and "038") are refused here.
    if (const QString why = RepeatedNumberRefusal(Table().rows); !why.isEmpty()) {
        prompter_.Error(why);
        return;
    }
    // Table() is rebuilt for each check, so empty rows are already dropped from the count compared
    // with kMaxChartEntries.
    if (Table().rows.size() > kMaxChartEntries) {
        prompter_.Error(Text::tr("A chart holds at most %1 entries; this one has %2.")
                            .arg(kMaxChartEntries)
                            .arg(Table().rows.size()));
        return;
    }
    QDialog::accept();
}

} // namespace zembrik
