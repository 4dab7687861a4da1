#include "device/BoxLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(BoxLock)
};
} // namespace

namespace {

// Whether the process that wrote a lock file still runs.  A process id that
// now belongs to another program (the holder died and the id was reused)
// counts as gone, as QLockFile itself decides.
bool holderAlive(qint64 pid, const QString &program)
{
    if (pid <= 0)
        return false;
    if (::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH)
        return false;
    const QFileInfo exe(QStringLiteral("/proc/%1/exe").arg(pid));
    const QString running = QFileInfo(exe.symLinkTarget()).fileName();
    return running.isEmpty() || program.isEmpty() || running == program;
}

} // namespace

QString TBoxHolder::Text() const
{
    return Text::tr("%1 (process %2)").arg(program.isEmpty() ? Text::tr("another program") : program).arg(pid);
}

TBoxLock::TBoxLock(const QString &devicePath) : devicePath_(devicePath), lock_(LockFileName(devicePath))
{
    lock_.setStaleLockTime(0);
}

TBoxLock::~TBoxLock() = default;

bool TBoxLock::TryLock()
{
    if (lock_.isLocked())
        return true;
    LockFolder(); // made on first use
    return lock_.tryLock(0);
}

std::optional<TBoxHolder> TBoxLock::HolderOf(const QString &devicePath)
{
    QLockFile file(LockFileName(devicePath));
    TBoxHolder holder;
    QString host;
    if (!file.getLockInfo(&holder.pid, &host, &holder.program))
        return std::nullopt;
    if (!holderAlive(holder.pid, holder.program))
        return std::nullopt;
    return holder;
}

QString TBoxLock::LockFolder()
{
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    const QString folder = runtime + QStringLiteral("/midizembrik");
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return folder;
}

QString TBoxLock::LockFileName(const QString &devicePath)
{
    QString name;
    for (const QChar c : QDir::cleanPath(devicePath)) {
        if (c == QLatin1Char('/'))
            name += name.isEmpty() ? QString() : QStringLiteral("-");
        else if (c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('_') || c == QLatin1Char('-'))
            name += c;
        else
            name += QLatin1Char('_');
    }
    return LockFolder() + QLatin1Char('/') + name + QStringLiteral(".lock");
}

} // namespace zembrik
