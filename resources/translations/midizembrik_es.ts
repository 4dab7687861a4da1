<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Made for drummers by the MIDI Zembrik makers.</source>
        <translation>Hecho para bateristas por los creadores del MIDI Zembrik.</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
</context>
<context>
    <name>BackupMenu</name>
    <message>
        <source>Recent Backups</source>
        <translation>Copias recientes</translation>
    </message>
    <message>
        <source>Open Backups Folder</source>
        <translation>Abrir carpeta de copias</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(ninguna todavía)</translation>
    </message>
</context>
<context>
    <name>BoxLock</name>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (proceso %2)</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>otro programa</translation>
    </message>
</context>
<context>
    <name>ChartEditing</name>
    <message>
        <source>A key with the name of &quot;%1&quot; already exists</source>
        <translation>Ya existe una clave llamada «%1»</translation>
    </message>
    <message>
        <source>Key may not contain equals sign (&quot;=&quot;)</source>
        <translation>La clave no puede contener el signo igual («=»)</translation>
    </message>
</context>
<context>
    <name>ChartPanel</name>
    <message>
        <source>Note charts</source>
        <translation>Tablas de notas</translation>
    </message>
    <message>
        <source>Generic Drums</source>
        <translation>Genérica</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Propia</translation>
    </message>
    <message>
        <source>Edit..</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Enter Note</source>
        <translation>Introducir nota</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>the MIDI Zembrik was removed</source>
        <translation>se desconectó el MIDI Zembrik</translation>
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
        <translation>Uso: midizembrik-cli ORDEN [ARGUMENTOS]

Configura un MIDI Zembrik desde la línea de órdenes.

Órdenes:
  info [--json]       modelo, firmware, consola, modo de juego, mapas y ajustes
  get-map ARCHIVO     leer todos los mapas de la caja en un archivo de mapas
  store-map ARCHIVO   guardar en la caja los mapas de un archivo de mapas
  set AJUSTE VALOR    cambiar un ajuste de la caja
  log [--csv]         mostrar los mensajes MIDI que llegan a la caja hasta Ctrl+C
  check [--seconds N] detectar diafonía, disparos dobles y rebotes del hi-hat
                      mientras toca, y proponer ajustes que los eviten

&apos;midizembrik-cli ORDEN --help&apos; muestra los argumentos de una orden.
Estado de salida: 0 hecho, 1 error de dispositivo o archivo, 2 error de uso.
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
        <translation>Uso: midizembrik-cli info [--json]

Muestra el modelo de la caja, la versión del firmware, la consola, el modo de
juego, la toma MIDI OUT, el número y la disposición de los mapas, la nota de
cambio, la duración de nota, el umbral de velocidad (MIDI Zembrik KQ) y el
umbral del pedal de hi-hat (si el firmware lo tiene).

  --json   un objeto JSON; se omite un ajuste que la caja no tiene,
           &apos;none&apos; y &apos;off&apos; son null
</translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli get-map FILE

Reads every map from the box and writes them to FILE as a MIDI Zembrik map
file (&quot;.map&quot; is added to a name without extension).  An existing file is
replaced only once the new one is complete.
</source>
        <translation>Uso: midizembrik-cli get-map ARCHIVO

Lee todos los mapas de la caja y los escribe en ARCHIVO como archivo de mapas
del MIDI Zembrik (se añade &quot;.map&quot; a un nombre sin extensión).  Un archivo
existente solo se reemplaza cuando el nuevo está completo.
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
        <translation>Uso: midizembrik-cli store-map ARCHIVO

Lee el archivo de mapas ARCHIVO y guarda sus mapas en la caja, como hacen
&quot;Cargar mapa de archivo...&quot; y &quot;Guardar en MIDI Zembrik&quot; en la ventana:
en el mapa activo de la caja, las notas de cada salida pasan a sus primeras
posiciones; el otro mapa se envía tal como está en el archivo.  Un archivo del
formato antiguo de un solo mapa llena el mapa activo; el otro mapa de la caja
no cambia.  Un archivo con un valor que no es una nota MIDI (0 a 127) se
rechaza y no se guarda nada.  Antes se hace una copia de lo que tenía la caja.
El mapa activo de la caja sigue siendo el mismo, también si la transferencia
falla.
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
        <translation>Uso: midizembrik-cli set AJUSTE VALOR

  duration MS                        duración de nota MIDI, 10 a 120 ms, en pasos de 10
  velocity N                         umbral de velocidad, 0 a 127 (MIDI Zembrik KQ)
  hihat N|off                        umbral del pedal de hi-hat, 0 a 127, u off
  switch-note N|none                 la nota que cambia de mapa, 0 a 127, o none
  game-mode rock-band|guitar-hero    el juego de la caja
  active-map 1|2                     el mapa que usa la caja

Un ajuste que el modelo o el firmware de la caja no tienen es un error.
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
        <translation>Uso: midizembrik-cli log [--csv] [--show-note-off] [--count N]

Activa el registro MIDI de la caja y muestra cada evento MIDI al llegar, en
las columnas Intervalo (ms), Evento, Nota y Velocidad.  Ctrl+C, o que el
lector de la salida desaparezca, desactiva el registro y termina.

  --csv             líneas separadas por comas, como los registros de la ventana
  --show-note-off   registrar también los Note OFF (se ignoran por omisión)
  --count N         terminar tras N eventos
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
        <translation>Uso: midizembrik-cli check [--seconds N] [--json]

