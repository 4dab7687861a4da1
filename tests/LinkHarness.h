// The device link as the program wires it, for tests: a controller, the
// device link attached to it, and the real connection routine driving a
// view that shows nothing.  Records the controller's events in order so that
// tests can check them.  Also the shared helpers: waiting in the event loop,
// and the box's received commands as text.
#pragma once

#include "device/Connection.h"
#include "device/DeviceLink.h"
#include "device/JvHid.h"
#include "device/NullConnectionView.h"
#include "emulator/EmulatedHidPlatform.h"
#include "emulator/VirtualBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

namespace zembrik::test {

// The view that shows nothing, counting the greetings tried.
class NullView : public TNullConnectionView {
public:
    using TNullConnectionView::TNullConnectionView;
    // Runs at the end of every connection routine; one that found a box
    // has tried to greet it.
    void ShowConnectionState(bool) override
    {
        if (link_.CurrentDevice)
            ++greetings;
    }
    int greetings = 0;
};

// Commands the box received, as "05 18(0) 12(1)": the code in hex, and the
// first argument of the commands whose argument tells what they did.
inline QString WireText(const std::vector<ReceivedCommand> &commands)
{
    QStringList codes;
    for (const ReceivedCommand &c : commands)
        codes << QStringLiteral("%1").arg(c.code, 2, 16, QLatin1Char('0')) +
                     (c.code == CMD_SET_GAME_MODE || c.code == CMD_SET_SWITCH_NOTE || c.code == CMD_SELECT_MAP
                          ? QStringLiteral("(%1)").arg(c.arg1)
                          : QString());
    return codes.join(QLatin1Char(' '));
}
inline QString WireText(const VirtualBox &box)
{
    return WireText(box.commands());
}

class LinkHarness {
public:
    // Without reconnectOnEvents the connection routine never runs: the
    // transport's own behaviour is under test.
    explicit LinkHarness(IHidPlatform *platform, bool reconnectOnEvents = true)
        : controller(platform), link(&controller), view(link), connection(link, view)
    {
        if (!reconnectOnEvents)
            QObject::disconnect(&link, nullptr, &connection, nullptr);
        QObject::connect(&link, &TDeviceLink::Arrival, [this](TJvHidDevice *d) {
            events << QStringLiteral("arrival %1 at %2").arg(d->ProductString()).arg(controller.IndexOf(d));
        });
        QObject::connect(&link, &TDeviceLink::Removal,
                         [this](TJvHidDevice *d) { events << QStringLiteral("removal %1").arg(d->ProductString()); });
        QObject::connect(&link, &TDeviceLink::ReportReceived, [this] { ++reports; });
        controller.OnDeviceChange = [this](TJvHidDeviceController *) { events << QStringLiteral("change"); };
    }

    bool connected() const { return connection.Connected(); }
    // Greetings tried: connection routines that found a box to greet.
    int greetings() const { return view.greetings; }

    // Spins the event loop until pred holds or the time is up.
    template <typename Pred> static bool waitFor(Pred pred, int timeoutMs = 3000)
    {
        QElapsedTimer t;
        t.start();
        while (!pred()) {
            if (t.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTest::qSleep(1);
        }
        return true;
    }

    TJvHidDeviceController controller;
    TDeviceLink link;
    NullView view;
    TConnection connection;
    QStringList events;
    int reports = 0;
};

// One emulated box on the in-process bus, with the link wired to it.
struct BoxRig {
    EmulatedHidPlatform bus;
    VirtualBox box;
    LinkHarness h{&bus};
    int plug;
    // What the box received while it was greeted.
    std::vector<ReceivedCommand> greeting;

