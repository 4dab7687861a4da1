<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Made for drummers by the MIDI Zembrik makers.</source>
        <translation>Für Schlagzeuger gemacht von den Machern des MIDI Zembrik.</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
</context>
<context>
    <name>BackupMenu</name>
    <message>
        <source>Recent Backups</source>
        <translation>Letzte Sicherungen</translation>
    </message>
    <message>
        <source>Open Backups Folder</source>
        <translation>Sicherungsordner öffnen</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(noch keine)</translation>
    </message>
</context>
<context>
    <name>BoxLock</name>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (Prozess %2)</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
</context>
<context>
    <name>ChartEditing</name>
    <message>
        <source>A key with the name of &quot;%1&quot; already exists</source>
        <translation>Ein Schlüssel mit dem Namen „%1“ existiert bereits</translation>
    </message>
    <message>
        <source>Key may not contain equals sign (&quot;=&quot;)</source>
        <translation>Der Schlüssel darf kein Gleichheitszeichen („=“) enthalten</translation>
    </message>
</context>
<context>
    <name>ChartPanel</name>
    <message>
        <source>Note charts</source>
        <translation>Notentabellen</translation>
    </message>
    <message>
        <source>Generic Drums</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Edit..</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Enter Note</source>
        <translation>Note eingeben</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>the MIDI Zembrik was removed</source>
        <translation>der MIDI Zembrik wurde entfernt</translation>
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
        <translation>Aufruf: midizembrik-cli BEFEHL [ARGUMENTE]

Konfiguriert einen MIDI Zembrik über die Kommandozeile.

Befehle:
  info [--json]       Modell, Firmware, Konsole, Spielmodus, Maps und Einstellungen
  get-map DATEI       alle Maps aus der Box in eine Map-Datei lesen
  store-map DATEI     die Maps einer Map-Datei in der Box speichern
  set EINST. WERT     eine Einstellung der Box ändern
  log [--csv]         die MIDI-Nachrichten an die Box ausgeben, bis Strg+C
  check [--seconds N] Übersprechen, Doppeltrigger und Hi-Hat-Flattern beim Spielen
                      finden und Einstellungen vorschlagen, die sie beheben

&apos;midizembrik-cli BEFEHL --help&apos; zeigt die Argumente eines Befehls.
Exit-Status: 0 erledigt, 1 Geräte- oder Dateifehler, 2 Aufruffehler.
</translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli info [--json]

Shows the box&apos;s model, firmware version, console, game mode, MIDI OUT socket,
map count and layout, switch note, note duration, velocity threshold
(MIDI Zembrik KQ) and hi-hat pedal threshold (where the firmware has it).

  --json   one JSON object; a setting the box does not have is left out,
           &apos;none&apos; and &apos;off&apos; are null
</source>
        <translation>Aufruf: midizembrik-cli info [--json]

Zeigt Modell, Firmware-Version, Konsole, Spielmodus, MIDI-OUT-Buchse,
Anzahl und Aufbau der Maps, Umschaltnote, Notendauer, Anschlagschwelle
(MIDI Zembrik KQ) und Hi-Hat-Pedalschwelle (sofern die Firmware sie hat) der Box.

  --json   ein JSON-Objekt; eine Einstellung, die die Box nicht hat, fehlt,
           &apos;none&apos; und &apos;off&apos; sind null
</translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli get-map FILE

Reads every map from the box and writes them to FILE as a MIDI Zembrik map
file (&quot;.map&quot; is added to a name without extension).  An existing file is
replaced only once the new one is complete.
</source>
        <translation>Aufruf: midizembrik-cli get-map DATEI

Liest alle Maps aus der Box und schreibt sie als MIDI-Zembrik-Map-Datei nach
DATEI (an einen Namen ohne Endung wird &quot;.map&quot; angehängt).  Eine vorhandene
Datei wird erst ersetzt, wenn die neue vollständig ist.
</translation>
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
        <translation>Aufruf: midizembrik-cli store-map DATEI

Liest die Map-Datei DATEI und speichert ihre Maps in der Box, wie es
&quot;Map aus Datei laden...&quot; und &quot;In MIDI Zembrik speichern&quot; im Fenster tun:
In der aktiven Map der Box rücken die Noten jedes Ausgangs auf seine ersten
Plätze, die andere Map wird so gesendet, wie die Datei sie enthält.  Eine
Datei im älteren Ein-Map-Format füllt die aktive Map; die andere Map der Box
bleibt unverändert.  Eine Datei mit einem Wert, der keine MIDI-Note (0 bis
127) ist, wird abgelehnt und nichts gespeichert.  Der bisherige Inhalt der
Box wird zuerst gesichert.  Die aktive Map der Box bleibt danach dieselbe,
auch wenn die Übertragung fehlschlägt.
</translation>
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
        <translation>Aufruf: midizembrik-cli set EINSTELLUNG WERT

  duration MS                        MIDI-Notendauer, 10 bis 120 ms, in Schritten von 10
  velocity N                         Anschlagschwelle, 0 bis 127 (MIDI Zembrik KQ)
  hihat N|off                        Hi-Hat-Pedalschwelle, 0 bis 127, oder off
  switch-note N|none                 die Note, die die Maps umschaltet, 0 bis 127, oder none
  game-mode rock-band|guitar-hero    das Spiel, das die Box spielt
  active-map 1|2                     die Map, die die Box verwendet

Eine Einstellung, die Modell oder Firmware der Box nicht haben, ist ein Fehler.
</translation>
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
        <translation>Aufruf: midizembrik-cli log [--csv] [--show-note-off] [--count N]

Schaltet die MIDI-Protokollierung der Box ein und gibt jedes MIDI-Ereignis
beim Eintreffen aus, in den Spalten Intervall (ms), Ereignis, Note und
Anschlag.  Strg+C, oder wenn der Leser der Ausgabe verschwindet, schaltet
die Protokollierung aus und beendet.

  --csv             kommagetrennte Zeilen, wie die Protokolldateien des Fensters
  --show-note-off   auch Note-OFF-Ereignisse protokollieren (sonst ignoriert)
  --count N         nach N Ereignissen enden
</translation>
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
        <translation>Aufruf: midizembrik-cli check [--seconds N] [--json]

