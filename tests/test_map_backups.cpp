// Automatic backups of the maps: what a backup holds, its name, the newest
// first with their captions, the order when the clocks go back (names of
// older versions included), pruning to the newest 50, and a folder that
// cannot be written.  Local time is Berlin's: CET in December, and on
// 2026-10-25 the hour from 02:00 to 03:00 comes twice.
#include "maps/MapBackups.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

using namespace zembrik;

namespace {
const QDateTime kNoon(QDate(2026, 12, 11), QTime(14, 3, 12));
const TMapLayout kLayout{2, 8, 10, 0};

TNoteMaps someMaps()
{
    TNoteMaps maps;
    maps.Set(0, 0, 0, 36);
    maps.Set(0, 7, 9, 49);
    maps.Set(1, 2, 3, 38);
    return maps;
}
} // namespace

class MapBackupsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    void backupHoldsTheMaps()
    {
        QTemporaryDir dir;
        TMapBackups backups(dir.filePath(QStringLiteral("backups"))); // made when first needed
        QString path;
        QVERIFY(backups.Write(someMaps(), kLayout, TBackupDirection::FromBox, kNoon, &path).ok);
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("2026-12-11_130312Z-from-box.map"));
        TNoteMaps back;
        QVERIFY(LoadMapFile(path, back, kLayout).ok);
        QCOMPARE(back, someMaps());
    }

    void newestFirstWithCaptions()
    {
        QTemporaryDir dir;
        TMapBackups backups(dir.path());
        backups.Write(someMaps(), kLayout, TBackupDirection::FromBox, kNoon);
        backups.Write(someMaps(), kLayout, TBackupDirection::ToBox, kNoon.addSecs(60));
        backups.Write(someMaps(), kLayout, TBackupDirection::ToBox, kNoon.addSecs(60)); // same second
        QFile mine(dir.filePath(QStringLiteral("my drums.map"))); // the user's own file: left alone
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.close();
        const QList<TMapBackup> list = backups.Newest(10);
        QCOMPARE(list.size(), 3);
        QCOMPARE(QFileInfo(list[0].path).fileName(), QStringLiteral("2026-12-11_130412Z-2-to-box.map"));
        QCOMPARE(QFileInfo(list[1].path).fileName(), QStringLiteral("2026-12-11_130412Z-to-box.map"));
        QCOMPARE(list[0].Caption(), QStringLiteral("2026-12-11 14:04 to box"));
        QCOMPARE(list[2].Caption(), QStringLiteral("2026-12-11 14:03 from box"));
        QCOMPARE(backups.Newest(1).size(), 1);
    }

    // 02:30 summer time, then 02:10 winter time forty minutes later: the
    // later one is the newest, and pruning keeps it.  Names in local time
    // of older versions are listed by their time too.
    void clocksGoBack()
    {
        QTemporaryDir dir;
        TMapBackups backups(dir.path());
        const QDateTime summer(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC); // 02:30 CEST
        const QDateTime winter(QDate(2026, 10, 25), QTime(1, 10), Qt::UTC); // 02:10 CET
        QVERIFY(backups.Write(someMaps(), kLayout, TBackupDirection::FromBox, summer.toLocalTime()).ok);
        QVERIFY(backups.Write(someMaps(), kLayout, TBackupDirection::ToBox, winter.toLocalTime()).ok);
        for (const char *old : {"2026-10-25_014500-to-box.map", "2026-10-25_120000-from-box.map"}) {
            QFile f(dir.filePath(QString::fromLatin1(old)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QStringList names, captions;
        for (const TMapBackup &b : backups.Newest()) {
            names << QFileInfo(b.path).fileName();
            captions << b.Caption();
        }
        QCOMPARE(names, QStringList({"2026-10-25_120000-from-box.map", "2026-10-25_011000Z-to-box.map",
                                     "2026-10-25_003000Z-from-box.map", "2026-10-25_014500-to-box.map"}));
        QCOMPARE(captions, QStringList({"2026-10-25 12:00 from box", "2026-10-25 02:10 to box",
                                        "2026-10-25 02:30 from box", "2026-10-25 01:45 to box"}));
        backups.Prune(2);
        QCOMPARE(backups.Newest().size(), 2);
        QCOMPARE(QFileInfo(backups.Newest()[1].path).fileName(), QStringLiteral("2026-10-25_011000Z-to-box.map"));
    }

    void keepsTheNewestFifty()
    {
        QTemporaryDir dir;
        TMapBackups backups(dir.path());
        for (int i = 0; i < TMapBackups::kKeep + 5; ++i)
            QVERIFY(backups.Write(someMaps(), kLayout, TBackupDirection::ToBox, kNoon.addSecs(i)).ok);
        const QList<TMapBackup> list = backups.Newest(INT_MAX);
        QCOMPARE(list.size(), TMapBackups::kKeep);
        QCOMPARE(list.last().when, kNoon.addSecs(5)); // the five oldest went
        QCOMPARE(list.first().when, kNoon.addSecs(TMapBackups::kKeep + 4));
    }

    void unwritableFolderIsReported()
    {
        QTemporaryDir dir;
        const QString blocked = dir.filePath(QStringLiteral("file"));
        QFile f(blocked); // a file where the folder should be
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        TMapBackups backups(blocked + QStringLiteral("/backups"));
        const TMapFileResult r = backups.Write(someMaps(), kLayout, TBackupDirection::FromBox, kNoon);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        QVERIFY(backups.Newest().isEmpty());
    }
};

QTEST_GUILESS_MAIN(MapBackupsTest)
#include "test_map_backups.moc"
