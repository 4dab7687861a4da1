// The settings rules on the wire, without widgets or waits: a fake box
// records each command as its four bytes (code, three arguments) and can
// play the user's hand in the middle of an exchange, as the event loop does
// while the real link waits for a reply.
#include "settings/SettingsEngine.h"

#include <QTest>

#include <map>
#include <vector>

using namespace zembrik;

namespace {

using Bytes = std::vector<quint8>;
using Wire = std::vector<Bytes>;

struct FakeBox {
    bool connected = true;
    bool velocity = true;
    bool hiHat = true;
    bool answers = true;
    int reply = 0;
    Wire wire;
    // Run during the exchange of that index (0-based): the user moves the editor.
    std::map<int, std::function<void()>> during;

    TSettingsBox Box()
    {
        return {[this](const TCommand &c, TCommandReply &r) {
                    const int index = int(wire.size());
                    wire.push_back({c.code, c.arg1, c.arg2, c.arg3});
                    if (auto it = during.find(index); it != during.end())
                        it->second();
                    if (!answers)
                        return false;
                    r.First = reply;
                    return true;
                },
                [this] { return connected; }, [this] { return velocity; }, [this] { return hiHat; }};
    }
};

} // namespace

Q_DECLARE_METATYPE(Wire)

class SettingsEngineTest : public QObject {
    Q_OBJECT
private slots:
    // Duration and velocity: what goes out, and what the editor shows then
    // (-1: left as it is).
    void change_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<double>("asked");
        QTest::addColumn<double>("movedTo"); // during the first exchange; NaN: not moved
        QTest::addColumn<Wire>("wire");
        QTest::addColumn<int>("shown");
        const double still = qQNaN();
        QTest::newRow("duration 57 ms") << int(TSettingsEngine::Duration) << true << 57.0 << still
                                        << Wire{{0x08, 5, 0, 0}} // set note duration, 5 x 10 ms
                                        << 50;
        QTest::newRow("duration above the range")
            << int(TSettingsEngine::Duration) << true << 130.0 << still << Wire{{0x08, 12, 0, 0}} << 120;
        QTest::newRow("duration moved while the box answers")
            << int(TSettingsEngine::Duration) << true << 57.0 << 110.0
            << Wire{{0x08, 5, 0, 0}, {0x08, 11, 0, 0}} // the newest value once more
            << 110;
        QTest::newRow("duration without a box")
            << int(TSettingsEngine::Duration) << false << 57.0 << still << Wire{} << 50;
        QTest::newRow("velocity 30") << int(TSettingsEngine::Velocity) << true << 30.0 << still
                                     << Wire{{0x0F, 30, 0, 0}} // set velocity threshold
                                     << -1;
        QTest::newRow("velocity 30.7 goes out as 30")
            << int(TSettingsEngine::Velocity) << true << 30.7 << still << Wire{{0x0F, 30, 0, 0}} << -1;
        QTest::newRow("velocity moved while the box answers")
            << int(TSettingsEngine::Velocity) << true << 30.0 << 41.0 << Wire{{0x0F, 30, 0, 0}, {0x0F, 41, 0, 0}} << -1;
        QTest::newRow("velocity without a box")
            << int(TSettingsEngine::Velocity) << false << 30.0 << still << Wire{} << -1;
    }
    void change()
    {
        QFETCH(int, setting);
        QFETCH(bool, connected);
        QFETCH(double, asked);
        QFETCH(double, movedTo);
        QFETCH(Wire, wire);
        QFETCH(int, shown);
        FakeBox box;
        box.connected = connected;
        double editor = asked;
        if (!qIsNaN(movedTo))
            box.during[0] = [&] { editor = movedTo; };
        TSettingsEngine engine(box.Box());
        const auto read = [&] { return editor; };
        const std::optional<int> result =
            setting == TSettingsEngine::Duration ? engine.ChangeDuration(read) : engine.ChangeVelocity(read);
        QCOMPARE(box.wire, wire);
        QCOMPARE(result.value_or(-1), shown);
    }

    // The hi-hat threshold and its "Enabled" box.
    void hiHat_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("switchedTo"); // what the controls ask for after the first exchange; -1: as before
        QTest::addColumn<Wire>("wire");
        QTest::addColumn<int>("shown");
        QTest::newRow("60") << 60 << -1 << Wire{{0x16, 60, 0, 0}} << 60;
        QTest::newRow("off") << 255 << -1 << Wire{{0x16, 255, 0, 0}} << 255;
        QTest::newRow("switched off while the box answers")
            << 60 << 255 << Wire{{0x16, 60, 0, 0}, {0x16, 255, 0, 0}} << 255;
        QTest::newRow("beyond a byte is held") << 300 << -1 << Wire{{0x16, 255, 0, 0}} << 255;
    }
    void hiHat()
    {
        QFETCH(int, threshold);
        QFETCH(int, switchedTo);
        QFETCH(Wire, wire);
        QFETCH(int, shown);
        FakeBox box;
        int controls = threshold;
        if (switchedTo >= 0)
            box.during[0] = [&] { controls = switchedTo; };
        TSettingsEngine engine(box.Box());
        QCOMPARE(engine.ChangeHiHat(threshold, [&] { return controls; }).value_or(-1), shown);
        QCOMPARE(box.wire, wire);
    }

    // A change the engine causes itself (the editor set to what the box
    // was given) sends nothing; after it, changes go out again.
    void guardKeepsTheEchoOffTheWire()
    {
        FakeBox box;
        TSettingsEngine engine(box.Box());
        int echoes = 0;
        engine.Quietly(TSettingsEngine::Duration, [&] {
            echoes += engine.ChangeDuration([] { return 70.0; }).has_value();
            echoes += engine.ChangeHiHat(40, [] { return 40; }).has_value();
        });
        QCOMPARE(echoes, 1); // the hi-hat has a guard of its own
        QCOMPARE(box.wire, (Wire{{0x16, 40, 0, 0}}));
        QVERIFY(!engine.Busy(TSettingsEngine::Duration));
        QCOMPARE(engine.ChangeDuration([] { return 70.0; }).value_or(-1), 70);
        QCOMPARE(box.wire.back(), (Bytes{0x08, 7, 0, 0}));
    }

    // Reading: the value, nothing for what the box lacks, and a read the
    // box does not answer marked so (the page then shows no value).
    void read_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("has");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<Wire>("wire");
        QTest::addColumn<int>("value"); // -1: none
        QTest::addColumn<bool>("unanswered");
        QTest::newRow("duration") << int(TSettingsEngine::Duration) << true << true << Wire{{0x07, 0, 0, 0}} << 40
                                  << false;
        QTest::newRow("duration unanswered")
            << int(TSettingsEngine::Duration) << true << false << Wire{{0x07, 0, 0, 0}} << -1 << true;
        QTest::newRow("velocity") << int(TSettingsEngine::Velocity) << true << true << Wire{{0x0E, 0, 0, 0}} << 4
                                  << false;
        QTest::newRow("velocity on the base model")
            << int(TSettingsEngine::Velocity) << false << true << Wire{} << -1 << false;
        QTest::newRow("hi-hat") << int(TSettingsEngine::HiHat) << true << true << Wire{{0x15, 0, 0, 0}} << 4 << false;
        QTest::newRow("hi-hat on old firmware")
            << int(TSettingsEngine::HiHat) << false << true << Wire{} << -1 << false;
    }
    void read()
    {
        QFETCH(int, setting);
        QFETCH(bool, has);
        QFETCH(bool, answers);
        QFETCH(Wire, wire);
        QFETCH(int, value);
        QFETCH(bool, unanswered);
        FakeBox box;
        box.velocity = box.hiHat = has;
        box.answers = answers;
        box.reply = 4;
        TSettingsEngine engine(box.Box());
        const TSettingsEngine::TRead r = engine.Read(TSettingsEngine::TSetting(setting));
        QCOMPARE(box.wire, wire);
        QCOMPARE(r.value.value_or(-1), value);
        QCOMPARE(r.unanswered, unanswered);
    }

    void noValueTexts()
    {
        QCOMPARE(TSettingsEngine::NoValueText(TSettingsEngine::Duration),
                 QStringLiteral("ERROR reading the note duration from MIDI Zembrik"));
        QCOMPARE(TSettingsEngine::NoValueText(TSettingsEngine::HiHat),
                 QStringLiteral("ERROR reading the hi-hat pedal threshold from MIDI Zembrik"));
    }
};

QTEST_GUILESS_MAIN(SettingsEngineTest)
#include "test_settings_engine.moc"
