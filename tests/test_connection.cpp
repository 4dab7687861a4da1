// The connection sequence on the wire, over models, firmware versions,
// strings and failing reads; the firmware feature table; removal and close.
#include "device/Connection.h"
#include "emulator/EmulatedHidPlatform.h"
#include "maps/MapStatus.h"
#include "tests/LinkHarness.h"

#include <QTest>

using namespace zembrik;
using namespace zembrik::test;

namespace {

// What the window does, recorded.
class FakeView : public IConnectionView {
public:
    // The view keeps the link so that SetGameModeView and SetSwitchNote send real commands, as a
    // window would. In Rig the link is declared before the view, so it exists when this reference
    // is taken.
    explicit FakeView(TDeviceLink &link) : link_(link) {}
    void ShowModel(int m) override { model = m; }
    // SetConsole replaces the console text and AppendConsoleText adds to it. A suffix such as " +
    // MIDI OUT" therefore survives only if the routine names the console first and appends
    // afterwards.
    void SetConsole(int c) override { console = ConsoleNames[c]; }
    void AppendConsoleText(const QString &t) override { console += t; }
    void ShowStatus(const QString &t) override { status = t; }
    void ShowFirmware(const QString &t) override { firmware = t; }
    void ShowGameMode(const QString &t) override { gameMode = t; }
    // The last step of every connection routine.
    void ShowConnectionState(bool c) override
    {
        // ready() waits until routinesEnded is above zero and this value matches
        // TConnection::Connected(), so the count marks the end of a routine.
        shownConnected = c;
        ++routinesEnded;
    }
    void ShowAccessError(const QString &e) override { accessError = e; }
    void ShowBoxInUse(const QString &h) override { holders << h; }
    void WarnRemoval() override { ++warnings; }
    // Records the mode and also sends SetGameMode to the box, so a routine that calls it leaves
    // that command in what wire() reports.
    void SetGameModeView(int m) override
    {
        view = m;
        TCommandReply r;
        link_.SendCommand(cmd::SetGameMode(quint8(m)), r);
    }
    int ViewGameMode() const override { return view; }
    void SetViewMenuVisible(bool v) override { viewMenu = v; }
    void SetSwitchGroupVisible(bool v) override { switchGroup = v; }
    void SetCloneVisible(bool v) override { clone = v; }
    void SetMapCount(int c) override { maps = c; }
    void SelectMap(int m) override { current = m; }
    int CurrentMap() const override { return current; }
    void SetMapGeometry(int o, int n) override { geometry = QStringLiteral("%1x%2").arg(o).arg(n); }
    // Sends SetSwitchNote with the given value, so that command appears on the wire; the reply is
    // ignored.
    void SetSwitchNote(int n) override
    {
        TCommandReply r;
        link_.SendCommand(cmd::SetSwitchNote(quint8(n)), r);
    }
    // The removal warning decision is delegated to RemovalWarningDue over mapStatus, which tests
    // set directly before unplugging another device.
    bool UnsavedMapAtRisk() const override { return RemovalWarningDue(mapStatus); }
    // Clearing msSavedToBox on every greeting is what removalOfAnotherDevice checks: msSavedToBox
    // | msModified becomes msModified.
    void BoxGreeted() override { mapStatus &= ~msSavedToBox; }
    // sequenceOnTheWire expects exactly one read after a connected greeting and none otherwise.
    void ReadDeviceSettings() override { ++settingsReads; }