Schaltet die MIDI-Protokollierung der Box für N Sekunden ein (standardmäßig
30; Strg+C beendet früher), während Sie jedes Pad ein paar Mal spielen, und
nennt dann, was das Kit gesendet hat, ohne dass Sie es gespielt haben, das
Schlimmste zuerst: Übersprechen (eine leise Note von einem Nachbarpad),
Doppeltrigger (ein Schlag zweimal gesendet) und Flattern des Hi-Hat-Pedals.
Es schlägt Anschlagschwelle (MIDI Zembrik KQ) und Notendauer vor, die das
beheben, jeweils mit dem &apos;set&apos;-Befehl, der sie setzt.

  --seconds N   wie lange zugehört wird, 1 bis 3600
  --json        ein JSON-Objekt: Befunde und Vorschläge
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>1 map of %1 outputs x %2 notes</source>
        <translation>1 Map mit %1 Ausgängen x %2 Noten</translation>
    </message>
    <message numerus="yes">
        <source>%n maps of %1 outputs x %2 notes</source>
        <translation>
            <numerusform>%n Map mit %1 Ausgängen x %2 Noten</numerusform>
            <numerusform>%n Maps mit %1 Ausgängen x %2 Noten</numerusform>
        </translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation>Siehe &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>no reply from the MIDI Zembrik (%1)</source>
        <translation>keine Antwort vom MIDI Zembrik (%1)</translation>
    </message>
    <message>
        <source>%1. Close that program or wait until it is done, then try again.</source>
        <translation>%1. Schließen Sie das Programm oder warten Sie, bis es fertig ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>the MIDI Zembrik at %1 does not answer (no reply to the hello command)</source>
        <translation>der MIDI Zembrik an %1 antwortet nicht (keine Antwort auf den Hello-Befehl)</translation>
    </message>
    <message>
        <source>No MIDI Zembrik found</source>
        <translation>Kein MIDI Zembrik gefunden</translation>
    </message>
    <message>
        <source>info takes no arguments</source>
        <translation>info nimmt keine Argumente</translation>
    </message>
    <message>
        <source>firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>note duration</source>
        <translation>Notendauer</translation>
    </message>
    <message>
        <source>velocity threshold</source>
        <translation>Anschlagschwelle</translation>
    </message>
    <message>
        <source>hi-hat pedal threshold</source>
        <translation>Hi-Hat-Pedalschwelle</translation>
    </message>
    <message>
        <source>no reply</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation>Spielmodus</translation>
    </message>
    <message>
        <source>MIDI OUT</source>
        <translation>MIDI OUT</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>%1 (active: Map %2)</source>
        <translation>%1 (aktiv: Map %2)</translation>
    </message>
    <message>
        <source>Map layout</source>
        <translation>Map-Aufbau</translation>
    </message>
    <message>
        <source>%1 outputs x %2 notes</source>
        <translation>%1 Ausgänge x %2 Noten</translation>
    </message>
    <message>
        <source>Switch note</source>
        <translation>Umschaltnote</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>nicht unterstützt</translation>
    </message>
    <message>
        <source>Note duration</source>
        <translation>Notendauer</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Velocity threshold</source>
        <translation>Anschlagschwelle</translation>
    </message>
    <message>
        <source>not on this model</source>
        <translation>nicht bei diesem Modell</translation>
    </message>
    <message>
        <source>Hi-hat threshold</source>
        <translation>Hi-Hat-Schwelle</translation>
    </message>
    <message>
        <source>get-map needs one FILE</source>
        <translation>get-map braucht eine DATEI</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: ist ein Ordner</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>%1: the map could not be saved: %2</source>
        <translation>%1: Die Map konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 saved in %2</source>
        <translation>%1 gespeichert in %2</translation>
    </message>
    <message>
        <source>store-map needs one FILE</source>
        <translation>store-map braucht eine DATEI</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>%1: %2; nothing was stored</source>
        <translation>%1: %2; nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the maps on the box could not be backed up (%1); nothing was stored</source>
        <translation>die Maps der Box konnten nicht gesichert werden (%1); nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>The maps the box held are kept in %1</source>
        <translation>Die bisherigen Maps der Box liegen in %1</translation>
    </message>
    <message>
        <source>warning: 1 note of %1 lie outside this box&apos;s layout (%2) and are not stored</source>
        <translation>Warnung: 1 Note aus %1 liegt außerhalb des Aufbaus dieser Box (%2) und wird nicht gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>warning: %n notes of %1 lie outside this box&apos;s layout (%2) and are not stored</source>
        <translation>
            <numerusform>Warnung: %n Note aus %1 liegt außerhalb des Aufbaus dieser Box (%2) und wird nicht gespeichert</numerusform>
            <numerusform>Warnung: %n Noten aus %1 liegen außerhalb des Aufbaus dieser Box (%2) und werden nicht gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>1 map from %1 stored on %2</source>
        <translation>1 Map aus %1 im %2 gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>%n maps from %1 stored on %2</source>
        <translation>
            <numerusform>%n Map aus %1 im %2 gespeichert</numerusform>
            <numerusform>%n Maps aus %1 im %2 gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>set needs a SETTING and a VALUE</source>
        <translation>set braucht eine EINSTELLUNG und einen WERT</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not %3</source>
        <translation>%1: &apos;%2&apos; ist nicht %3</translation>
    </message>
    <message>
        <source>a duration of 10 to 120 ms</source>
        <translation>eine Dauer von 10 bis 120 ms</translation>
    </message>
    <message>
        <source>Note duration set to %1 ms</source>
        <translation>Notendauer auf %1 ms gesetzt</translation>
    </message>
    <message>
        <source>a velocity of 0 to 127</source>
        <translation>ein Anschlag von 0 bis 127</translation>
    </message>
    <message>
        <source>Velocity threshold set to %1</source>
        <translation>Anschlagschwelle auf %1 gesetzt</translation>
    </message>
    <message>
        <source>Hi-hat pedal threshold off</source>
        <translation>Hi-Hat-Pedalschwelle aus</translation>
    </message>
    <message>
        <source>a pedal position of 0 to 127, or off</source>
        <translation>eine Pedalstellung von 0 bis 127 oder off</translation>
    </message>
    <message>
        <source>Hi-hat pedal threshold set to %1</source>
        <translation>Hi-Hat-Pedalschwelle auf %1 gesetzt</translation>
    </message>
    <message>
        <source>Switch note cleared</source>
        <translation>Umschaltnote gelöscht</translation>
    </message>
    <message>
        <source>a note of 0 to 127, or none</source>
        <translation>eine Note von 0 bis 127 oder none</translation>
    </message>
    <message>
        <source>Switch note set to %1</source>
        <translation>Umschaltnote auf %1 gesetzt</translation>
    </message>
    <message>
        <source>rock-band or guitar-hero</source>
        <translation>rock-band oder guitar-hero</translation>
    </message>
    <message>
        <source>Game mode set to %1</source>
        <translation>Spielmodus auf %1 gesetzt</translation>
    </message>
    <message>
        <source>1 or 2</source>
        <translation>1 oder 2</translation>
    </message>
    <message>
        <source>Map %1 is the active map</source>
        <translation>Map %1 ist die aktive Map</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos;</source>
        <translation>unbekannte Einstellung &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a version that could not be read</source>
        <translation>eine Version, die nicht gelesen werden konnte</translation>
    </message>
    <message>
        <source>this %1 has no velocity threshold (the MIDI Zembrik KQ has one)</source>
        <translation>dieser %1 hat keine Anschlagschwelle (der MIDI Zembrik KQ hat eine)</translation>
    </message>
    <message>
        <source>the hi-hat pedal threshold needs firmware %1 or later; this %2 has %3</source>
        <translation>die Hi-Hat-Pedalschwelle braucht Firmware %1 oder neuer; dieser %2 hat %3</translation>
    </message>
    <message>
        <source>the switch note needs firmware %1 or later; this %2 has %3</source>
        <translation>die Umschaltnote braucht Firmware %1 oder neuer; dieser %2 hat %3</translation>
    </message>
    <message>
        <source>an Xbox MIDI Zembrik without MIDI OUT plays Rock Band only</source>
        <translation>ein Xbox-MIDI-Zembrik ohne MIDI OUT spielt nur Rock Band</translation>
    </message>
    <message>
        <source>this %1 has one map (firmware %2; several maps need %3 or later)</source>
        <translation>dieser %1 hat eine Map (Firmware %2; mehrere Maps brauchen %3 oder neuer)</translation>
    </message>
    <message>
        <source>this %1 has %2 map only</source>
        <translation>dieser %1 hat nur %2 Map</translation>
    </message>
    <message>
        <source>command 0x%1</source>
        <translation>Befehl 0x%1</translation>
    </message>
    <message>
        <source>log takes no arguments</source>
        <translation>log nimmt keine Argumente</translation>
    </message>
    <message>
        <source>--count needs a number of events above 0</source>
        <translation>--count braucht eine Anzahl von Ereignissen über 0</translation>
    </message>
    <message>
        <source>command 0x0b, logging on</source>
        <translation>Befehl 0x0b, Protokollierung ein</translation>
    </message>
    <message>
        <source>command 0x0b, logging off</source>
        <translation>Befehl 0x0b, Protokollierung aus</translation>
    </message>
    <message>
        <source>check takes no arguments</source>
        <translation>check nimmt keine Argumente</translation>
    </message>
    <message>
        <source>--seconds needs a number from 1 to 3600</source>
        <translation>--seconds braucht eine Zahl von 1 bis 3600</translation>
    </message>
    <message>
        <source>the trigger check needs the box&apos;s MIDI log, which this firmware does not have</source>
        <translation>die Trigger-Prüfung braucht das MIDI-Protokoll der Box, das diese Firmware nicht hat</translation>
    </message>
    <message>
        <source>Listening for %1 s: play each pad a few times, as you would in a song.</source>
        <translation>Höre %1 s lang zu: Spielen Sie jedes Pad ein paar Mal, wie in einem Song.</translation>
    </message>
    <message>
        <source>%1 hits played, %2 phantom notes</source>
        <translation>%1 Schläge gespielt, %2 Phantomnoten</translation>
    </message>
    <message>
        <source>Nothing found: every note was one you played.</source>
        <translation>Nichts gefunden: Jede Note haben Sie selbst gespielt.</translation>
    </message>
    <message>
        <source>Velocity threshold: </source>
        <translation>Anschlagschwelle: </translation>
    </message>
    <message>
        <source>Apply: midizembrik-cli set velocity %1</source>
        <translation>Übernehmen: midizembrik-cli set velocity %1</translation>
    </message>
    <message>
        <source>(Only the MIDI Zembrik KQ has a velocity threshold.)</source>
        <translation>(Nur der MIDI Zembrik KQ hat eine Anschlagschwelle.)</translation>
    </message>
    <message>
        <source>Note duration: </source>
        <translation>Notendauer: </translation>
    </message>
    <message>
        <source>Apply: midizembrik-cli set duration %1</source>
        <translation>Übernehmen: midizembrik-cli set duration %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>DataStore</name>
    <message>
        <source>%1. It has not been read and will not be overwritten.</source>
        <translation>%1. Sie wurde nicht gelesen und wird nicht überschrieben.</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2) and could not be moved to the trash. It has been kept as %3.</source>
        <translation>Die Datei %1 konnte nicht gelesen (%2) und nicht in den Papierkorb verschoben werden. Sie wurde als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2) and could not be set aside; it will not be overwritten.</source>
        <translation>Die Datei %1 konnte nicht gelesen (%2) und nicht beiseitegelegt werden; sie wird nicht überschrieben.</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1: kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>SELECT</source>
        <translation>AUSWAHL</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>OBEN</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>RECHTS</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>UNTEN</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>LINKS</translation>
    </message>
    <message>
        <source>CENTERED</source>
        <translation>MITTE</translation>
    </message>