Activa el registro MIDI de la caja durante N segundos (30 por omisión; Ctrl+C
termina antes) mientras toca cada pad varias veces, y luego indica lo que el
kit envió sin que usted lo tocara, lo peor primero: diafonía (una nota suave
de un pad vecino), disparos dobles (un golpe enviado dos veces) y rebotes del
pedal de hi-hat.  Propone el umbral de velocidad (MIDI Zembrik KQ) y la
duración de nota que los evitan, con la orden &apos;set&apos; que aplica cada uno.

  --seconds N   cuánto tiempo escuchar, 1 a 3600
  --json        un objeto JSON: hallazgos y propuestas
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>1 map of %1 outputs x %2 notes</source>
        <translation>1 mapa de %1 salidas x %2 notas</translation>
    </message>
    <message numerus="yes">
        <source>%n maps of %1 outputs x %2 notes</source>
        <translation>
            <numerusform>%n mapa de %1 salidas x %2 notas</numerusform>
            <numerusform>%n mapas de %1 salidas x %2 notas</numerusform>
        </translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation>Pruebe &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>no reply from the MIDI Zembrik (%1)</source>
        <translation>el MIDI Zembrik no responde (%1)</translation>
    </message>
    <message>
        <source>%1. Close that program or wait until it is done, then try again.</source>
        <translation>%1. Cierre ese programa o espere a que termine y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>the MIDI Zembrik at %1 does not answer (no reply to the hello command)</source>
        <translation>el MIDI Zembrik en %1 no contesta (sin respuesta a la orden hello)</translation>
    </message>
    <message>
        <source>No MIDI Zembrik found</source>
        <translation>No se encontró ningún MIDI Zembrik</translation>
    </message>
    <message>
        <source>info takes no arguments</source>
        <translation>info no admite argumentos</translation>
    </message>
    <message>
        <source>firmware version</source>
        <translation>versión del firmware</translation>
    </message>
    <message>
        <source>note duration</source>
        <translation>duración de nota</translation>
    </message>
    <message>
        <source>velocity threshold</source>
        <translation>umbral de velocidad</translation>
    </message>
    <message>
        <source>hi-hat pedal threshold</source>
        <translation>umbral del pedal de hi-hat</translation>
    </message>
    <message>
        <source>no reply</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation>Modo de juego</translation>
    </message>
    <message>
        <source>MIDI OUT</source>
        <translation>MIDI OUT</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>%1 (active: Map %2)</source>
        <translation>%1 (activo: mapa %2)</translation>
    </message>
    <message>
        <source>Map layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>%1 outputs x %2 notes</source>
        <translation>%1 salidas x %2 notas</translation>
    </message>
    <message>
        <source>Switch note</source>
        <translation>Nota de cambio</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>no admitido</translation>
    </message>
    <message>
        <source>Note duration</source>
        <translation>Duración de nota</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Velocity threshold</source>
        <translation>Umbral de velocidad</translation>
    </message>
    <message>
        <source>not on this model</source>
        <translation>no en este modelo</translation>
    </message>
    <message>
        <source>Hi-hat threshold</source>
        <translation>Umbral de hi-hat</translation>
    </message>
    <message>
        <source>get-map needs one FILE</source>
        <translation>get-map necesita un ARCHIVO</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: es una carpeta</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>%1: the map could not be saved: %2</source>
        <translation>%1: no se pudo guardar el mapa: %2</translation>
    </message>
    <message>
        <source>%1 saved in %2</source>
        <translation>Guardado en %2: %1</translation>
    </message>
    <message>
        <source>store-map needs one FILE</source>
        <translation>store-map necesita un ARCHIVO</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: no existe el archivo</translation>
    </message>
    <message>
        <source>%1: %2; nothing was stored</source>
        <translation>%1: %2; no se guardó nada</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: no se puede leer</translation>
    </message>
    <message>
        <source>the maps on the box could not be backed up (%1); nothing was stored</source>
        <translation>no se pudo hacer copia de los mapas de la caja (%1); no se guardó nada</translation>
    </message>
    <message>
        <source>The maps the box held are kept in %1</source>
        <translation>Los mapas que tenía la caja se guardan en %1</translation>
    </message>
    <message>
        <source>warning: 1 note of %1 lie outside this box&apos;s layout (%2) and are not stored</source>
        <translation>aviso: 1 nota de %1 queda fuera de la disposición de esta caja (%2) y no se guarda</translation>
    </message>
    <message numerus="yes">
        <source>warning: %n notes of %1 lie outside this box&apos;s layout (%2) and are not stored</source>
        <translation>
            <numerusform>aviso: %n nota de %1 queda fuera de la disposición de esta caja (%2) y no se guarda</numerusform>
            <numerusform>aviso: %n notas de %1 quedan fuera de la disposición de esta caja (%2) y no se guardan</numerusform>
        </translation>
    </message>
    <message>
        <source>1 map from %1 stored on %2</source>
        <translation>1 mapa de %1 guardado en el %2</translation>
    </message>
    <message numerus="yes">
        <source>%n maps from %1 stored on %2</source>
        <translation>
            <numerusform>%n mapa de %1 guardado en el %2</numerusform>
            <numerusform>%n mapas de %1 guardados en el %2</numerusform>
        </translation>
    </message>
    <message>
        <source>set needs a SETTING and a VALUE</source>
        <translation>set necesita un AJUSTE y un VALOR</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not %3</source>
        <translation>%1: &apos;%2&apos; no es %3</translation>
    </message>
    <message>
        <source>a duration of 10 to 120 ms</source>
        <translation>una duración de 10 a 120 ms</translation>
    </message>
    <message>
        <source>Note duration set to %1 ms</source>
        <translation>Duración de nota fijada en %1 ms</translation>
    </message>
    <message>
        <source>a velocity of 0 to 127</source>
        <translation>una velocidad de 0 a 127</translation>
    </message>
    <message>
        <source>Velocity threshold set to %1</source>
        <translation>Umbral de velocidad fijado en %1</translation>
    </message>
    <message>
        <source>Hi-hat pedal threshold off</source>
        <translation>Umbral del pedal de hi-hat desactivado</translation>
    </message>
    <message>
        <source>a pedal position of 0 to 127, or off</source>
        <translation>una posición de pedal de 0 a 127, u off</translation>
    </message>
    <message>
        <source>Hi-hat pedal threshold set to %1</source>
        <translation>Umbral del pedal de hi-hat fijado en %1</translation>
    </message>
    <message>
        <source>Switch note cleared</source>
        <translation>Nota de cambio borrada</translation>
    </message>
    <message>
        <source>a note of 0 to 127, or none</source>
        <translation>una nota de 0 a 127, o none</translation>
    </message>
    <message>
        <source>Switch note set to %1</source>
        <translation>Nota de cambio fijada en %1</translation>
    </message>
    <message>
        <source>rock-band or guitar-hero</source>
        <translation>rock-band o guitar-hero</translation>
    </message>
    <message>
        <source>Game mode set to %1</source>
        <translation>Modo de juego fijado en %1</translation>
    </message>
    <message>
        <source>1 or 2</source>
        <translation>1 o 2</translation>
    </message>
    <message>
        <source>Map %1 is the active map</source>
        <translation>El mapa %1 es el mapa activo</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos;</source>
        <translation>ajuste desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a version that could not be read</source>
        <translation>una versión que no se pudo leer</translation>
    </message>
    <message>
        <source>this %1 has no velocity threshold (the MIDI Zembrik KQ has one)</source>
        <translation>este %1 no tiene umbral de velocidad (el MIDI Zembrik KQ sí)</translation>
    </message>
    <message>
        <source>the hi-hat pedal threshold needs firmware %1 or later; this %2 has %3</source>
        <translation>el umbral del pedal de hi-hat requiere firmware %1 o posterior; este %2 tiene %3</translation>
    </message>
    <message>
        <source>the switch note needs firmware %1 or later; this %2 has %3</source>
        <translation>la nota de cambio requiere firmware %1 o posterior; este %2 tiene %3</translation>
    </message>
    <message>
        <source>an Xbox MIDI Zembrik without MIDI OUT plays Rock Band only</source>
        <translation>un MIDI Zembrik de Xbox sin MIDI OUT solo juega a Rock Band</translation>
    </message>
    <message>
        <source>this %1 has one map (firmware %2; several maps need %3 or later)</source>
        <translation>este %1 tiene un mapa (firmware %2; varios mapas requieren %3 o posterior)</translation>
    </message>
    <message>
        <source>this %1 has %2 map only</source>
        <translation>este %1 solo tiene %2 mapa</translation>
    </message>
    <message>
        <source>command 0x%1</source>
        <translation>orden 0x%1</translation>
    </message>
    <message>
        <source>log takes no arguments</source>
        <translation>log no admite argumentos</translation>
    </message>
    <message>
        <source>--count needs a number of events above 0</source>
        <translation>--count necesita un número de eventos mayor que 0</translation>
    </message>
    <message>
        <source>command 0x0b, logging on</source>
        <translation>orden 0x0b, registro activado</translation>
    </message>
    <message>
        <source>command 0x0b, logging off</source>
        <translation>orden 0x0b, registro desactivado</translation>
    </message>
    <message>
        <source>check takes no arguments</source>
        <translation>check no admite argumentos</translation>
    </message>
    <message>
        <source>--seconds needs a number from 1 to 3600</source>
        <translation>--seconds necesita un número de 1 a 3600</translation>
    </message>
    <message>
        <source>the trigger check needs the box&apos;s MIDI log, which this firmware does not have</source>
        <translation>la comprobación de disparos requiere el registro MIDI de la caja, que este firmware no tiene</translation>
    </message>
    <message>
        <source>Listening for %1 s: play each pad a few times, as you would in a song.</source>
        <translation>Escuchando durante %1 s: toque cada pad varias veces, como en una canción.</translation>
    </message>
    <message>
        <source>%1 hits played, %2 phantom notes</source>
        <translation>%1 golpes tocados, %2 notas fantasma</translation>
    </message>
    <message>
        <source>Nothing found: every note was one you played.</source>
        <translation>Nada encontrado: todas las notas las tocó usted.</translation>
    </message>
    <message>
        <source>Velocity threshold: </source>
        <translation>Umbral de velocidad: </translation>
    </message>
    <message>
        <source>Apply: midizembrik-cli set velocity %1</source>
        <translation>Aplicar: midizembrik-cli set velocity %1</translation>
    </message>
    <message>
        <source>(Only the MIDI Zembrik KQ has a velocity threshold.)</source>
        <translation>(Solo el MIDI Zembrik KQ tiene umbral de velocidad.)</translation>
    </message>
    <message>
        <source>Note duration: </source>
        <translation>Duración de nota: </translation>
    </message>
    <message>
        <source>Apply: midizembrik-cli set duration %1</source>
        <translation>Aplicar: midizembrik-cli set duration %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se indicó ninguna orden</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>orden desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
