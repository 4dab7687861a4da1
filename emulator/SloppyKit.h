// A kit with the faults drummers fight, for the demo and the tests of the
// trigger check: the snare's rim speaks softly when the snare is hit
// (cross-talk), the low tom sounds a second, softer time 22 ms after a hit
// (double trigger), and the hi-hat chatters (a soft open note right after a
// stomp on the pedal, an open note while the pedal is still down).
//
// One bar of a groove, 16 steps of 150 ms, as the MIDI events the box
// receives, each at its time within the bar.  The soft phantoms (the rim's
// cross-talk, the chatter after a stomp) lie at 10 or below and every
// intended hit at 70 or above, so any velocity threshold from 11 to 70
// cures them and keeps every hit; the open note under the closed pedal is
// loud and is the hi-hat threshold's to cure.  QtCore only.
#pragma once

#include <QtGlobal>

#include <utility>
#include <vector>

namespace zembrik {

struct TKitStroke {
    int atMs = 0;                                 // within the bar
    std::vector<std::pair<quint8, quint8>> pairs; // log pairs: (1, note) (2, velocity), (10, pedal position)
    bool phantom = false;                         // a note the drummer did not play
};

constexpr int kSloppyBarMs = 16 * 150;

// The strokes of bar number bar (velocities vary a little from bar to
// bar), in time order.
std::vector<TKitStroke> SloppyKitBar(int bar);

} // namespace zembrik
