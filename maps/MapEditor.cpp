/*
 * Holds the editable note grid and the note maps behind it, and turns each edit into signals and
 * recorded changes. A cell edit goes through enterCell: it is clamped, stored in cells_ and
 * signalled with cellChanged, then record writes it into the current map in NoteMaps, recomputes
 * duplicates and marks the status modified, unless msUpdating is set. SelectMap sets msUpdating
 * while it stores the grid into the old map and shows the new one, so showing a map does not write
 * back into it. BeginStep and EndStep nest through stepDepth_; the outermost pair snapshots State
 * before and after and emits stepDone when they differ.
 */
#include "maps/MapEditor.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <utility>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(MapEditor)
};
} // namespace

namespace {
bool validCell(int output, int slot)
{
    return output >= 0 && output < MaxOutputs && slot >= 0 && slot < MaxNotesPerOutput;
}
bool validMap(int map)
{
    return map >= 0 && map < MaxMaps;
}
} // namespace

TMapEditor::TMapEditor(QObject *parent) : QObject(parent)
{
    // Every cell starts empty; NoNote marks a slot without a note.
    for (auto &output : cells_)
        output.fill(NoNote);
}

void TMapEditor::EnterCell(int output, int slot, int value)
{
    TEditorStep step(*this, Text::tr("Enter Note"));
    enterCell(output, slot, value);
}

void TMapEditor::enterCell(int output, int slot, int value)
{
    if (!validCell(output, slot))
        return;
    value = ClampCellValue(value);
    cells_[output][slot] = value;
    emit cellChanged(output, slot, value);
    record(output, slot, value);
}

void TMapEditor::SetCell(int output, int slot, int value)
{
    setCell(output, slot, value);
}

void TMapEditor::setCell(int output, int slot, int value)
{
    // The cells only hold 0..127 or NoNote: a value out of range always
    // reaches the cell, which then shows it held to the range.
    if (validCell(output, slot) && cells_[output][slot] != value)
        enterCell(output, slot, value);
}

void TMapEditor::record(int output, int slot, int value)
{
    // While msUpdating is set, grid changes come from showing a map and must not be written back
    // into it.
    if (status_ & msUpdating)
        return;
    NoteMaps.Set(currentMap_, output, slot, value);
    MarkDuplicates(currentMap_);
    SetMapStatus(msModified);
}

void TMapEditor::ClearCells()
{
    for (int o = 0; o < MaxOutputs; ++o)
        for (int s = 0; s < MaxNotesPerOutput; ++s)
            setCell(o, s, NoNote);
}

void TMapEditor::ShowMap(int map)
{
    // Emptying the cells is recorded into the shown map when msUpdating is
    // not set; the map to show is taken first, so that showing the shown
    // map again does not empty it.
    if (!validMap(map))
        return;
    const TNoteMaps shown = NoteMaps;
    // Clearing first means only slots that hold a note in the shown map change again below, and
    // only those emit cellChanged a second time.
    ClearCells();
    emit mapShown(map);
    for (int o = 0; o < MaxOutputs; ++o)
        for (int s = 0; s < MaxNotesPerOutput; ++s)
            setCell(o, s, shown.At(map, o, s));
}

void TMapEditor::StoreCellsIntoMap(int map)
{
    if (!validMap(map))
        return;
    for (int o = 0; o < MaxOutputs; ++o)
        for (int s = 0; s < MaxNotesPerOutput; ++s)
            NoteMaps.Set(map, o, s, cells_[o][s]);
}

void TMapEditor::ClearMaps(int map)
{
    NoteMaps.Clear(map);
    ShowMap(currentMap_);
}

void TMapEditor::SelectMap(int map)
{
    if (map < 0 || map >= mapCount_)
        map = 0;
    // The whole status is saved and restored around the switch, so only msUpdating is touched and
    // flags such as msModified survive.
    const quint8 e = status_;
    SetMapStatus(e | msUpdating);
    // The grid still holds the old map's edits, so they are stored before the grid is overwritten.
    // Reselecting the current map skips this, because record has already written each edit into
    // that map.
    if (map != currentMap_)
        StoreCellsIntoMap(currentMap_);
    ShowMap(map);
    MarkDuplicates(map);
    // mapSelecting goes out while currentMap_ still names the previous map.
    emit mapSelecting(map);
    currentMap_ = map;
    SetMapStatus(e & ~msUpdating);
}

void TMapEditor::MarkDuplicates(int map)
{
    if (!validMap(map))
        return;
    duplicates_ = DuplicateCells(NoteMaps, map);
    emit duplicatesChanged(duplicates_);
}

