// One program of ours on the box at a time, end to end: the box is a
// /dev/hidraw node in a umockdev testbed, and two programs share it, the
// real midizembrik-cli and midizembrik-setup as child processes that inherit
// the testbed, and the window in this process.  For each pairing the second
// is refused with the holder's name and process id, the first's wire is
// exactly what it is alone, and a holder that is killed frees the box.
// Must run under umockdev-wrapper, with the offscreen platform.
#include "Modules/Main.h"
#include "device/BoxLock.h"
#include "device/HidrawPlatform.h"
#include "emulator/UMockHidBus.h"
#include "maps/MapPage.h"
#include "tests/FakePrompter.h"
#include "tests/LinkHarness.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace zembrik;
using namespace zembrik::test;

namespace {

constexpr int kWatchdogMs = 8000;

QString cliRefusal(qint64 pid, const QString &program)
{
    return QStringLiteral("midizembrik-cli: MIDI Zembrik is in use by %1 (process %2). "
                          "Close that program or wait until it is done, then try again.\n")
        .arg(program)
        .arg(pid);
}

} // namespace

class BoxOwnerE2E : public QObject {
    Q_OBJECT
private:
    QTemporaryDir home_;
    std::unique_ptr<UMockHidBus> bus_;
    std::unique_ptr<VirtualBox> box_;
    int plug_ = 0;
    std::vector<std::unique_ptr<QProcess>> children_;

    VirtualBox &plugBox()
    {
        unplugBox();
        box_ = std::make_unique<VirtualBox>();
        plug_ = bus_->plugBox(box_.get());
        return *box_;
    }
    void unplugBox()
    {
        if (plug_)
            bus_->unplug(plug_);
        plug_ = 0;
    }
    QString node() const { return bus_->devnode(plug_); }
    QString wire() const { return WireText(*box_); }

    QProcess &start(const QString &program, const QStringList &args)
    {
        children_.push_back(std::make_unique<QProcess>());
        QProcess &p = *children_.back();
        p.start(program, args);
        return p;
    }
    QProcess &startCli(const QStringList &args) { return start(QStringLiteral(ZEMBRIK_CLI_PATH), args); }
    QProcess &startWindow() { return start(QStringLiteral(ZEMBRIK_WINDOW_PATH), {}); }
    static bool finished(QProcess &p)
    {
        return LinkHarness::waitFor([&] { return p.state() == QProcess::NotRunning; }, kWatchdogMs);
    }
    // SIGKILL: no clean-up of its own; the process is reaped, so its id is
    // gone.
    static bool killHard(QProcess &p)
    {
        p.kill();
        return finished(p);
    }
    // The lock of the box's node names this process.
    bool heldBy(qint64 pid) const
    {
        const std::optional<TBoxHolder> h = TBoxLock::HolderOf(node());
        return h && h->pid == pid;
    }
    bool waitHeldBy(const QProcess &p) const
    {
        return LinkHarness::waitFor([&] { return heldBy(p.processId()); }, kWatchdogMs);
    }
    // The box has heard nothing new for a while: a greeting has ended.
    bool wireSettles()
    {
        QString last = wire();
        QElapsedTimer quiet;
        quiet.start();
        return LinkHarness::waitFor(
            [&] {
                const QString now = wire();
                if (now != last) {
                    last = now;
                    quiet.restart();
                }
                return !now.isEmpty() && quiet.elapsed() > 800;
            },
            kWatchdogMs);
    }
    bool logging()
    {
        return box_->withFirmware([](ZembrikFirmware &f) { return f.logging(); });
    }

