/*
 * Holds the helpers around the note maps: clearing maps, reading a grid cell's text as a note
 * value, finding the cells of a map that repeat a note, packing a row's notes toward its start,
 * the status text and the exit question derived from the map status flags, and the clamping of a
 * box's geometry to what the maps can hold.
 */
#include "maps/NoteMaps.h"

#include <algorithm>

#include <QCoreApplication>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(NoteMaps)
};
} // namespace

void TNoteMaps::Clear(int map)
{
    // A negative map clears every map. Any other value clears only the map with that number, so a
    // value of MaxMaps or above clears none.
    for (int m = 0; m < MaxMaps; ++m)
        if (map < 0 || m == map)
            for (auto &output : slots_[m])
                output.fill(NoNote);
}

int CellTextValue(const QString &text)
{
    // An empty or non-decimal text becomes NoNote. Any decimal integer is returned as parsed, even
    // one outside the note range.
    if (text.isEmpty())
        return NoNote;
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : NoNote;
}

std::bitset<MaxOutputs * MaxNotesPerOutput> DuplicateCells(const TNoteMaps &maps, int map)
{
    std::bitset<MaxOutputs * MaxNotesPerOutput> red;
    // first records, for each note value, the cell that held it first. A later cell with the same
    // value sets both itself and that first cell, so three cells holding note 60 all end up set.
    std::array<int, 256> first;
    first.fill(-1);
    for (int o = 0; o < MaxOutputs; ++o)
        for (int s = 0; s < MaxNotesPerOutput; ++s) {
            const int v = maps.At(map, o, s);
            // Values outside 0..255 are skipped, which keeps the index into first in range.
            if (v == NoNote || v < 0 || v > 255)
                continue;
            const int cell = o * MaxNotesPerOutput + s;
            if (first[v] < 0) {
                first[v] = cell;
            } else {
                red.set(first[v]);
                red.set(cell);
            }
        }
    return red;
}

bool CompactRow(std::array<int, MaxNotesPerOutput> &row)
{
    bool movedAny = false;
    // Each pass swaps every note one place toward slot 0 past an empty slot, and passes repeat
    // until one moves nothing. The notes keep their order: [NoNote, 5, NoNote, 7] becomes [5,
    // NoNote, 7, NoNote] and then [5, 7, NoNote, NoNote].
    for (bool moved = true; moved;) {
        moved = false;
        for (int s = 0; s + 1 < MaxNotesPerOutput; ++s)
            if (row[s] == NoNote && row[s + 1] != NoNote) {
                std::swap(row[s], row[s + 1]);
                moved = movedAny = true;
            }
    }
    return movedAny;
}

QString MapStatusText(quint8 status)
{
    QString text = Text::tr("Map Status: ");
    if (status & msModified)
        text += Text::tr("[Modified]");
    if (status & msRecalledFromBox)
        text += Text::tr("[Recalled from Midi Zembrik]");
    if (status & msRecalledFromFile)
        text += Text::tr("[Recalled from File]");
    if (status & msSavedToBox)
        text += Text::tr("[Saved to Midi Zembrik]");
    if (status & msSavedInFile)
        text += Text::tr("[Saved in File]");
    return text;
}

TCloseQuestion CloseQuestion(bool connected, quint8 status)
{
    // With a box connected, no question arises for an untouched map (status 0) or one recalled
    // from or saved to the box. Anything else, a map saved only in a file included, asks
    // NotSavedOnBox. Without a box, only msModified asks.
    if (connected)
        return (status == 0 || (status & (msSavedToBox | msRecalledFromBox))) ? TCloseQuestion::None
                                                                              : TCloseQuestion::NotSavedOnBox;
    return (status & msModified) ? TCloseQuestion::NotSaved : TCloseQuestion::None;
}

QString CloseQuestionText(TCloseQuestion q)
{
    switch (q) {
    case TCloseQuestion::NotSavedOnBox:
        return Text::tr("Map has not been saved on Midi Zembrik, are you sure you want to exit?");
    case TCloseQuestion::NotSaved:
        return Text::tr("Map has not been saved, are you sure you want to exit?");
    default:
        return {};
    }
}

TMapGeometry ClampGeometry(int maps, int outputs, int notesPerOutput)
{
    TMapGeometry g{std::clamp(maps, 1, MaxMaps), std::clamp(outputs, 1, MaxOutputs),
                   std::clamp(notesPerOutput, 1, MaxNotesPerOutput), false};
    // clamped tells whether any part was out of range: (0, 4, 16) becomes one map, and clamped is
    // true.
    g.clamped = g.maps != maps || g.outputs != outputs || g.notesPerOutput != notesPerOutput;
    return g;
}

} // namespace zembrik
