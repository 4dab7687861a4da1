/*
 * Keeps a MIDI log as a grid of text rows, each stored as one string of cells joined by kCellEnd,
 * and serves it to Qt views as a table model whose heading row is grid row 0. Each log report
 * flows through ProcessLogReport into AddLogEvent, which fills rows through newRow and setCell.
 * Every cell write reports through changed: it signals the views at once, or, with deferred
 * updates, widens a dirty row range that FlushChanges later sends as one signal. ToCsv and LoadCsv
 * move the grid to and from Windows-1252 CSV, and LoadCsv replaces the whole grid inside one model
 * reset.
 */
#include "monitor/MidiLog.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <utility>

namespace zembrik {

namespace {

// The headings and the event names are kept in English, as the log files
// hold them; the grid shows them in the user's language.
const QStringList kHeadings{QString::fromLatin1(QT_TRANSLATE_NOOP("MidiLog", "Interval")),
                            QString::fromLatin1(QT_TRANSLATE_NOOP("MidiLog", "Event")),
                            QString::fromLatin1(QT_TRANSLATE_NOOP("MidiLog", "Note")),
                            QString::fromLatin1(QT_TRANSLATE_NOOP("MidiLog", "Velocity"))};

// Looks the stored English text up in the "MidiLog" translation context; text with no translation,
// such as a recalled file's own words, comes back unchanged.
QString shown(const QString &stored)
{
    return QCoreApplication::translate("MidiLog", stored.toUtf8().constData());
}

// Windows-1252 0x80..0x9F.  The five bytes the code page leaves undefined
// map to the C1 controls of the same value, so that every byte round-trips.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Quoted when the reader would otherwise split or unquote it.
QString csvCell(const QString &cell)
{
    // Only a comma or a quote forces quoting, and inner quotes are doubled: a"b is written as
    // "a""b", which unquote reads back as a"b.
    if (!cell.contains(QLatin1Char(',')) && !cell.contains(QLatin1Char('"')))
        return cell;
    QString quoted = cell;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Separates cells inside a stored row: the cells "12" and "Note ON" are stored as "12\nNote ON".
constexpr QChar kCellEnd = QLatin1Char('\n');

// A row's stored text: its cells up to the last non-empty one.
QString joinCells(QStringList cells)
{
    // Trimming trailing empty cells gives each row content a single stored form, so the equality
    // tests in setCell and setRow detect an unchanged row: {"5","CC","",""} and {"5","CC"} both
    // store "5\nCC", and an all-empty list stores an empty string.
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    return cells.join(kCellEnd);
}

// The field as the grid shows it: a field that begins with a quote loses
// the quotes around it, doubled quotes become one, and whatever follows the
// closing quote is dropped.  At most kMaxCellLength characters are kept.
QString unquote(QStringView field, bool &cut)
{
    const qsizetype limit = TMidiLog::kMaxCellLength;
    // A field without an opening quote is kept verbatim, quotes included, and is only cut; cut is
    // OR-ed so that a cut in an earlier field stays reported.
    if (!field.startsWith(QLatin1Char('"'))) {
        cut = cut || field.size() > limit;
        return field.left(limit).toString();
    }
    QString out;
    // Reading starts after the opening quote; "a""b"x yields a"b, and a field whose closing quote
    // is missing keeps everything to its end.
    for (qsizetype i = 1; i < field.size(); ++i) {
        if (field[i] == QLatin1Char('"')) {
            if (i + 1 < field.size() && field[i + 1] == QLatin1Char('"')) {
                out += QLatin1Char('"');
                ++i;
            } else {
                break; // the closing quote; the rest is dropped
            }
        } else {
            out += field[i];
        }
        // Checked after each character is appended, so out is at most one character over the limit
        // before it is truncated.
        if (out.size() > limit) {
            out.truncate(limit);
            cut = true;
            break;
        }
    }
    return out;
}

// The first kMaxColumns fields of a line; fields counts all of them.
QStringList splitFields(QStringView line, qsizetype &fields, bool &cut)
{
    QStringList kept;
    fields = 0;
    bool quoted = false;
    qsizetype start = 0;
    // i runs one past the end so the last field is emitted too; an empty line therefore gives one
    // empty field. Each quote flips the quoted state, so the commas in 1,"a,b",c do not split and
    // the line yields 1, a,b and c.
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size()) {
            if (line[i] == QLatin1Char('"'))
                quoted = !quoted;
            if (line[i] != QLatin1Char(',') || quoted)
                continue;
        }
        // Fields past kMaxColumns are still counted, which lets LoadCsv report the widest line.
        if (++fields <= TMidiLog::kMaxColumns)
            kept << unquote(line.mid(start, i - start), cut);
        start = i + 1;
    }
    return kept;
}

} // namespace

