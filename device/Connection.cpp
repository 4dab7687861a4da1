/*
 * TConnection finds and greets the box. Arrivals and removals from TDeviceLink go through
 * deviceEvent, which defers any event that comes while Busy() and replays it later from a
 * zero-delay timer. UpdateConnection releases the current device and enumerates again, then
 * reports any access error or holding program. Only if Hello gets the expected reply does it read
 * the model, firmware, options, maps, map size and switch note, telling the view at each step.
 * publish merges this state into a TBoxIdentity and emits IdentityChanged only when it differs.
 * While another program holds the box, a timer polls the holder and retries the connection once
 * the holder is gone.
 */
#include "device/Connection.h"

#include <QScopeGuard>
#include <QTimer>

namespace zembrik {

// Model 1 gets the default TFirmwareVersion for diagnostics, the log and multi-map; an unknown
// feature asks for 99.0, which no firmware reaches.
TFirmwareVersion FirmwareNeeded(int model, int feature)
{
    const bool kq = model == 1;
    switch (feature) {
    case ffDiagnostics:
    case ffMidiLog:
        return kq ? TFirmwareVersion{} : TFirmwareVersion{2, 3};
    case ffMultiMap:
        return kq ? TFirmwareVersion{} : TFirmwareVersion{3, 0};
    case ffSwitchNote:
        return kq ? TFirmwareVersion{1, 7} : TFirmwareVersion{3, 6};
    case ffHiHatThreshold:
        return kq ? TFirmwareVersion{1, 8} : TFirmwareVersion{3, 8};
    default:
        return {99, 0}; // no such feature
    }
}

bool FirmwareSupports(int model, int major, int minor, int feature)
{
    const TFirmwareVersion need = FirmwareNeeded(model, feature);
    if (need.Any())
        return true; // also when the version could not be read
    // The base model's early 0.x line has the diagnostics and the log from
    // 0.29 on.
    if (model != 1 && (feature == ffDiagnostics || feature == ffMidiLog) && major == 0 && minor > 28)
        return true;
    // Example: model 0 and ffSwitchNote need 3.6. Firmware 3.5 fails (3 == 3 but 5 < 6), and 4.0
    // passes on its major. Model 0 with 0.29 passes for the log because of the check above.
    return major > need.major || (major == need.major && minor >= need.minor);
}

QString AccessErrorHelp(const QString &error)
{
    return TConnection::tr(
               "A MIDI Zembrik is plugged in, but it cannot be opened:\n%1\n\n"
               "Your user needs access to the box's device node. Install the udev rule 70-midizembrik.rules "
               "that comes with the program (shell/ in the source, lib/udev/rules.d when installed) and "
               "plug the box in again:\n\n"
               "  sudo cp 70-midizembrik.rules /etc/udev/rules.d/\n"
               "  sudo udevadm control --reload-rules\n"
               "  sudo udevadm trigger")
        .arg(error);
}

QString BoxInUseText(const QString &holder)
{
    return TConnection::tr("MIDI Zembrik is in use by %1").arg(holder);
}

TConnection::TConnection(TDeviceLink &link, IConnectionView &view, QObject *parent)
    : QObject(parent), link_(link), view_(view)
{
    connect(&link_, &TDeviceLink::ConsoleFound, this, [this](int c) {
        console_ = c;
        view_.SetConsole(c);
    });
    connect(&link_, &TDeviceLink::GameModeFound, this, [this](int m) { view_.SetGameModeView(m); });
    connect(&link_, &TDeviceLink::Arrival, this, [this] { deviceEvent(false); });
    connect(&link_, &TDeviceLink::Removal, this, [this] { deviceEvent(true); });
    holderPoll_.setInterval(kHolderPollMs);
    connect(&holderPoll_, &QTimer::timeout, this, &TConnection::pollHolder);
}

// The path is stored on every call, and the poll timer runs exactly while a holder is named. The
// view and publish are only told when the holder text changes.
void TConnection::showHolder(const QString &holder, const QString &path)
{
    boxHolderPath_ = path;
    if (holder.isEmpty())
        holderPoll_.stop();
    else
        holderPoll_.start();
    if (holder == boxHolder_)
        return;
    boxHolder_ = holder;
    view_.ShowBoxInUse(holder);
    publish();
}

void TConnection::publish()
{
    TBoxIdentity id = learnt_;
    id.connected = connected_;
    id.model = model_;
    id.console = console_;
    id.firmwareMajor = firmwareMajor_;
    id.firmwareMinor = firmwareMinor_;
    id.midiOut = midiOut_;
    id.mapCount = mapCount_;
    id.holder = boxHolder_;
    id.accessError = link_.AccessError;
    // Skipping an equal identity keeps repeated scans from emitting IdentityChanged when nothing
    // changed.
    if (id == identity_)
        return;
    identity_ = id;
    emit IdentityChanged(identity_);
}

void TConnection::pollHolder()
{
    // The timer keeps running while connected or busy; those ticks do nothing.
    if (connected_ || Busy())
        return;
    const QString holder = link_.Controller()->Platform()->holder(boxHolderPath_);
    if (!holder.isEmpty()) {
        showHolder(holder, boxHolderPath_); // another program may have taken over
        return;
    }
    holderPoll_.stop();
    // The holder has gone, so the arrival path runs again and may now take the box.
    deviceEvent(false); // as if the box had just arrived
}

void TConnection::deviceEvent(bool removal)
{
    // Events that come while busy collapse into one pending event. A removal sticks even if an
    // arrival follows, which does no harm because removal always rescans.
    if (Busy()) {
        pending_ = true;
        pendingRemoval_ = pendingRemoval_ || removal;
        return;
    }
    running_ = true;
    // The guard clears running_ and schedules any pending event on every exit path.
    auto done = qScopeGuard([this] {
        running_ = false;
        runPendingDeviceEvent();
    });
    if (removal)
        HIDControllerRemoval();
    else
        HIDControllerArrival();
}

void TConnection::HoldDeviceChanges(bool hold)
{
    held_ = hold;
    if (!hold)
        runPendingDeviceEvent();
}

void TConnection::runPendingDeviceEvent()
{
    if (!pending_)
        return;
    // The zero-delay timer lets the current call unwind first. Busy() is checked again because it
    // may have changed. If still busy, the event stays pending until the next
    // runPendingDeviceEvent.
    QTimer::singleShot(0, this, [this] {
        if (!pending_ || Busy())
            return;
        const bool removal = pendingRemoval_;
        pending_ = pendingRemoval_ = false;
        deviceEvent(removal);
    });
}

void TConnection::HIDControllerArrival()
{
    // An arrival while connected is ignored. A removal always rescans, since the removed box may
    // be the current one.
    if (!connected_)
        UpdateConnection();
}

void TConnection::HIDControllerRemoval()
{
    if (view_.UnsavedMapAtRisk())
        view_.WarnRemoval();
    UpdateConnection();
}

void TConnection::EndSession()
{
    // Only a greeted box is told to end its session, and its reply is ignored.
    if (!connected_)
        return;
    TCommandReply r;
    send(cmd::EndSession(), r);
}

void TConnection::UpdateConnection()
{
    // The current device is cleared before it is released: a report still
    // being handed over then finds no current device.
    if (TJvHidDevice *old = link_.CurrentDevice) {
        link_.CurrentDevice = nullptr;
        link_.Controller()->ReleaseDevice(old);
    }
    connected_ = false;
    firmwareMajor_ = -1;
    midiOut_ = false;
    learnt_ = {};
    view_.SetSwitchGroupVisible(false);

    // Whatever happens, the window shows the state it ends in.
    auto finish = qScopeGuard([this] {
        publish();
        view_.ShowConnectionState(connected_);
        if (connected_)
            view_.ReadDeviceSettings();
    });

    link_.AccessError.clear();
    link_.BoxHolder.clear();
    link_.BoxHolderPath.clear();
    link_.Controller()->EnumerateDevices();
    if (!link_.AccessError.isEmpty())
        view_.ShowAccessError(link_.AccessError);
    // With a second box that is free, that one is used and the held one
    // is not worth a word.
    showHolder(link_.CurrentDevice ? QString() : link_.BoxHolder, link_.BoxHolderPath);
    TJvHidDevice *dev = link_.CurrentDevice;
    if (!dev)
        return;

    TCommandReply r;
    if (!send(cmd::Hello(), r) || r.First != kHelloArg1 || r.Second != kHelloArg2)
        return; // the device stays claimed; the next arrival tries again
    connected_ = true;

    // Model 1 when "KQ" is in either USB string. A product string with "KQi" also forces console
    // 2, overriding ConsoleFound.
    model_ = (dev->ManufacturerString().contains(QStringLiteral("KQ")) ||
              dev->ProductString().contains(QStringLiteral("KQ")))
                 ? 1
                 : 0;
    view_.ShowModel(model_);
    if (dev->ProductString().contains(QStringLiteral("KQi"))) {
        console_ = 2;
        view_.SetConsole(2);
    }
    view_.ShowStatus(tr("%1 found").arg(ModelNames[model_]));

    if (send(cmd::GetVersion(), r)) {
        firmwareMajor_ = r.First;
        firmwareMinor_ = r.Second;
        learnt_.firmwareRead = true;
        view_.ShowFirmware(QStringLiteral("%1.%2").arg(firmwareMajor_).arg(firmwareMinor_));
        view_.ShowGameMode(GameModeNames.value(view_.ViewGameMode()));
    } else {
        firmwareMajor_ = 0;
        firmwareMinor_ = 0;
        view_.ShowFirmware(tr("Error"));
        view_.ShowStatus(tr("ERROR getting version"));
    }

    // A failed options read counts as no MIDI out.
    midiOut_ = send(cmd::GetOptions(), r) && (r.First & kOptionMidiOut);
    if (midiOut_)
        view_.AppendConsoleText(tr(" + MIDI OUT"));

    // Only console 2 without MIDI out loses the game mode choice; its view is forced to mode 0.
    learnt_.gameModeSwitchable = !(console_ == 2 && !midiOut_);
    if (console_ == 2 && !midiOut_) {
        view_.SetGameModeView(0);
        view_.SetViewMenuVisible(false);
    } else {
        view_.SetViewMenuVisible(true);
    }

    if (Supports(ffMultiMap)) {
        if (send(cmd::GetMapCount(), r)) {
            mapCount_ = r.First;
            view_.SetMapCount(mapCount_);
            const bool gotActive = send(cmd::GetActiveMap(), r);
            // A failed read gives -1, which is no map: keep the map shown
            // when the box has it, else the first.
            const int maps = std::clamp(mapCount_, 1, 2);
            if (gotActive && r.First >= 0 && r.First < maps)
                view_.SelectMap(r.First);
            else
                view_.SelectMap(view_.CurrentMap() < maps ? view_.CurrentMap() : 0);
        } else {
            // Firmware with multi-map whose count cannot be read is treated as having two maps,
            // with map 1 selected.
            mapCount_ = 2;
            view_.SetMapCount(2);
            view_.SelectMap(1);
        }
    } else {
        mapCount_ = 1;
        view_.SetMapCount(1);
        view_.SelectMap(0);
    }

    // If the size read fails, the geometry stays as reset by learnt_ = {} above.
    if (send(cmd::GetMapSize(), r)) {
        learnt_.outputs = r.First;
        learnt_.notesPerOutput = r.Second;
    }
    view_.SetMapGeometry(learnt_.outputs, learnt_.notesPerOutput);

    view_.SetCloneVisible(mapCount_ > 1);

    // The switch group shows only when the firmware supports it and the read succeeds.
    if (Supports(ffSwitchNote) && send(cmd::GetSwitchNote(), r)) {
        learnt_.hasSwitchNote = true;
        learnt_.switchNote = r.First;
        view_.SetSwitchGroupVisible(true);
        view_.SetSwitchNote(r.First);
    } else {
        view_.SetSwitchGroupVisible(false);
    }

    view_.BoxGreeted();
}

} // namespace zembrik
