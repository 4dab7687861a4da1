/*
 * Implements TDataStore. The constructor tries to open the XML config; on failure it either
 * refuses the file, leaving it untouched and the store read-only, or moves the file away through
 * setAside, and then opens a fresh config. setAside first tries the desktop trash through
 * MoveToTrash, then a numbered ".unreadable" backup name, and if both fail it leaves the store
 * unable to write. Reads go straight to the config. WriteInteger, WriteString, DeleteKey and Flush
 * act only while writable_ is true, so a file the store could not move away is not written.
 */
#include "Modules/DataStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(DataStore)
};
} // namespace

bool TDataStore::MoveToTrash(const QString &path, QString *where)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // mkpath also returns true when the folder already exists; an empty data location gives up
    // before anything is moved.
    if (data.isEmpty() || !QDir().mkpath(data + QStringLiteral("/Trash")))
        return false;
    QString trashed;
    if (!QFile::moveToTrash(path, &trashed))
        return false;
    // Only a move into the data folder's trash counts.
    if (!trashed.startsWith(QDir(data).absolutePath())) {
        // The file is renamed back to its old path and the call reports failure, so setAside goes
        // on to the backup name.
        QFile::rename(trashed, path);
        return false;
    }
    if (where)
        *where = trashed;
    return true;
}

TDataStore::TDataStore(const QString &rootName, const QString &fileName)
{
    try {
        config_ = std::make_unique<TXMLConfig>(rootName, fileName);
        // A successful first open returns here and skips the fallback below.
        return;
    } catch (const EStoreError &e) {
        config_.reset();
        if (e.refused()) {
            // Not ours to touch: neither set aside nor overwritten.
            refused_ = e.message();
            recovery_ = Text::tr("%1. It has not been read and will not be overwritten.").arg(refused_);
            writable_ = false;
        } else {
            setAside(fileName, e.message());
        }
    }
    // The second attempt starts from a missing file.
    config_ = std::make_unique<TXMLConfig>(rootName, fileName, false);
    // A refused file and a file that setAside could not move both arrive here with writable_
    // false; the storage itself is then made read-only as well.
    if (!writable_)
        config_->Storage().SetReadOnly(true);
}

void TDataStore::setAside(const QString &path, const QString &reason)
{
    QString where;
    if (MoveToTrash(path, &where)) {
        setAside_ = where;
        return;
    }
    QString backup = path + QStringLiteral(".unreadable");
    // Example: if "s.xml.unreadable" and "s.xml.unreadable-2" both exist, the file is kept as
    // "s.xml.unreadable-3".
    for (int n = 2; QFileInfo::exists(backup); ++n)
        backup = path + QStringLiteral(".unreadable-%1").arg(n);
    if (QFile::rename(path, backup)) {
        setAside_ = backup;
        recovery_ = Text::tr("The file %1 could not be read (%2) and could not be moved to the trash. "
                             "It has been kept as %3.")
                        .arg(path, reason, backup);
        return;
    }
    // The file stays in place under its own name, so every later write is dropped rather than
    // replacing it.
    writable_ = false;
    recovery_ = Text::tr("The file %1 could not be read (%2) and could not be set aside; "
                         "it will not be overwritten.")
                    .arg(path, reason);
}

int TDataStore::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    return config_->ReadInteger(section, key, defaultValue);
}

void TDataStore::WriteInteger(const QString &section, const QString &key, int value)
{
    if (writable_)
        config_->WriteInteger(section, key, value);
}

QString TDataStore::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return config_->ReadString(section, key, defaultValue);
}

void TDataStore::WriteString(const QString &section, const QString &key, const QString &value)
{
    if (writable_)
        config_->WriteString(section, key, value);
}

bool TDataStore::ValueExists(const QString &section, const QString &key) const
{
    return config_->ValueExists(section, key);
}

bool TDataStore::DeleteKey(const QString &section, const QString &key)
{
    // On a store that cannot write, the call returns false without touching the config.
    return writable_ && config_->DeleteKey(section, key);
}

bool TDataStore::Flush()
{
    return writable_ && config_->Flush();
}

QString TDataStore::LastError() const
{
    return config_->Storage().LastError();
}

} // namespace zembrik