</context>
<context>
    <name>DiagnosticsNotice</name>
    <message>
        <source>NOTE: These diagnostics require firmware version %1 or greater.</source>
        <translation>HINWEIS: Diese Diagnose erfordert Firmware-Version %1 oder höher.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsPage</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>The information on this page can be used to verify the operation of the MIDI Zembrik switches and controls.</source>
        <translation>Mit den Angaben auf dieser Seite lässt sich prüfen, ob die Schalter und Regler des MIDI Zembrik funktionieren.</translation>
    </message>
    <message>
        <source>Home (PS)</source>
        <translation>Home (PS)</translation>
    </message>
    <message>
        <source>Home LED</source>
        <translation>Home-LED</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Back LED</source>
        <translation>Back-LED</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start LED</source>
        <translation>Start-LED</translation>
    </message>
    <message>
        <source>Nav Switch</source>
        <translation>Navigationsschalter</translation>
    </message>
    <message>
        <source>Nav switch</source>
        <translation>Navigationsschalter</translation>
    </message>
    <message>
        <source>Function Switch</source>
        <translation>Funktionsschalter</translation>
    </message>
    <message>
        <source>Function A</source>
        <translation>Funktion A</translation>
    </message>
    <message>
        <source>Function B</source>
        <translation>Funktion B</translation>
    </message>
    <message>
        <source>Mode Switch</source>
        <translation>Modusschalter</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Programm 2</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Programm 1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Adjust Knob</source>
        <translation>Einstellregler</translation>
    </message>
    <message>
        <source>Position = ?</source>
        <translation>Stellung = ?</translation>
    </message>
    <message>
        <source>Adjust knob</source>
        <translation>Einstellregler</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Position = %1</source>
        <translation>Stellung = %1</translation>
    </message>
</context>
<context>
    <name>DrumTestPage</name>
    <message>
        <source>Yellow cymbal</source>
        <translation>Gelbes Becken</translation>
    </message>
    <message>
        <source>Blue cymbal</source>
        <translation>Blaues Becken</translation>
    </message>
    <message>
        <source>Green cymbal</source>
        <translation>Grünes Becken</translation>
    </message>
    <message>
        <source>Yellow pad</source>
        <translation>Gelbes Pad</translation>
    </message>
    <message>
        <source>Blue pad</source>
        <translation>Blaues Pad</translation>
    </message>
    <message>
        <source>Red pad</source>
        <translation>Rotes Pad</translation>
    </message>
    <message>
        <source>Green pad</source>
        <translation>Grünes Pad</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Bassdrum</translation>
    </message>
    <message>
        <source>Orange cymbal</source>
        <translation>Oranges Becken</translation>
    </message>
    <message>
        <source>Rock Band Drums</source>
        <translation>Rock-Band-Schlagzeug</translation>
    </message>
    <message>
        <source>Guitar Hero World Tour Drums</source>
        <translation>Guitar-Hero-World-Tour-Schlagzeug</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>Schläge: %1</translation>
    </message>
    <message>
        <source>Cymbals</source>
        <translation>Becken</translation>
    </message>
    <message>
        <source>Drum Pads</source>
        <translation>Drum-Pads</translation>
    </message>
    <message>
        <source>Kick Pedal</source>
        <translation>Bassdrum-Pedal</translation>
    </message>
    <message>
        <source>Hit waterfall</source>
        <translation>Schlag-Wasserfall</translation>
    </message>
    <message>
        <source>Rock Band lanes</source>
        <translation>Rock-Band-Spuren</translation>
    </message>
    <message>
        <source>Guitar Hero lanes</source>
        <translation>Guitar-Hero-Spuren</translation>
    </message>
    <message>
        <source>Enable Waterfall Display</source>
        <translation>Wasserfallanzeige einschalten</translation>
    </message>
    <message>
        <source>You can use this screen to test the current note mapping on the MIDI Zembrik</source>
        <translation>Auf dieser Seite können Sie die aktuelle Notenbelegung des MIDI Zembrik testen</translation>
    </message>
    <message>
        <source>Connect the MIDI OUT from your drums to the MIDI IN on the MIDI Zembrik and watch for pads to light up in the picture to the left. Once a pad has been hit at least once, its background color changes to black and the hit count number updates.</source>
        <translation>Verbinden Sie den MIDI OUT Ihres Schlagzeugs mit dem MIDI IN des MIDI Zembrik und achten Sie darauf, welche Pads im Bild links aufleuchten. Sobald ein Pad mindestens einmal angeschlagen wurde, wird sein Hintergrund schwarz und die Anzahl der Schläge wird aktualisiert.</translation>
    </message>
    <message>
        <source>Active Map Number</source>
        <translation>Nummer der aktiven Map</translation>
    </message>
    <message>
        <source>Map 1</source>
        <translation>Map 1</translation>
    </message>
    <message>
        <source>Map 2</source>
        <translation>Map 2</translation>
    </message>
    <message>
        <source>Select which map you want to test from the list above. Only 1 map can be active at a time.</source>
        <translation>Wählen Sie oben die Map, die Sie testen möchten. Es kann immer nur 1 Map aktiv sein.</translation>
    </message>
    <message>
        <source>Reset hit counters</source>
        <translation>Zähler zurücksetzen</translation>
    </message>
    <message>
        <source>NOTE: The MIDI Zembrik is currently in a different Game Mode than what you are viewing -- the Drum Tests may yield strange results. This may be fixed by installing a newer version of firmware on the MIDI Zembrik.</source>
        <translation>HINWEIS: Der MIDI Zembrik ist gerade in einem anderen Spielmodus als dem angezeigten -- der Schlagzeugtest kann seltsame Ergebnisse liefern. Eine neuere Firmware auf dem MIDI Zembrik kann das beheben.</translation>
    </message>
</context>
<context>
    <name>EditNoteChart</name>
    <message>
        <source>MIDI Note</source>
        <translation>MIDI-Note</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Custom Note Chart</source>
        <translation>Eigene Notentabelle</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Press &lt;B&gt;Insert&lt;/B&gt; to insert a new entry.</source>
        <translation>&lt;B&gt;Einfg&lt;/B&gt; fügt einen neuen Eintrag ein.</translation>
    </message>
    <message>
        <source>Erase all data on a Row to delete it.</source>
        <translation>Eine leere Zeile wird gelöscht.</translation>
    </message>
    <message>
        <source>Press &lt;B&gt;Down Arrow&lt;/B&gt; on the last row&lt;br&gt;</source>
        <translation>&lt;B&gt;Pfeil nach unten&lt;/B&gt; in der letzten Zeile&lt;br&gt;</translation>
    </message>
    <message>
        <source>to add a new entry.</source>
        <translation>fügt einen neuen Eintrag an.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A chart holds at most %1 entries; this one has %2.</source>
        <translation>Eine Tabelle fasst höchstens %1 Einträge; diese hat %2.</translation>
    </message>