TMidiLog::TMidiLog(QObject *parent) : TMidiLog(kDefaultRows, parent) {}

TMidiLog::TMidiLog(int gridRows, QObject *parent) : QAbstractTableModel(parent)
{
    // Three rows is the least a log can use: the heading, one event row, and the last row, which
    // LogBufferFull never lets newRow fill.
    rows_.assign(static_cast<std::size_t>(std::max(gridRows, 3)), QString());
    ClearLog();
}

// --- The grid ---------------------------------------------------------------------

QString TMidiLog::Cell(int row, int column) const
{
    // Out-of-range requests and trimmed trailing cells both read as empty: for "7\nCC", column 3
    // runs out of separators at c = 2 and returns an empty string.
    if (row < 0 || row >= GridRowCount() || column < 0 || column >= columns_)
        return {};
    const QString &text = rows_[static_cast<std::size_t>(row)];
    qsizetype start = 0;
    for (int c = 0; c < column; ++c) {
        start = text.indexOf(kCellEnd, start);
        if (start < 0)
            return {};
        ++start;
    }
    const qsizetype end = text.indexOf(kCellEnd, start);
    return text.mid(start, end < 0 ? -1 : end - start);
}

QStringList TMidiLog::Row(int row) const
{
    if (row < 0 || row >= GridRowCount())
        return {};
    const QString &text = rows_[static_cast<std::size_t>(row)];
    // An empty string would split into one empty cell, so it is treated as no cells; resize then
    // pads with empty strings to columns_.
    QStringList cells = text.isEmpty() ? QStringList() : text.split(kCellEnd);
    cells.resize(columns_);
    return cells;
}

// Grid row 0 maps to the horizontal heading and grid row r to model row r - 1. Deferred mode keeps
// only the row range, not the columns, and emits ChangesPending only for the first change or
// selection since the last flush.
void TMidiLog::changed(int row, int firstColumn, int lastColumn)
{
    if (deferred_) {
        const bool first = dirtyFirst_ < 0 && pendingSelect_ < 0;
        dirtyFirst_ = dirtyFirst_ < 0 ? row : std::min(dirtyFirst_, row);
        dirtyLast_ = std::max(dirtyLast_, row);
        if (first)
            emit ChangesPending();
    } else if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, firstColumn, lastColumn);
    } else {
        emit dataChanged(index(row - 1, firstColumn), index(row - 1, lastColumn), {Qt::DisplayRole});
    }
}

void TMidiLog::setCell(int row, int column, const QString &text)
{
    if (row < 0 || row >= GridRowCount() || column < 0 || column >= columns_)
        return;
    // Skipping an unchanged cell keeps the views from being told of a change that did not happen.
    if (Cell(row, column) == text)
        return;
    // Row pads to columns_, so cells[column] exists even when the stored text was trimmed.
    QStringList cells = Row(row);
    cells[column] = text;
    rows_[static_cast<std::size_t>(row)] = joinCells(cells);
    changed(row, column, column);
}

void TMidiLog::setRow(int row, const QStringList &cells)
{
    if (row < 0 || row >= GridRowCount())
        return;
    // Cells beyond columns_ are dropped, so a wider list cannot add columns that the model does
    // not report.
    QString text = joinCells(cells.mid(0, columns_));
    QString &stored = rows_[static_cast<std::size_t>(row)];
    if (stored == text)
        return;
    stored = std::move(text);
    changed(row, 0, columns_ - 1);
}