    // midizembrik-cli log on the box: it switches logging on, shows one
    // note, and is stopped by SIGTERM.  intrude runs while it holds the box.
    // Returns the box's wire.
    QString logSession(const std::function<void(QProcess &)> &intrude)
    {
        plugBox();
        QProcess &first = startCli({QStringLiteral("log")});
        if (!LinkHarness::waitFor([&] { return logging() && heldBy(first.processId()); }, kWatchdogMs)) {
            QTest::qFail("the first CLI did not start logging", __FILE__, __LINE__);
            return {};
        }
        if (intrude)
            intrude(first);
        if (QTest::currentTestFailed())
            return {};
        box_->feedMidi({{1, 38}, {2, 97}});
        QByteArray shown;
        if (!LinkHarness::waitFor(
                [&] {
                    shown += first.readAllStandardOutput();
                    return shown.contains("Note ON");
                },
                kWatchdogMs)) {
            QTest::qFail("the first CLI lost its log", __FILE__, __LINE__);
            return {};
        }
        first.terminate();
        if (!finished(first) || first.exitCode() != 0) {
            QTest::qFail("the first CLI did not end cleanly", __FILE__, __LINE__);
            return {};
        }
        return wire();
    }

    // midizembrik-setup greets the box; intrude runs once the greeting has
    // ended.  Returns the window's wire, and leaves the window running.
    QString windowSession(QProcess **window, const std::function<void(QProcess &)> &intrude)
    {
        plugBox();
        QProcess &w = startWindow();
        *window = &w;
        if (!waitHeldBy(w) || !wireSettles()) {
            QTest::qFail("the window did not greet the box", __FILE__, __LINE__);
            return {};
        }
        const QString greeted = wire();
        if (intrude)
            intrude(w);
        if (QTest::currentTestFailed())
            return {};
        // Nothing new on the wire: the window greets the box again when
        // another device goes, and whatever the intrusion made it send lies
        // in front of that greeting.
        if (!regreeted()) {
            QTest::qFail(qPrintable(QStringLiteral("the window did not greet the box again: %1").arg(wire())), __FILE__,
                         __LINE__);
            return {};
        }
        if (!wire().startsWith(greeted + QStringLiteral(" 02 01"))) {
            QTest::qFail(qPrintable(QStringLiteral("the wire changed: %1 -> %2").arg(greeted, wire())), __FILE__,
                         __LINE__);
            return {};
        }
        return greeted;
    }
    // A mouse is plugged in and, once the window has had time to see it,
    // unplugged: the removal makes the window greet the box again.  A mouse
    // that came and went within one quiet time goes unseen, so a few tries.
    bool regreeted()
    {
        const std::size_t before = box_->commands().size();
        for (int attempt = 0; attempt < 3; ++attempt) {
            const int mouse = bus_->plugOther(0x046D, 0xC077, QStringLiteral("Mouse"));
            const bool quiet = MarkerTimer(5 * HidrawPlatform::kCoalesceMs).waitTicks(2);
            bus_->unplug(mouse);
            if (quiet && LinkHarness::waitFor([&] { return box_->commands().size() > before; }, 2000))
                return wireSettles();
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        if (!UMockHidBus::InMockEnvironment())
            QFAIL("run this test under umockdev-wrapper");
        // The window's settings stay in this test's folder; the locks and the
        // window's socket in the testbed's runtime folder.  The children
        // inherit both.
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toLocal8Bit());
        bus_ = std::make_unique<UMockHidBus>(); // before anything touches udev
        QVERIFY(TBoxLock::LockFolder().startsWith(bus_->rootDir()));
    }
    void cleanup()
    {
        for (auto &p : children_)
            if (p->state() != QProcess::NotRunning)
                killHard(*p);
        children_.clear();
        unplugBox();
        box_.reset();
    }
    void cleanupTestCase() { bus_.reset(); }