    TDeviceLink &link_;
    int routinesEnded = 0;
    // model starts at -1 so that a test can tell "never shown" apart from model 0.
    int model = -1, view = 0, maps = 0, current = 0, warnings = 0, settingsReads = 0;
    // firmware and gameMode start as "?.?". A routine that never reaches them, as in the "hello
    // unanswered" row, leaves that text in the shown summary.
    QString console, status, firmware = QStringLiteral("?.?"), gameMode = QStringLiteral("?.?"), geometry, accessError;
    QStringList holders; // what ShowBoxInUse was told, in order
    // viewMenu starts true, so "menu" in an expected summary can also mean nothing hid it;
    // switchGroup and clone start hidden.
    bool shownConnected = false, viewMenu = true, switchGroup = false, clone = false;
    quint8 mapStatus = 0;
};

// Members are built in declaration order: bus, then the controller on it, the link on the
// controller, the view on the link, and the connection on link and view. They are destroyed in
// reverse, so the connection goes first.
struct Rig {
    EmulatedHidPlatform bus;
    std::unique_ptr<VirtualBox> box;
    TJvHidDeviceController controller{&bus};
    TDeviceLink link{&controller};
    FakeView view{link};
    TConnection connection{link, view};
    int plug = 0;
    // Codes in unanswered get no reply from the box. A non-negative helloFirst replaces the hello
    // reply's first value; 0xAB and 0x00 both leave the connection unconnected.
    explicit Rig(const BoxConfig &config, const std::vector<quint8> &unanswered = {}, int helloFirst = -1)
        : box(std::make_unique<VirtualBox>(config))
    {
        // Replies are dropped before the box is plugged in, so the very first greeting already
        // meets the silence.
        for (quint8 code : unanswered)
            box->dropRepliesTo(code);
        if (helloFirst >= 0)
            box->withFirmware([&](ZembrikFirmware &f) {
                f.setHelloReply(helloFirst, 0x55);
                return 0;
            });
        // The plug handle is what unplug and setHolder address later.
        plug = bus.plugBox(box.get());
    }
    // The first connection routine has ended.
    bool ready()
    {
        // Waits for four things: one device in the controller, an ended routine, a view that
        // agrees with the connection, and at least one command at the box.
        const bool done = LinkHarness::waitFor([&] {
            return controller.Count() == 1 && view.routinesEnded > 0 && view.shownConnected == connection.Connected() &&
                   box->commands().size() > 0;
        });
        // Nothing follows: a command sent after the routine finds all it
        // sent in front of it.
        const auto before = done ? CommandsBeforeMarker(link.CurrentDevice, *box) : std::nullopt;
        // A timed-out wait or a failed marker check makes ready() fail instead of comparing a
        // partial wire.
        if (!before)
            return false;
        // The commands before the marker are kept so that wire() can put them in front of anything
        // sent later.
        greeting = *before;
        return true;
    }
    // What the box received: the greeting taken off by ready(), then the rest.
    QString wire() const
    {
        // The greeting comes first, then whatever the box holds now. WireText renders the result
        // as the space-separated codes used in the expected strings.
        std::vector<ReceivedCommand> all = greeting;
        const auto rest = box->commands();
        all.insert(all.end(), rest.begin(), rest.end());
        return WireText(all);
    }
    // Both parts are emptied, so that after this wire() shows only later traffic, such as the
    // single "00" in closing.
    void clearCommands()
    {
        greeting.clear();
        box->clearCommands();
    }
    std::vector<ReceivedCommand> greeting;
};

// Shorthand for the data tables; boxes have MIDI OUT unless told otherwise.
BoxConfig box(BoxConfig::Model m, int major, int minor, bool midiOut = true)
{
    return MakeBoxConfig(m, major, minor, midiOut);
}

} // namespace

// QTest columns and QFETCH need BoxConfig registered as a metatype.
Q_DECLARE_METATYPE(zembrik::BoxConfig)

class ConnectionTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a box, the command codes it leaves unanswered, the expected wire and a
    // one-line summary of the view. Versions 2.9 to 3.0 add "10 11", and 3.6 adds "13 14(255)".
    void sequenceOnTheWire_data()
    {
        using M = BoxConfig::Model;
        QTest::addColumn<BoxConfig>("config");
        QTest::addColumn<QList<int>>("unanswered");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("shown"); // firmware, console, maps/current, geometry, switch group, view menu
        const QList<int> none;
        QTest::newRow("base 2.2") << box(M::Base, 2, 2) << none << "02 01 17 09"
                                  << "2.2 Playstation + MIDI OUT 1/0 8x10 - menu";
        QTest::newRow("base 0.29") << box(M::Base, 0, 29) << none << "02 01 17 09"
                                   << "0.29 Playstation + MIDI OUT 1/0 8x10 - menu";
        QTest::newRow("base 2.9") << box(M::Base, 2, 9) << none << "02 01 17 09"
                                  << "2.9 Playstation + MIDI OUT 1/0 8x10 - menu";
        QTest::newRow("base 3.0") << box(M::Base, 3, 0) << none << "02 01 17 10 11 09"
                                  << "3.0 Playstation + MIDI OUT 2/0 8x10 - menu";
        QTest::newRow("base 3.6") << box(M::Base, 3, 6) << none << "02 01 17 10 11 09 13 14(255)"
                                  << "3.6 Playstation + MIDI OUT 2/0 8x10 switch menu";
        QTest::newRow("base 3.8") << box(M::Base, 3, 8) << none << "02 01 17 10 11 09 13 14(255)"
                                  << "3.8 Playstation + MIDI OUT 2/0 8x10 switch menu";
        QTest::newRow("KQ 1.7") << box(M::KQ, 1, 7) << none << "02 01 17 10 11 09 13 14(255)"
                                << "1.7 Playstation + MIDI OUT 2/0 8x10 switch menu";
        // With 0x01 unanswered, firmware shows "Error" and the wire stops before "13 14(255)". The
        // switch group stays hidden even though the box is KQ 1.8.
        QTest::newRow("KQ no version") << box(M::KQ, 1, 8) << QList<int>{0x01} << "02 01 17 10 11 09"
                                       << "Error Playstation + MIDI OUT 2/0 8x10 - menu";
        // Only the product string differs from a base 3.8 box, yet the console becomes Xbox.
        // Without MIDI OUT an extra "18(0)" follows 17 and the view menu is hidden.
        BoxConfig kqi = box(M::Base, 3, 8, false);
        kqi.product = QStringLiteral("MIDI Zembrik KQi");
        QTest::newRow("KQi without MIDI OUT") << kqi << none << "02 01 17 18(0) 10 11 09 13 14(255)"
                                              << "3.8 Xbox 2/0 8x10 switch -";
        kqi.midiOut = true;
        QTest::newRow("KQi with MIDI OUT") << kqi << none << "02 01 17 10 11 09 13 14(255)"
                                           << "3.8 Xbox + MIDI OUT 2/0 8x10 switch menu";
        // A 6x8 box whose active map is index 1, shown as current map 1 in "2/1".
        BoxConfig odd = box(M::Base, 3, 8);
        odd.outputs = 6;
        odd.notesPerOutput = 8;
        odd.activeMap = 1;
        QTest::newRow("6x8, box on map 2") << odd << none << "02 01 17 10 11 09 13 14(255)"
                                           << "3.8 Playstation + MIDI OUT 2/1 6x8 switch menu";
        // Without a hello reply nothing after 02 is sent, and every shown value keeps its FakeView
        // default.
        QTest::newRow("hello unanswered") << box(M::Base, 3, 8) << QList<int>{0x02} << "02"
                                          << "?.? Playstation 0/0  - menu";
        // A failed options read only loses " + MIDI OUT"; the rest of the sequence continues.
        QTest::newRow("options fail") << box(M::Base, 3, 8) << QList<int>{0x17} << "02 01 17 10 11 09 13 14(255)"
                                      << "3.8 Playstation 2/0 8x10 switch menu";
        // With 0x10 unanswered, 11 is not sent and the summary reads "2/1".
        QTest::newRow("map count fails") << box(M::Base, 3, 8) << QList<int>{0x10} << "02 01 17 10 09 13 14(255)"
                                         << "3.8 Playstation + MIDI OUT 2/1 8x10 switch menu";
        QTest::newRow("active map fails") << box(M::Base, 3, 8) << QList<int>{0x11} << "02 01 17 10 11 09 13 14(255)"
                                          << "3.8 Playstation + MIDI OUT 2/0 8x10 switch menu";
        // The odd box's size read fails, so the geometry shown is 8x10 rather than 6x8, while its
        // current map 1 is still shown.
        QTest::newRow("map size fails") << odd << QList<int>{0x09} << "02 01 17 10 11 09 13 14(255)"
                                        << "3.8 Playstation + MIDI OUT 2/1 8x10 switch menu";
        // With 0x13 unanswered, 14 is not sent and the switch group stays hidden.
        QTest::newRow("switch note fails") << box(M::Base, 3, 8) << QList<int>{0x13} << "02 01 17 10 11 09 13"
                                           << "3.8 Playstation + MIDI OUT 2/0 8x10 - menu";
    }
    void sequenceOnTheWire()
    {
        QFETCH(BoxConfig, config);
        QFETCH(QList<int>, unanswered);
        QFETCH(QString, wire);
        QFETCH(QString, shown);
        // Rig takes the codes as quint8, so the QList<int> column is narrowed here.
        std::vector<quint8> codes(unanswered.begin(), unanswered.end());
        Rig rig(config, codes);
        QVERIFY(rig.ready());
        QCOMPARE(rig.wire(), wire);
        const FakeView &v = rig.view;
        // Built in the same field order as the "shown" column. The two-argument arg calls fill
        // consecutive placeholders.
        const QString got = QStringLiteral("%1 %2 %3/%4 %5 %6 %7")
                                .arg(v.firmware, v.console)
                                .arg(v.maps)
                                .arg(v.current)
                                .arg(v.geometry, v.switchGroup ? QStringLiteral("switch") : QStringLiteral("-"),
                                     v.viewMenu ? QStringLiteral("menu") : QStringLiteral("-"));
        QCOMPARE(got, shown);
        QCOMPARE(v.shownConnected, rig.connection.Connected());
        // Settings are read once only when the greeting connected.
        QCOMPARE(v.settingsReads, rig.connection.Connected() ? 1 : 0);
        // The published identity says what the window was shown, so a
        // program without a window learns the same.
        const TBoxIdentity &id = rig.connection.Identity();
        QCOMPARE(id.connected, rig.connection.Connected());
        if (id.connected) {
            // The same summary is rebuilt from the published identity; only the current map comes
            // from the view.
            const QString published = QStringLiteral("%1 %2%3 %4/%5 %6x%7 %8 %9")
                                          .arg(id.FirmwareText(), ConsoleNames[id.console],
                                               id.midiOut ? QStringLiteral(" + MIDI OUT") : QString())
                                          .arg(id.mapCount)
                                          .arg(v.current)
                                          .arg(id.outputs)
                                          .arg(id.notesPerOutput)
                                          .arg(id.hasSwitchNote ? QStringLiteral("switch") : QStringLiteral("-"),
                                               id.gameModeSwitchable ? QStringLiteral("menu") : QStringLiteral("-"));
            QCOMPARE(published, shown);
            QCOMPARE(id.model, v.model);
        }
    }

    // One value per change: a greeting publishes the identity once, a
    // removal once more (not connected), a greeting that finds the same
    // box again not at all.
    void identityIsPublishedOncePerChange()
    {
        // KQ 1.8 has the switch note, so the first published identity carries switchNote 255.
        Rig rig(box(BoxConfig::Model::KQ, 1, 8));
        QList<TBoxIdentity> seen;
        QObject::connect(&rig.connection, &TConnection::IdentityChanged, [&](const TBoxIdentity &id) { seen << id; });
        QVERIFY(rig.ready());
        QCOMPARE(seen.size(), 1);
        QVERIFY(seen.last().connected);
        QCOMPARE(seen.last().switchNote, 255);
        QVERIFY(seen.last().hasSwitchNote);
        // Greeting an unchanged box again must not emit IdentityChanged.
        rig.connection.UpdateConnection(); // the same box, greeted again
        QCOMPARE(seen.size(), 1);
        // Removal emits once more, with connected and firmwareRead both false.
        rig.bus.unplug(rig.plug);
        QVERIFY(LinkHarness::waitFor([&] { return seen.size() == 2; }));
        QVERIFY(!seen.last().connected);
        QCOMPARE(seen.last().firmwareRead, false);
    }

    void wrongHelloEcho()
    {
        // A hello echo starting with 0xAB ends the routine after 02: not connected, yet the device
        // remains claimed by the link.
        Rig rig(box(BoxConfig::Model::Base, 3, 8), {}, 0xAB);
        QVERIFY(rig.ready());
        QCOMPARE(rig.wire(), QStringLiteral("02"));
        QVERIFY(!rig.connection.Connected());
        QVERIFY(rig.link.CurrentDevice); // stays claimed
    }

    // The config says Base, but the manufacturer and product strings make the view show model 1
    // and the status name KQ.
    void modelFromStrings()
    {
        BoxConfig c = box(BoxConfig::Model::Base, 3, 8);
        c.manufacturer = QStringLiteral("KQ Drums");
        c.product = QStringLiteral("MIDI Zembrik");
        Rig rig(c);
        QVERIFY(rig.ready());
        QCOMPARE(rig.view.model, 1);
        QCOMPARE(rig.view.status, QStringLiteral("MIDI Zembrik KQ found"));
    }

    // The letters follow the feature order from ffDiagnostics to ffHiHatThreshold; a major of -1
    // means the version was not read.
    void features_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("features"); // diag, log, multi, switch, hihat
        // An unread base box has no features, while an unread KQ box already has the first three.
        QTest::newRow("base unread") << 0 << -1 << 0 << "-----";
        QTest::newRow("base 2.2") << 0 << 2 << 2 << "-----";
        QTest::newRow("base 2.3") << 0 << 2 << 3 << "DL---";
        // 0.28 lacks D and L but 0.29 has them, while 2.2 lacks them. The rule is therefore not a
        // plain numeric threshold.
        QTest::newRow("base 0.28") << 0 << 0 << 28 << "-----";
        QTest::newRow("base 0.29") << 0 << 0 << 29 << "DL---";
        QTest::newRow("base 2.9") << 0 << 2 << 9 << "DL---";
        QTest::newRow("base 3.0") << 0 << 3 << 0 << "DLM--";
        QTest::newRow("base 3.6") << 0 << 3 << 6 << "DLMS-";
        QTest::newRow("base 3.8") << 0 << 3 << 8 << "DLMSH";
        QTest::newRow("KQ unread") << 1 << -1 << 0 << "DLM--";
        QTest::newRow("KQ 1.7") << 1 << 1 << 7 << "DLMS-";
        QTest::newRow("KQ 1.8") << 1 << 1 << 8 << "DLMSH";
    }
    void features()
    {
        QFETCH(int, model);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, features);
        QString got;
        // letters[f] is indexed by the feature value itself, so this holds only while
        // ffDiagnostics through ffHiHatThreshold are 0 to 4.
        const char *letters = "DLMSH";
        for (int f = ffDiagnostics; f <= ffHiHatThreshold; ++f)
            got += FirmwareSupports(model, major, minor, f) ? QChar::fromLatin1(letters[f]) : QLatin1Char('-');
        QCOMPARE(got, features);
        // Feature 5 lies past the table and is unsupported even at version 9.9.
        QVERIFY(!FirmwareSupports(model, 9, 9, 5));
    }

    // The version each text names is the one the decision uses: it has the
    // feature, the version below it does not.
    void versionNeeded_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("feature");
        QTest::addColumn<QString>("needed"); // "any": every version
        QTest::newRow("base diagnostics") << 0 << int(ffDiagnostics) << "2.3";
        QTest::newRow("base log") << 0 << int(ffMidiLog) << "2.3";
        QTest::newRow("base maps") << 0 << int(ffMultiMap) << "3.0";
        QTest::newRow("base switch note") << 0 << int(ffSwitchNote) << "3.6";
        QTest::newRow("base hi-hat") << 0 << int(ffHiHatThreshold) << "3.8";
        // KQ has multiple maps at every version, so no older version is probed.
        QTest::newRow("KQ maps") << 1 << int(ffMultiMap) << "any";
        QTest::newRow("KQ switch note") << 1 << int(ffSwitchNote) << "1.7";
        QTest::newRow("KQ hi-hat") << 1 << int(ffHiHatThreshold) << "1.8";
    }
    void versionNeeded()
    {
        QFETCH(int, model);
        QFETCH(int, feature);
        QFETCH(QString, needed);
        const TFirmwareVersion v = FirmwareNeeded(model, feature);
        QCOMPARE(v.Any() ? QStringLiteral("any") : v.Text(), needed);
        if (v.Any())
            return;
        QVERIFY(FirmwareSupports(model, v.major, v.minor, feature));
        // The version just below: 3.0 gives 2.9, 2.3 gives 2.2 and 3.6 gives 3.5.
        const int below = v.minor > 0 ? v.minor - 1 : 9;
        QVERIFY(!FirmwareSupports(model, v.minor > 0 ? v.major : v.major - 1, below, feature));
        // The notice text must name the same 2.3 that the base diagnostics row requires.
        QCOMPARE(DiagnosticsFirmwareNotice(),
                 QStringLiteral("NOTE: These diagnostics require firmware version 2.3 or greater."));
    }

    // Unplugging another device greets the box again and drops
    // "[Saved to Midi Zembrik]", after the warning when it is due.
    // A box another program of ours holds is left alone: not claimed, not
    // shown, nothing sent; the view names the holder, and a new one; once
    // the box is free it is greeted as if it had just arrived.
    void heldBoxGreetedOnceFree()
    {
        const QString cli = QStringLiteral("midizembrik-cli (process 4711)");
        const QString window = QStringLiteral("midizembrik-setup (process 4712)");
        Rig rig(box(BoxConfig::Model::Base, 3, 8));
        // Marks the box as held by another program before any greeting can claim it.
        rig.bus.setHolder(rig.plug, cli);
        QVERIFY(LinkHarness::waitFor([&] { return !rig.view.holders.isEmpty(); }));
        QCOMPARE(rig.view.holders, QStringList{cli});
        QCOMPARE(rig.connection.BoxHolder(), cli);
        QVERIFY(!rig.connection.Connected());
        QVERIFY(!rig.view.shownConnected);
        QVERIFY(!rig.link.CurrentDevice);
        QVERIFY(rig.view.accessError.isEmpty());
        QVERIFY(rig.view.console.isEmpty());
        // holderCalls counts lookups. Waiting for two more proves the poll keeps running, and the
        // time budget is two poll periods plus 3000 ms.
        const int looks = rig.bus.holderCalls();
        QVERIFY(LinkHarness::waitFor([&] { return rig.bus.holderCalls() >= looks + 2; },
                                     2 * TConnection::kHolderPollMs + 3000)); // two polls
        QCOMPARE(rig.view.holders.size(), 1);                                 // shown once, not on every look
        QCOMPARE(rig.wire(), QString());

        // A change of holder is shown again, still with nothing sent.
        rig.bus.setHolder(rig.plug, window);
        QVERIFY(LinkHarness::waitFor([&] { return rig.view.holders.size() == 2; }));
        QCOMPARE(rig.view.holders.last(), window);
        QCOMPARE(rig.wire(), QString());

        // An empty holder means free: the view is told an empty string, then the box gets a full
        // greeting.
        rig.bus.setHolder(rig.plug, QString());
        QVERIFY(LinkHarness::waitFor([&] { return rig.connection.Connected() && rig.view.settingsReads > 0; }));
        QCOMPARE(rig.view.holders, (QStringList{cli, window, QString()}));
        QCOMPARE(rig.connection.BoxHolder(), QString());
        QCOMPARE(rig.wire(), QStringLiteral("02 01 17 10 11 09 13 14(255)"));
    }

    // A held box that is unplugged is no longer shown as held.
    void heldBoxUnplugged()
    {
        Rig rig(box(BoxConfig::Model::Base, 3, 8));
        rig.bus.setHolder(rig.plug, QStringLiteral("midizembrik-cli (process 4711)"));
        QVERIFY(LinkHarness::waitFor([&] { return !rig.view.holders.isEmpty(); }));
        // Unplugging a held box appends an empty holder to the view.
        rig.bus.unplug(rig.plug);
        QVERIFY(LinkHarness::waitFor([&] { return rig.view.holders.size() == 2; }));
        QCOMPARE(rig.view.holders.last(), QString());
        const int looks = rig.bus.holderCalls();
        // After two poll periods with no new lookup, the poll is known to have stopped.
        QVERIFY(MarkerTimer(TConnection::kHolderPollMs).waitTicks(2)); // two polls' time
        QCOMPARE(rig.bus.holderCalls(), looks);                        // the poll has stopped
        QCOMPARE(rig.view.holders.size(), 2);
        QVERIFY(!rig.connection.Connected());
        QCOMPARE(rig.wire(), QString());
    }

    void removalOfAnotherDevice()
    {
        Rig rig(box(BoxConfig::Model::Base, 3, 8));
        QVERIFY(rig.ready());
        // A second, unrelated device raises the controller count to 2.
        const int mouse = rig.bus.plugOther(0x046D, 0xC077, QStringLiteral("Mouse"));
        QVERIFY(LinkHarness::waitFor([&] { return rig.controller.Count() == 2; }));
        // Setting the map status and clearing commands first means the wire below holds only the
        // renewed greeting.
        rig.view.mapStatus = msSavedToBox | msModified;
        rig.clearCommands();
        rig.bus.unplug(mouse);
        // At least 8 commands covers the full greeting: 02 01 17 10 11 09 13 14.
        QVERIFY(LinkHarness::waitFor([&] { return rig.controller.Count() == 1 && rig.box->commands().size() >= 8; }));
        QCOMPARE(rig.wire(), QStringLiteral("02 01 17 10 11 09 13 14(255)"));
        // No warning for msSavedToBox | msModified. The greeting then clears msSavedToBox, leaving
        // msModified.
        QCOMPARE(rig.view.warnings, 0);
        QCOMPARE(rig.view.mapStatus, quint8(msModified));
        QVERIFY(rig.connection.Connected());
        // Now modified and not stored: the warning comes first.
        const int other = rig.bus.plugOther(0x046D, 0xC077, QStringLiteral("Mouse"));
        QVERIFY(LinkHarness::waitFor([&] { return rig.controller.Count() == 2; }));
        rig.bus.unplug(other);
        QVERIFY(LinkHarness::waitFor([&] { return rig.view.warnings == 1; }));
    }

    void closing()
    {
        Rig rig(box(BoxConfig::Model::Base, 3, 8));
        QVERIFY(rig.ready());
        rig.clearCommands();
        // Ending a connected session sends exactly one command, 00.
        rig.connection.EndSession();
        QVERIFY(LinkHarness::waitFor([&] { return rig.box->commands().size() == 1; }));
        QCOMPARE(rig.wire(), QStringLiteral("00"));
        // A hello reply starting with 0x00 leaves the box unconnected.
        Rig silent(box(BoxConfig::Model::Base, 3, 8), {}, 0x00); // hello not answered as the box does
        QVERIFY(silent.ready());
        QVERIFY(!silent.connection.Connected());
        silent.clearCommands();
        silent.connection.EndSession(); // not connected: nothing
        // The marker finds no commands in front of it, so EndSession sent nothing.
        const auto sent = CommandsBeforeMarker(silent.link.CurrentDevice, *silent.box);
        QVERIFY(sent);
        QCOMPARE(sent->size(), size_t(0));
    }

    // The warning is due for modified or file-only states and is dropped once the map is in the
    // box.
    void removalWarningRule()
    {
        QVERIFY(!RemovalWarningDue(0));
        QVERIFY(RemovalWarningDue(msModified));
        QVERIFY(RemovalWarningDue(msRecalledFromFile | msSavedInFile));
        QVERIFY(!RemovalWarningDue(msModified | msRecalledFromBox));
        QVERIFY(!RemovalWarningDue(msRecalledFromFile | msSavedToBox));
    }
};

// Runs without a widget application; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(ConnectionTest)
#include "test_connection.moc"
