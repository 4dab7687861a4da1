/*
 * Picks the box out of the HID devices the controller offers, keeps the current device's latest
 * report in LastReport, and runs command exchanges with it. The constructor installs this object's
 * handlers as the controller's callbacks. SendCommand sends a sequence-numbered feature report,
 * registers a waiter and spins a nested event loop. Each report of the current device passes
 * through offerReply, which ends the wait whose sequence the report carries.
 */
#include "device/DeviceLink.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(DeviceLink)
};
} // namespace

// Rows are tried in table order, and game mode 0 before 1, so the first match wins: vendor 0x1BAD
// with product 0x0005 gives Wii, mode 0, and vendor 0x12BA with 0x0120 gives row 0, mode 1.
std::optional<TDeviceMatch> MatchDeviceId(quint16 vendorId, quint16 productId)
{
    for (int c = 0; c < 3; ++c) {
        if (DeviceIdTable[c].vendorId != vendorId)
            continue;
        for (int m = 0; m < 2; ++m)
            if (productId == DeviceIdTable[c].productId[m] || (c == 1 && productId == kWiiExtraProductId))
                return TDeviceMatch{c, m};
    }
    return std::nullopt;
}

TDeviceLink::TDeviceLink(TJvHidDeviceController *controller, QObject *parent)
    : QObject(parent), controller_(controller), clock_([] {
          return std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
              .count();
      })
{
    controller_->OnEnumerate = [this](TJvHidDevice *d, int i) { return HIDControllerEnumerate(d, i); };
    controller_->OnDeviceData = [this](TJvHidDevice *d, const TJvHidReport &r) { HIDControllerDeviceData(d, r); };
    controller_->OnArrival = [this](TJvHidDevice *d) { emit Arrival(d); };
    controller_->OnRemoval = [this](TJvHidDevice *d) { emit Removal(d); };
}

TDeviceLink::~TDeviceLink()
{
    // Ends every nested wait still running so that its SendCommand can unwind.
    for (Waiter *w : waiters_)
        if (w->loop)
            w->loop->quit();
}

bool TDeviceLink::HIDControllerEnumerate(TJvHidDevice *HidDev, int Idx)
{
    // Every offered device gets the deep queue before it is looked at.  On
    // Linux most of them (mice, keyboards) cannot be opened; that is fine.
    HidDev->SetInputBuffers(128);
    HidDev->SetReadBuffers(128);
    try {
        const std::optional<TDeviceMatch> match = MatchDeviceId(HidDev->VendorID(), HidDev->ProductID());
        if (!match)
            return true;
        // A box another program of ours holds is not ours to show or claim.
        const QString holder = HidDev->Holder();
        // The holder is recorded, and the box is neither announced nor claimed.
        if (!holder.isEmpty()) {
            BoxHolder = holder;
            BoxHolderPath = HidDev->PnPInfo().DevicePath;
            return true;
        }
        emit ConsoleFound(match->console);
        DeviceGameMode = match->gameMode;
        emit GameModeFound(match->gameMode);
        CurrentDevice = controller_->ClaimDevice(Idx);
        if (CurrentDevice && !CurrentDevice->HasReadWriteAccess()) {
            // Taken by the other program between the look and the claim.
            const QString late = CurrentDevice->Holder();
            if (!late.isEmpty()) {
                BoxHolder = late;
                BoxHolderPath = CurrentDevice->PnPInfo().DevicePath;
                TJvHidDevice *refused = CurrentDevice;
                CurrentDevice = nullptr;
                controller_->ReleaseDevice(refused);
                return true;
            }
        }
        // A claimed device without read-write access stays current, and its cause is recorded; the
        // node path stands in when the device gives no error text.
        if (CurrentDevice && !CurrentDevice->HasReadWriteAccess())
            AccessError = CurrentDevice->OpenError().isEmpty()
                              ? Text::tr("%1: cannot be opened").arg(CurrentDevice->PnPInfo().DevicePath)
                              : CurrentDevice->OpenError();
        return true;
    } catch (...) {
        // On any exception no device is kept, and false goes back to the controller.
        CurrentDevice = nullptr;
        return false;
    }
}