void TMapEditor::CompactMap()
{
    // On the cells, hence on the shown map; all slots take part, visible
    // or not.
    for (int o = 0; o < MaxOutputs; ++o) {
        // row is a copy that CompactRow works on. Only when it returns true are the cells set one
        // by one, so each moved note goes through setCell and is recorded.
        auto row = cells_[o];
        if (!CompactRow(row))
            continue;
        for (int s = 0; s < MaxNotesPerOutput; ++s)
            setCell(o, s, row[s]);
    }
}

void TMapEditor::CloneMap()
{
    if (mapCount_ <= 1)
        return;
    TEditorStep step(*this, Text::tr("Clone"));
    ClearCells();
    const int a = currentMap_;
    // b is the next map, wrapping round: with two maps and a = 1, b = 0. ClearCells has already
    // recorded an empty value for every slot of a unless msUpdating is set, so slots outside
    // outputCount_ and notesPerOutput_ stay empty in a.
    const int b = (a + 1) % mapCount_;
    for (int o = 0; o < outputCount_; ++o)
        for (int s = 0; s < notesPerOutput_; ++s)
            NoteMaps.Set(a, o, s, NoteMaps.At(b, o, s));
    ShowMap(a);
}

void TMapEditor::ClearOutput(int output)
{
    if (!validCell(output, 0))
        return;
    TEditorStep step(*this, Text::tr("Clear Output %1").arg(output + 1));
    for (int s = 0; s < MaxNotesPerOutput; ++s)
        setCell(output, s, NoNote);
}

void TMapEditor::SetMapCount(int n)
{
    // Only the map count is taken from n; the present outputs and notes per output are passed so
    // that one clamp call covers all three.
    const TMapGeometry g = ClampGeometry(n, outputCount_, notesPerOutput_);
    if (g.maps != n)
        emit geometryClamped(Text::tr("The MIDI Zembrik reports %1 maps; this program handles %2.").arg(n).arg(g.maps));
    mapCount_ = g.maps;
    emit mapCountChanged(mapCount_);
}

void TMapEditor::SetMapGeometry(int outputs, int notes)
{
    const TMapGeometry g = ClampGeometry(mapCount_, outputs, notes);
    if (g.clamped)
        emit geometryClamped(
            Text::tr("The MIDI Zembrik reports %1 outputs of %2 notes; this program handles up to %3 of %4.")
                .arg(outputs)
                .arg(notes)
                .arg(MaxOutputs)
                .arg(MaxNotesPerOutput));
    outputCount_ = g.outputs;
    notesPerOutput_ = g.notesPerOutput;
    emit geometryChanged(outputCount_, notesPerOutput_);
}

void TMapEditor::SetMapStatus(quint8 status)
{
    status_ = status;
    emit statusChanged(status_);
}

void TMapEditor::SetSwitchNote(int n)
{
    // The flag stops a slot of switchNoteChanged from re-entering SetSwitchNote; the scope guard
    // clears it when the call returns.
    if (switchNoteRunning_)
        return;
    switchNoteRunning_ = true;
    auto release = qScopeGuard([this] { switchNoteRunning_ = false; });
    switchNote_ = ClampSwitchNote(n);
    emit switchNoteChanged(switchNote_);
}

TEditorState TMapEditor::State() const
{
    return {NoteMaps, cells_, currentMap_, status_};
}

void TMapEditor::RestoreState(const TEditorState &state)
{
    // Nothing here is a step of its own, nor part of one that is open.
    const int depth = std::exchange(stepDepth_, 1);
    auto restore = qScopeGuard([&] { stepDepth_ = depth; });
    NoteMaps = state.maps;
    if (state.currentMap != currentMap_ && validMap(state.currentMap)) {
        emit mapSelecting(state.currentMap);
        currentMap_ = state.currentMap;
    }
    emit mapShown(currentMap_);
    // Cells are written directly, not through enterCell, so nothing is recorded into the maps just
    // restored. Only cells that differ emit cellChanged.
    for (int o = 0; o < MaxOutputs; ++o)
        for (int s = 0; s < MaxNotesPerOutput; ++s)
            if (cells_[o][s] != state.cells[o][s]) {
                cells_[o][s] = state.cells[o][s];
                emit cellChanged(o, s, cells_[o][s]);
            }
    MarkDuplicates(currentMap_);
    SetMapStatus(state.status);
}

void TMapEditor::BeginStep(const QString &text)
{
    // Only the outermost step keeps its title and before-state; nested ones just deepen the count.
    if (stepDepth_++ > 0)
        return;
    stepText_ = text;
    stepBefore_ = State();
}

void TMapEditor::EndStep()
{
    // An EndStep without a matching BeginStep is ignored at depth 0, and a step that changed
    // nothing emits no stepDone.
    if (stepDepth_ == 0 || --stepDepth_ > 0)
        return;
    const TEditorState after = State();
    if (after != stepBefore_)
        emit stepDone(stepText_, stepBefore_, after);
}

} // namespace zembrik