</context>
<context>
    <name>DataStore</name>
    <message>
        <source>%1. It has not been read and will not be overwritten.</source>
        <translation>%1. No se ha leído y no se sobrescribirá.</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2) and could not be moved to the trash. It has been kept as %3.</source>
        <translation>No se pudo leer el archivo %1 (%2) ni moverlo a la papelera. Se ha guardado como %3.</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2) and could not be set aside; it will not be overwritten.</source>
        <translation>No se pudo leer el archivo %1 (%2) ni apartarlo; no se sobrescribirá.</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1: no se puede abrir</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>SELECT</source>
        <translation>SELECCIÓN</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>ARRIBA</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DERECHA</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>ABAJO</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>IZQUIERDA</translation>
    </message>
    <message>
        <source>CENTERED</source>
        <translation>CENTRO</translation>
    </message>
</context>
<context>
    <name>DiagnosticsNotice</name>
    <message>
        <source>NOTE: These diagnostics require firmware version %1 or greater.</source>
        <translation>NOTA: estos diagnósticos requieren la versión de firmware %1 o superior.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsPage</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>The information on this page can be used to verify the operation of the MIDI Zembrik switches and controls.</source>
        <translation>Con esta página puede comprobar el funcionamiento de los interruptores y controles del MIDI Zembrik.</translation>
    </message>
    <message>
        <source>Home (PS)</source>
        <translation>Home (PS)</translation>
    </message>
    <message>
        <source>Home LED</source>
        <translation>LED Home</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Back LED</source>
        <translation>LED Back</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start LED</source>
        <translation>LED Start</translation>
    </message>
    <message>
        <source>Nav Switch</source>
        <translation>Cruceta</translation>
    </message>
    <message>
        <source>Nav switch</source>
        <translation>Cruceta</translation>
    </message>
    <message>
        <source>Function Switch</source>
        <translation>Selector de función</translation>
    </message>
    <message>
        <source>Function A</source>
        <translation>Función A</translation>
    </message>
    <message>
        <source>Function B</source>
        <translation>Función B</translation>
    </message>
    <message>
        <source>Mode Switch</source>
        <translation>Selector de modo</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Programa 2</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Programa 1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Adjust Knob</source>
        <translation>Mando de ajuste</translation>
    </message>
    <message>
        <source>Position = ?</source>
        <translation>Posición = ?</translation>
    </message>
    <message>
        <source>Adjust knob</source>
        <translation>Mando de ajuste</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>Position = %1</source>
        <translation>Posición = %1</translation>
    </message>
</context>
<context>
    <name>DrumTestPage</name>
    <message>
        <source>Yellow cymbal</source>
        <translation>Platillo amarillo</translation>
    </message>
    <message>
        <source>Blue cymbal</source>
        <translation>Platillo azul</translation>
    </message>
    <message>
        <source>Green cymbal</source>
        <translation>Platillo verde</translation>
    </message>
    <message>
        <source>Yellow pad</source>
        <translation>Pad amarillo</translation>
    </message>
    <message>
        <source>Blue pad</source>
        <translation>Pad azul</translation>
    </message>
    <message>
        <source>Red pad</source>
        <translation>Pad rojo</translation>
    </message>
    <message>
        <source>Green pad</source>
        <translation>Pad verde</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Bombo</translation>
    </message>
    <message>
        <source>Orange cymbal</source>
        <translation>Platillo naranja</translation>
    </message>
    <message>
        <source>Rock Band Drums</source>
        <translation>Batería Rock Band</translation>
    </message>
    <message>
        <source>Guitar Hero World Tour Drums</source>
        <translation>Batería Guitar Hero World Tour</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>Golpes: %1</translation>
    </message>
    <message>
        <source>Cymbals</source>
        <translation>Platillos</translation>
    </message>
    <message>
        <source>Drum Pads</source>
        <translation>Pads</translation>
    </message>
    <message>
        <source>Kick Pedal</source>
        <translation>Pedal de bombo</translation>
    </message>
    <message>
        <source>Hit waterfall</source>
        <translation>Cascada de golpes</translation>
    </message>
    <message>
        <source>Rock Band lanes</source>
        <translation>Carriles Rock Band</translation>
    </message>
    <message>
        <source>Guitar Hero lanes</source>
        <translation>Carriles Guitar Hero</translation>
    </message>
    <message>
        <source>Enable Waterfall Display</source>
        <translation>Mostrar la cascada</translation>
    </message>
    <message>
        <source>You can use this screen to test the current note mapping on the MIDI Zembrik</source>
        <translation>Con esta pantalla puede probar la asignación de notas actual del MIDI Zembrik</translation>
    </message>
    <message>
        <source>Connect the MIDI OUT from your drums to the MIDI IN on the MIDI Zembrik and watch for pads to light up in the picture to the left. Once a pad has been hit at least once, its background color changes to black and the hit count number updates.</source>
        <translation>Conecte el MIDI OUT de su batería al MIDI IN del MIDI Zembrik y observe cómo se iluminan los pads en la imagen de la izquierda. Cuando un pad se ha golpeado al menos una vez, su fondo se vuelve negro y el contador de golpes se actualiza.</translation>
    </message>
    <message>
        <source>Active Map Number</source>
        <translation>Número de mapa activo</translation>
    </message>
    <message>
        <source>Map 1</source>
        <translation>Mapa 1</translation>
    </message>
    <message>
        <source>Map 2</source>
        <translation>Mapa 2</translation>
    </message>
    <message>
        <source>Select which map you want to test from the list above. Only 1 map can be active at a time.</source>
        <translation>Elija arriba el mapa que quiere probar. Solo puede haber 1 mapa activo a la vez.</translation>
    </message>
    <message>
        <source>Reset hit counters</source>
        <translation>Poner contadores a cero</translation>
    </message>
    <message>
        <source>NOTE: The MIDI Zembrik is currently in a different Game Mode than what you are viewing -- the Drum Tests may yield strange results. This may be fixed by installing a newer version of firmware on the MIDI Zembrik.</source>
        <translation>NOTA: el MIDI Zembrik está en un modo de juego distinto del que ve -- la prueba de batería puede dar resultados extraños. Un firmware más reciente en el MIDI Zembrik puede solucionarlo.</translation>
    </message>
</context>
<context>
    <name>EditNoteChart</name>
    <message>
        <source>MIDI Note</source>
        <translation>Nota MIDI</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Custom Note Chart</source>
        <translation>Tabla de notas propia</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Press &lt;B&gt;Insert&lt;/B&gt; to insert a new entry.</source>
        <translation>&lt;B&gt;Insert&lt;/B&gt; inserta una entrada nueva.</translation>
    </message>
    <message>
        <source>Erase all data on a Row to delete it.</source>
        <translation>Vacíe una fila para borrarla.</translation>
    </message>
    <message>
        <source>Press &lt;B&gt;Down Arrow&lt;/B&gt; on the last row&lt;br&gt;</source>
        <translation>&lt;B&gt;Flecha abajo&lt;/B&gt; en la última fila&lt;br&gt;</translation>
    </message>
    <message>
        <source>to add a new entry.</source>
        <translation>añade una entrada nueva.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>A chart holds at most %1 entries; this one has %2.</source>
        <translation>Una tabla admite como máximo %1 entradas; esta tiene %2.</translation>
    </message>