    // CLI + CLI: the second is refused and sends nothing; the first's log
    // goes on untouched; once the first is killed, the box is free.
    void cliThenCli()
    {
        const QString alone = logSession({});
        QVERIFY(!alone.isEmpty());
        const QString shared = logSession([&](QProcess &first) {
            const QString before = wire();
            QProcess &second = startCli({QStringLiteral("info")});
            QVERIFY(finished(second));
            QCOMPARE(second.exitCode(), 1);
            QCOMPARE(QString::fromUtf8(second.readAllStandardError()),
                     cliRefusal(first.processId(), QStringLiteral("midizembrik-cli")));
            QVERIFY(second.readAllStandardOutput().isEmpty());
            QCOMPARE(wire(), before);
            QVERIFY(logging());
        });
        QCOMPARE(shared, alone);

        // A killed holder: its lock file stays behind, but the box is free.
        plugBox();
        QProcess &holder = startCli({QStringLiteral("log")});
        QVERIFY(LinkHarness::waitFor([&] { return logging() && heldBy(holder.processId()); }, kWatchdogMs));
        QVERIFY(killHard(holder));
        QVERIFY(!TBoxLock::HolderOf(node()));
        QProcess &next = startCli({QStringLiteral("info"), QStringLiteral("--json")});
        QVERIFY(finished(next));
        QCOMPARE(next.exitCode(), 0);
        QVERIFY(next.readAllStandardOutput().contains("\"model\""));
    }

    // Window + CLI: the CLI is refused while the window holds the box; the
    // window's wire is as it was; a killed window frees the box.
    void windowThenCli()
    {
        QProcess *window = nullptr;
        const QString alone = windowSession(&window, {});
        QVERIFY(!alone.isEmpty());
        QVERIFY(killHard(*window));

        const QString shared = windowSession(&window, [&](QProcess &w) {
            QProcess &cli = startCli({QStringLiteral("set"), QStringLiteral("duration"), QStringLiteral("40")});
            QVERIFY(finished(cli));
            QCOMPARE(cli.exitCode(), 1);
            QCOMPARE(QString::fromUtf8(cli.readAllStandardError()),
                     cliRefusal(w.processId(), QStringLiteral("midizembrik-setup")));
        });
        QCOMPARE(shared, alone);

        QVERIFY(killHard(*window));
        QProcess &cli = startCli({QStringLiteral("set"), QStringLiteral("duration"), QStringLiteral("40")});
        QVERIFY(finished(cli));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(box_->withFirmware([](ZembrikFirmware &f) { return f.config().noteDuration; }), 4);
    }

    // Window + window: the second start brings the first forward and ends
    // at once, without touching the box; once the first is killed, a new
    // start is the first again and greets the box.
    void windowThenWindow()
    {
        QProcess *first = nullptr;
        const QString greeted = windowSession(&first, [&](QProcess &) {
            QProcess &second = startWindow();
            QVERIFY(finished(second));
            QCOMPARE(second.exitStatus(), QProcess::NormalExit);
            QCOMPARE(second.exitCode(), 0);
            QVERIFY(second.readAllStandardError().contains("already running"));
        });
        QVERIFY(!greeted.isEmpty());
        QCOMPARE(first->state(), QProcess::Running);

        QVERIFY(killHard(*first));
        box_->clearCommands();
        QProcess &next = startWindow();
        QVERIFY(waitHeldBy(next));
        QVERIFY(wireSettles());
        QVERIFY2(wire().startsWith(QStringLiteral("02 01")), qPrintable(wire()));
    }

    // Two windows that both run (the second could not reach the first):
    // the box lock alone keeps the second off the box, and the second
    // greets it by itself once the first has closed.
    void windowBesideWindow()
    {
        plugBox();
        FakePrompter prompter;
        HidrawPlatform firstBus, secondBus;
        auto first = std::make_unique<TformMain>(&firstBus, prompter);
        first->show();
        QVERIFY(LinkHarness::waitFor([&] { return first->Connected() && first->mapPage->btnUpload->isEnabled(); },
                                     kWatchdogMs));
        QVERIFY(wireSettles());
        const QString greeted = wire();

        TformMain second(&secondBus, prompter);
        second.show();
        const QString text = QStringLiteral("MIDI Zembrik is in use by %1 (process %2)")
                                 .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                                 .arg(QCoreApplication::applicationPid());
        QVERIFY(LinkHarness::waitFor([&] { return second.StatusText() == text; }, kWatchdogMs));
        // Three of the second window's polls for the holder, and a command
        // sent through the first window after them.
        QVERIFY(MarkerTimer(TConnection::kHolderPollMs).waitTicks(3));
        const auto sent = CommandsBeforeMarker(first->Link().CurrentDevice, *box_);
        QVERIFY(sent);
        QCOMPARE(WireText(*sent), greeted);
        QVERIFY(!second.Connected());
        QVERIFY(prompter.errors.isEmpty());

        box_->clearCommands();
        first.reset(); // closed without the close box: nothing sent
        QVERIFY(LinkHarness::waitFor([&] { return second.Connected() && second.mapPage->btnUpload->isEnabled(); },
                                     kWatchdogMs));
        QVERIFY2(wire().startsWith(QStringLiteral("02 01")), qPrintable(wire()));
        QCOMPARE(second.StatusText(), QStringLiteral("MIDI Zembrik found"));
    }

