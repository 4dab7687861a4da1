<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made for drummers by the MIDI Zembrik makers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupMenu</name>
    <message>
        <source>Recent Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Backups Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup of the maps could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoxLock</name>
    <message>
        <source>%1 (process %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartEditing</name>
    <message>
        <source>A key with the name of &quot;%1&quot; already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key may not contain equals sign (&quot;=&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartPanel</name>
    <message>
        <source>Note charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generic Drums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>the MIDI Zembrik was removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli COMMAND [ARGUMENTS]

Configures a MIDI Zembrik from the command line.

Commands:
  info [--json]       model, firmware, console, game mode, maps and settings
  get-map FILE        read every map from the box into a map file
  store-map FILE      store the maps of a map file on the box
  set SETTING VALUE   change one setting of the box
  log [--csv]         print the MIDI messages reaching the box until Ctrl+C
  check [--seconds N] find cross-talk, double triggers and hi-hat chatter while
                      you play, and propose settings that cure them

Run &apos;midizembrik-cli COMMAND --help&apos; for a command&apos;s arguments.
Exit status: 0 done, 1 device or file error, 2 usage error.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli info [--json]

Shows the box&apos;s model, firmware version, console, game mode, MIDI OUT socket,
map count and layout, switch note, note duration, velocity threshold
(MIDI Zembrik KQ) and hi-hat pedal threshold (where the firmware has it).

  --json   one JSON object; a setting the box does not have is left out,
           &apos;none&apos; and &apos;off&apos; are null
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli get-map FILE

Reads every map from the box and writes them to FILE as a MIDI Zembrik map
file (&quot;.map&quot; is added to a name without extension).  An existing file is
replaced only once the new one is complete.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli store-map FILE

Reads the map file FILE and stores its maps on the box, as the window&apos;s
&quot;Get Map from File...&quot; and &quot;Store Map on MIDI Zembrik&quot; do: in the box&apos;s
active map each output&apos;s notes are moved to its first slots, the other map
is sent as the file holds it.  A file of the older single-map layout fills
the active map; the box&apos;s other map is left alone.  A file holding a value
that is no MIDI note (0 to 127) is refused and nothing is stored.  What the
box held is kept as a backup first.  The box&apos;s active map is the same
afterwards, also when the transfer fails.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli set SETTING VALUE

  duration MS                        MIDI note duration, 10 to 120 ms, in steps of 10
  velocity N                         velocity threshold, 0 to 127 (MIDI Zembrik KQ)
  hihat N|off                        hi-hat pedal threshold, 0 to 127, or off
  switch-note N|none                 the note that switches maps, 0 to 127, or none
  game-mode rock-band|guitar-hero    the game the box plays
  active-map 1|2                     the map the box uses

A setting the box&apos;s model or firmware does not have is an error.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli log [--csv] [--show-note-off] [--count N]

Switches the box&apos;s MIDI logging on and prints each MIDI event as it arrives,
in the columns Interval (ms), Event, Note and Velocity.  Ctrl+C, or the
reader of the output going away, switches logging off and ends.

  --csv             comma-separated lines, as the window&apos;s log files
  --show-note-off   log Note OFF events too (ignored by default)
  --count N         end after N events
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli check [--seconds N] [--json]

Switches the box&apos;s MIDI logging on for N seconds (30 by default; Ctrl+C ends
sooner) while you play each pad a few times, then names what the kit sent
that you did not play, worst first: cross-talk (a soft note from a
neighbouring pad), double triggers (one hit sent twice) and hi-hat pedal
chatter.  It proposes the velocity threshold (MIDI Zembrik KQ) and note
duration that would cure them, with the &apos;set&apos; command that applies each.

  --seconds N   how long to listen, 1 to 3600
  --json        one JSON object: findings and proposals
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 map of %1 outputs x %2 notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n maps of %1 outputs x %2 notes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no reply from the MIDI Zembrik (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Close that program or wait until it is done, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the MIDI Zembrik at %1 does not answer (no reply to the hello command)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MIDI Zembrik found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>info takes no arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velocity threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hi-hat pedal threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (active: Map %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 outputs x %2 notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not on this model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi-hat threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get-map needs one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the map could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 saved in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>store-map needs one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2; nothing was stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the maps on the box could not be backed up (%1); nothing was stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maps the box held are kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: 1 note of %1 lie outside this box&apos;s layout (%2) and are not stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>warning: %n notes of %1 lie outside this box&apos;s layout (%2) and are not stored</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 map from %1 stored on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n maps from %1 stored on %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>set needs a SETTING and a VALUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a duration of 10 to 120 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note duration set to %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a velocity of 0 to 127</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity threshold set to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi-hat pedal threshold off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pedal position of 0 to 127, or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi-hat pedal threshold set to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch note cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a note of 0 to 127, or none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch note set to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rock-band or guitar-hero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game mode set to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 or 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map %1 is the active map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a version that could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this %1 has no velocity threshold (the MIDI Zembrik KQ has one)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the hi-hat pedal threshold needs firmware %1 or later; this %2 has %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the switch note needs firmware %1 or later; this %2 has %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an Xbox MIDI Zembrik without MIDI OUT plays Rock Band only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this %1 has one map (firmware %2; several maps need %3 or later)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this %1 has %2 map only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>command 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log takes no arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--count needs a number of events above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>command 0x0b, logging on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>command 0x0b, logging off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check takes no arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seconds needs a number from 1 to 3600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the trigger check needs the box&apos;s MIDI log, which this firmware does not have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening for %1 s: play each pad a few times, as you would in a song.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hits played, %2 phantom notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing found: every note was one you played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity threshold: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply: midizembrik-cli set velocity %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Only the MIDI Zembrik KQ has a velocity threshold.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note duration: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply: midizembrik-cli set duration %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataStore</name>
    <message>
        <source>%1. It has not been read and will not be overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2) and could not be moved to the trash. It has been kept as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2) and could not be set aside; it will not be overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>%1: cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>SELECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CENTERED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticsNotice</name>
    <message>
        <source>NOTE: These diagnostics require firmware version %1 or greater.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticsPage</name>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The information on this page can be used to verify the operation of the MIDI Zembrik switches and controls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home (PS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nav Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nav switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Knob</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position = ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust knob</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE: These diagnostics require firmware version 2.3 or greater.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position = %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrumTestPage</name>
    <message>
        <source>Yellow cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock Band Drums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Hero World Tour Drums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cymbals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drum Pads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kick Pedal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit waterfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock Band lanes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Hero lanes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Waterfall Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use this screen to test the current note mapping on the MIDI Zembrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the MIDI OUT from your drums to the MIDI IN on the MIDI Zembrik and watch for pads to light up in the picture to the left. Once a pad has been hit at least once, its background color changes to black and the hit count number updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Map Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select which map you want to test from the list above. Only 1 map can be active at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset hit counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE: The MIDI Zembrik is currently in a different Game Mode than what you are viewing -- the Drum Tests may yield strange results. This may be fixed by installing a newer version of firmware on the MIDI Zembrik.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditNoteChart</name>
    <message>
        <source>MIDI Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Note Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press &lt;B&gt;Insert&lt;/B&gt; to insert a new entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase all data on a Row to delete it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press &lt;B&gt;Down Arrow&lt;/B&gt; on the last row&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to add a new entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chart holds at most %1 entries; this one has %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralLib</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a regular file (a pipe, a device or a socket)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is %1, larger than the %2 this program reads</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HidrawPlatform</name>
    <message>
        <source>another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LearnControl</name>
    <message>
        <source>&amp;Learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit a pad on your kit: its note goes into the selected cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn: hit a pad for output %1, note %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn: click the note cell the pad&apos;s note should go into first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>MIDI Note Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drum Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Console:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> NOT CONNECTED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the MIDI Zembrik is attached to&lt;br&gt;a USB port on the PC and that the System&lt;br&gt;Mode Switch on the back of the MIDI Zembrik&lt;br&gt;is in the &lt;B&gt;PS3&lt;/B&gt; position (doesn&apos;t apply for the KQ).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Zembrik web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock Band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Hero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapBackups</name>
    <message>
        <source>%1 from box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapEditor</name>
    <message>
        <source>Enter Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Output %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI Zembrik reports %1 maps; this program handles %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI Zembrik reports %1 outputs of %2 notes; this program handles up to %3 of %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapFile</name>
    <message>
        <source>%1 is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a MIDI Zembrik map file (its root element is %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a MIDI Zembrik map file (it holds no map)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is no MIDI note (0 to 127)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapPage</name>
    <message>
        <source>PAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEDAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CYMBAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 6 (ALT CH2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 7 (ALT CH3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 8 (ALT CH4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign notes by dragging them from the list to the right, or enter the MIDI note number into the chart below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy data from Map 2 into Map 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output %1 note %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: When playing Guitar Hero in this mode, the PEDAL is a purple note and there are 4 note &quot;lanes&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map Status: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Maps on the Fly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI Zembrik will switch between Map 1 and Map 2 when this note is received.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter value of MIDI note here (0-127)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to set the note used to swap maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to clear note (disables map swapping)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Map from MIDI Zembrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get note map settings from the MIDI Zembrik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Map from File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall note mappings from a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store Map in File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save note mappings to a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store Map on MIDI Zembrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store note mappings on MIDI Zembrik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock Band drums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Hero drums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROCK BAND DRUMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy data from Map 1 into Map 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapSession</name>
    <message>
        <source>Get Map from MIDI Zembrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store Map on MIDI Zembrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup of the maps could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store Map in File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Map from File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapTransfer</name>
    <message>
        <source>Error transferring map entry from MIDI Zembrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR transferring map entry to MIDI Zembrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transferring map %1 from MIDI Zembrik...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfering map %1 to MIDI Zembrik...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapUndo</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MidiLog</name>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON Vel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF Vel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data1of2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedal Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MidiLogPage</name>
    <message>
        <source>Log Buffer Full. Logging has been turned off.<byte value="xd"/>
You can re-enable logging to start over again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated Values|*.CSV;*.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated Values|*.CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check to turn on MIDI logging to examine the data coming in the MIDI port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore Note OFF Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear out the MIDI log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Log...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the log data in a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall Log...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read in log data from a previously saved file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE: These diagnostics require firmware version 2.3 or greater.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reports from the MIDI Zembrik were lost while logging: events are missing from the log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log could not be saved in %1:
%2

An existing file of that name is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log could not be read:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has %1 lines, of which the first %2 were read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line has %1 fields, of which the first %2 were read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fields longer than %1 characters were cut there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than a MIDI log: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteCharts</name>
    <message>
        <source>Generic Drums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typical Drum Notes*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snare Rim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Mid Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed Hi-Hat Rim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Hi-Hat Rim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi-Hat Pedal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash 1 Rim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash 2 Rim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride 1 Rim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;I&gt;* may vary with drum model&lt;/I&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snare (open-rim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snare (close-rim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash Rim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride Rim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi-Hat Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi-Hat Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi-Hat Pedal Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi-Hat Pedal Splash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 1 (snare)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 2 (tom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 3 (tom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 4 (tom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Pad 1 (crash)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Pad 2 (hi-hat) Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Pad 2 (hi-hat) Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Pad 3 (ride)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Pad 4 (Splash)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedal 2 Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tom 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tom 1 Rim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tom 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tom 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tom 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi-Hat Open Rim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi-Hat Closed Rim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed HH (rim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open HH (rim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux 1 (rim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux 2 (rim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux 3 (rim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux 4 (rim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kick (rim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tom 4 (rim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share (rim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed HH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH Pedal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open HH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tom 2 (rim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tom 1 (rim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride (bow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash 2 (rim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride (bell)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash 1 (rim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tom 3 (rim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride-Edge (rim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Chart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteMaps</name>
    <message>
        <source>Map Status: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Modified]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Recalled from Midi Zembrik]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Recalled from File]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Saved to Midi Zembrik]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Saved in File]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map has not been saved on Midi Zembrik, are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map has not been saved, are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsEngine</name>
    <message>
        <source>ERROR reading the note duration from MIDI Zembrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR reading the velocity threshold from MIDI Zembrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR reading the hi-hat pedal threshold from MIDI Zembrik</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 entries beyond the first %2 were left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries longer than %2 characters were shortened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The custom note chart in the settings file %1 is larger than a chart can be: %2. The chart is kept without them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 could not be read and has been moved to the trash (%2). The program starts with its default settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>MIDI Note Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millisecs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi Hat Pedal Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Typically 30-50ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &lt;b&gt;MIDI Note Duration&lt;/b&gt; tells the MIDI Zembrik how&lt;br&gt;long to activate an output when a MIDI note is received.&lt;br&gt;If you are having trouble with dropped or missing notes in a&lt;br&gt;game, try adjusting this value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Factory default is 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &lt;b&gt;Velocity Threshold&lt;/b&gt; sets the minimum MIDI note&lt;br&gt;velocity (the velocity is a measure of how hard the drum pad is hit).&lt;br&gt;If you are having problem with cross-talk between pads, try increasing&lt;br&gt;this value. The MIDI Zembrik will ignore any notes below this velocity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi Hat Pedal Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check this box to enable the Hi Hat Pedal Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &lt;b&gt;Hi Hat Pedal Threshold&lt;/b&gt; sets the point at which the Hi Hat is&lt;br&gt;considered &quot;open&quot;. If a Hi Hat open note (note 26 or 46) is recieved,&lt;br&gt;but the Hi Hat Pedal has not been released past this threshold, then&lt;br&gt;the MIDI Zembrik treats it as if a Hi Hat closed note (note 44) was&lt;br&gt;recieved instead.&lt;br&gt;The pedal postion goes from 0 (all the way up), to 127 (pressed all the&lt;br&gt;way down).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TriggerAnalysis</name>
    <message>
        <source>Note %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2: %3 of %4 hits, phantom velocity %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 double triggers: %2 of %3 hits, within %4 ms, phantom velocity %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 while the pedal is closed: %2 of %3 notes, velocity %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2: %3 of %4 stomps, phantom velocity %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No soft phantom notes seen: the velocity threshold can stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No velocity threshold the box can take drops the phantom notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No velocity threshold separates the phantom notes from your hits: %1 would also drop %2 of %3 intended hits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity threshold %1 drops %2 of %3 phantom notes and keeps %4 of %5 intended hits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No double triggers seen: the note duration can stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double triggers come up to %1 ms apart: longer than any note duration the box takes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No note duration separates the double triggers (up to %1 ms) from your fastest hits (%2 ms apart).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note duration %1 ms covers the double triggers (up to %2 ms apart).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TriggerCheckPage</name>
    <message>
        <source>Velocities of the newest hits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 phantom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, threshold %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play each pad of your kit a few times, as you would in a song. The check lists what the kit sends that you did not play: cross-talk, double triggers and hi-hat pedal chatter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or stop listening to the kit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget what was played so far.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Findings, worst first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocities of &amp;note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the proposed velocity threshold on the Settings page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply &amp;Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the proposed note duration on the Settings page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hits played, %2 phantom notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing found: every note was one you played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing played yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Velocity threshold:&lt;/b&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Only the MIDI Zembrik KQ has a velocity threshold.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Note duration:&lt;/b&gt; </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValueEditFrame</name>
    <message>
        <source>%1 slider</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XmlFileStorage</name>
    <message>
        <source>The name &quot;%1&quot; contains white space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a link to a file that does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: elements are nested deeper than %2 levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document has no root element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file would grow from %2 to %3; it is left as it was</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZembrikApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>MIDI Zembrik Setup is already running: its window was brought to the front.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zembrik::TConnection</name>
    <message>
        <source>A MIDI Zembrik is plugged in, but it cannot be opened:
%1

Your user needs access to the box&apos;s device node. Install the udev rule 70-midizembrik.rules that comes with the program (shell/ in the source, lib/udev/rules.d when installed) and plug the box in again:

  sudo cp 70-midizembrik.rules /etc/udev/rules.d/
  sudo udevadm control --reload-rules
  sudo udevadm trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Zembrik is in use by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR getting version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> + MIDI OUT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zembrik::TformMain</name>
    <message>
        <source>MIDI Zembrik removed without saving map!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 of %3 entries)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A map transfer is running. Please wait until it is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> CONNECTED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> NOT CONNECTED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Zembrik cannot be opened (%1). Install the udev rule; see the README.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Close that program or let it finish:&lt;br&gt;the box is greeted when it is free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalling a note map will overwrite the changes you&apos;ve made.<byte value="xd"/>
Are you sure you want to do this?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Zembrik Map|*.map;*.MAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Zembrik Map|*.MAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map could not be saved in %1:
%2

An existing file of that name is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map file was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map file cannot be read:
%1

Your maps are unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
