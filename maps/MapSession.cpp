#include "maps/MapSession.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(MapSession)
};
} // namespace

TMapSession::TMapSession(TDeviceLink &link, TConnection &connection, TMapEditor &editor, QObject *parent)
    : QObject(parent), connection_(connection), editor_(editor), transfer_(link, connection)
{
    connect(&editor_, &TMapEditor::mapSelecting, &transfer_, &TMapTransfer::SelectMapOnBox);
}

TMapFileResult TMapSession::GetFromBox()
{
    lastBackup_.clear();
    if (!connection_.Connected() || transfer_.Running())
        return {};
    // A device change while the transfer waits for the box would change the
    // maps and the geometry under it: it is handled once this has ended.
    connection_.HoldDeviceChanges(true);
    auto release = qScopeGuard([this] { connection_.HoldDeviceChanges(false); });
    TEditorStep step(editor_, Text::tr("Get Map from MIDI Zembrik"));
    editor_.SetMapStatus(editor_.MapStatus() | msUpdating);
    emit TransferRunning(true);
    try {
        transfer_.ReadMaps(editor_.NoteMaps, editor_.MapCount(), editor_.OutputCount(), editor_.NotesPerOutput());
    } catch (...) {
        // The grid shows what was read; later edits are recorded again.
        editor_.ShowMap(editor_.CurrentMap());
        emit TransferRunning(false);
        editor_.SetMapStatus(editor_.MapStatus() & ~msUpdating);
        throw;
    }
    emit TransferRunning(false);
    editor_.SelectMap(editor_.CurrentMap());
    editor_.MarkDuplicates(editor_.CurrentMap());
    editor_.SetMapStatus(msRecalledFromBox);
    emit FileNamed(QString());
    return keepBackup(TBackupDirection::FromBox);
}

TMapFileResult TMapSession::StoreOnBox()
{
    lastBackup_.clear();
    if (!connection_.Connected() || transfer_.Running())
        return {};
    connection_.HoldDeviceChanges(true);
    auto release = qScopeGuard([this] { connection_.HoldDeviceChanges(false); });
    TEditorStep step(editor_, Text::tr("Store Map on MIDI Zembrik"));
    // Only the shown map is compacted; the other one goes as it is held.
    editor_.CompactMap();
    editor_.StoreCellsIntoMap(editor_.CurrentMap());
    {
        emit TransferRunning(true);
        auto done = qScopeGuard([this] { emit TransferRunning(false); });
        transfer_.WriteMaps(editor_.NoteMaps, editor_.MapCount(), editor_.OutputCount(), editor_.NotesPerOutput());
    }
    editor_.SelectMap(editor_.CurrentMap());
    editor_.SetMapStatus((editor_.MapStatus() & ~(msModified | msRecalledFromBox)) | msSavedToBox);
    return keepBackup(TBackupDirection::ToBox);
}

// A backup that cannot be written is only reported: the transfer went well.
TMapFileResult TMapSession::keepBackup(TBackupDirection direction)
{
    if (!backups_)
        return {};
    TMapFileResult r =
        backups_->Write(editor_.NoteMaps, editor_.Layout(), direction, QDateTime::currentDateTime(), &lastBackup_);
    if (!r.ok)
        emit Status(Text::tr("The backup of the maps could not be written: %1").arg(r.error));
    return r;
}

TMapFileResult TMapSession::SaveToFile(const QString &fileName)
{
    TEditorStep step(editor_, Text::tr("Store Map in File"));
    editor_.CompactMap();
    editor_.StoreCellsIntoMap(editor_.CurrentMap());
    const TMapFileResult result = SaveMapFile(fileName, editor_.NoteMaps, editor_.Layout());
    if (!result.ok)
        return result; // the previous file is untouched, and the map not marked saved
    emit FileNamed(fileName);
    editor_.SetMapStatus((editor_.MapStatus() & ~(msModified | msRecalledFromFile)) | msSavedInFile);
    return result;
}

TMapFileResult TMapSession::RecallFile(const QString &fileName)
{
    // Read into a copy first: a file refused unread leaves the maps, the
    // grid and the status as they were.
    TNoteMaps loaded = editor_.NoteMaps;
    const TMapFileResult result = LoadMapFile(fileName, loaded, editor_.Layout());
    if (!result.ok)
        return result;
    TEditorStep step(editor_, Text::tr("Get Map from File"));
    editor_.SetMapStatus(editor_.MapStatus() | msUpdating);
    editor_.NoteMaps = loaded;
    emit FileNamed(fileName);
    editor_.ShowMap(editor_.CurrentMap());
    editor_.MarkDuplicates(editor_.CurrentMap());
    editor_.SetMapStatus(msRecalledFromFile);
    return result;
}

} // namespace zembrik