</context>
<context>
    <name>GeneralLib</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>is not a regular file (a pipe, a device or a socket)</source>
        <translation>ist keine normale Datei (eine Pipe, ein Gerät oder ein Socket)</translation>
    </message>
    <message>
        <source>the file is %1, larger than the %2 this program reads</source>
        <translation>die Datei hat %1, mehr als die %2, die dieses Programm liest</translation>
    </message>
</context>
<context>
    <name>HidrawPlatform</name>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>E/A-Fehler</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>belegt von %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>LearnControl</name>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Lernen</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>Hit a pad on your kit: its note goes into the selected cell</source>
        <translation>Schlagen Sie ein Pad an: Seine Note kommt in die gewählte Zelle</translation>
    </message>
    <message>
        <source>Learn: hit a pad for output %1, note %2.</source>
        <translation>Lernen: Schlagen Sie ein Pad für Ausgang %1, Note %2 an.</translation>
    </message>
    <message>
        <source>Learn: click the note cell the pad&apos;s note should go into first.</source>
        <translation>Lernen: Klicken Sie zuerst die Zelle an, in die die Note des Pads soll.</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>MIDI Note Map</source>
        <translation>MIDI-Notenbelegung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>MIDI Logging</source>
        <translation>MIDI-Protokoll</translation>
    </message>
    <message>
        <source>Drum Test</source>
        <translation>Schlagzeugtest</translation>
    </message>
    <message>
        <source>Trigger Check</source>
        <translation>Trigger-Prüfung</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Game Mode:</source>
        <translation>Spielmodus:</translation>
    </message>
    <message>
        <source>Console:</source>
        <translation>Konsole:</translation>
    </message>
    <message>
        <source> NOT CONNECTED</source>
        <translation> NICHT VERBUNDEN</translation>
    </message>
    <message>
        <source>Make sure the MIDI Zembrik is attached to&lt;br&gt;a USB port on the PC and that the System&lt;br&gt;Mode Switch on the back of the MIDI Zembrik&lt;br&gt;is in the &lt;B&gt;PS3&lt;/B&gt; position (doesn&apos;t apply for the KQ).</source>
        <translation>Der MIDI Zembrik muss an einem USB-Anschluss&lt;br&gt;des PCs hängen, und der Systemschalter auf&lt;br&gt;der Rückseite des MIDI Zembrik muss auf &lt;B&gt;PS3&lt;/B&gt;&lt;br&gt;stehen (gilt nicht für den KQ).</translation>
    </message>
    <message>
        <source>MIDI Zembrik web site</source>
        <translation>Website des MIDI Zembrik</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Recall..</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Save..</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Spielmodus</translation>
    </message>
    <message>
        <source>Rock Band</source>
        <translation>Rock Band</translation>
    </message>
    <message>
        <source>Guitar Hero</source>
        <translation>Guitar Hero</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>MapBackups</name>
    <message>
        <source>%1 from box</source>
        <translation>%1 aus der Box</translation>
    </message>
    <message>
        <source>%1 to box</source>
        <translation>%1 in die Box</translation>
    </message>
</context>
<context>
    <name>MapEditor</name>
    <message>
        <source>Enter Note</source>
        <translation>Note eingeben</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Clear Output %1</source>
        <translation>Ausgang %1 leeren</translation>
    </message>
    <message>
        <source>The MIDI Zembrik reports %1 maps; this program handles %2.</source>
        <translation>Der MIDI Zembrik meldet %1 Maps; dieses Programm kann %2.</translation>
    </message>
    <message>
        <source>The MIDI Zembrik reports %1 outputs of %2 notes; this program handles up to %3 of %4.</source>
        <translation>Der MIDI Zembrik meldet %1 Ausgänge mit %2 Noten; dieses Programm kann bis zu %3 mit %4.</translation>
    </message>
</context>
<context>
    <name>MapFile</name>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>not a MIDI Zembrik map file (its root element is %1)</source>
        <translation>keine MIDI-Zembrik-Map-Datei (ihr Wurzelelement ist %1)</translation>
    </message>
    <message>
        <source>not a MIDI Zembrik map file (it holds no map)</source>
        <translation>keine MIDI-Zembrik-Map-Datei (sie enthält keine Map)</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is no MIDI note (0 to 127)</source>
        <translation>%1 enthält „%2“, das ist keine MIDI-Note (0 bis 127)</translation>
    </message>
</context>
<context>
    <name>MapPage</name>
    <message>
        <source>PAD</source>
        <translation>PAD</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Kanal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Kanal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Kanal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Kanal 4</translation>
    </message>
    <message>
        <source>PEDAL</source>
        <translation>PEDAL</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Kanal 5</translation>
    </message>
    <message>
        <source>CYMBAL</source>
        <translation>BECKEN</translation>
    </message>
    <message>
        <source>Channel 6 (ALT CH2)</source>
        <translation>Kanal 6 (ALT K2)</translation>
    </message>
    <message>
        <source>Channel 7 (ALT CH3)</source>
        <translation>Kanal 7 (ALT K3)</translation>
    </message>
    <message>
        <source>Channel 8 (ALT CH4)</source>
        <translation>Kanal 8 (ALT K4)</translation>
    </message>
    <message>
        <source>Note Map</source>
        <translation>Notenbelegung</translation>
    </message>
    <message>
        <source>Assign notes by dragging them from the list to the right, or enter the MIDI note number into the chart below.</source>
        <translation>Ziehen Sie Noten aus der Liste rechts hierher oder geben Sie die MIDI-Notennummer in die Tabelle unten ein.</translation>
    </message>
    <message>
        <source>Map 1</source>
        <translation>Map 1</translation>
    </message>
    <message>
        <source>Map 2</source>
        <translation>Map 2</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy data from Map 2 into Map 1.</source>
        <translation>Daten aus Map 2 in Map 1 kopieren.</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation>Ausgang %1</translation>
    </message>
    <message>
        <source>Output %1 note %2</source>
        <translation>Ausgang %1 Note %2</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Note: When playing Guitar Hero in this mode, the PEDAL is a purple note and there are 4 note &quot;lanes&quot;.</source>
        <translation>Hinweis: Bei Guitar Hero in diesem Modus ist das PEDAL eine lila Note, und es gibt 4 Noten-„Spuren“.</translation>
    </message>
    <message>
        <source>Map Status: </source>
        <translation>Map-Status: </translation>
    </message>
    <message>
        <source>Switch Maps on the Fly</source>
        <translation>Maps im Spiel umschalten</translation>
    </message>
    <message>
        <source>The MIDI Zembrik will switch between Map 1 and Map 2 when this note is received.</source>
        <translation>Der MIDI Zembrik schaltet zwischen Map 1 und Map 2 um, wenn diese Note ankommt.</translation>
    </message>
    <message>
        <source>Enter value of MIDI note here (0-127)</source>
        <translation>Wert der MIDI-Note hier eingeben (0-127)</translation>
    </message>
    <message>
        <source>Switch note</source>
        <translation>Umschaltnote</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Click to set the note used to swap maps</source>
        <translation>Setzt die Note, die die Maps umschaltet</translation>
    </message>
    <message>
        <source>Click to clear note (disables map swapping)</source>
        <translation>Löscht die Note (schaltet das Umschalten der Maps ab)</translation>
    </message>
    <message>
        <source>Get Map</source>
        <translation>Map laden</translation>
    </message>
    <message>
        <source>Get Map from MIDI Zembrik</source>
        <translation>Map aus MIDI Zembrik laden</translation>
    </message>
    <message>
        <source>Get note map settings from the MIDI Zembrik.</source>
        <translation>Notenbelegung aus dem MIDI Zembrik laden.</translation>
    </message>
    <message>
        <source>Get Map from File...</source>
        <translation>Map aus Datei laden...</translation>
    </message>
    <message>
        <source>Recall note mappings from a file.</source>
        <translation>Notenbelegung aus einer Datei laden.</translation>
    </message>
    <message>
        <source>Store Map</source>
        <translation>Map speichern</translation>
    </message>
    <message>
        <source>Store Map in File...</source>
        <translation>Map in Datei speichern...</translation>
    </message>
    <message>
        <source>Save note mappings to a file.</source>
        <translation>Notenbelegung in einer Datei speichern.</translation>
    </message>
    <message>
        <source>Store Map on MIDI Zembrik</source>
        <translation>In MIDI Zembrik speichern</translation>
    </message>
    <message>
        <source>Store note mappings on MIDI Zembrik.</source>
        <translation>Notenbelegung im MIDI Zembrik speichern.</translation>
    </message>
    <message>
        <source>Rock Band drums</source>
        <translation>Rock-Band-Schlagzeug</translation>
    </message>
    <message>
        <source>Guitar Hero drums</source>
        <translation>Guitar-Hero-Schlagzeug</translation>
    </message>
    <message>
        <source>ROCK BAND DRUMS</source>
        <translation>ROCK-BAND-SCHLAGZEUG</translation>
    </message>
    <message>
        <source>Copy data from Map 1 into Map 2</source>
        <translation>Daten aus Map 1 in Map 2 kopieren</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Reiter %1</translation>
    </message>
