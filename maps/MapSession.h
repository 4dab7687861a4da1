// The map flows the window and the command line share: get the maps from
// the box, store them on it, save them in a map file and recall one.  Each
// flow runs on the map editor's engine as the user's button does: the undo
// step, the compaction of the shown map, the cells stored into NoteMaps,
// the transfer with device changes held back, the backup of what went to or
// came from the box, and the map status flags.  Whoever drives it asks the
// user's questions first (a recall over changes, the file name) and shows
// the results; the bytes the box receives come from here alone.  QtCore
// only; UI thread only.
//
// The editor's mapSelecting goes to the box from here (command 0x12 while
// a connected box has several maps), so every SelectMap on the editor made
// after the session exists makes that map the box's active one.
#pragma once

#include "device/Connection.h"
#include "device/DeviceLink.h"
#include "maps/MapBackups.h"
#include "maps/MapEditor.h"
#include "maps/MapFile.h"
#include "maps/MapTransfer.h"

#include <QObject>
#include <QString>

namespace zembrik {

class TMapSession : public QObject {
    Q_OBJECT
public:
    TMapSession(TDeviceLink &link, TConnection &connection, TMapEditor &editor, QObject *parent = nullptr);

    // Where the maps that go to or come from the box are kept; null: they
    // are not kept.
    void SetBackups(TMapBackups *backups) { backups_ = backups; }
    TMapTransfer &Transfer() { return transfer_; }
    bool Running() const { return transfer_.Running(); }

    // "Get Map from MIDI Zembrik": every map of the box into NoteMaps, the
    // shown map shown and made the box's active one again, the status
    // exactly {msRecalledFromBox}, the file name dropped.  A failed
    // exchange throws ETransferError: the map being read keeps what came so
    // far and the status loses only msUpdating.  Nothing without a box.
    // Returns how keeping the backup went.
    TMapFileResult GetFromBox();
    // "Store Map on MIDI Zembrik": the shown map compacted and its cells
    // stored, every map written, the shown map made the box's active one
    // again, msSavedToBox in place of msModified and msRecalledFromBox.  A
    // failed exchange throws ETransferError and sends nothing more; the
    // status keeps its flags.  Returns how keeping the backup went.
    TMapFileResult StoreOnBox();
    // Makes the shown map the box's active one; after a failed transfer the
    // command line leaves the box as it found it.
    void RestoreActiveMap() { transfer_.SelectMapOnBox(editor_.CurrentMap()); }

    // "Store Map in File...": the shown map compacted and its cells stored,
    // then the file written whole.  A failure leaves the status as it was.
    TMapFileResult SaveToFile(const QString &fileName);
    // "Get Map from File...": a file refused unread changes nothing;
    // otherwise the maps are the file's, shown, with the status exactly
    // {msRecalledFromFile}.
    TMapFileResult RecallFile(const QString &fileName);

    // The backup the last flow kept; empty when none was written.
    QString LastBackup() const { return lastBackup_; }

signals:
    // A transfer starts (true) or has ended: what could change the maps
    // waits meanwhile.
    void TransferRunning(bool running);
    // The maps now come from this file, or (empty) from no file.
    void FileNamed(const QString &fileName);
    // A line for the status bar beyond the transfer's own.
    void Status(const QString &text);

private:
    TMapFileResult keepBackup(TBackupDirection direction);

    TConnection &connection_;
    TMapEditor &editor_;
    TMapTransfer transfer_;
    TMapBackups *backups_ = nullptr;
    QString lastBackup_;
};

} // namespace zembrik
