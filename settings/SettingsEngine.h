// The rules of the box's settings, apart from any widget: the "Settings"
// page and midizembrik-cli both change and read the box's settings through
// here, so the bytes on the wire and the values shown follow one set of
// rules:
//
// - a guard per setting: while the engine works on a setting, a change of
//   its editor that the engine caused itself sends nothing (Quietly);
// - the newest value once more: a change the user makes while the box
//   answers is sent once the exchange has ended, so that page and box
//   agree (asked and shown are read again after each exchange);
// - no value: a read the box does not answer leaves the editor on its
//   minimum, which is not sent back, and says so (NoValueText).
//
// The box is reached through TSettingsBox, one exchange at a time; tests
// give it a fake that records the commands and can play a user's change in
// the middle of an exchange.  QtCore only; UI thread only.
#pragma once

#include "device/Commands.h"
#include "device/DeviceLink.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace zembrik {

class TConnection;
class TDeviceLink;

struct TSettingsBox {
    // One command and its reply; false when the box did not answer.  May
    // run the event loop while it waits.
    std::function<bool(const TCommand &, TCommandReply &)> exchange;
    std::function<bool()> connected;
    std::function<bool()> hasVelocity; // the second model's
    std::function<bool()> hasHiHat;    // newer firmware
};

// The box behind a device link and its connection.
TSettingsBox SettingsBoxOf(TDeviceLink &link, const TConnection &connection);

class TSettingsEngine {
public:
    enum TSetting { Duration, Velocity, HiHat };

    explicit TSettingsEngine(TSettingsBox box);

    bool Busy(TSetting s) const { return guards_[s] > 0; }
    // Runs f with the setting's guard raised: an editor change f causes is
    // the engine's own and sends nothing.
    void Quietly(TSetting s, const std::function<void()> &f);

    // The user asks for a value; asked reads the editor (again after each
    // exchange).  Each returns what the editor should show afterwards, or
    // nothing: the change was the engine's own, or the editor already
    // shows what the box was given.
    // Duration: sent as whole 10 ms units, shown as what the box was given
    // (also while no box is connected).
    std::optional<int> ChangeDuration(const std::function<double()> &asked);
    // Velocity: sent only while connected.
    std::optional<int> ChangeVelocity(const std::function<double()> &asked);
    // Hi-hat: a threshold byte, 0..127 or 255 for off; shown reads what the
    // hi-hat controls ask for now (255 when "Enabled" is unchecked).
    std::optional<int> ChangeHiHat(int threshold, const std::function<int()> &shown);

    // Reads a setting from the box: the duration in ms, the velocity, the
    // hi-hat byte.  Nothing when no box is connected, the box lacks the
    // setting, or it did not answer (then Unanswered is true).
    struct TRead {
        std::optional<int> value;
        bool unanswered = false;
    };
    TRead Read(TSetting s);
    // The status line for a read the box did not answer.
    static QString NoValueText(TSetting s);

    const TSettingsBox &Box() const { return box_; }

private:
    bool send(const TCommand &c);
    TCommand sendNewest(const std::function<TCommand()> &asked);

    TSettingsBox box_;
    std::array<int, 3> guards_{};
};

} // namespace zembrik
