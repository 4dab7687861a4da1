#include "emulator/SloppyKit.h"

#include <algorithm>

namespace zembrik {

namespace {

constexpr quint8 kNoteOn = 1, kVelocity = 2, kPedal = 10;
constexpr quint8 kKick = 36, kSnare = 38, kRim = 40, kClosedHat = 42, kStomp = 44, kTom = 45, kOpenHat = 46;

TKitStroke note(int atMs, quint8 n, int velocity, bool phantom = false)
{
    return {atMs, {{kNoteOn, n}, {kVelocity, quint8(std::clamp(velocity, 1, 127))}}, phantom};
}

TKitStroke pedal(int atMs, quint8 position)
{
    return {atMs, {{kPedal, position}}, false};
}

} // namespace

std::vector<TKitStroke> SloppyKitBar(int bar)
{
    const int vary = (bar * 7) % 11; // 0..10
    std::vector<TKitStroke> s;
    auto at = [](int step) { return step * 150; };
    for (int step = 0; step < 16; ++step) {
        if (step % 2 == 0 && step != 10 && step != 14)
            s.push_back(note(at(step), kClosedHat, 70 + (step * 5 + vary) % 25));
        if (step == 0 || step == 8)
            s.push_back(note(at(step), kKick, 100 + vary));
    }
    // The snare on 2 and 4; its rim answers softly, 2 ms later, on 2.
    s.push_back(note(at(4), kSnare, 100 + vary));
    s.push_back(note(at(4) + 2, kRim, 6 + vary % 5, true));
    s.push_back(note(at(12), kSnare, 95 + vary));
    // A stomp on the pedal: the hi-hat closes, and chatters.
    s.push_back(pedal(at(10) - 5, 127));
    s.push_back(note(at(10), kStomp, 100));
    s.push_back(note(at(10) + 12, kOpenHat, 8, true));
    s.push_back(note(at(11), kOpenHat, 60 + vary, true)); // the pedal is still down
    s.push_back(pedal(at(13), 20));
    // The low tom, twice for one hit.
    s.push_back(note(at(14), kTom, 90 + vary));
    s.push_back(note(at(14) + 22, kTom, 28, true));
    // An open hi-hat the drummer plays, pedal up.
    s.push_back(note(at(15), kOpenHat, 80 + vary));
    std::stable_sort(s.begin(), s.end(), [](const TKitStroke &a, const TKitStroke &b) { return a.atMs < b.atMs; });
    return s;
}

} // namespace zembrik
