/*
 * Builds the recent-backups submenu and the folder action. fill runs once at construction and
 * again each time the submenu is about to show, so backups kept since then appear.
 */
#include "maps/BackupMenu.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QUrl>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(BackupMenu)
};
} // namespace

TBackupMenu::TBackupMenu(QMenu *menu, QObject *parent) : QObject(parent)
{
    RecentMenu = menu->addMenu(Text::tr("Recent Backups"));
    RecentMenu->setObjectName(QStringLiteral("miRecentBackups"));
    OpenFolderAction = menu->addAction(Text::tr("Open Backups Folder"));
    OpenFolderAction->setObjectName(QStringLiteral("miOpenBackups"));
    connect(RecentMenu, &QMenu::aboutToShow, this, &TBackupMenu::fill);
    connect(OpenFolderAction, &QAction::triggered, this, [this] {
        // Creates the folder first, so it can be opened even before any backup has been kept.
        QDir().mkpath(backups_.Folder());
        QDesktopServices::openUrl(QUrl::fromLocalFile(backups_.Folder()));
    });
    fill();
}

void TBackupMenu::fill()
{
    RecentMenu->clear();
    const QList<TMapBackup> newest = backups_.Newest(kShown);
    for (const TMapBackup &b : newest) {
        QAction *a = RecentMenu->addAction(b.Caption());
        a->setData(b.path);
        // Each action captures its own path by value.
        connect(a, &QAction::triggered, this, [this, path = b.path] { emit RecallRequested(path); });
    }
    // A disabled placeholder, so an empty submenu still shows an entry.
    if (newest.isEmpty())
        RecentMenu->addAction(Text::tr("(none yet)"))->setEnabled(false);
}

} // namespace zembrik