</context>
<context>
    <name>MapSession</name>
    <message>
        <source>Get Map from MIDI Zembrik</source>
        <translation>Map aus MIDI Zembrik laden</translation>
    </message>
    <message>
        <source>Store Map on MIDI Zembrik</source>
        <translation>Map im MIDI Zembrik speichern</translation>
    </message>
    <message>
        <source>The backup of the maps could not be written: %1</source>
        <translation>Die Sicherung der Maps konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Store Map in File</source>
        <translation>Map in Datei speichern</translation>
    </message>
    <message>
        <source>Get Map from File</source>
        <translation>Map aus Datei laden</translation>
    </message>
</context>
<context>
    <name>MapTransfer</name>
    <message>
        <source>Error transferring map entry from MIDI Zembrik</source>
        <translation>Fehler beim Übertragen eines Map-Eintrags aus dem MIDI Zembrik</translation>
    </message>
    <message>
        <source>ERROR transferring map entry to MIDI Zembrik</source>
        <translation>FEHLER beim Übertragen eines Map-Eintrags in den MIDI Zembrik</translation>
    </message>
    <message>
        <source>Transfer complete</source>
        <translation>Übertragung abgeschlossen</translation>
    </message>
    <message>
        <source>Transferring map %1 from MIDI Zembrik...</source>
        <translation>Übertrage Map %1 aus dem MIDI Zembrik...</translation>
    </message>
    <message>
        <source>Transfering map %1 to MIDI Zembrik...</source>
        <translation>Übertrage Map %1 in den MIDI Zembrik...</translation>
    </message>
</context>
<context>
    <name>MapUndo</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>MidiLog</name>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Anschlag</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Note ON</source>
        <translation>Note AN</translation>
    </message>
    <message>
        <source>ON Vel</source>
        <translation>AN-Anschl.</translation>
    </message>
    <message>
        <source>Note OFF</source>
        <translation>Note AUS</translation>
    </message>
    <message>
        <source>OFF Vel</source>
        <translation>AUS-Anschl.</translation>
    </message>
    <message>
        <source>Data1</source>
        <translation>Daten1</translation>
    </message>
    <message>
        <source>Data1of2</source>
        <translation>Daten1von2</translation>
    </message>
    <message>
        <source>Data2</source>
        <translation>Daten2</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Pedal Pos</source>
        <translation>Pedalstellung</translation>
    </message>
    <message>
        <source>CC2</source>
        <translation>CC2</translation>
    </message>
</context>
<context>
    <name>MidiLogPage</name>
    <message>
        <source>Log Buffer Full. Logging has been turned off.<byte value="xd"/>
You can re-enable logging to start over again.</source>
        <translation>Protokollpuffer voll. Die Protokollierung wurde ausgeschaltet.<byte value="xd"/>
Schalten Sie sie wieder ein, um neu zu beginnen.</translation>
    </message>
    <message>
        <source>Comma-separated Values|*.CSV;*.csv</source>
        <translation>Kommagetrennte Werte|*.CSV;*.csv</translation>
    </message>
    <message>
        <source>Comma-separated Values|*.CSV</source>
        <translation>Kommagetrennte Werte|*.CSV</translation>
    </message>
    <message>
        <source>MIDI log</source>
        <translation>MIDI-Protokoll</translation>
    </message>
    <message>
        <source>Enable Logging</source>
        <translation>Protokollierung einschalten</translation>
    </message>
    <message>
        <source>Check to turn on MIDI logging to examine the data coming in the MIDI port.</source>
        <translation>Schaltet die MIDI-Protokollierung ein, um die Daten am MIDI-Eingang zu untersuchen.</translation>
    </message>
    <message>
        <source>Ignore Note OFF Data</source>
        <translation>Note-AUS-Daten ignorieren</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>Clear out the MIDI log</source>
        <translation>Das MIDI-Protokoll leeren</translation>
    </message>
    <message>
        <source>Save Log...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Save the log data in a file</source>
        <translation>Die Protokolldaten in einer Datei speichern</translation>
    </message>
    <message>
        <source>Recall Log...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Read in log data from a previously saved file.</source>
        <translation>Protokolldaten aus einer früher gespeicherten Datei laden.</translation>
    </message>
    <message>
        <source>%1 reports from the MIDI Zembrik were lost while logging: events are missing from the log.</source>
        <translation>%1 Meldungen des MIDI Zembrik gingen beim Protokollieren verloren: Im Protokoll fehlen Ereignisse.</translation>
    </message>
    <message>
        <source>The log could not be saved in %1:
%2

An existing file of that name is unchanged.</source>
        <translation>Das Protokoll konnte nicht in %1 gespeichert werden:
%2

Eine vorhandene Datei dieses Namens ist unverändert.</translation>
    </message>
    <message>
        <source>The log could not be read:
%1</source>
        <translation>Das Protokoll konnte nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>it has %1 lines, of which the first %2 were read</source>
        <translation>sie hat %1 Zeilen, davon wurden die ersten %2 gelesen</translation>
    </message>
    <message>
        <source>a line has %1 fields, of which the first %2 were read</source>
        <translation>eine Zeile hat %1 Felder, davon wurden die ersten %2 gelesen</translation>
    </message>
    <message>
        <source>fields longer than %1 characters were cut there</source>
        <translation>Felder mit mehr als %1 Zeichen wurden dort abgeschnitten</translation>
    </message>
    <message>
        <source>%1 is larger than a MIDI log: %2.</source>
        <translation>%1 ist größer als ein MIDI-Protokoll: %2.</translation>
    </message>