</context>
<context>
    <name>GeneralLib</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>is not a regular file (a pipe, a device or a socket)</source>
        <translation>no es un archivo normal (una tubería, un dispositivo o un socket)</translation>
    </message>
    <message>
        <source>the file is %1, larger than the %2 this program reads</source>
        <translation>el archivo ocupa %1, más que los %2 que lee este programa</translation>
    </message>
</context>
<context>
    <name>HidrawPlatform</name>
    <message>
        <source>another program</source>
        <translation>otro programa</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Error de E/S</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>en uso por %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
</context>
<context>
    <name>LearnControl</name>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Aprender</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Aprender</translation>
    </message>
    <message>
        <source>Hit a pad on your kit: its note goes into the selected cell</source>
        <translation>Golpee un pad de su kit: su nota va a la celda seleccionada</translation>
    </message>
    <message>
        <source>Learn: hit a pad for output %1, note %2.</source>
        <translation>Aprender: golpee un pad para la salida %1, nota %2.</translation>
    </message>
    <message>
        <source>Learn: click the note cell the pad&apos;s note should go into first.</source>
        <translation>Aprender: haga clic primero en la celda donde debe ir la nota del pad.</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>MIDI Note Map</source>
        <translation>Asignación MIDI</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>MIDI Logging</source>
        <translation>Registro MIDI</translation>
    </message>
    <message>
        <source>Drum Test</source>
        <translation>Prueba de batería</translation>
    </message>
    <message>
        <source>Trigger Check</source>
        <translation>Disparos</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>Game Mode:</source>
        <translation>Modo de juego:</translation>
    </message>
    <message>
        <source>Console:</source>
        <translation>Consola:</translation>
    </message>
    <message>
        <source> NOT CONNECTED</source>
        <translation> NO CONECTADO</translation>
    </message>
    <message>
        <source>Make sure the MIDI Zembrik is attached to&lt;br&gt;a USB port on the PC and that the System&lt;br&gt;Mode Switch on the back of the MIDI Zembrik&lt;br&gt;is in the &lt;B&gt;PS3&lt;/B&gt; position (doesn&apos;t apply for the KQ).</source>
        <translation>Compruebe que el MIDI Zembrik está conectado&lt;br&gt;a un puerto USB del PC y que el selector de&lt;br&gt;sistema de la parte trasera del MIDI Zembrik&lt;br&gt;está en &lt;B&gt;PS3&lt;/B&gt; (no se aplica al KQ).</translation>
    </message>
    <message>
        <source>MIDI Zembrik web site</source>
        <translation>Sitio web del MIDI Zembrik</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Recall..</source>
        <translation>Cargar...</translation>
    </message>
    <message>
        <source>Save..</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Modo de juego</translation>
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
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>MapBackups</name>
    <message>
        <source>%1 from box</source>
        <translation>%1 desde la caja</translation>
    </message>
    <message>
        <source>%1 to box</source>
        <translation>%1 hacia la caja</translation>
    </message>
</context>
<context>
    <name>MapEditor</name>
    <message>
        <source>Enter Note</source>
        <translation>Introducir nota</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Clear Output %1</source>
        <translation>Vaciar salida %1</translation>
    </message>
    <message>
        <source>The MIDI Zembrik reports %1 maps; this program handles %2.</source>
        <translation>El MIDI Zembrik indica %1 mapas; este programa admite %2.</translation>
    </message>
    <message>
        <source>The MIDI Zembrik reports %1 outputs of %2 notes; this program handles up to %3 of %4.</source>
        <translation>El MIDI Zembrik indica %1 salidas de %2 notas; este programa admite hasta %3 de %4.</translation>
    </message>
</context>
<context>
    <name>MapFile</name>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 es de solo lectura.</translation>
    </message>
    <message>
        <source>not a MIDI Zembrik map file (its root element is %1)</source>
        <translation>no es un archivo de mapas del MIDI Zembrik (su elemento raíz es %1)</translation>
    </message>
    <message>
        <source>not a MIDI Zembrik map file (it holds no map)</source>
        <translation>no es un archivo de mapas del MIDI Zembrik (no contiene ningún mapa)</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is no MIDI note (0 to 127)</source>
        <translation>%1 contiene «%2», que no es una nota MIDI (0 a 127)</translation>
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
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canal 4</translation>
    </message>
    <message>
        <source>PEDAL</source>
        <translation>PEDAL</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canal 5</translation>
    </message>
    <message>
        <source>CYMBAL</source>
        <translation>PLATILLO</translation>
    </message>
    <message>
        <source>Channel 6 (ALT CH2)</source>
        <translation>Canal 6 (ALT C2)</translation>
    </message>
    <message>
        <source>Channel 7 (ALT CH3)</source>
        <translation>Canal 7 (ALT C3)</translation>
    </message>
    <message>
        <source>Channel 8 (ALT CH4)</source>
        <translation>Canal 8 (ALT C4)</translation>
    </message>
    <message>
        <source>Note Map</source>
        <translation>Asignación de notas</translation>
    </message>
    <message>
        <source>Assign notes by dragging them from the list to the right, or enter the MIDI note number into the chart below.</source>
        <translation>Asigne notas arrastrándolas desde la lista de la derecha, o escriba el número de nota MIDI en la tabla de abajo.</translation>
    </message>
    <message>
        <source>Map 1</source>
        <translation>Mapa 1</translation>
    </message>
    <message>
        <source>Map 2</source>
        <translation>Mapa 2</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy data from Map 2 into Map 1.</source>
        <translation>Copiar los datos del mapa 2 al mapa 1.</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation>Salida %1</translation>
    </message>
    <message>
        <source>Output %1 note %2</source>
        <translation>Salida %1 nota %2</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Note: When playing Guitar Hero in this mode, the PEDAL is a purple note and there are 4 note &quot;lanes&quot;.</source>
        <translation>Nota: al jugar a Guitar Hero en este modo, el PEDAL es una nota morada y hay 4 «carriles» de notas.</translation>
    </message>
    <message>
        <source>Map Status: </source>
        <translation>Estado del mapa: </translation>
    </message>
    <message>
        <source>Switch Maps on the Fly</source>
        <translation>Cambiar de mapa al vuelo</translation>
    </message>
    <message>
        <source>The MIDI Zembrik will switch between Map 1 and Map 2 when this note is received.</source>
        <translation>El MIDI Zembrik cambia entre el mapa 1 y el mapa 2 al recibir esta nota.</translation>
    </message>
    <message>
        <source>Enter value of MIDI note here (0-127)</source>
        <translation>Escriba aquí la nota MIDI (0-127)</translation>
    </message>
    <message>
        <source>Switch note</source>
        <translation>Nota de cambio</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Click to set the note used to swap maps</source>
        <translation>Fija la nota que cambia de mapa</translation>
    </message>
    <message>
        <source>Click to clear note (disables map swapping)</source>
        <translation>Borra la nota (desactiva el cambio de mapa)</translation>
    </message>
    <message>
        <source>Get Map</source>
        <translation>Cargar mapa</translation>
    </message>
    <message>
        <source>Get Map from MIDI Zembrik</source>
        <translation>Leer mapa del MIDI Zembrik</translation>
    </message>
    <message>
        <source>Get note map settings from the MIDI Zembrik.</source>
        <translation>Leer la asignación de notas del MIDI Zembrik.</translation>
    </message>
    <message>
        <source>Get Map from File...</source>
        <translation>Cargar mapa de archivo...</translation>
    </message>
    <message>
        <source>Recall note mappings from a file.</source>
        <translation>Cargar la asignación de notas de un archivo.</translation>
    </message>
    <message>
        <source>Store Map</source>
        <translation>Guardar mapa</translation>
    </message>
    <message>
        <source>Store Map in File...</source>
        <translation>Guardar mapa en archivo...</translation>
    </message>
    <message>
        <source>Save note mappings to a file.</source>
        <translation>Guardar la asignación de notas en un archivo.</translation>
    </message>
    <message>
        <source>Store Map on MIDI Zembrik</source>
        <translation>Guardar en MIDI Zembrik</translation>
    </message>
    <message>
        <source>Store note mappings on MIDI Zembrik.</source>
        <translation>Guardar la asignación de notas en el MIDI Zembrik.</translation>
    </message>
    <message>
        <source>Rock Band drums</source>
        <translation>Batería Rock Band</translation>
    </message>
    <message>
        <source>Guitar Hero drums</source>
        <translation>Batería Guitar Hero</translation>
    </message>
    <message>
        <source>ROCK BAND DRUMS</source>
        <translation>BATERÍA ROCK BAND</translation>
    </message>
    <message>
        <source>Copy data from Map 1 into Map 2</source>
        <translation>Copiar los datos del mapa 1 al mapa 2</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Pestaña %1</translation>
    </message>
