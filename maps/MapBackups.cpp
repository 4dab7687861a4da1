/*
 * Keeps timestamped backup files of the note maps in one folder and lists them back. Write picks a
 * free name from the UTC time, saves through SaveMapFile and, only when that succeeds, calls
 * Prune. Prune asks Newest for every backup, newest first, and deletes those past the kept count.
 * Newest recognises backups solely by kName, so other .map files in the folder are neither listed
 * nor deleted.
 */
#include "maps/MapBackups.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <climits>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(MapBackups)
};
} // namespace

namespace {
// date_timeZ[-n]-from-box.map: the time in UTC, so that the hour repeated
// when the clocks go back keeps the order; n tells apart backups of the same
// second.  Names without the Z are of older versions, in local time.
const QRegularExpression kName(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})_(\\d{6})(Z?)(?:-(\\d+))?-(from|to)-box\\.map$"));
const QString kStamp = QStringLiteral("yyyy-MM-dd_HHmmss");

QString directionWord(TBackupDirection d)
{
    return d == TBackupDirection::FromBox ? QStringLiteral("from") : QStringLiteral("to");
}
} // namespace

QString TMapBackup::Caption() const
{
    const QString stamp = when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return direction == TBackupDirection::FromBox ? Text::tr("%1 from box").arg(stamp)
                                                  : Text::tr("%1 to box").arg(stamp);
}

QString TMapBackups::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/backups");
}

TMapFileResult TMapBackups::Write(const TNoteMaps &maps, const TMapLayout &layout, TBackupDirection direction,
                                  const QDateTime &when, QString *path)
{
    const QDir dir(folder_);
    // The stamp is always written in UTC with a trailing Z, so Newest reads it back as UTC.
    const QString stamp = when.toUTC().toString(kStamp) + QLatin1Char('Z');
    QString name;
    // The first free name wins: the first attempt has no counter, and later ones insert -2, -3 and
    // so on before the direction, so a second backup to the box within the same second ends in
    // Z-2-to-box.map.
    for (int n = 1;; ++n) {
        name =
            dir.filePath(QStringLiteral("%1%2-%3-box.map")
                             .arg(stamp, n == 1 ? QString() : QStringLiteral("-%1").arg(n), directionWord(direction)));
        if (!QFileInfo::exists(name))
            break;
    }
    const TMapFileResult result = SaveMapFile(name, maps, layout);
    if (result.ok) {
        if (path)
            *path = name;
        // Pruning runs only after a successful save, so a failed write never costs an older
        // backup.
        Prune();
    }
    return result;
}

QList<TMapBackup> TMapBackups::Newest(int count) const
{
    struct Found {
        TMapBackup backup;
        qint64 ms; // since the epoch
        int n;
    };
    QList<Found> found;
    const QDir dir(folder_);
    for (const QString &file : dir.entryList({QStringLiteral("*.map")}, QDir::Files)) {
        const QRegularExpressionMatch m = kName.match(file);
        if (!m.hasMatch())
            continue; // the user's own files are left alone
        const QDate date = QDate::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd"));
        const QTime time = QTime::fromString(m.captured(2), QStringLiteral("HHmmss"));
        // Capture 3 is the Z: present means the stamp is UTC, absent means local time. Either way
        // the result is turned to local time for the caption.
        const QDateTime when = QDateTime(date, time, m.captured(3).isEmpty() ? Qt::LocalTime : Qt::UTC).toLocalTime();
        if (!when.isValid())
            continue;
        found.append({{dir.filePath(file), when,
                       m.captured(5) == QLatin1String("from") ? TBackupDirection::FromBox : TBackupDirection::ToBox},
                      when.toMSecsSinceEpoch(),
                      m.captured(4).isEmpty() ? 1 : m.captured(4).toInt()});
    }
    // Newest first by instant; within the same second the higher counter, the later write, comes
    // first, and a name without a counter counts as 1.
    std::sort(found.begin(), found.end(),
              [](const Found &a, const Found &b) { return a.ms != b.ms ? a.ms > b.ms : a.n > b.n; });
    QList<TMapBackup> newest;
    for (const Found &f : found) {
        if (newest.size() >= count)
            break;
        newest.append(f.backup);
    }
    return newest;
}

void TMapBackups::Prune(int keep)
{
    // Everything past the first keep entries of the full, sorted list is removed: with 50 kept and
    // 53 found, the three oldest go. Files that do not match kName are never in the list.
    const QList<TMapBackup> all = Newest(INT_MAX);
    for (qsizetype i = keep; i < all.size(); ++i)
        QFile::remove(all[i].path);
}

} // namespace zembrik
