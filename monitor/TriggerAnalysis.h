// The trigger check: what an e-drum kit sends that the drummer did not
// play.  Three faults cost notes or add phantom ones:
//
// - a double trigger: one hit sends the same note twice within a few
//   milliseconds, the second much softer;
// - cross-talk: hitting one pad makes a neighbour send a soft note;
// - hi-hat pedal chatter: an open hi-hat note while the pedal is down, or
//   a stomp on the pedal followed by soft hi-hat notes.
//
// TTriggerAnalysis takes the hits and pedal positions the box logs, one at
// a time, classes each hit as intended or phantom (looking back only a few
// milliseconds, so it keeps up with any stream), and on request sums up
// the findings, worst first, with the settings that would cure them: the
// smallest velocity threshold that drops the phantoms but keeps the hits,
// and a note duration that swallows the double triggers.  TTriggerReader
// turns the box's log reports into those events.  QtCore only; pure
// functions over events, so tests feed literal sequences.
#pragma once

#include "monitor/LogReport.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <deque>
#include <optional>

namespace zembrik {

struct TTriggerEvent {
    enum Kind : quint8 { Hit, Pedal };
    Kind kind = Hit;
    quint8 note = 0;  // Hit: the note
    quint8 value = 0; // Hit: the velocity, 1..127; Pedal: the position, 0 up .. 127 down
    qint64 timeNs = 0;
    friend bool operator==(const TTriggerEvent &, const TTriggerEvent &) = default;
};

// The box's log reports as trigger events.  A Note ON becomes a hit once
// its velocity arrives (in the same report or the next); velocity 0 is a
// note-off and no hit.  Events of one report share the report's read time;
// a resent report (same sequence number) is passed over.
class TTriggerReader {
public:
    void Feed(const TLogReport &report, qint64 readAtNs, QList<TTriggerEvent> &out);
    void Reset();

private:
    int lastSequence_ = -1;
    int pendingNote_ = -1;
    qint64 pendingTimeNs_ = 0;
};

struct TTriggerOptions {
    // Double triggers: the same note again within this window, at most
    // this fraction of the first hit's velocity.  The window is the box's
    // note duration when known.
    int doubleWindowMs = 50;
    double doubleFraction = 0.5;
    // Cross-talk: another note within this window after a hit, at most this
    // fraction of its velocity.
    int crossWindowMs = 10;
    double crossFraction = 0.35;
    // Chatter: soft hi-hat notes this soon after a stomp (note 44), and
    // the pedal position from which the hi-hat counts as closed.
    int chatterWindowMs = 50;
    double chatterFraction = 0.35;
    int pedalClosedFrom = 96;
    // What a proposal must achieve.
    double dropPhantoms = 0.95; // at least this share of the phantoms dropped
    double keepHits = 0.99;     // at least this share of the intended hits kept
    int velocityMin = 0;        // the velocity threshold editor's range
    int velocityMax = 127;
    int durationMinMs = 10; // the note duration editor's range and step
    int durationMaxMs = 120;
    int durationStepMs = 10;
};

struct TTriggerFinding {
    enum Kind { CrossTalk, DoubleTrigger, PedalChatter };
    Kind kind = CrossTalk;
    int source = -1;    // the note that caused it; -1: the closed pedal
    int phantom = -1;   // the note sent
    int count = 0;      // phantom notes
    int sourceHits = 0; // the source's intended hits (or stomps); for the closed pedal, the note's open notes
    int minVelocity = 127, maxVelocity = 0; // of the phantoms
    int maxGapMs = 0;                       // double triggers: the longest gap seen
    QString text;                           // "Snare (38) → Snare Rim (40): 14 of 120 hits, phantom velocity 3–11"
};

struct TTriggerProposal {
    std::optional<int> velocityThreshold;
    QString velocityText; // what it does, or why there is none
    std::optional<int> noteDurationMs;
    QString durationText;
};

struct TTriggerReport {
    QList<TTriggerFinding> findings; // worst first
    TTriggerProposal proposal;
    int intendedHits = 0;
    int phantomNotes = 0;
};

// One dot of the velocity picture.
struct TVelocityDot {
    qint64 timeNs = 0;
    quint8 velocity = 0;
    bool phantom = false;
};

class TTriggerAnalysis {
public:
    explicit TTriggerAnalysis(const TTriggerOptions &options = {});

    const TTriggerOptions &Options() const { return options_; }
    void Add(const TTriggerEvent &e);
    void Clear();

    // names: a note's name ("Snare"); notes without one are shown by number.
    TTriggerReport Report(const QHash<int, QString> &names = {}) const;

    // The newest hits of a note, oldest first, at most kDotsPerNote.
    static constexpr int kDotsPerNote = 64;
    QList<TVelocityDot> Dots(int note) const;
    // The notes hit so far, ascending.
    QList<int> NotesSeen() const;

private:
    struct Recent {
        quint8 note, velocity;
        qint64 timeNs;
    };
    struct Pair {
        int count = 0;
        int minVelocity = 127, maxVelocity = 0;
        int maxGapMs = 0;
    };
    using Histogram = std::array<int, 128>;

    void addHit(const TTriggerEvent &e);
    void phantom(TTriggerFinding::Kind kind, int source, int note, int velocity, int gapMs, bool forThreshold);
    void intended(const TTriggerEvent &e);
    void dot(const TTriggerEvent &e, bool isPhantom);

    TTriggerOptions options_;
    qint64 windowNs_ = 0;
    std::deque<Recent> recent_;           // intended hits within the longest window
    int pedal_ = -1;                      // the last pedal position; -1: none seen
    std::array<int, 128> hits_{};         // intended hits per note
    std::array<int, 128> minGapMs_{};     // shortest gap between intended hits of a note; 0: none
    std::array<qint64, 128> lastHitNs_{}; // the last intended hit of each note; 0: none
    Histogram intendedVelocities_{};
    Histogram phantomVelocities_{}; // the phantoms a velocity threshold would cure
    QHash<int, Pair> pairs_[3];     // by kind, keyed source * 256 + phantom (source + 1 for the pedal)
    int intendedCount_ = 0;
    int phantomCount_ = 0;
    std::array<std::deque<TVelocityDot>, 128> dots_;
};

// The whole analysis of a recorded sequence.
TTriggerReport AnalyseTriggers(const QList<TTriggerEvent> &events, const TTriggerOptions &options = {},
                               const QHash<int, QString> &names = {});

} // namespace zembrik