</context>
<context>
    <name>MapSession</name>
    <message>
        <source>Get Map from MIDI Zembrik</source>
        <translation>Leer mapa del MIDI Zembrik</translation>
    </message>
    <message>
        <source>Store Map on MIDI Zembrik</source>
        <translation>Guardar mapa en MIDI Zembrik</translation>
    </message>
    <message>
        <source>The backup of the maps could not be written: %1</source>
        <translation>No se pudo escribir la copia de seguridad de los mapas: %1</translation>
    </message>
    <message>
        <source>Store Map in File</source>
        <translation>Guardar mapa en archivo</translation>
    </message>
    <message>
        <source>Get Map from File</source>
        <translation>Cargar mapa de archivo</translation>
    </message>
</context>
<context>
    <name>MapTransfer</name>
    <message>
        <source>Error transferring map entry from MIDI Zembrik</source>
        <translation>Error al transferir una entrada del mapa desde el MIDI Zembrik</translation>
    </message>
    <message>
        <source>ERROR transferring map entry to MIDI Zembrik</source>
        <translation>ERROR al transferir una entrada del mapa al MIDI Zembrik</translation>
    </message>
    <message>
        <source>Transfer complete</source>
        <translation>Transferencia completa</translation>
    </message>
    <message>
        <source>Transferring map %1 from MIDI Zembrik...</source>
        <translation>Transfiriendo el mapa %1 desde el MIDI Zembrik...</translation>
    </message>
    <message>
        <source>Transfering map %1 to MIDI Zembrik...</source>
        <translation>Transfiriendo el mapa %1 al MIDI Zembrik...</translation>
    </message>
</context>
<context>
    <name>MapUndo</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
</context>
<context>
    <name>MidiLog</name>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Note ON</source>
        <translation>Note ON</translation>
    </message>
    <message>
        <source>ON Vel</source>
        <translation>Vel. ON</translation>
    </message>
    <message>
        <source>Note OFF</source>
        <translation>Note OFF</translation>
    </message>
    <message>
        <source>OFF Vel</source>
        <translation>Vel. OFF</translation>
    </message>
    <message>
        <source>Data1</source>
        <translation>Dato1</translation>
    </message>
    <message>
        <source>Data1of2</source>
        <translation>Dato1de2</translation>
    </message>
    <message>
        <source>Data2</source>
        <translation>Dato2</translation>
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
        <translation>Pos. pedal</translation>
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
        <translation>Búfer del registro lleno. El registro se ha desactivado.<byte value="xd"/>
Vuelva a activarlo para empezar de nuevo.</translation>
    </message>
    <message>
        <source>Comma-separated Values|*.CSV;*.csv</source>
        <translation>Valores separados por comas|*.CSV;*.csv</translation>
    </message>
    <message>
        <source>Comma-separated Values|*.CSV</source>
        <translation>Valores separados por comas|*.CSV</translation>
    </message>
    <message>
        <source>MIDI log</source>
        <translation>Registro MIDI</translation>
    </message>
    <message>
        <source>Enable Logging</source>
        <translation>Activar registro</translation>
    </message>
    <message>
        <source>Check to turn on MIDI logging to examine the data coming in the MIDI port.</source>
        <translation>Activa el registro MIDI para examinar los datos que llegan al puerto MIDI.</translation>
    </message>
    <message>
        <source>Ignore Note OFF Data</source>
        <translation>Ignorar Note OFF</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Vaciar registro</translation>
    </message>
    <message>
        <source>Clear out the MIDI log</source>
        <translation>Vaciar el registro MIDI</translation>
    </message>
    <message>
        <source>Save Log...</source>
        <translation>Guardar registro...</translation>
    </message>
    <message>
        <source>Save the log data in a file</source>
        <translation>Guardar el registro en un archivo</translation>
    </message>
    <message>
        <source>Recall Log...</source>
        <translation>Cargar registro...</translation>
    </message>
    <message>
        <source>Read in log data from a previously saved file.</source>
        <translation>Cargar un registro guardado antes.</translation>
    </message>
    <message>
        <source>%1 reports from the MIDI Zembrik were lost while logging: events are missing from the log.</source>
        <translation>Se perdieron %1 informes del MIDI Zembrik durante el registro: faltan eventos en el registro.</translation>
    </message>
    <message>
        <source>The log could not be saved in %1:
%2

An existing file of that name is unchanged.</source>
        <translation>No se pudo guardar el registro en %1:
%2

Un archivo existente con ese nombre no ha cambiado.</translation>
    </message>
    <message>
        <source>The log could not be read:
%1</source>
        <translation>No se pudo leer el registro:
%1</translation>
    </message>
    <message>
        <source>it has %1 lines, of which the first %2 were read</source>
        <translation>tiene %1 líneas, de las que se leyeron las %2 primeras</translation>
    </message>
    <message>
        <source>a line has %1 fields, of which the first %2 were read</source>
        <translation>una línea tiene %1 campos, de los que se leyeron los %2 primeros</translation>
    </message>
    <message>
        <source>fields longer than %1 characters were cut there</source>
        <translation>los campos de más de %1 caracteres se cortaron ahí</translation>
    </message>
    <message>
        <source>%1 is larger than a MIDI log: %2.</source>
        <translation>%1 es mayor que un registro MIDI: %2.</translation>
    </message>