</context>
<context>
    <name>NoteCharts</name>
    <message>
        <source>Generic Drums</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Typical Drum Notes*</source>
        <translation>Typische Schlagzeugnoten*</translation>
    </message>
    <message>
        <source>Snare</source>
        <translation>Snare</translation>
    </message>
    <message>
        <source>Snare Rim</source>
        <translation>Snare Rand</translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation>Tiefes Tom</translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation>Hohes Tom</translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation>Tiefes Standtom</translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation>Hohes Standtom</translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation>Tiefes Mitteltom</translation>
    </message>
    <message>
        <source>High-Mid Tom</source>
        <translation>Hohes Mitteltom</translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation>Hi-Hat geschlossen</translation>
    </message>
    <message>
        <source>Closed Hi-Hat Rim</source>
        <translation>Hi-Hat geschlossen Rand</translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation>Hi-Hat offen</translation>
    </message>
    <message>
        <source>Open Hi-Hat Rim</source>
        <translation>Hi-Hat offen Rand</translation>
    </message>
    <message>
        <source>Hi-Hat Pedal</source>
        <translation>Hi-Hat-Pedal</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Bassdrum</translation>
    </message>
    <message>
        <source>Crash 1</source>
        <translation>Crash 1</translation>
    </message>
    <message>
        <source>Crash 1 Rim</source>
        <translation>Crash 1 Rand</translation>
    </message>
    <message>
        <source>Crash 2</source>
        <translation>Crash 2</translation>
    </message>
    <message>
        <source>Crash 2 Rim</source>
        <translation>Crash 2 Rand</translation>
    </message>
    <message>
        <source>Ride 1</source>
        <translation>Ride 1</translation>
    </message>
    <message>
        <source>Ride 1 Rim</source>
        <translation>Ride 1 Rand</translation>
    </message>
    <message>
        <source>Ride 2</source>
        <translation>Ride 2</translation>
    </message>
    <message>
        <source>&lt;I&gt;* may vary with drum model&lt;/I&gt;</source>
        <translation>&lt;I&gt;* je nach Schlagzeugmodell verschieden&lt;/I&gt;</translation>
    </message>
    <message>
        <source>Snare (open-rim)</source>
        <translation>Snare (Open Rim)</translation>
    </message>
    <message>
        <source>Snare (close-rim)</source>
        <translation>Snare (Closed Rim)</translation>
    </message>
    <message>
        <source>Mid Tom</source>
        <translation>Mitteltom</translation>
    </message>
    <message>
        <source>Hi Tom</source>
        <translation>Hohes Tom</translation>
    </message>
    <message>
        <source>Crash</source>
        <translation>Crash</translation>
    </message>
    <message>
        <source>Crash Rim</source>
        <translation>Crash Rand</translation>
    </message>
    <message>
        <source>Ride</source>
        <translation>Ride</translation>
    </message>
    <message>
        <source>Ride Rim</source>
        <translation>Ride Rand</translation>
    </message>
    <message>
        <source>Hi-Hat Open</source>
        <translation>Hi-Hat offen</translation>
    </message>
    <message>
        <source>Hi-Hat Closed</source>
        <translation>Hi-Hat geschlossen</translation>
    </message>
    <message>
        <source>Hi-Hat Pedal Close</source>
        <translation>Hi-Hat-Pedal geschlossen</translation>
    </message>
    <message>
        <source>Hi-Hat Pedal Splash</source>
        <translation>Hi-Hat-Pedal Splash</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Pad 1 (snare)</source>
        <translation>Pad 1 (Snare)</translation>
    </message>
    <message>
        <source>Pad 2 (tom)</source>
        <translation>Pad 2 (Tom)</translation>
    </message>
    <message>
        <source>Pad 3 (tom)</source>
        <translation>Pad 3 (Tom)</translation>
    </message>
    <message>
        <source>Pad 4 (tom)</source>
        <translation>Pad 4 (Tom)</translation>
    </message>
    <message>
        <source>Small Pad 1 (crash)</source>
        <translation>Kleines Pad 1 (Crash)</translation>
    </message>
    <message>
        <source>Small Pad 2 (hi-hat) Open</source>
        <translation>Kleines Pad 2 (Hi-Hat) offen</translation>
    </message>
    <message>
        <source>Small Pad 2 (hi-hat) Closed</source>
        <translation>Kleines Pad 2 (Hi-Hat) geschlossen</translation>
    </message>
    <message>
        <source>Small Pad 3 (ride)</source>
        <translation>Kleines Pad 3 (Ride)</translation>
    </message>
    <message>
        <source>Small Pad 4 (Splash)</source>
        <translation>Kleines Pad 4 (Splash)</translation>
    </message>
    <message>
        <source>Pedal 2 Close</source>
        <translation>Pedal 2 geschlossen</translation>
    </message>
    <message>
        <source>Tom 1</source>
        <translation>Tom 1</translation>
    </message>
    <message>
        <source>Tom 1 Rim</source>
        <translation>Tom 1 Rand</translation>
    </message>
    <message>
        <source>Tom 2</source>
        <translation>Tom 2</translation>
    </message>
    <message>
        <source>Tom 3</source>
        <translation>Tom 3</translation>
    </message>
    <message>
        <source>Tom 4</source>
        <translation>Tom 4</translation>
    </message>
    <message>
        <source>Ride </source>
        <translation>Ride </translation>
    </message>
    <message>
        <source>Hi-Hat Open Rim</source>
        <translation>Hi-Hat offen Rand</translation>
    </message>
    <message>
        <source>Hi-Hat Closed Rim</source>
        <translation>Hi-Hat geschlossen Rand</translation>
    </message>
    <message>
        <source>Closed HH (rim)</source>
        <translation>HH geschlossen (Rand)</translation>
    </message>
    <message>
        <source>Open HH (rim)</source>
        <translation>HH offen (Rand)</translation>
    </message>
    <message>
        <source>Aux 1</source>
        <translation>Aux 1</translation>
    </message>
    <message>
        <source>Aux 1 (rim)</source>
        <translation>Aux 1 (Rand)</translation>
    </message>
    <message>
        <source>Aux 2</source>
        <translation>Aux 2</translation>
    </message>
    <message>
        <source>Aux 2 (rim)</source>
        <translation>Aux 2 (Rand)</translation>
    </message>
    <message>
        <source>Aux 3</source>
        <translation>Aux 3</translation>
    </message>
    <message>
        <source>Aux 3 (rim)</source>
        <translation>Aux 3 (Rand)</translation>
    </message>
    <message>
        <source>Aux 4</source>
        <translation>Aux 4</translation>
    </message>
    <message>
        <source>Aux 4 (rim)</source>
        <translation>Aux 4 (Rand)</translation>
    </message>
    <message>
        <source>Kick (rim)</source>
        <translation>Bassdrum (Rand)</translation>
    </message>
    <message>
        <source>Tom 4 (rim)</source>
        <translation>Tom 4 (Rand)</translation>
    </message>
    <message>
        <source>Share (rim)</source>
        <translation>Snare (Rand)</translation>
    </message>
    <message>
        <source>Closed HH</source>
        <translation>HH geschlossen</translation>
    </message>
    <message>
        <source>HH Pedal</source>
        <translation>HH-Pedal</translation>
    </message>
    <message>
        <source>Open HH</source>
        <translation>HH offen</translation>
    </message>
    <message>
        <source>Tom 2 (rim)</source>
        <translation>Tom 2 (Rand)</translation>
    </message>
    <message>
        <source>Tom 1 (rim)</source>
        <translation>Tom 1 (Rand)</translation>
    </message>
    <message>
        <source>Ride (bow)</source>
        <translation>Ride (Fläche)</translation>
    </message>
    <message>
        <source>Crash 2 (rim)</source>
        <translation>Crash 2 (Rand)</translation>
    </message>
    <message>
        <source>Ride (bell)</source>
        <translation>Ride (Kuppe)</translation>
    </message>
    <message>
        <source>Crash 1 (rim)</source>
        <translation>Crash 1 (Rand)</translation>
    </message>
    <message>
        <source>Tom 3 (rim)</source>
        <translation>Tom 3 (Rand)</translation>
    </message>
    <message>
        <source>Ride-Edge (rim)</source>
        <translation>Ride-Kante (Rand)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Custom Chart</source>
        <translation>Eigene Tabelle</translation>
    </message>
