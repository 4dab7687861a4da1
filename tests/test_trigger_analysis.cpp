// The trigger check over literal event sequences: a clean groove finds
// nothing; a snare with rim cross-talk, a double-triggering tom and a
// chattering hi-hat are each named with their counts, and the settings
// proposed drop the phantoms and keep the hits; velocities that overlap get
// no threshold.  The log reports are read into events as the box sends them.
#include "emulator/SloppyKit.h"
#include "emulator/ZembrikFirmware.h"
#include "monitor/TriggerAnalysis.h"

#include <QSet>
#include <QTest>

using namespace zembrik;

namespace {

constexpr qint64 ms = 1000 * 1000;

TTriggerEvent hit(double atMs, int note, int velocity)
{
    return {TTriggerEvent::Hit, quint8(note), quint8(velocity), qint64(atMs * ms)};
}

TTriggerEvent pedal(double atMs, int position)
{
    return {TTriggerEvent::Pedal, 0, quint8(position), qint64(atMs * ms)};
}

const QHash<int, QString> kNames{{36, QStringLiteral("Kick")},         {38, QStringLiteral("Snare")},
                                 {40, QStringLiteral("Snare Rim")},    {42, QStringLiteral("Closed Hi-Hat")},
                                 {44, QStringLiteral("Hi-Hat Pedal")}, {45, QStringLiteral("Low Tom")},
                                 {46, QStringLiteral("Open Hi-Hat")}};

// Eight bars of eighths: kick on 1 and 3, snare on 2 and 4, hi-hat on each
// eighth, 125 ms apart, velocities from 70 to 110.
QList<TTriggerEvent> groove(int bars = 8)
{
    QList<TTriggerEvent> e;
    for (int i = 0; i < bars * 8; ++i) {
        const double t = 1000 + i * 125.0;
        e << hit(t, 42, 70 + (i * 7) % 30);
        if (i % 4 == 0)
            e << hit(t, 36, 100);
        if (i % 4 == 2)
            e << hit(t, 38, 90 + i % 20);
    }
    return e;
}

} // namespace

using Events = QList<TTriggerEvent>;