</context>
<context>
    <name>NoteCharts</name>
    <message>
        <source>Generic Drums</source>
        <translation>Genérica</translation>
    </message>
    <message>
        <source>Typical Drum Notes*</source>
        <translation>Notas de batería típicas*</translation>
    </message>
    <message>
        <source>Snare</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Snare Rim</source>
        <translation>Caja aro</translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation>Tom grave</translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation>Tom agudo</translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation>Tom de pie grave</translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation>Tom de pie agudo</translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation>Tom medio grave</translation>
    </message>
    <message>
        <source>High-Mid Tom</source>
        <translation>Tom medio agudo</translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation>Hi-hat cerrado</translation>
    </message>
    <message>
        <source>Closed Hi-Hat Rim</source>
        <translation>Hi-hat cerrado borde</translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation>Hi-hat abierto</translation>
    </message>
    <message>
        <source>Open Hi-Hat Rim</source>
        <translation>Hi-hat abierto borde</translation>
    </message>
    <message>
        <source>Hi-Hat Pedal</source>
        <translation>Pedal de hi-hat</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Bombo</translation>
    </message>
    <message>
        <source>Crash 1</source>
        <translation>Crash 1</translation>
    </message>
    <message>
        <source>Crash 1 Rim</source>
        <translation>Crash 1 borde</translation>
    </message>
    <message>
        <source>Crash 2</source>
        <translation>Crash 2</translation>
    </message>
    <message>
        <source>Crash 2 Rim</source>
        <translation>Crash 2 borde</translation>
    </message>
    <message>
        <source>Ride 1</source>
        <translation>Ride 1</translation>
    </message>
    <message>
        <source>Ride 1 Rim</source>
        <translation>Ride 1 borde</translation>
    </message>
    <message>
        <source>Ride 2</source>
        <translation>Ride 2</translation>
    </message>
    <message>
        <source>&lt;I&gt;* may vary with drum model&lt;/I&gt;</source>
        <translation>&lt;I&gt;* puede variar según el modelo&lt;/I&gt;</translation>
    </message>
    <message>
        <source>Snare (open-rim)</source>
        <translation>Caja (rimshot)</translation>
    </message>
    <message>
        <source>Snare (close-rim)</source>
        <translation>Caja (cross-stick)</translation>
    </message>
    <message>
        <source>Mid Tom</source>
        <translation>Tom medio</translation>
    </message>
    <message>
        <source>Hi Tom</source>
        <translation>Tom agudo</translation>
    </message>
    <message>
        <source>Crash</source>
        <translation>Crash</translation>
    </message>
    <message>
        <source>Crash Rim</source>
        <translation>Crash borde</translation>
    </message>
    <message>
        <source>Ride</source>
        <translation>Ride</translation>
    </message>
    <message>
        <source>Ride Rim</source>
        <translation>Ride borde</translation>
    </message>
    <message>
        <source>Hi-Hat Open</source>
        <translation>Hi-hat abierto</translation>
    </message>
    <message>
        <source>Hi-Hat Closed</source>
        <translation>Hi-hat cerrado</translation>
    </message>
    <message>
        <source>Hi-Hat Pedal Close</source>
        <translation>Pedal de hi-hat cerrado</translation>
    </message>
    <message>
        <source>Hi-Hat Pedal Splash</source>
        <translation>Pedal de hi-hat splash</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Pad 1 (snare)</source>
        <translation>Pad 1 (caja)</translation>
    </message>
    <message>
        <source>Pad 2 (tom)</source>
        <translation>Pad 2 (tom)</translation>
    </message>
    <message>
        <source>Pad 3 (tom)</source>
        <translation>Pad 3 (tom)</translation>
    </message>
    <message>
        <source>Pad 4 (tom)</source>
        <translation>Pad 4 (tom)</translation>
    </message>
    <message>
        <source>Small Pad 1 (crash)</source>
        <translation>Pad pequeño 1 (crash)</translation>
    </message>
    <message>
        <source>Small Pad 2 (hi-hat) Open</source>
        <translation>Pad pequeño 2 (hi-hat) abierto</translation>
    </message>
    <message>
        <source>Small Pad 2 (hi-hat) Closed</source>
        <translation>Pad pequeño 2 (hi-hat) cerrado</translation>
    </message>
    <message>
        <source>Small Pad 3 (ride)</source>
        <translation>Pad pequeño 3 (ride)</translation>
    </message>
    <message>
        <source>Small Pad 4 (Splash)</source>
        <translation>Pad pequeño 4 (splash)</translation>
    </message>
    <message>
        <source>Pedal 2 Close</source>
        <translation>Pedal 2 cerrado</translation>
    </message>
    <message>
        <source>Tom 1</source>
        <translation>Tom 1</translation>
    </message>
    <message>
        <source>Tom 1 Rim</source>
        <translation>Tom 1 aro</translation>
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
        <translation>Hi-hat abierto borde</translation>
    </message>
    <message>
        <source>Hi-Hat Closed Rim</source>
        <translation>Hi-hat cerrado borde</translation>
    </message>
    <message>
        <source>Closed HH (rim)</source>
        <translation>HH cerrado (borde)</translation>
    </message>
    <message>
        <source>Open HH (rim)</source>
        <translation>HH abierto (borde)</translation>
    </message>
    <message>
        <source>Aux 1</source>
        <translation>Aux 1</translation>
    </message>
    <message>
        <source>Aux 1 (rim)</source>
        <translation>Aux 1 (aro)</translation>
    </message>
    <message>
        <source>Aux 2</source>
        <translation>Aux 2</translation>
    </message>
    <message>
        <source>Aux 2 (rim)</source>
        <translation>Aux 2 (aro)</translation>
    </message>
    <message>
        <source>Aux 3</source>
        <translation>Aux 3</translation>
    </message>
    <message>
        <source>Aux 3 (rim)</source>
        <translation>Aux 3 (aro)</translation>
    </message>
    <message>
        <source>Aux 4</source>
        <translation>Aux 4</translation>
    </message>
    <message>
        <source>Aux 4 (rim)</source>
        <translation>Aux 4 (aro)</translation>
    </message>
    <message>
        <source>Kick (rim)</source>
        <translation>Bombo (aro)</translation>
    </message>
    <message>
        <source>Tom 4 (rim)</source>
        <translation>Tom 4 (aro)</translation>
    </message>
    <message>
        <source>Share (rim)</source>
        <translation>Caja (aro)</translation>
    </message>
    <message>
        <source>Closed HH</source>
        <translation>HH cerrado</translation>
    </message>
    <message>
        <source>HH Pedal</source>
        <translation>Pedal HH</translation>
    </message>
    <message>
        <source>Open HH</source>
        <translation>HH abierto</translation>
    </message>
    <message>
        <source>Tom 2 (rim)</source>
        <translation>Tom 2 (aro)</translation>
    </message>
    <message>
        <source>Tom 1 (rim)</source>
        <translation>Tom 1 (aro)</translation>
    </message>
    <message>
        <source>Ride (bow)</source>
        <translation>Ride (cuerpo)</translation>
    </message>
    <message>
        <source>Crash 2 (rim)</source>
        <translation>Crash 2 (borde)</translation>
    </message>
    <message>
        <source>Ride (bell)</source>
        <translation>Ride (campana)</translation>
    </message>
    <message>
        <source>Crash 1 (rim)</source>
        <translation>Crash 1 (borde)</translation>
    </message>
    <message>
        <source>Tom 3 (rim)</source>
        <translation>Tom 3 (aro)</translation>
    </message>
    <message>
        <source>Ride-Edge (rim)</source>
        <translation>Ride canto (borde)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Propia</translation>
    </message>
    <message>
        <source>Custom Chart</source>
        <translation>Tabla propia</translation>
    </message>
</context>
<context>
    <name>NoteMaps</name>
    <message>
        <source>Map Status: </source>
        <translation>Estado del mapa: </translation>
    </message>
    <message>
        <source>[Modified]</source>
        <translation>[Modificado]</translation>
    </message>
    <message>
        <source>[Recalled from Midi Zembrik]</source>
        <translation>[Leído del MIDI Zembrik]</translation>
    </message>
    <message>
        <source>[Recalled from File]</source>
        <translation>[Cargado de archivo]</translation>
    </message>
    <message>
        <source>[Saved to Midi Zembrik]</source>
        <translation>[Guardado en el MIDI Zembrik]</translation>
    </message>
    <message>
        <source>[Saved in File]</source>
        <translation>[Guardado en archivo]</translation>
    </message>
    <message>
        <source>Map has not been saved on Midi Zembrik, are you sure you want to exit?</source>
        <translation>El mapa no se ha guardado en el MIDI Zembrik. ¿Seguro que quiere salir?</translation>
    </message>
    <message>
        <source>Map has not been saved, are you sure you want to exit?</source>
        <translation>El mapa no se ha guardado. ¿Seguro que quiere salir?</translation>
    </message>