</context>
<context>
    <name>NoteMaps</name>
    <message>
        <source>Map Status: </source>
        <translation>Map-Status: </translation>
    </message>
    <message>
        <source>[Modified]</source>
        <translation>[Geändert]</translation>
    </message>
    <message>
        <source>[Recalled from Midi Zembrik]</source>
        <translation>[Aus MIDI Zembrik geladen]</translation>
    </message>
    <message>
        <source>[Recalled from File]</source>
        <translation>[Aus Datei geladen]</translation>
    </message>
    <message>
        <source>[Saved to Midi Zembrik]</source>
        <translation>[Im MIDI Zembrik gespeichert]</translation>
    </message>
    <message>
        <source>[Saved in File]</source>
        <translation>[In Datei gespeichert]</translation>
    </message>
    <message>
        <source>Map has not been saved on Midi Zembrik, are you sure you want to exit?</source>
        <translation>Die Map wurde nicht im MIDI Zembrik gespeichert. Wirklich beenden?</translation>
    </message>
    <message>
        <source>Map has not been saved, are you sure you want to exit?</source>
        <translation>Die Map wurde nicht gespeichert. Wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>SettingsEngine</name>
    <message>
        <source>ERROR reading the note duration from MIDI Zembrik</source>
        <translation>FEHLER beim Lesen der Notendauer aus dem MIDI Zembrik</translation>
    </message>
    <message>
        <source>ERROR reading the velocity threshold from MIDI Zembrik</source>
        <translation>FEHLER beim Lesen der Anschlagschwelle aus dem MIDI Zembrik</translation>
    </message>
    <message>
        <source>ERROR reading the hi-hat pedal threshold from MIDI Zembrik</source>
        <translation>FEHLER beim Lesen der Hi-Hat-Pedalschwelle aus dem MIDI Zembrik</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 entries beyond the first %2 were left out</source>
        <translation>%1 Einträge nach den ersten %2 wurden weggelassen</translation>
    </message>
    <message>
        <source>%1 entries longer than %2 characters were shortened</source>
        <translation>%1 Einträge mit mehr als %2 Zeichen wurden gekürzt</translation>
    </message>
    <message>
        <source>The custom note chart in the settings file %1 is larger than a chart can be: %2. The chart is kept without them.</source>
        <translation>Die eigene Notentabelle in der Einstellungsdatei %1 ist größer, als eine Tabelle sein kann: %2. Die Tabelle wird ohne sie behalten.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read and has been moved to the trash (%2). The program starts with its default settings.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden und wurde in den Papierkorb verschoben (%2). Das Programm startet mit den Standardeinstellungen.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>MIDI Note Duration:</source>
        <translation>MIDI-Notendauer:</translation>
    </message>
    <message>
        <source>millisecs</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Velocity Threshold:</source>
        <translation>Anschlagschwelle:</translation>
    </message>
    <message>
        <source>Hi Hat Pedal Threshold:</source>
        <translation>Hi-Hat-Pedalschwelle:</translation>
    </message>
    <message>
        <source>(Typically 30-50ms)</source>
        <translation>(Üblich: 30-50 ms)</translation>
    </message>
    <message>
        <source>The &lt;b&gt;MIDI Note Duration&lt;/b&gt; tells the MIDI Zembrik how&lt;br&gt;long to activate an output when a MIDI note is received.&lt;br&gt;If you are having trouble with dropped or missing notes in a&lt;br&gt;game, try adjusting this value.</source>
        <translation>Die &lt;b&gt;MIDI-Notendauer&lt;/b&gt; gibt an, wie lange der MIDI Zembrik&lt;br&gt;einen Ausgang aktiviert, wenn eine MIDI-Note ankommt.&lt;br&gt;Wenn im Spiel Noten verloren gehen oder fehlen,&lt;br&gt;versuchen Sie, diesen Wert anzupassen.</translation>
    </message>
    <message>
        <source>(Factory default is 0)</source>
        <translation>(Werkseinstellung: 0)</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Velocity Threshold&lt;/b&gt; sets the minimum MIDI note&lt;br&gt;velocity (the velocity is a measure of how hard the drum pad is hit).&lt;br&gt;If you are having problem with cross-talk between pads, try increasing&lt;br&gt;this value. The MIDI Zembrik will ignore any notes below this velocity.</source>
        <translation>Die &lt;b&gt;Anschlagschwelle&lt;/b&gt; legt den kleinsten Anschlag einer MIDI-Note fest&lt;br&gt;(der Anschlag misst, wie hart das Pad getroffen wird).&lt;br&gt;Wenn Pads übersprechen, versuchen Sie, diesen Wert zu erhöhen.&lt;br&gt;Der MIDI Zembrik ignoriert alle Noten unter diesem Anschlag.</translation>
    </message>
    <message>
        <source>Hi Hat Pedal Threshold</source>
        <translation>Hi-Hat-Pedalschwelle</translation>
    </message>
    <message>
        <source>Velocity Threshold</source>
        <translation>Anschlagschwelle</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Check this box to enable the Hi Hat Pedal Threshold</source>
        <translation>Schaltet die Hi-Hat-Pedalschwelle ein</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Hi Hat Pedal Threshold&lt;/b&gt; sets the point at which the Hi Hat is&lt;br&gt;considered &quot;open&quot;. If a Hi Hat open note (note 26 or 46) is recieved,&lt;br&gt;but the Hi Hat Pedal has not been released past this threshold, then&lt;br&gt;the MIDI Zembrik treats it as if a Hi Hat closed note (note 44) was&lt;br&gt;recieved instead.&lt;br&gt;The pedal postion goes from 0 (all the way up), to 127 (pressed all the&lt;br&gt;way down).</source>
        <translation>Die &lt;b&gt;Hi-Hat-Pedalschwelle&lt;/b&gt; legt fest, ab wann die Hi-Hat als „offen“ gilt.&lt;br&gt;Kommt eine Note für offene Hi-Hat (Note 26 oder 46) an, ist das Pedal&lt;br&gt;aber nicht über diese Schwelle hinaus losgelassen, behandelt der&lt;br&gt;MIDI Zembrik sie wie eine Note für geschlossene Hi-Hat (Note 44).&lt;br&gt;Die Pedalstellung reicht von 0 (ganz oben) bis 127 (ganz durchgetreten).</translation>
    </message>
</context>
<context>
    <name>TriggerAnalysis</name>
    <message>
        <source>Note %1</source>
        <translation>Note %1</translation>
    </message>
    <message>
        <source>%1 → %2: %3 of %4 hits, phantom velocity %5</source>
        <translation>%1 → %2: %3 von %4 Schlägen, Phantomanschlag %5</translation>
    </message>
    <message>
        <source>%1 double triggers: %2 of %3 hits, within %4 ms, phantom velocity %5</source>
        <translation>%1 Doppeltrigger: %2 von %3 Schlägen, innerhalb von %4 ms, Phantomanschlag %5</translation>
    </message>
    <message>
        <source>%1 while the pedal is closed: %2 of %3 notes, velocity %4</source>
        <translation>%1 bei geschlossenem Pedal: %2 von %3 Noten, Anschlag %4</translation>
    </message>
    <message>
        <source>%1 → %2: %3 of %4 stomps, phantom velocity %5</source>
        <translation>%1 → %2: %3 von %4 Tritten, Phantomanschlag %5</translation>
    </message>
    <message>
        <source>No soft phantom notes seen: the velocity threshold can stay.</source>
        <translation>Keine leisen Phantomnoten gesehen: Die Anschlagschwelle kann bleiben.</translation>
    </message>
    <message>
        <source>No velocity threshold the box can take drops the phantom notes.</source>
        <translation>Keine Anschlagschwelle, die die Box annimmt, filtert die Phantomnoten.</translation>
    </message>
    <message>
        <source>No velocity threshold separates the phantom notes from your hits: %1 would also drop %2 of %3 intended hits.</source>
        <translation>Keine Anschlagschwelle trennt die Phantomnoten von Ihren Schlägen: %1 würde auch %2 von %3 gewollten Schlägen verwerfen.</translation>
    </message>
    <message>
        <source>Velocity threshold %1 drops %2 of %3 phantom notes and keeps %4 of %5 intended hits.</source>
        <translation>Anschlagschwelle %1 verwirft %2 von %3 Phantomnoten und behält %4 von %5 gewollten Schlägen.</translation>
    </message>
    <message>
        <source>No double triggers seen: the note duration can stay.</source>
        <translation>Keine Doppeltrigger gesehen: Die Notendauer kann bleiben.</translation>
    </message>
    <message>
        <source>Double triggers come up to %1 ms apart: longer than any note duration the box takes.</source>
        <translation>Doppeltrigger liegen bis zu %1 ms auseinander: länger als jede Notendauer, die die Box annimmt.</translation>
    </message>
    <message>
        <source>No note duration separates the double triggers (up to %1 ms) from your fastest hits (%2 ms apart).</source>
        <translation>Keine Notendauer trennt die Doppeltrigger (bis zu %1 ms) von Ihren schnellsten Schlägen (%2 ms Abstand).</translation>
    </message>
    <message>
        <source>Note duration %1 ms covers the double triggers (up to %2 ms apart).</source>
        <translation>Notendauer %1 ms deckt die Doppeltrigger ab (bis zu %2 ms Abstand).</translation>
    </message>
