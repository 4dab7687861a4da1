/*
 * Turns setting values into box commands, first holding each value to its range, and tells from a
 * box's identity which settings it has. The connection overloads pass the connection's identity to
 * the same checks.
 */
#include "settings/DeviceSettings.h"

#include "Modules/ValueEditModel.h"
#include "device/Connection.h"

#include <algorithm>
#include <cmath>

namespace zembrik::settings {

namespace {
// NaN becomes the range's minimum; every other value is clamped, so 200 ms for the duration
// becomes 120.
double held(double v, const TSettingRange &r)
{
    if (std::isnan(v))
        return r.min;
    return std::clamp(v, r.min, r.max);
}

} // namespace

TCommand NoteDurationCommand(double milliseconds)
{
    return cmd::SetNoteDuration(held(milliseconds, kDurationRange));
}

int NoteDurationSent(const TCommand &c)
{
    // arg1 counts in 10 ms units, so 5 means 50 ms.
    return c.arg1 * 10;
}

TCommand VelocityThresholdCommand(double threshold)
{
    return cmd::SetVelocityThreshold(held(threshold, kVelocityRange));
}

int HiHatThresholdByte(double threshold)
{
    // The off byte is checked before clamping, which would otherwise turn it into 127.
    if (threshold >= kHiHatOff)
        return kHiHatOff;
    return static_cast<int>(valueedit::RoundHalfEven(held(threshold, kHiHatRange)));
}

TCommand HiHatThresholdCommand(int thresholdByte)
{
    return cmd::SetHiHatThreshold(static_cast<quint8>(std::clamp(thresholdByte, 0, 255)));
}

bool HasVelocityThreshold(const TBoxIdentity &box)
{
    return box.model == 1;
}

bool HasHiHatThreshold(const TBoxIdentity &box)
{
    return box.Supports(ffHiHatThreshold);
}

bool HasVelocityThreshold(const TConnection &connection)
{
    return HasVelocityThreshold(connection.Identity());
}

bool HasHiHatThreshold(const TConnection &connection)
{
    return HasHiHatThreshold(connection.Identity());
}

} // namespace zembrik::settings
