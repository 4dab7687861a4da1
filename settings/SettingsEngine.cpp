/*
 * Sends setting changes to the box and reads them back through a TSettingsBox made of four
 * callbacks: exchange, connected, hasVelocity and hasHiHat. Quietly counts in guards_ how deeply
 * each setting's change is running, and each Change method returns nothing when Busy reports that
 * setting. A change that moved again while the box answered is sent once more, so the box ends up
 * with the newest value.
 */
#include "settings/SettingsEngine.h"

#include "device/Connection.h"
#include "device/DeviceLink.h"
#include "settings/DeviceSettings.h"

#include <QScopeGuard>

#include <algorithm>

#include <QCoreApplication>

namespace zembrik {

TSettingsBox SettingsBoxOf(TDeviceLink &link, const TConnection &connection)
{
    // The lambdas capture link and connection by reference, so both must outlive the returned box.
    return {[&link](const TCommand &c, TCommandReply &r) { return link.SendCommand(c, r); },
            [&connection] { return connection.Connected(); },
            [&connection] { return settings::HasVelocityThreshold(connection); },
            [&connection] { return settings::HasHiHatThreshold(connection); }};
}

TSettingsEngine::TSettingsEngine(TSettingsBox box) : box_(std::move(box)) {}

void TSettingsEngine::Quietly(TSetting s, const std::function<void()> &f)
{
    ++guards_[s];
    // The scope guard lowers the count even if f exits by an exception.
    auto lower = qScopeGuard([this, s] { --guards_[s]; });
    f();
}

bool TSettingsEngine::send(const TCommand &c)
{
    TCommandReply r;
    // Only success counts; the reply is discarded.
    return box_.exchange(c, r);
}

TCommand TSettingsEngine::sendNewest(const std::function<TCommand()> &asked)
{
    // asked is called twice, so there are at most two sends, and the value returned is the one
    // sent last.
    TCommand sent = asked();
    send(sent);
    // Moved again while the box answered: the newest value goes too, once.
    if (const TCommand newest = asked(); newest != sent) {
        send(newest);
        sent = newest;
    }
    return sent;
}

std::optional<int> TSettingsEngine::ChangeDuration(const std::function<double()> &asked)
{
    if (Busy(Duration))
        return std::nullopt;
    std::optional<int> shown;
    Quietly(Duration, [&] {
        if (!box_.connected()) {
            // Without a box nothing is sent, but the editor is told what would go out; 57 ms shows
            // as 50.
            shown = settings::NoteDurationSent(settings::NoteDurationCommand(asked()));
            return;
        }
        // The editor then shows what the box was given.
        shown = settings::NoteDurationSent(sendNewest([&] { return settings::NoteDurationCommand(asked()); }));
    });
    return shown;
}

std::optional<int> TSettingsEngine::ChangeVelocity(const std::function<double()> &asked)
{
    if (Busy(Velocity) || !box_.connected())
        return std::nullopt;
    std::optional<int> shown;
    Quietly(Velocity, [&] {
        const TCommand sent = sendNewest([&] { return settings::VelocityThresholdCommand(asked()); });
        // A value is returned only when the editor now asks for something other than what was
        // sent, so that it can show what the box holds; nullopt means the editor already agrees
        // with the box.
        if (settings::VelocityThresholdCommand(asked()) != sent)
            shown = sent.arg1;
    });
    return shown;
}

std::optional<int> TSettingsEngine::ChangeHiHat(int threshold, const std::function<int()> &shown)
{
    if (Busy(HiHat))
        return std::nullopt;
    int t = std::clamp(threshold, 0, 255);
    Quietly(HiHat, [&] {
        // Without a box nothing is sent, yet the clamped threshold is still returned.
        if (!box_.connected())
            return;
        const int before = shown();
        send(settings::HiHatThresholdCommand(t));
        // The user changed the threshold or "Enabled" while the box
        // answered: that newest choice goes too, once.
        if (const int newest = shown(); newest != before) {
            t = newest;
            send(settings::HiHatThresholdCommand(t));
        }
    });
    return t;
}

TSettingsEngine::TRead TSettingsEngine::Read(TSetting s)
{
    TRead result;
    // A missing box or a setting the box lacks gives an empty result with unanswered left false.
    if (!box_.connected() || (s == Velocity && !box_.hasVelocity()) || (s == HiHat && !box_.hasHiHat()))
        return result;
    const TCommand c = s == Duration   ? cmd::GetNoteDuration()
                       : s == Velocity ? cmd::GetVelocityThreshold()
                                       : cmd::GetHiHatThreshold();
    TCommandReply r;
    if (!box_.exchange(c, r)) {
        result.unanswered = true;
        return result;
    }
    // The box answers the duration in 10 ms units.
    result.value = s == Duration ? r.First * 10 : r.First;
    return result;
}

QString TSettingsEngine::NoValueText(TSetting s)
{
    static const char *const kTexts[] = {
        QT_TRANSLATE_NOOP("SettingsEngine", "ERROR reading the note duration from MIDI Zembrik"),
        QT_TRANSLATE_NOOP("SettingsEngine", "ERROR reading the velocity threshold from MIDI Zembrik"),
        QT_TRANSLATE_NOOP("SettingsEngine", "ERROR reading the hi-hat pedal threshold from MIDI Zembrik")};
    // The array is indexed by s, so its entries must stay in the order of the TSetting values;
    // QT_TRANSLATE_NOOP only marks the texts, and translation happens here at call time.
    return QCoreApplication::translate("SettingsEngine", kTexts[s]);
}

} // namespace zembrik