</context>
<context>
    <name>SettingsEngine</name>
    <message>
        <source>ERROR reading the note duration from MIDI Zembrik</source>
        <translation>ERROR al leer la duración de nota del MIDI Zembrik</translation>
    </message>
    <message>
        <source>ERROR reading the velocity threshold from MIDI Zembrik</source>
        <translation>ERROR al leer el umbral de velocidad del MIDI Zembrik</translation>
    </message>
    <message>
        <source>ERROR reading the hi-hat pedal threshold from MIDI Zembrik</source>
        <translation>ERROR al leer el umbral del pedal de hi-hat del MIDI Zembrik</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 entries beyond the first %2 were left out</source>
        <translation>se omitieron %1 entradas tras las %2 primeras</translation>
    </message>
    <message>
        <source>%1 entries longer than %2 characters were shortened</source>
        <translation>se acortaron %1 entradas de más de %2 caracteres</translation>
    </message>
    <message>
        <source>The custom note chart in the settings file %1 is larger than a chart can be: %2. The chart is kept without them.</source>
        <translation>La tabla de notas propia del archivo de ajustes %1 es mayor de lo que puede ser una tabla: %2. La tabla se conserva sin ellas.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read and has been moved to the trash (%2). The program starts with its default settings.</source>
        <translation>No se pudo leer el archivo de ajustes %1 y se ha movido a la papelera (%2). El programa se inicia con los ajustes predeterminados.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>MIDI Note Duration:</source>
        <translation>Duración de nota MIDI:</translation>
    </message>
    <message>
        <source>millisecs</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Velocity Threshold:</source>
        <translation>Umbral de velocidad:</translation>
    </message>
    <message>
        <source>Hi Hat Pedal Threshold:</source>
        <translation>Umbral del pedal de hi-hat:</translation>
    </message>
    <message>
        <source>(Typically 30-50ms)</source>
        <translation>(Normalmente 30-50 ms)</translation>
    </message>
    <message>
        <source>The &lt;b&gt;MIDI Note Duration&lt;/b&gt; tells the MIDI Zembrik how&lt;br&gt;long to activate an output when a MIDI note is received.&lt;br&gt;If you are having trouble with dropped or missing notes in a&lt;br&gt;game, try adjusting this value.</source>
        <translation>La &lt;b&gt;duración de nota MIDI&lt;/b&gt; indica al MIDI Zembrik cuánto&lt;br&gt;tiempo activa una salida al recibir una nota MIDI.&lt;br&gt;Si en un juego se pierden o faltan notas,&lt;br&gt;pruebe a ajustar este valor.</translation>
    </message>
    <message>
        <source>(Factory default is 0)</source>
        <translation>(De fábrica: 0)</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Velocity Threshold&lt;/b&gt; sets the minimum MIDI note&lt;br&gt;velocity (the velocity is a measure of how hard the drum pad is hit).&lt;br&gt;If you are having problem with cross-talk between pads, try increasing&lt;br&gt;this value. The MIDI Zembrik will ignore any notes below this velocity.</source>
        <translation>El &lt;b&gt;umbral de velocidad&lt;/b&gt; fija la velocidad mínima de una nota MIDI&lt;br&gt;(la velocidad mide la fuerza con que se golpea el pad).&lt;br&gt;Si hay diafonía entre pads, pruebe a subir este valor.&lt;br&gt;El MIDI Zembrik ignora las notas por debajo de esta velocidad.</translation>
    </message>
    <message>
        <source>Hi Hat Pedal Threshold</source>
        <translation>Umbral del pedal de hi-hat</translation>
    </message>
    <message>
        <source>Velocity Threshold</source>
        <translation>Umbral de velocidad</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Check this box to enable the Hi Hat Pedal Threshold</source>
        <translation>Activa el umbral del pedal de hi-hat</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Hi Hat Pedal Threshold&lt;/b&gt; sets the point at which the Hi Hat is&lt;br&gt;considered &quot;open&quot;. If a Hi Hat open note (note 26 or 46) is recieved,&lt;br&gt;but the Hi Hat Pedal has not been released past this threshold, then&lt;br&gt;the MIDI Zembrik treats it as if a Hi Hat closed note (note 44) was&lt;br&gt;recieved instead.&lt;br&gt;The pedal postion goes from 0 (all the way up), to 127 (pressed all the&lt;br&gt;way down).</source>
        <translation>El &lt;b&gt;umbral del pedal de hi-hat&lt;/b&gt; fija el punto en que el hi-hat se&lt;br&gt;considera «abierto». Si llega una nota de hi-hat abierto (26 o 46) sin&lt;br&gt;que el pedal se haya soltado más allá de este umbral, el MIDI Zembrik&lt;br&gt;la trata como una nota de hi-hat cerrado (44).&lt;br&gt;La posición del pedal va de 0 (arriba del todo) a 127 (pisado a fondo).</translation>
    </message>
</context>
<context>
    <name>TriggerAnalysis</name>
    <message>
        <source>Note %1</source>
        <translation>Nota %1</translation>
    </message>
    <message>
        <source>%1 → %2: %3 of %4 hits, phantom velocity %5</source>
        <translation>%1 → %2: %3 de %4 golpes, velocidad fantasma %5</translation>
    </message>
    <message>
        <source>%1 double triggers: %2 of %3 hits, within %4 ms, phantom velocity %5</source>
        <translation>%1 disparos dobles: %2 de %3 golpes, en %4 ms, velocidad fantasma %5</translation>
    </message>
    <message>
        <source>%1 while the pedal is closed: %2 of %3 notes, velocity %4</source>
        <translation>%1 con el pedal cerrado: %2 de %3 notas, velocidad %4</translation>
    </message>
    <message>
        <source>%1 → %2: %3 of %4 stomps, phantom velocity %5</source>
        <translation>%1 → %2: %3 de %4 pisadas, velocidad fantasma %5</translation>
    </message>
    <message>
        <source>No soft phantom notes seen: the velocity threshold can stay.</source>
        <translation>Sin notas fantasma suaves: el umbral de velocidad puede quedarse.</translation>
    </message>
    <message>
        <source>No velocity threshold the box can take drops the phantom notes.</source>
        <translation>Ningún umbral de velocidad que admita la caja elimina las notas fantasma.</translation>
    </message>
    <message>
        <source>No velocity threshold separates the phantom notes from your hits: %1 would also drop %2 of %3 intended hits.</source>
        <translation>Ningún umbral de velocidad separa las notas fantasma de sus golpes: %1 también eliminaría %2 de %3 golpes buscados.</translation>
    </message>
    <message>
        <source>Velocity threshold %1 drops %2 of %3 phantom notes and keeps %4 of %5 intended hits.</source>
        <translation>El umbral de velocidad %1 elimina %2 de %3 notas fantasma y conserva %4 de %5 golpes buscados.</translation>
    </message>
    <message>
        <source>No double triggers seen: the note duration can stay.</source>
        <translation>Sin disparos dobles: la duración de nota puede quedarse.</translation>
    </message>
    <message>
        <source>Double triggers come up to %1 ms apart: longer than any note duration the box takes.</source>
        <translation>Los disparos dobles llegan hasta %1 ms de separación: más que cualquier duración de nota que admita la caja.</translation>
    </message>
    <message>
        <source>No note duration separates the double triggers (up to %1 ms) from your fastest hits (%2 ms apart).</source>
        <translation>Ninguna duración de nota separa los disparos dobles (hasta %1 ms) de sus golpes más rápidos (a %2 ms).</translation>
    </message>
    <message>
        <source>Note duration %1 ms covers the double triggers (up to %2 ms apart).</source>
        <translation>Una duración de nota de %1 ms cubre los disparos dobles (hasta %2 ms de separación).</translation>
    </message>
