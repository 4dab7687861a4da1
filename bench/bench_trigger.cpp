// The trigger check over 100,000 events: a sloppy kit playing (cross-talk,
// double triggers, hi-hat chatter among a groove), classed one event at a
// time and summed up, as the live check does.  Prints the median of 15
// runs; the goal is under 50 ms.
#include "monitor/TriggerAnalysis.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zembrik;

int main()
{
    constexpr int kEvents = 100000;
    constexpr qint64 ms = 1000 * 1000;
    QList<TTriggerEvent> events;
    events.reserve(kEvents);
    quint32 seed = 12345;
    auto rnd = [&](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % quint32(n));
    };
    qint64 t = 0;
    while (events.size() < kEvents) {
        t += (60 + rnd(80)) * ms;
        const int note = std::vector<int>{36, 38, 42, 45, 46, 44}[rnd(6)];
        const int v = 40 + rnd(87);
        events.append({TTriggerEvent::Hit, quint8(note), quint8(v), t});
        if (note == 38 && rnd(4) == 0)
            events.append({TTriggerEvent::Hit, 40, quint8(3 + rnd(9)), t + 3 * ms});
        if (note == 45 && rnd(3) == 0)
            events.append({TTriggerEvent::Hit, 45, quint8(v / 3), t + (15 + rnd(15)) * ms});
        if (note == 44)
            events.append({TTriggerEvent::Pedal, 0, quint8(rnd(128)), t + 1 * ms});
    }
    events.resize(kEvents);
    std::vector<double> runs;
    int findings = 0;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer clock;
        clock.start();
        const TTriggerReport r = AnalyseTriggers(events);
        runs.push_back(double(clock.nsecsElapsed()) / 1e6);
        findings = int(r.findings.size());
    }
    std::sort(runs.begin(), runs.end());
    std::printf("trigger check: %d events, %d findings, median %.2f ms (goal < 50 ms), min %.2f ms\n", kEvents,
                findings, runs[runs.size() / 2], runs.front());
    return 0;
}