class TriggerAnalysisTest : public QObject {
    Q_OBJECT
private slots:
    void findings_data()
    {
        QTest::addColumn<Events>("events");
        QTest::addColumn<QStringList>("findings"); // the texts, worst first
        QTest::addColumn<int>("threshold");        // -1: none proposed
        QTest::addColumn<int>("duration");         // -1: none proposed
        QTest::addColumn<QString>("velocityText"); // a part of it

        QTest::newRow("clean groove") << groove() << QStringList() << -1 << -1
                                      << QStringLiteral("No soft phantom notes seen");

        // Every snare hit (10) makes the rim speak 3 ms later, 4 of them softly.
        Events rim = groove();
        for (int i = 0; i < 10; ++i) {
            rim << hit(20000 + i * 300, 38, 100 - i);
            if (i % 3 == 0)
                rim << hit(20003 + i * 300, 40, 5 + i);
        }
        QTest::newRow("snare with rim cross-talk")
            << rim << QStringList{QStringLiteral("Snare (38) → Snare Rim (40): 4 of 26 hits, phantom velocity 5–14")}
            << 15 << -1 << QStringLiteral("Velocity threshold 15 drops 4 of 4 phantom notes and keeps 106 of 106");

        // The tom sounds twice: 18 and 27 ms after the hit, a third as loud.
        Events tom = groove();
        tom << hit(20000, 45, 90) << hit(20018, 45, 30) << hit(20500, 45, 96) << hit(20527, 45, 32)
            << hit(21000, 45, 80);
        QTest::newRow("tom double trigger")
            << tom
            << QStringList{QStringLiteral("Low Tom (45) double triggers: 2 of 3 hits, within 27 ms, phantom velocity "
                                          "30–32")}
            << -1 << 30 << QStringLiteral("No soft phantom notes seen");

        // A stomp makes the hi-hat send a soft open note; open notes while
        // the pedal is down.
        Events stomp = groove(2);
        stomp << hit(5000, 44, 100) << hit(5012, 46, 9) << hit(5500, 44, 90) << pedal(6000, 127) << hit(6100, 46, 60)
              << pedal(6500, 10) << hit(6600, 46, 70);
        QTest::newRow("stomp with chatter")
            << stomp
            << QStringList{QStringLiteral("Open Hi-Hat (46) while the pedal is closed: 1 of 2 notes, velocity 60"),
                           QStringLiteral("Hi-Hat Pedal (44) → Open Hi-Hat (46): 1 of 2 stomps, phantom velocity 9")}
            << 10 << -1 << QStringLiteral("Velocity threshold 10");

        // Ghost notes on the snare as soft as the rim's cross-talk: any
        // threshold that drops the phantoms drops the ghost notes too.
        Events overlap = groove();
        for (int i = 0; i < 10; ++i)
            overlap << hit(20000 + i * 300, 38, 100) << hit(20002 + i * 300, 40, 12) << hit(20150 + i * 300, 38, 10);
        QTest::newRow("velocities overlap")
            << overlap << QStringList{QStringLiteral("Snare (38) → Snare Rim (40): 10 of 36 hits, phantom velocity 12")}
            << -1 << -1 << QStringLiteral("No velocity threshold separates");
    }
    void findings()
    {
        QFETCH(Events, events);
        QFETCH(QStringList, findings);
        QFETCH(int, threshold);
        QFETCH(int, duration);
        QFETCH(QString, velocityText);
        const TTriggerReport r = AnalyseTriggers(events, {}, kNames);
        QStringList texts;
        for (const TTriggerFinding &f : r.findings)
            texts << f.text;
        QCOMPARE(texts, findings);
        QCOMPARE(r.proposal.velocityThreshold.value_or(-1), threshold);
        QCOMPARE(r.proposal.noteDurationMs.value_or(-1), duration);
        QVERIFY2(r.proposal.velocityText.contains(velocityText), qPrintable(r.proposal.velocityText));
        // Every event is classed once.
        int hits = 0;
        for (const TTriggerEvent &e : events)
            hits += e.kind == TTriggerEvent::Hit;
        QCOMPARE(r.intendedHits + r.phantomNotes, hits);
    }

    // Proposals stay inside what the editors take, and say so otherwise.
    void proposalsStayInRange_data()
    {
        QTest::addColumn<Events>("events");
        QTest::addColumn<QString>("durationText");
        QTest::newRow("double trigger 115 ms late: 120 ms")
            << Events{hit(0, 45, 100), hit(115, 45, 20), hit(1000, 45, 100)} << QStringLiteral("120 ms covers");
        QTest::newRow("too late for any duration")
            << Events{hit(0, 45, 100), hit(125, 45, 20), hit(1000, 45, 100)} << QStringLiteral("longer than any");
        QTest::newRow("a roll as fast as the double")
            << Events{hit(0, 45, 100), hit(25, 45, 20), hit(500, 45, 100), hit(520, 45, 90)}
            << QStringLiteral("No note duration separates");
    }
    void proposalsStayInRange()
    {
        QFETCH(Events, events);
        QFETCH(QString, durationText);
        TTriggerOptions o;
        o.doubleWindowMs = 200;
        const TTriggerReport r = AnalyseTriggers(events, o, kNames);
        QVERIFY2(r.proposal.durationText.contains(durationText), qPrintable(r.proposal.durationText));
        if (r.proposal.noteDurationMs)
            QVERIFY(*r.proposal.noteDurationMs >= 10 && *r.proposal.noteDurationMs <= 120);
    }