void TMidiLog::select(int gridRow)
{
    if (!deferred_) {
        emit SelectRow(gridRow);
        return;
    }
    // The same first-change test as in changed, so a burst of changes and selections raises
    // ChangesPending once.
    const bool first = dirtyFirst_ < 0 && pendingSelect_ < 0;
    pendingSelect_ = gridRow;
    if (first)
        emit ChangesPending();
}

void TMidiLog::FlushChanges()
{
    // The batch is cleared before any signal goes out, so a change made from a slot starts a new
    // batch.
    const int first = std::exchange(dirtyFirst_, -1);
    const int last = std::exchange(dirtyLast_, -1);
    const int selectRow = std::exchange(pendingSelect_, -1);
    if (first == 0)
        emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
    // For a dirty range of 0..5, the heading is signalled and model rows 0..4 are refreshed; a
    // range holding only row 0 sends no dataChanged, and a range reaching past the current grid is
    // dropped.
    const int from = std::max(first, 1);
    if (first >= 0 && last >= from && last < GridRowCount())
        emit dataChanged(index(from - 1, 0), index(last - 1, columns_ - 1), {Qt::DisplayRole});
    if (selectRow >= 0)
        emit SelectRow(selectRow);
}

void TMidiLog::clearRow(int row)
{
    setRow(row, {});
}

void TMidiLog::reset(int rows, int columns)
{
    // A model reset tells views everything, so any collected dirty range is dropped; at least one
    // row and one column are always kept.
    beginResetModel();
    dirtyFirst_ = dirtyLast_ = -1;
    rows_.assign(static_cast<std::size_t>(std::max(rows, 1)), QString());
    columns_ = std::max(columns, 1);
    endResetModel();
}

void TMidiLog::ClearLog()
{
    // A recalled file narrower than a log is widened to the log's four columns, keeping its row
    // count.
    if (columns_ < kLogColumns)
        reset(GridRowCount(), kLogColumns);
    for (int r = 1; r < GridRowCount(); ++r)
        clearRow(r);
    setRow(0, kHeadings);
    currentRow_ = 0;
    // With the clock unset, the next report sets it to its own read time, so its first interval is
    // 0; lastSequence_ is kept.
    intervalClock_.reset();
    select(1);
}

void TMidiLog::ReleaseRows()
{
    // The current row is read before the clearing, because its cells are needed when an open note
    // row is moved.
    const bool keep = noteRowOpen_ && currentRow_ >= 1;
    const QStringList open = Row(currentRow_);
    for (int r = 1; r < GridRowCount(); ++r)
        clearRow(r);
    currentRow_ = 0;
    if (keep) {
        // Moved to row 1, where the velocity that is still awaited lands on it.
        setRow(1, open);
        currentRow_ = 1;
    }
    select(std::max(currentRow_, 1));
}

void TMidiLog::PrepareForLogging()
{
    // The recalled rows are cleared next, so a grid too small for an event
    // starts afresh at the default size, whatever width the file had.
    if (GridRowCount() < 3)
        reset(kDefaultRows, kLogColumns);
    else if (columns_ < kLogColumns)
        reset(GridRowCount(), kLogColumns);
}

// --- Processing ---------------------------------------------------------------------

QString TMidiLog::EventText(quint8 code)
{
    // Looked up by code; any code past the end of the list shows "CC2". The English text is
    // stored, and data translates it when shown.
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("MidiLog", "Status"),   QT_TRANSLATE_NOOP("MidiLog", "Note ON"),
        QT_TRANSLATE_NOOP("MidiLog", "ON Vel"),   QT_TRANSLATE_NOOP("MidiLog", "Note OFF"),
        QT_TRANSLATE_NOOP("MidiLog", "OFF Vel"),  QT_TRANSLATE_NOOP("MidiLog", "Data1"),
        QT_TRANSLATE_NOOP("MidiLog", "Data1of2"), QT_TRANSLATE_NOOP("MidiLog", "Data2"),
        QT_TRANSLATE_NOOP("MidiLog", "SysEx"),    QT_TRANSLATE_NOOP("MidiLog", "CC"),
        QT_TRANSLATE_NOOP("MidiLog", "Pedal Pos")};
    return QLatin1String(code < std::size(texts) ? texts[code] : QT_TRANSLATE_NOOP("MidiLog", "CC2"));
}

