// The "Trigger Check" page in the window against the emulated box: "Start"
// switches the box's logging on and leaving the page switches it off once;
// the sloppy kit's strokes fill the findings; "Apply" sets the proposal
// through the Settings page, which sends it; a box that goes is told
// nothing, one greeted anew while the check runs is asked to log again; the
// log page and Learn go on as before.
#include "Modules/ValueEditFrame.h"
#include "emulator/SloppyKit.h"
#include "maps/LearnControl.h"
#include "maps/NoteCell.h"
#include "monitor/MidiLog.h"
#include "monitor/MidiLogPage.h"
#include "monitor/TriggerCheckPage.h"
#include "settings/SettingsPage.h"
#include "tests/WindowRig.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

using namespace zembrik;
using namespace zembrik::test;

namespace {

struct TriggerRig : WindowRig {
    explicit TriggerRig(const BoxConfig &c = boxConfig(BoxConfig::Model::KQ, 1, 8)) : WindowRig(&c) {}
    TformMain &f() { return *form; }
    TTriggerCheckPage &page() { return *form->triggerPage; }
    void show(QWidget *tab) { form->pgMain->setCurrentWidget(tab); }
    // The 0x0B commands among these by their first argument, as "1 0".
    static QString logCommands(const std::vector<ReceivedCommand> &commands)
    {
        QStringList args;
        for (const ReceivedCommand &c : commands)
            if (c.code == CMD_SET_MIDI_LOG)
                args << QString::number(c.arg1);
        return args.join(QLatin1Char(' '));
    }
    QString logCommands() const { return logCommands(box->commands()); }
    bool boxLogs() const
    {
        return box->withFirmware([](ZembrikFirmware &fw) { return fw.logging(); });
    }
    // The commands the box received up to a later one, taken off the box:
    // anything the window was going to send is among them.
    std::vector<ReceivedCommand> settledWire()
    {
        const auto before = CommandsBeforeMarker(form->Link().CurrentDevice, *box);
        if (!before)
            QTest::qFail("the marker command did not arrive", __FILE__, __LINE__);
        return before.value_or(std::vector<ReceivedCommand>{});
    }
    // Every report the box sent so far has been handled.
    bool reportsHandled()
    {
        box->flush();
        return marker.pass(*box);
    }
    // Plays bars of the sloppy kit.  Strokes less than 25 ms apart (a
    // phantom and its source, the pedal and its stomp) go out in one call,
    // so that no timer can part them; the other strokes follow at once, in
    // order.  Only the bars keep a real distance, longer than any note
    // duration proposed, so that two bars' tom hits are no fast roll.
    bool play(int bars)
    {
        for (int bar = 0; bar < bars; ++bar) {
            QElapsedTimer started;
            started.start();
            const std::vector<TKitStroke> strokes = SloppyKitBar(bar);
            for (std::size_t i = 0; i < strokes.size();) {
                std::vector<std::pair<quint8, quint8>> pairs;
                const int from = strokes[i].atMs;
                for (; i < strokes.size() && strokes[i].atMs - from < 25; ++i)
                    pairs.insert(pairs.end(), strokes[i].pairs.begin(), strokes[i].pairs.end());
                box->feedMidi(pairs);
            }
            if (!reportsHandled() || !LinkHarness::waitFor([&] { return started.elapsed() >= 200; }))
                return false;
        }
        return true;
    }
    QStringList findings() const
    {
        QStringList texts;
        for (int i = 0; i < form->triggerPage->listTrigFindings->count(); ++i)
            texts << form->triggerPage->listTrigFindings->item(i)->text();
        return texts;
    }
    // Starts the check and waits until the box logs.
    bool start()
    {
        page().btnTrigStart->click();
        return LinkHarness::waitFor([&] { return boxLogs(); });
    }
    ReportMarker marker{form->Link()};
};

const ReceivedCommand *lastWithCode(const std::vector<ReceivedCommand> &commands, quint8 code)
{
    for (auto it = commands.rbegin(); it != commands.rend(); ++it)
        if (it->code == code)
            return &*it;
    return nullptr;
}

} // namespace