</context>
<context>
    <name>TriggerCheckPage</name>
    <message>
        <source>Velocities of the newest hits</source>
        <translation>Velocidades de los últimos golpes</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>%1 golpes</translation>
    </message>
    <message>
        <source>, %1 phantom</source>
        <translation>, %1 fantasma</translation>
    </message>
    <message>
        <source>, threshold %1</source>
        <translation>, umbral %1</translation>
    </message>
    <message>
        <source>Play each pad of your kit a few times, as you would in a song. The check lists what the kit sends that you did not play: cross-talk, double triggers and hi-hat pedal chatter.</source>
        <translation>Toque cada pad de su kit varias veces, como en una canción. La comprobación muestra lo que envía el kit sin que usted lo toque: diafonía, disparos dobles y rebotes del pedal de hi-hat.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start or stop listening to the kit.</source>
        <translation>Iniciar o detener la escucha del kit.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Forget what was played so far.</source>
        <translation>Olvidar lo tocado hasta ahora.</translation>
    </message>
    <message>
        <source>&amp;Findings, worst first:</source>
        <translation>&amp;Hallazgos, lo peor primero:</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Hallazgos</translation>
    </message>
    <message>
        <source>Velocities of &amp;note:</source>
        <translation>Velocidades de la &amp;nota:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;Apply Threshold</source>
        <translation>&amp;Aplicar umbral</translation>
    </message>
    <message>
        <source>Set the proposed velocity threshold on the Settings page.</source>
        <translation>Fijar el umbral de velocidad propuesto en la página Ajustes.</translation>
    </message>
    <message>
        <source>Apply &amp;Duration</source>
        <translation>Aplicar &amp;duración</translation>
    </message>
    <message>
        <source>Set the proposed note duration on the Settings page.</source>
        <translation>Fijar la duración de nota propuesta en la página Ajustes.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>%1 hits played, %2 phantom notes</source>
        <translation>%1 golpes tocados, %2 notas fantasma</translation>
    </message>
    <message>
        <source>Nothing found: every note was one you played.</source>
        <translation>Nada encontrado: todas las notas las tocó usted.</translation>
    </message>
    <message>
        <source>Nothing played yet.</source>
        <translation>Todavía no se ha tocado nada.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Velocity threshold:&lt;/b&gt; </source>
        <translation>&lt;b&gt;Umbral de velocidad:&lt;/b&gt; </translation>
    </message>
    <message>
        <source> (Only the MIDI Zembrik KQ has a velocity threshold.)</source>
        <translation> (Solo el MIDI Zembrik KQ tiene umbral de velocidad.)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note duration:&lt;/b&gt; </source>
        <translation>&lt;b&gt;Duración de nota:&lt;/b&gt; </translation>
    </message>
    <message>
        <source>played</source>
        <comment>legend of the velocity picture</comment>
        <translation>tocado</translation>
    </message>
    <message>
        <source>phantom</source>
        <comment>legend of the velocity picture</comment>
        <translation>fantasma</translation>
    </message>
    <message>
        <source>threshold %1</source>
        <comment>legend of the velocity picture</comment>
        <translation>umbral %1</translation>
    </message>
</context>
<context>
    <name>ValueEditFrame</name>
    <message>
        <source>%1 slider</source>
        <translation>Control deslizante %1</translation>
    </message>
</context>
<context>
    <name>XmlFileStorage</name>
    <message>
        <source>The name &quot;%1&quot; contains white space.</source>
        <translation>El nombre «%1» contiene espacios.</translation>
    </message>
    <message>
        <source>%1: a link to a file that does not exist</source>
        <translation>%1: un enlace a un archivo que no existe</translation>
    </message>
    <message>
        <source>line %1: elements are nested deeper than %2 levels</source>
        <translation>línea %1: elementos anidados en más de %2 niveles</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>the document has no root element</source>
        <translation>el documento no tiene elemento raíz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no value.</source>
        <translation>«%1» no nombra ningún valor.</translation>
    </message>
    <message>
        <source>%1: the file would grow from %2 to %3; it is left as it was</source>
        <translation>%1: el archivo pasaría de %2 a %3; se deja como estaba</translation>
    </message>
</context>
<context>
    <name>ZembrikApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se produjo un error desconocido.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>MIDI Zembrik Setup is already running: its window was brought to the front.</source>
        <translation>MIDI Zembrik Setup ya está en marcha: se ha traído su ventana al frente.</translation>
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
        <translation>Hay un MIDI Zembrik conectado, pero no se puede abrir:
%1

Su usuario necesita acceso al nodo de dispositivo de la caja. Instale la regla udev 70-midizembrik.rules que viene con el programa (shell/ en el código fuente, lib/udev/rules.d una vez instalado) y vuelva a conectar la caja:

  sudo cp 70-midizembrik.rules /etc/udev/rules.d/
  sudo udevadm control --reload-rules
  sudo udevadm trigger</translation>
    </message>
    <message>
        <source>MIDI Zembrik is in use by %1</source>
        <translation>El MIDI Zembrik está en uso por %1</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 encontrado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ERROR getting version</source>
        <translation>ERROR al obtener la versión</translation>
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
        <translation>¡MIDI Zembrik desconectado sin guardar el mapa!</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 entries)</source>
        <translation>%1 (%2 de %3 entradas)</translation>
    </message>
    <message>
        <source>A map transfer is running. Please wait until it is complete.</source>
        <translation>Hay una transferencia de mapa en curso. Espere a que termine.</translation>
    </message>
    <message>
        <source> CONNECTED</source>
        <translation> CONECTADO</translation>
    </message>
    <message>
        <source> NOT CONNECTED</source>
        <translation> NO CONECTADO</translation>
    </message>
    <message>
        <source>MIDI Zembrik cannot be opened (%1). Install the udev rule; see the README.</source>
        <translation>No se puede abrir el MIDI Zembrik (%1). Instale la regla udev; consulte el README.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Close that program or let it finish:&lt;br&gt;the box is greeted when it is free.</source>
        <translation>&lt;br&gt;Cierre ese programa o deje que termine:&lt;br&gt;la caja se saludará cuando quede libre.</translation>
    </message>
    <message>
        <source>Recalling a note map will overwrite the changes you&apos;ve made.<byte value="xd"/>
Are you sure you want to do this?</source>
        <translation>Cargar una asignación de notas sobrescribirá sus cambios.<byte value="xd"/>
¿Seguro que quiere hacerlo?</translation>
    </message>
    <message>
        <source>MIDI Zembrik Map|*.map;*.MAP</source>
        <translation>Mapa de MIDI Zembrik|*.map;*.MAP</translation>
    </message>
    <message>
        <source>MIDI Zembrik Map|*.MAP</source>
        <translation>Mapa de MIDI Zembrik|*.MAP</translation>
    </message>
    <message>
        <source>The map was not saved.</source>
        <translation>No se guardó el mapa.</translation>
    </message>
    <message>
        <source>The map could not be saved in %1:
%2

An existing file of that name is unchanged.</source>
        <translation>No se pudo guardar el mapa en %1:
%2

Un archivo existente con ese nombre no ha cambiado.</translation>
    </message>
    <message>
        <source>The map file was not read.</source>
        <translation>No se leyó el archivo de mapas.</translation>
    </message>
    <message>
        <source>The map file cannot be read:
%1

Your maps are unchanged.</source>
        <translation>No se puede leer el archivo de mapas:
%1

Sus mapas no han cambiado.</translation>
    </message>
</context>
</TS>