void TMidiLog::ProcessLogReport(const quint8 *report, qint64 readAtMs)
{
    // A report that does not parse as a log report is dropped without changing any state.
    if (const std::optional<TLogReport> r = TLogReport::Parse(report))
        ProcessLogReport(*r, readAtMs);
}

void TMidiLog::ProcessLogReport(const TLogReport &report, qint64 readAtMs)
{
    // Only a number equal to the last one counts as a repeat; any other number, a lower one
    // included, is taken.
    if (report.sequence == lastSequence_)
        return; // a repeat
    lastSequence_ = report.sequence;
    if (!intervalClock_)
        intervalClock_ = readAtMs;
    // Read times are monotonic; a difference outside 0..2^31-1 (clock
    // trouble, or a gap of weeks) is shown at the nearest end.
    const qint64 interval = std::clamp<qint64>(readAtMs - *intervalClock_, 0, kMaxInterval);
    // The report holds 30 pairs; a longer announced area is cut there.
    bool first = true;
    for (const TLogPair &pair : report) {
        if (!AddLogEvent(first ? interval : 0, pair.code, pair.value))
            break;
        first = false;
    }
    // The clock advances even when a pair was refused, so the next report's interval is measured
    // from this one.
    intervalClock_ = readAtMs;
}

bool TMidiLog::LogBufferFull(int row)
{
    // The last grid row is never filled: of a grid of 200 rows, rows 1 to 198 take events, and row
    // 199 reports full.
    if (row < GridRowCount() - 1)
        return false;
    // BufferFull may be unset, so it is tested before the call.
    if (BufferFull)
        BufferFull();
    return true;
}

bool TMidiLog::newRow(qint64 interval, quint8 code, quint8 value, bool showValue, int valueColumn)
{
    const int row = currentRow_ + 1;
    if (LogBufferFull(row))
        return false;
    // The row may still hold text from a recalled file or an earlier pass, so it is emptied before
    // its new cells are written.
    clearRow(row);
    setCell(row, lcInterval, QString::number(interval));
    setCell(row, lcEvent, EventText(code));
    if (showValue)
        setCell(row, valueColumn, QString::number(value));
    currentRow_ = row;
    return true;
}

bool TMidiLog::AddLogEvent(qint64 interval, quint8 code, quint8 value)
{
    const bool velocity = code == lgOnVelocity || code == lgOffVelocity;
    if (IgnoreNoteOff && (code == lgNoteOff || code == lgOffVelocity))
        return false;
    // An open note row is one that exists: after clearing, row 0 is the
    // heading and a velocity pair then makes a row of its own.
    if (velocity && noteRowOpen_ && currentRow_ >= 1) {
        // The velocity joins the note row waiting for it, and that row is closed afterwards.
        setCell(currentRow_, lcVelocity, QString::number(value));
        if (value == 0) {
            if (IgnoreNoteOff) {
                // Stepping back means the next event overwrites this row, so the note-on with
                // velocity 0 leaves no row behind.
                clearRow(currentRow_); // a note-on with velocity 0 is a note-off
                --currentRow_;
            } else {
                setCell(currentRow_, lcEvent, EventText(lgNoteOff));
            }
        }
        noteRowOpen_ = false;
    } else if (velocity) {
        // A velocity with no open note row gets a row of its own, with the value in the Velocity
        // column.
        if (!newRow(interval, code, value, true, lcVelocity))
            return false;
        noteRowOpen_ = false;
    } else {
        // Only these codes show their value, in the Note column; other events show just their
        // interval and name.
        const bool noteValue =
            code == lgNoteOn || code == lgNoteOff || code == lgControlChange || code == lgPedalPosition;
        if (!newRow(interval, code, value, noteValue, lcNote))
            return false;
        // A note-on or note-off leaves the row open for its velocity; a code other than a control
        // change or a pedal position closes it.
        if (code == lgNoteOn || code == lgNoteOff)
            noteRowOpen_ = true;
        else if (code != lgControlChange && code != lgPedalPosition)
            noteRowOpen_ = false;
    }
    select(currentRow_);
    return true;
}

