/*
 * Moves note maps to and from the box one slot at a time, both directions sharing the loop in run.
 * run clamps the geometry, makes each map the box's active one, then calls the direction's
 * exchange for every output and slot in turn, emitting a status text per map and a progress count
 * per slot. ReadMaps' exchange empties each map as its reading starts and stores each reply's
 * First value. WriteMaps' exchange sends the stored value and then waits the write pause in a
 * nested event loop. running_ is true only while the loop runs, and a failed exchange shows the
 * direction's error text and throws ETransferError.
 */
#include "maps/MapTransfer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(MapTransfer)
};
} // namespace

QString ReadErrorText()
{
    return Text::tr("Error transferring map entry from MIDI Zembrik");
}

QString WriteErrorText()
{
    return Text::tr("ERROR transferring map entry to MIDI Zembrik");
}

// Without a connection, or on a box lacking ffMultiMap, nothing is sent. The reply is not looked
// at, so the loop goes on to the map's slots either way.
void TMapTransfer::SelectMapOnBox(int map)
{
    if (!connection_.Connected() || !connection_.Supports(ffMultiMap))
        return;
    TCommandReply r;
    link_.SendCommand(cmd::SelectMap(static_cast<quint8>(map)), r);
}

void TMapTransfer::pause()
{
    // Waits in the event loop, so the window still paints.
    const qint64 until = link_.Now() + kWritePauseMs;
    // Repeats until the link's clock reaches the deadline, each round arming a timer for only the
    // time still left: with the 10 ms pause and a first wait that ends after 7 ms, the second
    // round waits 3 ms.
    while (link_.Now() < until) {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(until - link_.Now()), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void TMapTransfer::run(int mapCount, int outputs, int notesPerOutput, const QString &statusText,
                       const QString &errorText, const std::function<bool(int, int, int)> &slot)
{
    const TMapGeometry g = ClampGeometry(mapCount, outputs, notesPerOutput);
    // Set before anything goes out, so Running() holds for the whole loop, map selection included.
    running_ = true;
    // Slots over all maps together, e.g. 2 maps of 8 outputs with 16 slots each give 256, so
    // Progress climbs from 1 to 256 across both maps rather than restarting per map.
    const int total = g.maps * g.outputs * g.notesPerOutput;
    int count = 0;
    for (int m = 0; m < g.maps; ++m) {
        // Map numbers in the status text count from 1, so map 0 is shown as "map 1".
        emit Status(statusText.arg(m + 1));
        SelectMapOnBox(m);
        for (int o = 0; o < g.outputs; ++o)
            for (int s = 0; s < g.notesPerOutput; ++s) {
                if (!slot(m, o, s)) {
                    // The error stays in the status bar: a failed transfer
                    // is never shown as complete.
                    running_ = false;
                    emit Status(errorText);
                    throw ETransferError(errorText);
                }
                emit Progress(++count, total);
            }
    }
    running_ = false;
    emit Status(Text::tr("Transfer complete"));
}

void TMapTransfer::ReadMaps(TNoteMaps &maps, int mapCount, int outputs, int notesPerOutput)
{
    run(mapCount, outputs, notesPerOutput, Text::tr("Transferring map %1 from MIDI Zembrik..."), ReadErrorText(),
        [&](int m, int o, int s) {
            // A map is emptied only when its own reading starts, so a map not reached because an
            // earlier one failed keeps its previous contents.
            if (o == 0 && s == 0)
                maps.Clear(m); // each map is emptied as its reading starts
            TCommandReply r;
            if (!link_.SendCommand(cmd::GetMapEntry(quint8(o), quint8(s)), r))
                return false;
            // Each value is stored as soon as its reply arrives, so a failure later in the map
            // leaves the slots read so far filled.
            maps.Set(m, o, s, r.First);
            return true;
        });
}

void TMapTransfer::WriteMaps(const TNoteMaps &maps, int mapCount, int outputs, int notesPerOutput)
{
    run(mapCount, outputs, notesPerOutput, Text::tr("Transfering map %1 to MIDI Zembrik..."), WriteErrorText(),
        [&](int m, int o, int s) {
            TCommandReply r;
            if (!link_.SendCommand(cmd::SetMapEntry(quint8(o), quint8(s), quint8(maps.At(m, o, s))), r))
                return false;
            // The pause follows every successful write, the last one included, before run sends
            // the next command or returns.
            pause();
            return true;
        });
}

} // namespace zembrik
