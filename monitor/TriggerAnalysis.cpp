/*
 * Turns logged MIDI reports into hit and pedal events and classes each hit as intended or phantom.
 * TTriggerReader pairs a Note ON with the velocity that follows it. TTriggerAnalysis keeps a deque
 * of intended hits no older than the longest of its windows and tests each new hit against it in a
 * fixed order: stomp chatter, open note under a closed pedal, double trigger, cross-talk. Phantoms
 * are tallied by kind and source/phantom pair, intended hits by note. Report turns the tallies
 * into sorted findings and searches the velocity histograms for a threshold and the double-trigger
 * gaps for a note duration.
 */
#include "monitor/TriggerAnalysis.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

namespace zembrik {

namespace {

constexpr qint64 kNsPerMs = 1000 * 1000;
constexpr int kPedalNote = 44;

bool isHiHat(int note)
{
    return note == 42 || note == 22 || note == 46 || note == 26;
}

bool isOpenHiHat(int note)
{
    return note == 46 || note == 26;
}

QString noteName(const QHash<int, QString> &names, int note)
{
    const QString name = names.value(note);
    // An unnamed note reads "Note 38"; a named one reads "Snare (38)".
    return name.isEmpty() ? QCoreApplication::translate("TriggerAnalysis", "Note %1").arg(note)
                          : QStringLiteral("%1 (%2)").arg(name).arg(note);
}

QString velocities(int lo, int hi)
{
    // Equal bounds give one number, otherwise a range such as "3–11".
    return lo == hi ? QString::number(lo) : QStringLiteral("%1–%2").arg(lo).arg(hi);
}

} // namespace

// --- Reading the log ----------------------------------------------------------------------

void TTriggerReader::Reset()
{
    lastSequence_ = -1;
    pendingNote_ = -1;
}

void TTriggerReader::Feed(const TLogReport &report, qint64 readAtNs, QList<TTriggerEvent> &out)
{
    // Only the immediately previous sequence number is compared.
    if (report.sequence == lastSequence_)
        return; // resent
    lastSequence_ = report.sequence;
    for (const TLogPair &p : report) {
        switch (p.code) {
        case lgNoteOn:
            // The hit takes the Note ON's read time, even when its velocity arrives in the next
            // report.
            pendingNote_ = p.value & 0x7F;
            pendingTimeNs_ = readAtNs;
            break;
        case lgOnVelocity:
            // Velocity 0, or a velocity with no pending note, yields no hit; the pending note is
            // cleared either way.
            if (pendingNote_ >= 0 && p.value > 0)
                out.append(
                    {TTriggerEvent::Hit, quint8(pendingNote_), quint8(std::min<int>(p.value, 127)), pendingTimeNs_});
            pendingNote_ = -1;
            break;
        case lgPedalPosition:
            out.append({TTriggerEvent::Pedal, 0, quint8(std::min<int>(p.value, 127)), readAtNs});
            break;
        case lgNoteOff:
        case lgOffVelocity:
            pendingNote_ = -1;
            break;
        default:
            break; // a controller between a Note ON and its velocity leaves it waiting
        }
    }
}

// --- Classing the hits -----------------------------------------------------------------------

TTriggerAnalysis::TTriggerAnalysis(const TTriggerOptions &options) : options_(options)
{
    // The longest window, floored at 0, converted to nanoseconds: the defaults 50, 10 and 50 ms
    // give 50,000,000.
    windowNs_ =
        qint64(std::max({options_.doubleWindowMs, options_.crossWindowMs, options_.chatterWindowMs, 0})) * kNsPerMs;
}

// Rebuilding from the stored options resets every tally and keeps the options.
void TTriggerAnalysis::Clear()
{
    *this = TTriggerAnalysis(options_);
}

void TTriggerAnalysis::Add(const TTriggerEvent &e)
{
    // A pedal event only records the position for the closed-pedal test.
    if (e.kind == TTriggerEvent::Pedal) {
        pedal_ = e.value;
        return;
    }
    if (e.note > 127 || e.value == 0)
        return;
    addHit(e);
}

void TTriggerAnalysis::addHit(const TTriggerEvent &e)
{
    // Only intended hits enter recent_, so a phantom is never taken as the source of another.
    while (!recent_.empty() && e.timeNs - recent_.front().timeNs > windowNs_)
        recent_.pop_front();
    auto within = [&](const Recent &r, int ms) { return e.timeNs - r.timeNs <= qint64(ms) * kNsPerMs; };
    auto gapMs = [&](const Recent &r) { return int((e.timeNs - r.timeNs) / kNsPerMs); };

    // A stomp followed by soft hi-hat notes.
    if (isHiHat(e.note))
        for (auto it = recent_.rbegin(); it != recent_.rend(); ++it)
            if (it->note == kPedalNote && within(*it, options_.chatterWindowMs) &&
                e.value <= options_.chatterFraction * it->velocity) {
                // Searched newest first: a hi-hat note within chatterWindowMs of an intended
                // note-44 hit, at no more than chatterFraction of its velocity. A stomp of 80 with
                // 0.35 makes velocities up to 28 phantom.
                phantom(TTriggerFinding::PedalChatter, kPedalNote, e.note, e.value, gapMs(*it), true);
                dot(e, true);
                return;
            }
    // An open hi-hat note while the pedal holds the hi-hat closed.
    if (isOpenHiHat(e.note) && pedal_ >= options_.pedalClosedFrom) {
        // Recorded with source -1 and no gap, and kept out of the threshold histogram.
        phantom(TTriggerFinding::PedalChatter, -1, e.note, e.value, 0, false);
        dot(e, true);
        return;
    }
    // The same note again, much softer.
    for (auto it = recent_.rbegin(); it != recent_.rend(); ++it)
        if (it->note == e.note && within(*it, options_.doubleWindowMs) &&
            e.value <= options_.doubleFraction * it->velocity) {
            // A hit of 100 followed 20 ms later by the same note at 40 is a double trigger under
            // the defaults (50 ms, 40 ≤ 50). Double triggers are not counted toward the velocity
            // threshold.
            phantom(TTriggerFinding::DoubleTrigger, e.note, e.note, e.value, gapMs(*it), false);
            dot(e, true);
            return;
        }
    // Another note, soft, right after a hit: the loudest recent hit is the source.
    const Recent *source = nullptr;
    // The loudest other note within crossWindowMs is the source; on equal velocities the newer one
    // is kept, as only a strictly louder hit replaces it.
    for (auto it = recent_.rbegin(); it != recent_.rend(); ++it)
        if (it->note != e.note && within(*it, options_.crossWindowMs) && (!source || it->velocity > source->velocity))
            source = &*it;
    // With a source of 90 and 0.35, velocities up to 31 count as cross-talk.
    if (source && e.value <= options_.crossFraction * source->velocity) {
        phantom(TTriggerFinding::CrossTalk, source->note, e.note, e.value, gapMs(*source), true);
        dot(e, true);
        return;
    }
    intended(e);
    dot(e, false);
}

void TTriggerAnalysis::phantom(TTriggerFinding::Kind kind, int source, int note, int velocity, int gapMs,
                               bool forThreshold)
{
    // The key adds 1 to the source so the pedal's -1 fits: source 38 and note 40 give 39 * 256 +
    // 40 = 10024.
    Pair &p = pairs_[kind][(source + 1) * 256 + note];
    ++p.count;
    p.minVelocity = std::min(p.minVelocity, velocity);
    p.maxVelocity = std::max(p.maxVelocity, velocity);
    p.maxGapMs = std::max(p.maxGapMs, gapMs);
    ++phantomCount_;
    if (forThreshold)
        ++phantomVelocities_[velocity];
}

void TTriggerAnalysis::intended(const TTriggerEvent &e)
{
    ++intendedCount_;
    ++hits_[e.note];
    ++intendedVelocities_[e.value];
    // A stored time of 0 means no earlier hit, so times are stored as at least 1 and gaps as at
    // least 1 ms.
    if (lastHitNs_[e.note] != 0) {
        const int gap = int((e.timeNs - lastHitNs_[e.note]) / kNsPerMs);
        if (minGapMs_[e.note] == 0 || gap < minGapMs_[e.note])
            minGapMs_[e.note] = std::max(gap, 1);
    }
    lastHitNs_[e.note] = std::max<qint64>(e.timeNs, 1);
    recent_.push_back({e.note, e.value, e.timeNs});
}

void TTriggerAnalysis::dot(const TTriggerEvent &e, bool isPhantom)
{
    auto &d = dots_[e.note];
    d.push_back({e.timeNs, e.value, isPhantom});
    // Each note keeps at most kDotsPerNote dots, dropping the oldest.
    if (d.size() > size_t(kDotsPerNote))
        d.pop_front();
}

QList<TVelocityDot> TTriggerAnalysis::Dots(int note) const
{
    if (note < 0 || note > 127)
        return {};
    return QList<TVelocityDot>(dots_[note].begin(), dots_[note].end());
}

QList<int> TTriggerAnalysis::NotesSeen() const
{
    QList<int> notes;
    // Built from the dots, so a note heard only as a phantom is included.
    for (int n = 0; n < 128; ++n)
        if (!dots_[n].empty())
            notes.append(n);
    return notes;
}

// --- The summary ---------------------------------------------------------------------------

TTriggerReport TTriggerAnalysis::Report(const QHash<int, QString> &names) const
{
    TTriggerReport r;
    r.intendedHits = intendedCount_;
    r.phantomNotes = phantomCount_;
    int longestDouble = 0;
    int shortestRoll = 0; // the shortest gap between intended hits of a double-triggering note
    for (int kind = 0; kind < 3; ++kind)
        for (auto it = pairs_[kind].cbegin(); it != pairs_[kind].cend(); ++it) {
            TTriggerFinding f;
            f.kind = TTriggerFinding::Kind(kind);
            f.source = it.key() / 256 - 1;
            f.phantom = it.key() % 256;
            f.count = it->count;
            f.minVelocity = it->minVelocity;
            f.maxVelocity = it->maxVelocity;
            f.maxGapMs = it->maxGapMs;
            // Open notes under a closed pedal count against all open notes of theirs.
            f.sourceHits = f.source >= 0 ? hits_[f.source] : hits_[f.phantom] + f.count;
            const QString vel = velocities(f.minVelocity, f.maxVelocity);
            switch (f.kind) {
            case TTriggerFinding::CrossTalk:
                f.text = QCoreApplication::translate("TriggerAnalysis", "%1 → %2: %3 of %4 hits, phantom velocity %5")
                             .arg(noteName(names, f.source), noteName(names, f.phantom))
                             .arg(f.count)
                             .arg(f.sourceHits)
                             .arg(vel);
                break;
            case TTriggerFinding::DoubleTrigger:
                f.text = QCoreApplication::translate(
                             "TriggerAnalysis", "%1 double triggers: %2 of %3 hits, within %4 ms, phantom velocity %5")
                             .arg(noteName(names, f.source))
                             .arg(f.count)
                             .arg(f.sourceHits)
                             .arg(std::max(f.maxGapMs, 1))
                             .arg(vel);
                longestDouble = std::max(longestDouble, f.maxGapMs);
                // The shortest gap between intended hits of any double-triggering note, 0 when
                // none was seen.
                if (const int g = minGapMs_[f.source]; g > 0 && (shortestRoll == 0 || g < shortestRoll))
                    shortestRoll = g;
                break;
            case TTriggerFinding::PedalChatter:
                f.text = f.source < 0
                             ? QCoreApplication::translate("TriggerAnalysis",
                                                           "%1 while the pedal is closed: %2 of %3 notes, velocity %4")
                                   .arg(noteName(names, f.phantom))
                                   .arg(f.count)
                                   .arg(f.sourceHits)
                                   .arg(vel)
                             : QCoreApplication::translate("TriggerAnalysis",
                                                           "%1 → %2: %3 of %4 stomps, phantom velocity %5")
                                   .arg(noteName(names, f.source), noteName(names, f.phantom))
                                   .arg(f.count)
                                   .arg(f.sourceHits)
                                   .arg(vel);
                break;
            }
            r.findings.append(f);
        }
    // Worst first: the share of the source's hits that went wrong, then the count.
    auto share = [](const TTriggerFinding &f) { return f.sourceHits > 0 ? double(f.count) / f.sourceHits : 1.0; };
    // Stable and fully ordered: share, then count, both descending, then source and phantom
    // ascending.
    std::stable_sort(r.findings.begin(), r.findings.end(), [&](const TTriggerFinding &a, const TTriggerFinding &b) {
        if (share(a) != share(b))
            return share(a) > share(b);
        if (a.count != b.count)
            return a.count > b.count;
        return std::pair(a.source, a.phantom) < std::pair(b.source, b.phantom);
    });

    // The velocity threshold: the box drops every note below it.
    const int phantoms = [&] {
        int n = 0;
        for (int c : phantomVelocities_)
            n += c;
        return n;
    }();
    if (phantoms == 0) {
        r.proposal.velocityText = QCoreApplication::translate(
            "TriggerAnalysis", "No soft phantom notes seen: the velocity threshold can stay.");
    } else {
        int dropped = 0, lost = 0;
        std::optional<int> threshold;
        // Threshold t drops velocities 0..t-1, so dropped and lost sum the histograms below t; the
        // first t that drops at least dropPhantoms of the phantoms wins. With 20 phantoms and
        // 0.95, 19 must be dropped.
        for (int t = 0; t <= 128 && !threshold; ++t) {
            if (t > 0) {
                dropped += phantomVelocities_[t - 1];
                lost += intendedVelocities_[t - 1];
            }
            if (dropped >= options_.dropPhantoms * phantoms)
                threshold = t;
        }
        const int t = threshold.value_or(128);
        // The threshold must fall within the editor's range.
        if (t > options_.velocityMax || t < options_.velocityMin) {
            r.proposal.velocityText = QCoreApplication::translate(
                "TriggerAnalysis", "No velocity threshold the box can take drops the phantom notes.");
        } else if (lost > (1.0 - options_.keepHits) * intendedCount_ + 1e-9) {
            r.proposal.velocityText =
                QCoreApplication::translate("TriggerAnalysis",
                                            "No velocity threshold separates the phantom notes from your "
                                            "hits: %1 would also drop %2 of %3 intended hits.")
                    .arg(t)
                    .arg(lost)
                    .arg(intendedCount_);
        } else {
            r.proposal.velocityThreshold = t;
            r.proposal.velocityText =
                QCoreApplication::translate("TriggerAnalysis",
                                            "Velocity threshold %1 drops %2 of %3 phantom notes and keeps %4 "
                                            "of %5 intended hits.")
                    .arg(t)
                    .arg(dropped)
                    .arg(phantoms)
                    .arg(intendedCount_ - lost)
                    .arg(intendedCount_);
        }
    }

    // The note duration: a second note while the output is still on is
    // swallowed, so the duration must outlast the longest double trigger.
    if (longestDouble == 0 && std::none_of(r.findings.begin(), r.findings.end(), [](const TTriggerFinding &f) {
            return f.kind == TTriggerFinding::DoubleTrigger;
        })) {
        r.proposal.durationText =
            QCoreApplication::translate("TriggerAnalysis", "No double triggers seen: the note duration can stay.");
    } else {
        const int step = std::max(options_.durationStepMs, 1);
        // Rounds the longest gap up to the next step strictly above it: 23 ms with a step of 10
        // gives 30, and 30 gives 40; never below durationMinMs.
        const int d = std::max((longestDouble / step + 1) * step, options_.durationMinMs);
        if (d > options_.durationMaxMs) {
            r.proposal.durationText =
                QCoreApplication::translate(
                    "TriggerAnalysis",
                    "Double triggers come up to %1 ms apart: longer than any note duration the box takes.")
                    .arg(longestDouble);
        } else if (shortestRoll > 0 && d >= shortestRoll) {
            r.proposal.durationText =
                QCoreApplication::translate("TriggerAnalysis",
                                            "No note duration separates the double triggers (up to %1 ms) "
                                            "from your fastest hits (%2 ms apart).")
                    .arg(longestDouble)
                    .arg(shortestRoll);
        } else {
            r.proposal.noteDurationMs = d;
            r.proposal.durationText =
                QCoreApplication::translate("TriggerAnalysis",
                                            "Note duration %1 ms covers the double triggers (up to %2 ms apart).")
                    .arg(d)
                    .arg(longestDouble);
        }
    }
    return r;
}

// Events are added in list order, which the windows rely on to measure gaps forward in time.
TTriggerReport AnalyseTriggers(const QList<TTriggerEvent> &events, const TTriggerOptions &options,
                               const QHash<int, QString> &names)
{
    TTriggerAnalysis a(options);
    for (const TTriggerEvent &e : events)
        a.Add(e);
    return a.Report(names);
}

} // namespace zembrik