// --- The log file ---------------------------------------------------------------------

QString TMidiLog::ToWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<quint8>(ch);
        // Bytes below 0x80 and from 0xA0 up map to the same code point; only 0x80 to 0x9F go
        // through the table, so each of the 256 bytes decodes to one character.
        text += (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(char16_t(b));
    }
    return text;
}

QByteArray TMidiLog::FromWindows1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // The reverse of ToWindows1252: a character outside Latin-1 and the table, such as a CJK
        // character, is written as '?'.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes += static_cast<char>(u);
            continue;
        }
        const auto *hit = std::find(kHighControls.begin(), kHighControls.end(), u);
        bytes += hit != kHighControls.end() ? static_cast<char>(0x80 + (hit - kHighControls.begin())) : '?';
    }
    return bytes;
}

QByteArray TMidiLog::ToCsv() const
{
    QString text;
    for (int r = 0; r < GridRowCount(); ++r) {
        // Row pads each line to columns_, so an empty row of a four-column grid is written as
        // ",,,".
        QStringList cells = Row(r);
        for (QString &cell : cells)
            cell = csvCell(cell);
        text += cells.join(QLatin1Char(',')) + QLatin1String("\r\n");
    }
    return FromWindows1252(text);
}

TLogFileExtent TMidiLog::LoadCsv(const QByteArray &bytes)
{
    // Decoding never fails, because each byte maps to exactly one character.
    const QString text = ToWindows1252(bytes);
    TLogFileExtent extent;
    std::vector<QString> rows;
    int columns = 1;
    // Each line raises the line count and the widest count, but a line past kMaxRows is not stored
    // and does not widen the grid.
    auto takeLine = [&](qsizetype from, qsizetype to) {
        ++extent.lines;
        qsizetype fields = 0;
        bool cut = false;
        const QStringList cells = splitFields(QStringView(text).mid(from, to - from), fields, cut);
        extent.widest = std::max(extent.widest, fields);
        if (extent.lines > kMaxRows)
            return; // only counted
        extent.cellsCut = extent.cellsCut || cut;
        columns = std::max(columns, static_cast<int>(cells.size()));
        rows.push_back(joinCells(cells));
    };
    qsizetype start = 0;
    // CR, LF and CR LF each end one line: "a\r\n\r\nb" gives a, an empty line, and b.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        takeLine(start, i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // A file that ends with a line end adds no empty last line.
    if (start < text.size()) // a last line without its line end
        takeLine(start, text.size());
    // An empty file still leaves one row, so the grid never has zero rows; the model then shows no
    // event rows.
    if (rows.empty())
        rows.emplace_back();

    beginResetModel();
    dirtyFirst_ = dirtyLast_ = -1;
    columns_ = columns;
    rows_ = std::move(rows);
    currentRow_ = 0;
    endResetModel();
    return extent;
}

// --- The table model -------------------------------------------------------------------

int TMidiLog::rowCount(const QModelIndex &parent) const
{
    // The heading is grid row 0 and is not a model row, so the count is one less than
    // GridRowCount.
    return parent.isValid() ? 0 : GridRowCount() - 1;
}

int TMidiLog::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant TMidiLog::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const QString cell = Cell(index.row() + 1, index.column());
    // Only the Event column holds translatable names; the other cells are shown as stored.
    return index.column() == lcEvent ? shown(cell) : cell;
}

QVariant TMidiLog::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return shown(Cell(0, section));
    // Vertical headings number model row r as r + 1, which is its grid row.
    return section + 1;
}

} // namespace zembrik