using Event = void (*)(TriggerRig &);
Q_DECLARE_METATYPE(Event)

class TriggerWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Start, the sloppy kit, both proposals applied, the page left.
    void checkFindsAndApplies()
    {
        TriggerRig rig;
        TformMain &f = rig.f();
        TTriggerCheckPage &page = rig.page();
        rig.show(f.tabTrigger);
        QVERIFY(page.btnTrigStart->isEnabled());
        QVERIFY(!page.btnTrigApplyVelocity->isEnabled()); // nothing proposed yet
        const quint8 mapStatus = f.MapStatus();
        rig.box->clearCommands();

        QVERIFY(rig.start());
        QCOMPARE(TriggerRig::logCommands(rig.settledWire()), QStringLiteral("1"));
        QVERIFY(page.Checking());

        QVERIFY(rig.play(4));
        QVERIFY2(LinkHarness::waitFor([&] { return rig.findings().size() == 4; }),
                 qPrintable(rig.findings().join('\n')));
        const TTriggerReport report = page.LastReport();
        QStringList expected;
        for (const TTriggerFinding &finding : report.findings)
            expected << finding.text;
        QCOMPARE(rig.findings(), expected);
        // Cross-talk, a double trigger and the pedal's chatter, each named
        // with its notes.
        auto shown = [&](TTriggerFinding::Kind kind, int source, int phantom) {
            for (const TTriggerFinding &finding : report.findings)
                if (finding.kind == kind && finding.source == source && finding.phantom == phantom)
                    return rig.findings().contains(finding.text);
            return false;
        };
        const QString all = rig.findings().join(QLatin1Char('\n'));
        QVERIFY2(shown(TTriggerFinding::CrossTalk, 38, 40), qPrintable(all));
        QVERIFY2(shown(TTriggerFinding::DoubleTrigger, 45, 45), qPrintable(all));
        QVERIFY2(shown(TTriggerFinding::PedalChatter, 44, 46), qPrintable(all));
        QVERIFY2(shown(TTriggerFinding::PedalChatter, -1, 46), qPrintable(all));
        QVERIFY(all.contains(QStringLiteral("(38) → ")) && all.contains(QStringLiteral("(40): 4 of 8 hits")));
        QVERIFY(all.contains(QStringLiteral("(45) double triggers: 4 of 4 hits")));
        QVERIFY(all.contains(QStringLiteral("while the pedal is closed")));
        int played = 0;
        for (int bar = 0; bar < 4; ++bar)
            for (const TKitStroke &s : SloppyKitBar(bar))
                played += !s.phantom && s.pairs.front().first == 0x01;
        QCOMPARE(report.intendedHits, played);
        // The learn control took none of the hits.
        QCOMPARE(f.MapStatus(), mapStatus);
        QVERIFY(!f.learnControl->btnLearn->isChecked());

        // Apply Threshold: 0x0F with the proposal, through the Settings page.
        QVERIFY(report.proposal.velocityThreshold);
        const int threshold = *report.proposal.velocityThreshold;
        QVERIFY2(threshold > 0 && threshold <= 70, qPrintable(QString::number(threshold)));
        QVERIFY(page.btnTrigApplyVelocity->isEnabled());
        page.btnTrigApplyVelocity->click();
        QVERIFY(LinkHarness::waitFor([&] { return lastWithCode(rig.box->commands(), CMD_SET_VELOCITY_THRESHOLD); }));
        std::vector<ReceivedCommand> wire = rig.settledWire();
        QCOMPARE(WireText(wire), QStringLiteral("0f"));
        QCOMPARE(int(wire.front().arg1), threshold);
        QCOMPARE(f.pageSettings->veditVelocity->Value(), double(threshold));
        QCOMPARE(rig.box->config().velocityThreshold, threshold);

        // Apply Duration: 0x08 with the proposal, in units of 10 ms.
        QVERIFY(report.proposal.noteDurationMs);
        const int duration = *report.proposal.noteDurationMs;
        QVERIFY(page.btnTrigApplyDuration->isEnabled());
        page.btnTrigApplyDuration->click();
        QVERIFY(LinkHarness::waitFor([&] { return lastWithCode(rig.box->commands(), CMD_SET_NOTE_DURATION); }));
        wire = rig.settledWire();
        QCOMPARE(WireText(wire), QStringLiteral("08"));
        QCOMPARE(int(wire.front().arg1) * 10, duration);
        QCOMPARE(f.pageSettings->veditDuration->Value(), double(duration));
        QVERIFY(page.Checking()); // applying does not end the check
        QVERIFY(rig.boxLogs());

        // Leaving the page: 0x0B with 0, once.
        rig.show(f.tabMap);
        QVERIFY(LinkHarness::waitFor([&] { return !rig.boxLogs(); }));
        QCOMPARE(TriggerRig::logCommands(rig.settledWire()), QStringLiteral("0"));
        QVERIFY(!page.Checking());
        QCOMPARE(page.btnTrigStart->text(), QStringLiteral("&Start"));
        // Back on the page and away again: nothing, the check was not running.
        rig.show(f.tabTrigger);
        rig.show(f.tabMap);
        QCOMPARE(TriggerRig::logCommands(rig.settledWire()), QString());
    }

    // Without the box's velocity threshold (the base model) only the
    // duration is offered, and applying it sends 0x08 alone.
    void theBaseModelGetsNoThreshold()
    {
        TriggerRig rig(boxConfig());
        TTriggerCheckPage &page = rig.page();
        rig.show(rig.f().tabTrigger);
        QVERIFY(rig.start());
        QVERIFY(rig.play(4));
        QVERIFY(LinkHarness::waitFor([&] { return rig.findings().size() == 4; }));
        QVERIFY(page.LastReport().proposal.velocityThreshold); // proposed, but not for this box
        QVERIFY(!page.btnTrigApplyVelocity->isEnabled());
        QVERIFY(page.lblTrigVelocity->text().contains(QStringLiteral("Only the MIDI Zembrik KQ")));
        rig.settledWire();
        page.btnTrigApplyVelocity->click(); // disabled: nothing
        page.btnTrigApplyDuration->click();
        QVERIFY(LinkHarness::waitFor([&] { return lastWithCode(rig.box->commands(), CMD_SET_NOTE_DURATION); }));
        QCOMPARE(WireText(rig.settledWire()), QStringLiteral("08"));
    }

    // The box that goes is told nothing and the check ends; a box greeted
    // anew while the check runs (another device went) is asked to log again
    // after its greeting.
    void theBoxGoesOrIsGreetedAgain_data()
    {
        QTest::addColumn<Event>("event");
        QTest::addColumn<QString>("logCommands"); // on the box, after the event
        QTest::addColumn<bool>("checking");
        QTest::newRow("unplugged and plugged in") << Event([](TriggerRig &r) {
            const VirtualBox *old = r.box.get();
            r.box->clearCommands();
            r.bus.unplug(r.boxId);
            QVERIFY(LinkHarness::waitFor([&] { return !r.form->Connected(); }));
            QVERIFY(!r.page().Checking());
            QCOMPARE(WireText(*old), QString()); // nothing to the box that went
            auto fresh = std::make_unique<VirtualBox>(r.box->config());
            r.boxId = r.bus.plugBox(fresh.get());
            r.box = std::move(fresh);
            QVERIFY(
                LinkHarness::waitFor([&] { return r.form->Connected() && r.form->mapPage->btnUpload->isEnabled(); }));
        }) << QString() << false;
        QTest::newRow("greeted again") << Event([](TriggerRig &r) {
            const int mouse = r.bus.plugOther(0x046D, 0xC077, QStringLiteral("Mouse"));
            QVERIFY(LinkHarness::waitFor([&] { return r.form->HIDController().Count() == 2; }));
            r.box->clearCommands();
            r.bus.unplug(mouse);
            QVERIFY(LinkHarness::waitFor(
                [&] { return r.box->commands().size() >= 8 && r.form->mapPage->btnUpload->isEnabled(); }));
        }) << QStringLiteral("1") << true;
    }
    void theBoxGoesOrIsGreetedAgain()
    {
        QFETCH(Event, event);
        QFETCH(QString, logCommands);
        QFETCH(bool, checking);
        TriggerRig rig;
        TformMain &f = rig.f();
        rig.show(f.tabTrigger);
        QVERIFY(rig.start());
        event(rig);
        if (QTest::currentTestFailed())
            return;
        const std::vector<ReceivedCommand> wire = rig.settledWire();
        QCOMPARE(TriggerRig::logCommands(wire), logCommands);
        QCOMPARE(rig.page().Checking(), checking);
        QCOMPARE(rig.boxLogs(), checking);
        if (checking) {
            // After the greeting: the greeting's last command comes before it,
            // so that no log report arrives while the settings are read.
            QVERIFY(wire.size() >= 2);
            QVERIFY2(wire.back().code == CMD_SET_MIDI_LOG, qPrintable(WireText(wire)));
            // And the check goes on with the box's strokes.
            QVERIFY(rig.play(1));
            QVERIFY(LinkHarness::waitFor([&] { return rig.page().LastReport().intendedHits > 0; }));
        } else {
            QVERIFY(rig.page().btnTrigStart->isEnabled()); // ready to start again
        }
    }

    // The check leaves the log page alone: there logging stays off until
    // the user enables it, and the box's notes are logged only then.  Learn
    // after the check fills its cell as ever.
    void theLogPageAndLearnAreLeftAlone()
    {
        TriggerRig rig;
        TformMain &f = rig.f();
        rig.show(f.tabTrigger);
        QVERIFY(rig.start());
        rig.show(f.tabLog);
        QVERIFY(!f.logPage->chkEnableLog->isChecked());
        QVERIFY(LinkHarness::waitFor([&] { return !rig.boxLogs(); }));
        rig.box->feedMidi({{0x01, 38}, {0x02, 97}}); // the box does not log: nothing arrives
        QVERIFY(rig.reportsHandled());
        QCOMPARE(f.logPage->Log()->CurrentRow(), 0);
        QCOMPARE(TriggerRig::logCommands(rig.settledWire()), QStringLiteral("1 0")); // the check's
        f.logPage->chkEnableLog->click();
        QVERIFY(LinkHarness::waitFor([&] { return rig.boxLogs(); }));
        rig.box->feedMidi({{0x01, 38}, {0x02, 97}});
        QVERIFY(LinkHarness::waitFor([&] { return f.logPage->Log()->CurrentRow() == 1; }));
        QVERIFY(!rig.page().Checking());
        QCOMPARE(rig.page().LastReport().intendedHits, 0); // the check took none of them

        // Learn on the map page.
        rig.show(f.tabMap);
        QVERIFY(LinkHarness::waitFor([&] { return !rig.boxLogs(); }));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        TNoteCell *cell = f.mapPage->editNote[0][0];
        cell->setFocus();
        QCOMPARE(QApplication::focusWidget(), cell);
        f.learnControl->btnLearn->click();
        QVERIFY(LinkHarness::waitFor([&] { return rig.boxLogs(); }));
        rig.box->feedMidi({{0x01, 45}, {0x02, 90}});
        QVERIFY(LinkHarness::waitFor([&] { return cell->text() == QLatin1String("45"); }));
        QCOMPARE(rig.page().LastReport().intendedHits, 0);
        f.learnControl->btnLearn->click();
    }
};

QTEST_MAIN(TriggerWindowTest)
#include "test_trigger_window.moc"
