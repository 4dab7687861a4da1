// The lock that keeps a HID node to one program of ours: its file in the
// runtime folder, who holds it, stale locks of dead holders, and the hidraw
// platform refusing a node that is held.  Each test has a runtime folder of
// its own.
#include "device/BoxLock.h"
#include "device/HidrawPlatform.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace zembrik;

namespace {

// A lock file as QLockFile writes it: pid, program, host.
void writeLockFile(const QString &devicePath, qint64 pid, const QString &program)
{
    QFile f(TBoxLock::LockFileName(devicePath));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QStringLiteral("%1\n%2\n%3\n").arg(pid).arg(program, QSysInfo::machineHostName()).toUtf8());
}

// A process id that belonged to a process that has ended.
qint64 deadPid()
{
    QProcess p;
    p.start(QStringLiteral("true"), {});
    p.waitForFinished(5000);
    return p.processId() ? p.processId() : 999999;
}

QString ownProgram()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

} // namespace

class BoxLockTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> runtime_;

private slots:
    void init()
    {
        runtime_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_RUNTIME_DIR", runtime_->path().toLocal8Bit());
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("file");
        QTest::newRow("hidraw node") << "/dev/hidraw3"
                                     << "dev-hidraw3.lock";
        QTest::newRow("untidy path") << "/dev//hidraw12/"
                                     << "dev-hidraw12.lock";
        QTest::newRow("odd characters") << "/dev/by id/box:1"
                                        << "dev-by_id-box_1.lock";
    }
    void fileNames()
    {
        QFETCH(QString, device);
        QFETCH(QString, file);
        QCOMPARE(TBoxLock::LockFileName(device), runtime_->path() + QStringLiteral("/midizembrik/") + file);
        QVERIFY(QFileInfo(TBoxLock::LockFolder()).isDir());
        QCOMPARE(QFileInfo(TBoxLock::LockFolder()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());
    }

    // One holder at a time, named by program and process id; per node.
    void oneHolderPerNode()
    {
        const QString node = QStringLiteral("/dev/hidraw0");
        QVERIFY(!TBoxLock::HolderOf(node));
        auto first = std::make_unique<TBoxLock>(node);
        QVERIFY(first->TryLock());
        QVERIFY(first->TryLock()); // again: still ours

        TBoxLock second(node);
        QVERIFY(!second.TryLock());
        QCOMPARE(second.LockError(), QLockFile::LockFailedError);
        const std::optional<TBoxHolder> holder = TBoxLock::HolderOf(node);
        QVERIFY(holder);
        QCOMPARE(holder->pid, QCoreApplication::applicationPid());
        QCOMPARE(holder->program, ownProgram());
        QCOMPARE(holder->Text(),
                 QStringLiteral("%1 (process %2)").arg(ownProgram()).arg(QCoreApplication::applicationPid()));

        TBoxLock other(QStringLiteral("/dev/hidraw1"));
        QVERIFY(other.TryLock());

        first.reset();
        QVERIFY(!TBoxLock::HolderOf(node));
        QVERIFY(!QFile::exists(TBoxLock::LockFileName(node)));
        QVERIFY(second.TryLock());
    }

    // A lock left by a holder that is gone does not hold the node: neither
    // a dead process id nor one now used by another program.
    void staleLocks_data()
    {
        QTest::addColumn<bool>("deadProcess");
        QTest::newRow("holder died") << true;
        QTest::newRow("process id reused") << false;
    }
    void staleLocks()
    {
        QFETCH(bool, deadProcess);
        const QString node = QStringLiteral("/dev/hidraw5");
        TBoxLock::LockFolder();
        if (deadProcess)
            writeLockFile(node, deadPid(), QStringLiteral("midizembrik-cli"));
        else
            writeLockFile(node, QCoreApplication::applicationPid(), QStringLiteral("midizembrik-cli-gone"));
        QVERIFY(QFile::exists(TBoxLock::LockFileName(node)));
        QVERIFY(!TBoxLock::HolderOf(node));
        TBoxLock lock(node);
        QVERIFY(lock.TryLock());
        QCOMPARE(TBoxLock::HolderOf(node)->pid, QCoreApplication::applicationPid());
    }

    // The platform does not open a node another holder has, and says who.
    void platformRefusesHeldNode()
    {
        const QString node = QStringLiteral("/dev/hidraw-none-7");
        HidrawPlatform platform;
        QCOMPARE(platform.holder(node), QString());

        TBoxLock other(node);
        QVERIFY(other.TryLock());
        const QString holder =
            QStringLiteral("%1 (process %2)").arg(ownProgram()).arg(QCoreApplication::applicationPid());
        QCOMPARE(platform.holder(node), holder);
        QString error;
        QVERIFY(!platform.open(node, &error));
        QCOMPARE(error, QStringLiteral("in use by ") + holder);

        // Free again: the open is tried (the node does not exist), and a
        // failed open leaves no lock behind.
        other.Unlock();
        error.clear();
        QVERIFY(!platform.open(node, &error));
        QVERIFY(!error.startsWith(QStringLiteral("in use")));
        QVERIFY(!TBoxLock::HolderOf(node));
        QVERIFY(!QFile::exists(TBoxLock::LockFileName(node)));
    }
};

QTEST_GUILESS_MAIN(BoxLockTest)
#include "test_box_lock.moc"