    // Log reports as the box streams them: a velocity may come in the next
    // report, velocity 0 is no hit, a resent report counts once, events of
    // one report share its time.
    void readsLogReports()
    {
        auto report = [](quint8 seq, std::initializer_list<quint8> pairs) {
            QByteArray b(64, 0);
            b[0] = char(0xBA);
            b[1] = char(seq);
            b[2] = char(pairs.size());
            int i = 3;
            for (quint8 v : pairs)
                b[i++] = char(v);
            return *TLogReport::Parse(reinterpret_cast<const quint8 *>(b.constData()));
        };
        TTriggerReader reader;
        Events out;
        reader.Feed(report(1, {0x01, 38, 0x02, 97, 0x01, 40}), 5 * ms, out); // snare 97; rim waits
        reader.Feed(report(1, {0x01, 38, 0x02, 97, 0x01, 40}), 6 * ms, out); // resent: nothing
        reader.Feed(report(2, {0x02, 12, 0x0A, 127}), 7 * ms, out);          // rim 12, pedal down
        reader.Feed(report(3, {0x01, 36, 0x02, 0}), 8 * ms, out);            // a note-off
        QCOMPARE(out, (Events{hit(5, 38, 97), hit(5, 40, 12), pedal(7, 127)}));
    }

    // The demo's sloppy kit, played into the box's log and read back as the
    // live check reads it: the three faults are named, and the threshold
    // proposed drops the soft phantoms and keeps every hit played.
    void sloppyKitThroughTheLog()
    {
        ZembrikFirmware box;
        const quint8 logOn[9] = {0x00, 0xBA, 0x0B, 0x01, 1, 0, 0, 0, 0};
        box.handleCommand(logOn, sizeof logOn);
        QVERIFY(box.logging());
        TTriggerReader reader;
        TTriggerAnalysis analysis;
        int played = 0, softPhantoms = 0;
        QList<int> phantomVelocities, playedVelocities;
        for (int bar = 0; bar < 12; ++bar)
            for (const TKitStroke &s : SloppyKitBar(bar)) {
                const qint64 t = (qint64(bar) * kSloppyBarMs + s.atMs) * ms;
                Events events;
                for (const InputReport &r : box.feedMidi(s.pairs))
                    reader.Feed(*TLogReport::Parse(r.data()), t, events);
                for (const TTriggerEvent &e : events) {
                    analysis.Add(e);
                    if (e.kind == TTriggerEvent::Hit)
                        (s.phantom ? phantomVelocities : playedVelocities) << e.value;
                }
            }
        const TTriggerReport r = analysis.Report(kNames);
        QSet<int> kinds;
        for (const TTriggerFinding &f : r.findings)
            kinds << f.kind;
        QCOMPARE(kinds, (QSet<int>{TTriggerFinding::CrossTalk, TTriggerFinding::DoubleTrigger,
                                   TTriggerFinding::PedalChatter}));
        QVERIFY(r.proposal.velocityThreshold);
        const int t = *r.proposal.velocityThreshold;
        for (int v : playedVelocities)
            played += v >= t;
        for (int v : phantomVelocities)
            softPhantoms += v < 20 && v >= t;
        QCOMPARE(played, playedVelocities.size()); // every hit played is kept
        QCOMPARE(softPhantoms, 0);                 // no soft phantom gets through
        QCOMPARE(r.proposal.noteDurationMs.value_or(-1), 30);
    }

    // The picture keeps the newest hits of each note, phantoms marked.
    void dotsKeepTheNewest()
    {
        TTriggerAnalysis a;
        for (int i = 0; i < 100; ++i)
            a.Add(hit(i * 200, 38, 100));
        a.Add(hit(20002, 40, 5)); // 202 ms after the last snare hit: played
        a.Add(hit(20100, 38, 100));
        a.Add(hit(20103, 40, 5));
        const QList<TVelocityDot> snare = a.Dots(38);
        QCOMPARE(snare.size(), TTriggerAnalysis::kDotsPerNote);
        QCOMPARE(snare.last().timeNs, 20100 * ms);
        const QList<TVelocityDot> rim = a.Dots(40);
        QCOMPARE(rim.size(), 2);
        QVERIFY(!rim[0].phantom);
        QVERIFY(rim[1].phantom);
        QCOMPARE(a.NotesSeen(), (QList<int>{38, 40}));
    }
};

QTEST_GUILESS_MAIN(TriggerAnalysisTest)
#include "test_trigger_analysis.moc"