void TDeviceLink::HIDControllerDeviceData(TJvHidDevice *HidDev, const TJvHidReport &Report)
{
    if (!CurrentDevice || HidDev != CurrentDevice)
        return;
    ReportArrived = true;
    // At most 64 bytes are copied, so a shorter report leaves the tail of the previous one in
    // place.
    if (Report.Data && Report.Size > 0)
        std::memcpy(LastReport.data(), Report.Data, std::min<std::size_t>(Report.Size, LastReport.size()));
    // Every report is compared as it is handed over, so a reply followed at
    // once by streamed data is not lost.
    offerReply();
    emit ReportReceived(Report);
}

void TDeviceLink::offerReply()
{
    if (waiters_.empty())
        return;
    const qint64 now = clock_();
    for (Waiter *w : waiters_) {
        // Byte 5 carries the sequence, and bytes 3 and 4 carry the reply. Only a waiter that has
        // not matched yet and is within 250 ms of its start takes the reply, so nested exchanges
        // each pick out their own.
        if (w->matched || LastReport[5] != w->sequence)
            continue;
        if (now - w->start > kReplyTimeoutMs)
            continue; // too late for this exchange
        w->matched = true;
        w->reply = {LastReport[3], LastReport[4]};
        if (w->loop)
            w->loop->quit();
    }
}

bool TDeviceLink::SendCommand(quint8 code, quint8 arg1, quint8 arg2, quint8 arg3, TCommandReply &reply)
{
    reply = {};
    // A QPointer, so a device destroyed during the nested loop reads as null.
    QPointer<TJvHidDevice> device = CurrentDevice;
    if (!device || !device->PluggedIn())
        return false;
    Q_ASSERT_X(IsKnownCommand(code), "SendCommand", "not a command of the box");
    if (!IsKnownCommand(code))
        return false;
    // Wraps within 0..255: after 255 the next command carries 0.
    SequenceNumber = (SequenceNumber + 1) % 256;
    const auto report = BuildCommandReport({code, arg1, arg2, arg3}, static_cast<quint8>(SequenceNumber));
    device->SendFeatureReport(report.data(), static_cast<int>(report.size()));
    // No reply is awaited for the end of a session.
    if (code == CMD_END_SESSION)
        return true;

    ReportArrived = false;
    // The waiter lives on this stack frame, so it must leave waiters_ before the function returns.
    Waiter waiter{SequenceNumber, clock_()};
    QEventLoop loop;
    waiter.loop = &loop;
    waiters_.push_back(&waiter);

    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    // The deadline is judged by clock_, not by the timer: each timeout rechecks the elapsed time
    // and rearms for the rest. Started 100 ms in, the timer runs 151 ms.
    auto arm = [&] {
        const qint64 elapsed = clock_() - waiter.start;
        if (elapsed > kReplyTimeoutMs) {
            loop.quit();
            return;
        }
        // One past the limit: a reply at exactly 250 ms still counts.
        deadline.start(static_cast<int>(kReplyTimeoutMs - elapsed + 1));
    };
    connect(&deadline, &QTimer::timeout, &loop, arm);
    // A box that goes away mid-exchange ends the wait at once.
    connect(device, &TJvHidDevice::Gone, &loop, &QEventLoop::quit);
    connect(device, &QObject::destroyed, &loop, &QEventLoop::quit);
    arm();
    // exec is skipped when the reply already came or the time ran out before the timer started,
    // since then nothing would end the loop.
    if (!waiter.matched && deadline.isActive())
        loop.exec();
    waiter.loop = nullptr;
    waiters_.erase(std::remove(waiters_.begin(), waiters_.end(), &waiter), waiters_.end());
    if (!waiter.matched)
        return false;
    reply = waiter.reply;
    return true;
}

} // namespace zembrik