    // CLI + window: the window names the holder in its info strip and status
    // bar, sends nothing, and greets the box by itself once the CLI has let
    // it go, whether it ended or was killed.  The CLI's wire is untouched.
    void cliThenWindow_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("holder ends") << false;
        QTest::newRow("holder killed") << true;
    }
    void cliThenWindow()
    {
        QFETCH(bool, killed);
        const QString alone = logSession({});
        QVERIFY(!alone.isEmpty());

        plugBox();
        QProcess &cli = startCli({QStringLiteral("log")});
        QVERIFY(LinkHarness::waitFor([&] { return logging() && heldBy(cli.processId()); }, kWatchdogMs));
        const QString before = wire();

        HidrawPlatform platform;
        FakePrompter prompter;
        auto form = std::make_unique<TformMain>(&platform, prompter);
        form->show();
        const QString text =
            QStringLiteral("MIDI Zembrik is in use by midizembrik-cli (process %1)").arg(cli.processId());
        QVERIFY(LinkHarness::waitFor([&] { return form->StatusText() == text; }, kWatchdogMs));
        QCOMPARE(form->sbarBottom->text(), text);
        QVERIFY2(form->lblHelp->text().contains(text), qPrintable(form->lblHelp->text()));
        QCOMPARE(form->lblConnected->text(), QStringLiteral(" NOT CONNECTED"));
        QVERIFY(prompter.errors.isEmpty());                            // not taken for a node without access
        QVERIFY(MarkerTimer(TConnection::kHolderPollMs).waitTicks(3)); // three polls for the holder
        QVERIFY(!form->Connected());
        QCOMPARE(wire(), before);
        QVERIFY(logging());

        box_->feedMidi({{1, 38}, {2, 97}});
        QByteArray shown;
        QVERIFY(LinkHarness::waitFor(
            [&] {
                shown += cli.readAllStandardOutput();
                return shown.contains("Note ON");
            },
            kWatchdogMs));
        if (killed) {
            QVERIFY(killHard(cli));
        } else {
            cli.terminate();
            QVERIFY(finished(cli));
        }
        QVERIFY(LinkHarness::waitFor([&] { return form->Connected() && form->mapPage->btnUpload->isEnabled(); },
                                     kWatchdogMs));
        // The CLI's wire as when alone (a killed one ends nothing), then the
        // window's greeting.
        const QString cliWire = killed ? before : alone;
        QVERIFY2(wire().startsWith(cliWire + QStringLiteral(" 02 01")), qPrintable(wire() + " / " + cliWire));
        QCOMPARE(form->lblConnected->text(), QStringLiteral(" CONNECTED"));
        QVERIFY(!form->lblHelp->text().contains(QStringLiteral("in use")));
        QVERIFY(!form->StatusText().contains(QStringLiteral("in use")));
        QVERIFY(heldBy(QCoreApplication::applicationPid()));
        form.reset();
        QVERIFY(!TBoxLock::HolderOf(node()));
    }
};

QTEST_MAIN(BoxOwnerE2E)
#include "test_box_owner.moc"