</context>
<context>
    <name>TriggerCheckPage</name>
    <message>
        <source>Velocities of the newest hits</source>
        <translation>Anschläge der neuesten Schläge</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>%1 Schläge</translation>
    </message>
    <message>
        <source>, %1 phantom</source>
        <translation>, %1 Phantom</translation>
    </message>
    <message>
        <source>, threshold %1</source>
        <translation>, Schwelle %1</translation>
    </message>
    <message>
        <source>Play each pad of your kit a few times, as you would in a song. The check lists what the kit sends that you did not play: cross-talk, double triggers and hi-hat pedal chatter.</source>
        <translation>Spielen Sie jedes Pad Ihres Kits ein paar Mal, wie in einem Song. Die Prüfung zeigt, was das Kit sendet, ohne dass Sie es gespielt haben: Übersprechen, Doppeltrigger und Flattern des Hi-Hat-Pedals.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Start or stop listening to the kit.</source>
        <translation>Zuhören starten oder beenden.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Forget what was played so far.</source>
        <translation>Das bisher Gespielte vergessen.</translation>
    </message>
    <message>
        <source>&amp;Findings, worst first:</source>
        <translation>&amp;Befunde, Schlimmstes zuerst:</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Velocities of &amp;note:</source>
        <translation>Anschläge von &amp;Note:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;Apply Threshold</source>
        <translation>Schwelle &amp;anwenden</translation>
    </message>
    <message>
        <source>Set the proposed velocity threshold on the Settings page.</source>
        <translation>Die vorgeschlagene Anschlagschwelle auf der Seite Einstellungen setzen.</translation>
    </message>
    <message>
        <source>Apply &amp;Duration</source>
        <translation>&amp;Dauer anwenden</translation>
    </message>
    <message>
        <source>Set the proposed note duration on the Settings page.</source>
        <translation>Die vorgeschlagene Notendauer auf der Seite Einstellungen setzen.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>%1 hits played, %2 phantom notes</source>
        <translation>%1 Schläge gespielt, %2 Phantomnoten</translation>
    </message>
    <message>
        <source>Nothing found: every note was one you played.</source>
        <translation>Nichts gefunden: Jede Note haben Sie selbst gespielt.</translation>
    </message>
    <message>
        <source>Nothing played yet.</source>
        <translation>Noch nichts gespielt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Velocity threshold:&lt;/b&gt; </source>
        <translation>&lt;b&gt;Anschlagschwelle:&lt;/b&gt; </translation>
    </message>
    <message>
        <source> (Only the MIDI Zembrik KQ has a velocity threshold.)</source>
        <translation> (Nur der MIDI Zembrik KQ hat eine Anschlagschwelle.)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note duration:&lt;/b&gt; </source>
        <translation>&lt;b&gt;Notendauer:&lt;/b&gt; </translation>
    </message>
    <message>
        <source>played</source>
        <comment>legend of the velocity picture</comment>
        <translation>gespielt</translation>
    </message>
    <message>
        <source>phantom</source>
        <comment>legend of the velocity picture</comment>
        <translation>Phantom</translation>
    </message>
    <message>
        <source>threshold %1</source>
        <comment>legend of the velocity picture</comment>
        <translation>Schwelle %1</translation>
    </message>
</context>
<context>
    <name>ValueEditFrame</name>
    <message>
        <source>%1 slider</source>
        <translation>Schieberegler %1</translation>
    </message>
</context>
<context>
    <name>XmlFileStorage</name>
    <message>
        <source>The name &quot;%1&quot; contains white space.</source>
        <translation>Der Name „%1“ enthält Leerraum.</translation>
    </message>
    <message>
        <source>%1: a link to a file that does not exist</source>
        <translation>%1: ein Verweis auf eine Datei, die es nicht gibt</translation>
    </message>
    <message>
        <source>line %1: elements are nested deeper than %2 levels</source>
        <translation>Zeile %1: Elemente sind tiefer als %2 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>the document has no root element</source>
        <translation>das Dokument hat kein Wurzelelement</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no value.</source>
        <translation>„%1“ bezeichnet keinen Wert.</translation>
    </message>
    <message>
        <source>%1: the file would grow from %2 to %3; it is left as it was</source>
        <translation>%1: Die Datei würde von %2 auf %3 wachsen; sie bleibt, wie sie war</translation>
    </message>
</context>
<context>
    <name>ZembrikApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>MIDI Zembrik Setup is already running: its window was brought to the front.</source>
        <translation>MIDI Zembrik Setup läuft bereits: Sein Fenster wurde nach vorn geholt.</translation>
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
        <translation>Ein MIDI Zembrik ist angeschlossen, kann aber nicht geöffnet werden:
%1

Ihr Benutzer braucht Zugriff auf die Gerätedatei der Box. Installieren Sie die udev-Regel 70-midizembrik.rules, die dem Programm beiliegt (shell/ im Quelltext, lib/udev/rules.d nach der Installation), und stecken Sie die Box neu ein:

  sudo cp 70-midizembrik.rules /etc/udev/rules.d/
  sudo udevadm control --reload-rules
  sudo udevadm trigger</translation>
    </message>
    <message>
        <source>MIDI Zembrik is in use by %1</source>
        <translation>MIDI Zembrik wird von %1 verwendet</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 gefunden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>ERROR getting version</source>
        <translation>FEHLER beim Abfragen der Version</translation>
    </message>
    <message>
        <source> + MIDI OUT</source>
        <translation> + MIDI OUT</translation>
    </message>
</context>
<context>
    <name>zembrik::TformMain</name>
    <message>
        <source>MIDI Zembrik removed without saving map!</source>
        <translation>MIDI Zembrik entfernt, ohne die Map zu speichern!</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 entries)</source>
        <translation>%1 (%2 von %3 Einträgen)</translation>
    </message>
    <message>
        <source>A map transfer is running. Please wait until it is complete.</source>
        <translation>Eine Map-Übertragung läuft. Bitte warten Sie, bis sie abgeschlossen ist.</translation>
    </message>
    <message>
        <source> CONNECTED</source>
        <translation> VERBUNDEN</translation>
    </message>
    <message>
        <source> NOT CONNECTED</source>
        <translation> NICHT VERBUNDEN</translation>
    </message>
    <message>
        <source>MIDI Zembrik cannot be opened (%1). Install the udev rule; see the README.</source>
        <translation>MIDI Zembrik kann nicht geöffnet werden (%1). Installieren Sie die udev-Regel; siehe README.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Close that program or let it finish:&lt;br&gt;the box is greeted when it is free.</source>
        <translation>&lt;br&gt;Schließen Sie das Programm oder lassen Sie es fertig werden:&lt;br&gt;Die Box wird begrüßt, sobald sie frei ist.</translation>
    </message>
    <message>
        <source>Recalling a note map will overwrite the changes you&apos;ve made.<byte value="xd"/>
Are you sure you want to do this?</source>
        <translation>Das Laden einer Notenbelegung überschreibt Ihre Änderungen.<byte value="xd"/>
Möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>MIDI Zembrik Map|*.map;*.MAP</source>
        <translation>MIDI-Zembrik-Map|*.map;*.MAP</translation>
    </message>
    <message>
        <source>MIDI Zembrik Map|*.MAP</source>
        <translation>MIDI-Zembrik-Map|*.MAP</translation>
    </message>
    <message>
        <source>The map was not saved.</source>
        <translation>Die Map wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The map could not be saved in %1:
%2

An existing file of that name is unchanged.</source>
        <translation>Die Map konnte nicht in %1 gespeichert werden:
%2

Eine vorhandene Datei dieses Namens ist unverändert.</translation>
    </message>
    <message>
        <source>The map file was not read.</source>
        <translation>Die Map-Datei wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>The map file cannot be read:
%1

Your maps are unchanged.</source>
        <translation>Die Map-Datei kann nicht gelesen werden:
%1

Ihre Maps sind unverändert.</translation>
    </message>
</context>
</TS>