    explicit BoxRig(const BoxConfig &config = {}) : box(config), plug(bus.plugBox(&box)) {}
    // Connected, with the greeting's commands taken off the box.
    bool ready()
    {
        if (!LinkHarness::waitFor([&] { return h.connected(); }))
            return false;
        greeting = box.commands();
        box.clearCommands();
        return true;
    }
};

// Markers for tests that assert that nothing happened.  Instead of a bare
// sleep, such a test waits for something that must come after anything it
// says must not happen; when the marker never comes, the wait fails.

// Counts the timeouts of a timer.  Connected after the timer's own handler,
// so a counted tick has been handled.
class TickCounter {
public:
    explicit TickCounter(QTimer *timer) : timer_(timer)
    {
        if (timer)
            QObject::connect(timer, &QTimer::timeout, &context_, [this] { ++ticks_; });
    }
    int ticks() const { return ticks_; }
    // Spins until the timer has fired n more times; false when it has not
    // within the time.
    bool waitTicks(int n, int timeoutMs = 3000)
    {
        const int want = ticks_ + n;
        return timer_ && LinkHarness::waitFor([&] { return ticks_ >= want; }, timeoutMs);
    }

private:
    QPointer<QTimer> timer_;
    QObject context_;
    int ticks_ = 0;
};

// A timer of the test's own that ticks beside a timer of the program that
// the test cannot reach: started after the program's timer, with the same
// interval and precise, its n-th tick comes after the program's n-1 next
// ones.
class MarkerTimer {
public:
    explicit MarkerTimer(int intervalMs) : ticks_(&timer_)
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(intervalMs);
        timer_.start();
    }
    bool waitTicks(int n) { return ticks_.waitTicks(n, n * timer_.interval() + 3000); }

private:
    QTimer timer_;
    TickCounter ticks_;
};

// A report the box sends after everything the test did: the link hands
// reports over in order, so once it has handled the marker, it has handled
// every report before it.  The marker is the box's controller report as it
// stands (so it lights, counts and logs nothing new) with a tag in bytes no
// page reads.
class ReportMarker {
public:
    explicit ReportMarker(TDeviceLink &link)
    {
        QObject::connect(&link, &TDeviceLink::ReportReceived, &context_, [this](const TJvHidReport &r) {
            if (r.Size >= kTagAt + 1 && r.Data[kTagAt] == kTag)
                seen_ = std::max(seen_, int(r.Data[kTagAt - 1]));
        });
    }
    // Sends one marker and waits until the link has handled it.
    bool pass(VirtualBox &box, int timeoutMs = 3000)
    {
        InputReport r = box.withFirmware([](ZembrikFirmware &f) { return f.controllerReport(); });
        const int want = ++sent_;
        r[kTagAt - 1] = quint8(want);
        r[kTagAt] = kTag;
        box.sendRawReport(std::vector<quint8>(r.begin(), r.end()));
        return LinkHarness::waitFor([&] { return seen_ >= want; }, timeoutMs);
    }

private:
    static constexpr int kTagAt = 63;
    static constexpr quint8 kTag = 0x5A;
    QObject context_;
    int sent_ = 0;
    int seen_ = 0;
};

// Every event posted before the marker has run.
inline bool PassPostedMarker(int timeoutMs = 3000)
{
    auto ran = std::make_shared<bool>(false);
    QTimer::singleShot(0, [ran] { *ran = true; });
    return LinkHarness::waitFor([&] { return *ran; }, timeoutMs);
}

// The version question sent straight through the device's writer, queued
// behind every command the program has handed over, once the events posted
// before it have run.  Returns the commands the box received before the
// marker and takes them all off the box; nothing when the marker did not
// arrive.
inline std::optional<std::vector<ReceivedCommand>> CommandsBeforeMarker(TJvHidDevice *device, VirtualBox &box,
                                                                        int timeoutMs = 3000)
{
    static constexpr quint8 kMarkerSequence = 0xA5;
    const quint8 question[9] = {0x00, 0xBA, CMD_GET_VERSION, kMarkerSequence, 0, 0, 0, 0, 0};
    bool posted = false, sent = false;
    QPointer<TJvHidDevice> target(device);
    QTimer::singleShot(0, [&] {
        posted = true;
        sent = target && target->SendFeatureReport(question, sizeof question);
    });
    auto arrived = [&] {
        const auto cmds = box.commands();
        return !cmds.empty() && cmds.back().code == CMD_GET_VERSION && cmds.back().sequence == kMarkerSequence;
    };
    if (!LinkHarness::waitFor([&] { return posted; }, timeoutMs) || !sent || !LinkHarness::waitFor(arrived, timeoutMs))
        return std::nullopt;
    std::vector<ReceivedCommand> before = box.commands();
    before.pop_back();
    box.clearCommands();
    return before;
}

// The same as wire text; "(no marker)" when the marker did not arrive.
inline QString WireBeforeMarker(TJvHidDevice *device, VirtualBox &box)
{
    const auto before = CommandsBeforeMarker(device, box);
    return before ? WireText(*before) : QStringLiteral("(no marker)");
}

} // namespace zembrik::test
