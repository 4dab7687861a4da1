<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Made for drummers by the MIDI Zembrik makers.</source>
        <translation>Fait pour les batteurs par les créateurs du MIDI Zembrik.</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version : </translation>
    </message>
</context>
<context>
    <name>BackupMenu</name>
    <message>
        <source>Recent Backups</source>
        <translation>Sauvegardes récentes</translation>
    </message>
    <message>
        <source>Open Backups Folder</source>
        <translation>Ouvrir le dossier des sauvegardes</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(aucune pour l&apos;instant)</translation>
    </message>
</context>
<context>
    <name>BoxLock</name>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (processus %2)</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
</context>
<context>
    <name>ChartEditing</name>
    <message>
        <source>A key with the name of &quot;%1&quot; already exists</source>
        <translation>Une clé nommée « %1 » existe déjà</translation>
    </message>
    <message>
        <source>Key may not contain equals sign (&quot;=&quot;)</source>
        <translation>La clé ne doit pas contenir de signe égal (« = »)</translation>
    </message>
</context>
<context>
    <name>ChartPanel</name>
    <message>
        <source>Note charts</source>
        <translation>Tables de notes</translation>
    </message>
    <message>
        <source>Generic Drums</source>
        <translation>Générique</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Perso</translation>
    </message>
    <message>
        <source>Edit..</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Enter Note</source>
        <translation>Saisir une note</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>the MIDI Zembrik was removed</source>
        <translation>le MIDI Zembrik a été débranché</translation>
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
        <translation>Utilisation : midizembrik-cli COMMANDE [ARGUMENTS]

Configure un MIDI Zembrik en ligne de commande.

Commandes :
  info [--json]       modèle, firmware, console, mode de jeu, maps et réglages
  get-map FICHIER     lire toutes les maps du boîtier dans un fichier map
  store-map FICHIER   enregistrer les maps d&apos;un fichier map dans le boîtier
  set RÉGLAGE VALEUR  modifier un réglage du boîtier
  log [--csv]         afficher les messages MIDI reçus par le boîtier jusqu&apos;à Ctrl+C
  check [--seconds N] détecter diaphonie, doubles déclenchements et battements de
                      charleston pendant que vous jouez, et proposer des réglages

&apos;midizembrik-cli COMMANDE --help&apos; affiche les arguments d&apos;une commande.
Code de sortie : 0 terminé, 1 erreur d&apos;appareil ou de fichier, 2 erreur d&apos;utilisation.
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
        <translation>Utilisation : midizembrik-cli info [--json]

Affiche le modèle du boîtier, la version du firmware, la console, le mode de jeu,
la prise MIDI OUT, le nombre et la disposition des maps, la note de bascule, la
durée de note, le seuil de vélocité (MIDI Zembrik KQ) et le seuil de pédale de
charleston (si le firmware l&apos;a).

  --json   un objet JSON ; un réglage absent du boîtier est omis,
           &apos;none&apos; et &apos;off&apos; valent null
</translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli get-map FILE

Reads every map from the box and writes them to FILE as a MIDI Zembrik map
file (&quot;.map&quot; is added to a name without extension).  An existing file is
replaced only once the new one is complete.
</source>
        <translation>Utilisation : midizembrik-cli get-map FICHIER

Lit toutes les maps du boîtier et les écrit dans FICHIER au format map du MIDI
Zembrik (&quot;.map&quot; est ajouté à un nom sans extension).  Un fichier existant n&apos;est
remplacé qu&apos;une fois le nouveau complet.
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
        <translation>Utilisation : midizembrik-cli store-map FICHIER

Lit le fichier map FICHIER et enregistre ses maps dans le boîtier, comme
&quot;Charger la map depuis un fichier...&quot; et &quot;Enregistrer la map dans le MIDI
Zembrik&quot; dans la fenêtre : dans la map active du boîtier, les notes de chaque
sortie sont ramenées à ses premières places, l&apos;autre map est envoyée telle que
le fichier la contient.  Un fichier de l&apos;ancien format à une seule map remplit
la map active ; l&apos;autre map du boîtier reste intacte.  Un fichier contenant une
valeur qui n&apos;est pas une note MIDI (0 à 127) est refusé et rien n&apos;est
enregistré.  Le contenu du boîtier est d&apos;abord sauvegardé.  La map active du
boîtier reste la même ensuite, même si le transfert échoue.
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
        <translation>Utilisation : midizembrik-cli set RÉGLAGE VALEUR

  duration MS                        durée de note MIDI, 10 à 120 ms, par pas de 10
  velocity N                         seuil de vélocité, 0 à 127 (MIDI Zembrik KQ)
  hihat N|off                        seuil de pédale de charleston, 0 à 127, ou off
  switch-note N|none                 la note qui bascule les maps, 0 à 127, ou none
  game-mode rock-band|guitar-hero    le jeu du boîtier
  active-map 1|2                     la map utilisée par le boîtier

Un réglage que le modèle ou le firmware du boîtier n&apos;a pas est une erreur.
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
        <translation>Utilisation : midizembrik-cli log [--csv] [--show-note-off] [--count N]

Active le journal MIDI du boîtier et affiche chaque événement MIDI à son
arrivée, dans les colonnes Intervalle (ms), Événement, Note et Vélocité.
Ctrl+C, ou la fermeture du lecteur de la sortie, désactive le journal et
termine.

  --csv             lignes séparées par des virgules, comme les journaux de la fenêtre
  --show-note-off   journaliser aussi les Note OFF (ignorés par défaut)
  --count N         terminer après N événements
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
        <translation>Utilisation : midizembrik-cli check [--seconds N] [--json]

Active le journal MIDI du boîtier pendant N secondes (30 par défaut ; Ctrl+C
arrête plus tôt) pendant que vous jouez chaque pad quelques fois, puis indique
ce que le kit a envoyé sans que vous l&apos;ayez joué, le pire d&apos;abord : diaphonie
(une note faible d&apos;un pad voisin), doubles déclenchements (un coup envoyé deux
fois) et battements de la pédale de charleston.  Propose le seuil de vélocité
(MIDI Zembrik KQ) et la durée de note qui y remédient, avec la commande &apos;set&apos;
qui applique chacun.

  --seconds N   durée d&apos;écoute, 1 à 3600
  --json        un objet JSON : constats et propositions
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>1 map of %1 outputs x %2 notes</source>
        <translation>1 map de %1 sorties x %2 notes</translation>
    </message>
    <message numerus="yes">
        <source>%n maps of %1 outputs x %2 notes</source>
        <translation>
            <numerusform>%n map de %1 sorties x %2 notes</numerusform>
            <numerusform>%n maps de %1 sorties x %2 notes</numerusform>
        </translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation>Essayez &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>no reply from the MIDI Zembrik (%1)</source>
        <translation>pas de réponse du MIDI Zembrik (%1)</translation>
    </message>
    <message>
        <source>%1. Close that program or wait until it is done, then try again.</source>
        <translation>%1. Fermez ce programme ou attendez qu&apos;il ait fini, puis réessayez.</translation>
    </message>
    <message>
        <source>the MIDI Zembrik at %1 does not answer (no reply to the hello command)</source>
        <translation>le MIDI Zembrik sur %1 ne répond pas (pas de réponse à la commande hello)</translation>
    </message>
    <message>
        <source>No MIDI Zembrik found</source>
        <translation>Aucun MIDI Zembrik trouvé</translation>
    </message>
    <message>
        <source>info takes no arguments</source>
        <translation>info n&apos;accepte pas d&apos;arguments</translation>
    </message>
    <message>
        <source>firmware version</source>
        <translation>version du firmware</translation>
    </message>
    <message>
        <source>note duration</source>
        <translation>durée de note</translation>
    </message>
    <message>
        <source>velocity threshold</source>
        <translation>seuil de vélocité</translation>
    </message>
    <message>
        <source>hi-hat pedal threshold</source>
        <translation>seuil de pédale de charleston</translation>
    </message>
    <message>
        <source>no reply</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation>Mode de jeu</translation>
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
        <translation>%1 (active : Map %2)</translation>
    </message>
    <message>
        <source>Map layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>%1 outputs x %2 notes</source>
        <translation>%1 sorties x %2 notes</translation>
    </message>
    <message>
        <source>Switch note</source>
        <translation>Note de bascule</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>non pris en charge</translation>
    </message>
    <message>
        <source>Note duration</source>
        <translation>Durée de note</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Velocity threshold</source>
        <translation>Seuil de vélocité</translation>
    </message>
    <message>
        <source>not on this model</source>
        <translation>absent sur ce modèle</translation>
    </message>
    <message>
        <source>Hi-hat threshold</source>
        <translation>Seuil de charleston</translation>
    </message>
    <message>
        <source>get-map needs one FILE</source>
        <translation>get-map attend un FICHIER</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1 : est un dossier</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement : %1</translation>
    </message>
    <message>
        <source>%1: the map could not be saved: %2</source>
        <translation>%1 : impossible d&apos;enregistrer la map : %2</translation>
    </message>
    <message>
        <source>%1 saved in %2</source>
        <translation>Enregistré dans %2 : %1</translation>
    </message>
    <message>
        <source>store-map needs one FILE</source>
        <translation>store-map attend un FICHIER</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1 : fichier introuvable</translation>
    </message>
    <message>
        <source>%1: %2; nothing was stored</source>
        <translation>%1 : %2 ; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1 : illisible</translation>
    </message>
    <message>
        <source>the maps on the box could not be backed up (%1); nothing was stored</source>
        <translation>impossible de sauvegarder les maps du boîtier (%1) ; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>The maps the box held are kept in %1</source>
        <translation>Les maps précédentes du boîtier sont conservées dans %1</translation>
    </message>
    <message>
        <source>warning: 1 note of %1 lie outside this box&apos;s layout (%2) and are not stored</source>
        <translation>avertissement : 1 note de %1 est hors de la disposition de ce boîtier (%2) et n&apos;est pas enregistrée</translation>
    </message>
    <message numerus="yes">
        <source>warning: %n notes of %1 lie outside this box&apos;s layout (%2) and are not stored</source>
        <translation>
            <numerusform>avertissement : %n note de %1 est hors de la disposition de ce boîtier (%2) et n&apos;est pas enregistrée</numerusform>
            <numerusform>avertissement : %n notes de %1 sont hors de la disposition de ce boîtier (%2) et ne sont pas enregistrées</numerusform>
        </translation>
    </message>
    <message>
        <source>1 map from %1 stored on %2</source>
        <translation>1 map de %1 enregistrée dans le %2</translation>
    </message>
    <message numerus="yes">
        <source>%n maps from %1 stored on %2</source>
        <translation>
            <numerusform>%n map de %1 enregistrée dans le %2</numerusform>
            <numerusform>%n maps de %1 enregistrées dans le %2</numerusform>
        </translation>
    </message>
    <message>
        <source>set needs a SETTING and a VALUE</source>
        <translation>set attend un RÉGLAGE et une VALEUR</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not %3</source>
        <translation>%1 : &apos;%2&apos; n&apos;est pas %3</translation>
    </message>
    <message>
        <source>a duration of 10 to 120 ms</source>
        <translation>une durée de 10 à 120 ms</translation>
    </message>
    <message>
        <source>Note duration set to %1 ms</source>
        <translation>Durée de note réglée sur %1 ms</translation>
    </message>
    <message>
        <source>a velocity of 0 to 127</source>
        <translation>une vélocité de 0 à 127</translation>
    </message>
    <message>
        <source>Velocity threshold set to %1</source>
        <translation>Seuil de vélocité réglé sur %1</translation>
    </message>
    <message>
        <source>Hi-hat pedal threshold off</source>
        <translation>Seuil de pédale de charleston désactivé</translation>
    </message>
    <message>
        <source>a pedal position of 0 to 127, or off</source>
        <translation>une position de pédale de 0 à 127, ou off</translation>
    </message>
    <message>
        <source>Hi-hat pedal threshold set to %1</source>
        <translation>Seuil de pédale de charleston réglé sur %1</translation>
    </message>
    <message>
        <source>Switch note cleared</source>
        <translation>Note de bascule effacée</translation>
    </message>
    <message>
        <source>a note of 0 to 127, or none</source>
        <translation>une note de 0 à 127, ou none</translation>
    </message>
    <message>
        <source>Switch note set to %1</source>
        <translation>Note de bascule réglée sur %1</translation>
    </message>
    <message>
        <source>rock-band or guitar-hero</source>
        <translation>rock-band ou guitar-hero</translation>
    </message>
    <message>
        <source>Game mode set to %1</source>
        <translation>Mode de jeu réglé sur %1</translation>
    </message>
    <message>
        <source>1 or 2</source>
        <translation>1 ou 2</translation>
    </message>
    <message>
        <source>Map %1 is the active map</source>
        <translation>La map %1 est la map active</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos;</source>
        <translation>réglage inconnu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a version that could not be read</source>
        <translation>une version illisible</translation>
    </message>
    <message>
        <source>this %1 has no velocity threshold (the MIDI Zembrik KQ has one)</source>
        <translation>ce %1 n&apos;a pas de seuil de vélocité (le MIDI Zembrik KQ en a un)</translation>
    </message>
    <message>
        <source>the hi-hat pedal threshold needs firmware %1 or later; this %2 has %3</source>
        <translation>le seuil de pédale de charleston demande le firmware %1 ou plus récent ; ce %2 a %3</translation>
    </message>
    <message>
        <source>the switch note needs firmware %1 or later; this %2 has %3</source>
        <translation>la note de bascule demande le firmware %1 ou plus récent ; ce %2 a %3</translation>
    </message>
    <message>
        <source>an Xbox MIDI Zembrik without MIDI OUT plays Rock Band only</source>
        <translation>un MIDI Zembrik Xbox sans MIDI OUT ne joue qu&apos;à Rock Band</translation>
    </message>
    <message>
        <source>this %1 has one map (firmware %2; several maps need %3 or later)</source>
        <translation>ce %1 a une seule map (firmware %2 ; plusieurs maps demandent %3 ou plus récent)</translation>
    </message>
    <message>
        <source>this %1 has %2 map only</source>
        <translation>ce %1 n&apos;a que %2 map</translation>
    </message>
    <message>
        <source>command 0x%1</source>
        <translation>commande 0x%1</translation>
    </message>
    <message>
        <source>log takes no arguments</source>
        <translation>log n&apos;accepte pas d&apos;arguments</translation>
    </message>
    <message>
        <source>--count needs a number of events above 0</source>
        <translation>--count attend un nombre d&apos;événements supérieur à 0</translation>
    </message>
    <message>
        <source>command 0x0b, logging on</source>
        <translation>commande 0x0b, journal activé</translation>
    </message>
    <message>
        <source>command 0x0b, logging off</source>
        <translation>commande 0x0b, journal désactivé</translation>
    </message>
    <message>
        <source>check takes no arguments</source>
        <translation>check n&apos;accepte pas d&apos;arguments</translation>
    </message>
    <message>
        <source>--seconds needs a number from 1 to 3600</source>
        <translation>--seconds attend un nombre de 1 à 3600</translation>
    </message>
    <message>
        <source>the trigger check needs the box&apos;s MIDI log, which this firmware does not have</source>
        <translation>la vérification des déclenchements demande le journal MIDI du boîtier, absent de ce firmware</translation>
    </message>
    <message>
        <source>Listening for %1 s: play each pad a few times, as you would in a song.</source>
        <translation>Écoute pendant %1 s : jouez chaque pad quelques fois, comme dans un morceau.</translation>
    </message>
    <message>
        <source>%1 hits played, %2 phantom notes</source>
        <translation>%1 coups joués, %2 notes fantômes</translation>
    </message>
    <message>
        <source>Nothing found: every note was one you played.</source>
        <translation>Rien trouvé : chaque note a été jouée par vous.</translation>
    </message>
    <message>
        <source>Velocity threshold: </source>
        <translation>Seuil de vélocité : </translation>
    </message>
    <message>
        <source>Apply: midizembrik-cli set velocity %1</source>
        <translation>Appliquer : midizembrik-cli set velocity %1</translation>
    </message>
    <message>
        <source>(Only the MIDI Zembrik KQ has a velocity threshold.)</source>
        <translation>(Seul le MIDI Zembrik KQ a un seuil de vélocité.)</translation>
    </message>
    <message>
        <source>Note duration: </source>
        <translation>Durée de note : </translation>
    </message>
    <message>
        <source>Apply: midizembrik-cli set duration %1</source>
        <translation>Appliquer : midizembrik-cli set duration %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
</context>
<context>
    <name>DataStore</name>
    <message>
        <source>%1. It has not been read and will not be overwritten.</source>
        <translation>%1. Il n&apos;a pas été lu et ne sera pas écrasé.</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2) and could not be moved to the trash. It has been kept as %3.</source>
        <translation>Le fichier %1 est illisible (%2) et n&apos;a pas pu être mis à la corbeille. Il a été conservé sous %3.</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2) and could not be set aside; it will not be overwritten.</source>
        <translation>Le fichier %1 est illisible (%2) et n&apos;a pas pu être mis de côté ; il ne sera pas écrasé.</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1 : impossible d&apos;ouvrir</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>SELECT</source>
        <translation>SÉLECTION</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>HAUT</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DROITE</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>BAS</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>GAUCHE</translation>
    </message>
    <message>
        <source>CENTERED</source>
        <translation>CENTRE</translation>
    </message>
</context>
<context>
    <name>DiagnosticsNotice</name>
    <message>
        <source>NOTE: These diagnostics require firmware version %1 or greater.</source>
        <translation>REMARQUE : ces diagnostics demandent le firmware %1 ou plus récent.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsPage</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>The information on this page can be used to verify the operation of the MIDI Zembrik switches and controls.</source>
        <translation>Cette page permet de vérifier le fonctionnement des interrupteurs et commandes du MIDI Zembrik.</translation>
    </message>
    <message>
        <source>Home (PS)</source>
        <translation>Home (PS)</translation>
    </message>
    <message>
        <source>Home LED</source>
        <translation>Voyant Home</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Back LED</source>
        <translation>Voyant Back</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start LED</source>
        <translation>Voyant Start</translation>
    </message>
    <message>
        <source>Nav Switch</source>
        <translation>Croix directionnelle</translation>
    </message>
    <message>
        <source>Nav switch</source>
        <translation>Croix directionnelle</translation>
    </message>
    <message>
        <source>Function Switch</source>
        <translation>Sélecteur de fonction</translation>
    </message>
    <message>
        <source>Function A</source>
        <translation>Fonction A</translation>
    </message>
    <message>
        <source>Function B</source>
        <translation>Fonction B</translation>
    </message>
    <message>
        <source>Mode Switch</source>
        <translation>Sélecteur de mode</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Programme 2</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Programme 1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Adjust Knob</source>
        <translation>Bouton de réglage</translation>
    </message>
    <message>
        <source>Position = ?</source>
        <translation>Position = ?</translation>
    </message>
    <message>
        <source>Adjust knob</source>
        <translation>Bouton de réglage</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Position = %1</source>
        <translation>Position = %1</translation>
    </message>
</context>
<context>
    <name>DrumTestPage</name>
    <message>
        <source>Yellow cymbal</source>
        <translation>Cymbale jaune</translation>
    </message>
    <message>
        <source>Blue cymbal</source>
        <translation>Cymbale bleue</translation>
    </message>
    <message>
        <source>Green cymbal</source>
        <translation>Cymbale verte</translation>
    </message>
    <message>
        <source>Yellow pad</source>
        <translation>Pad jaune</translation>
    </message>
    <message>
        <source>Blue pad</source>
        <translation>Pad bleu</translation>
    </message>
    <message>
        <source>Red pad</source>
        <translation>Pad rouge</translation>
    </message>
    <message>
        <source>Green pad</source>
        <translation>Pad vert</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Grosse caisse</translation>
    </message>
    <message>
        <source>Orange cymbal</source>
        <translation>Cymbale orange</translation>
    </message>
    <message>
        <source>Rock Band Drums</source>
        <translation>Batterie Rock Band</translation>
    </message>
    <message>
        <source>Guitar Hero World Tour Drums</source>
        <translation>Batterie Guitar Hero World Tour</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>Coups : %1</translation>
    </message>
    <message>
        <source>Cymbals</source>
        <translation>Cymbales</translation>
    </message>
    <message>
        <source>Drum Pads</source>
        <translation>Pads</translation>
    </message>
    <message>
        <source>Kick Pedal</source>
        <translation>Pédale GC</translation>
    </message>
    <message>
        <source>Hit waterfall</source>
        <translation>Cascade des coups</translation>
    </message>
    <message>
        <source>Rock Band lanes</source>
        <translation>Pistes Rock Band</translation>
    </message>
    <message>
        <source>Guitar Hero lanes</source>
        <translation>Pistes Guitar Hero</translation>
    </message>
    <message>
        <source>Enable Waterfall Display</source>
        <translation>Afficher la cascade</translation>
    </message>
    <message>
        <source>You can use this screen to test the current note mapping on the MIDI Zembrik</source>
        <translation>Cet écran permet de tester l&apos;affectation des notes actuelle du MIDI Zembrik</translation>
    </message>
    <message>
        <source>Connect the MIDI OUT from your drums to the MIDI IN on the MIDI Zembrik and watch for pads to light up in the picture to the left. Once a pad has been hit at least once, its background color changes to black and the hit count number updates.</source>
        <translation>Reliez le MIDI OUT de votre batterie au MIDI IN du MIDI Zembrik et regardez les pads s&apos;allumer sur l&apos;image de gauche. Dès qu&apos;un pad a été frappé au moins une fois, son fond devient noir et le compteur de coups se met à jour.</translation>
    </message>
    <message>
        <source>Active Map Number</source>
        <translation>Numéro de la map active</translation>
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
        <translation>Choisissez ci-dessus la map à tester. Une seule map peut être active à la fois.</translation>
    </message>
    <message>
        <source>Reset hit counters</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>NOTE: The MIDI Zembrik is currently in a different Game Mode than what you are viewing -- the Drum Tests may yield strange results. This may be fixed by installing a newer version of firmware on the MIDI Zembrik.</source>
        <translation>REMARQUE : le MIDI Zembrik est dans un autre mode de jeu que celui affiché -- le test de batterie peut donner des résultats étranges. Un firmware plus récent sur le MIDI Zembrik peut corriger cela.</translation>
    </message>
</context>
<context>
    <name>EditNoteChart</name>
    <message>
        <source>MIDI Note</source>
        <translation>Note MIDI</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Custom Note Chart</source>
        <translation>Table de notes personnalisée</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Press &lt;B&gt;Insert&lt;/B&gt; to insert a new entry.</source>
        <translation>&lt;B&gt;Inser&lt;/B&gt; insère une nouvelle entrée.</translation>
    </message>
    <message>
        <source>Erase all data on a Row to delete it.</source>
        <translation>Videz une ligne pour la supprimer.</translation>
    </message>
    <message>
        <source>Press &lt;B&gt;Down Arrow&lt;/B&gt; on the last row&lt;br&gt;</source>
        <translation>&lt;B&gt;Flèche bas&lt;/B&gt; sur la dernière ligne&lt;br&gt;</translation>
    </message>
    <message>
        <source>to add a new entry.</source>
        <translation>ajoute une nouvelle entrée.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A chart holds at most %1 entries; this one has %2.</source>
        <translation>Une table contient au plus %1 entrées ; celle-ci en a %2.</translation>
    </message>
</context>
<context>
    <name>GeneralLib</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>is not a regular file (a pipe, a device or a socket)</source>
        <translation>n&apos;est pas un fichier ordinaire (un tube, un périphérique ou un socket)</translation>
    </message>
    <message>
        <source>the file is %1, larger than the %2 this program reads</source>
        <translation>le fichier fait %1, plus que les %2 que ce programme lit</translation>
    </message>
</context>
<context>
    <name>HidrawPlatform</name>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Erreur d&apos;E/S</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>utilisé par %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>impossible d&apos;ouvrir</translation>
    </message>
</context>
<context>
    <name>LearnControl</name>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Apprendre</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>Hit a pad on your kit: its note goes into the selected cell</source>
        <translation>Frappez un pad de votre kit : sa note va dans la cellule choisie</translation>
    </message>
    <message>
        <source>Learn: hit a pad for output %1, note %2.</source>
        <translation>Apprendre : frappez un pad pour la sortie %1, note %2.</translation>
    </message>
    <message>
        <source>Learn: click the note cell the pad&apos;s note should go into first.</source>
        <translation>Apprendre : cliquez d&apos;abord sur la cellule qui doit recevoir la note du pad.</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>MIDI Note Map</source>
        <translation>Affectation MIDI</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>MIDI Logging</source>
        <translation>Journal MIDI</translation>
    </message>
    <message>
        <source>Drum Test</source>
        <translation>Test batterie</translation>
    </message>
    <message>
        <source>Trigger Check</source>
        <translation>Déclenchements</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware :</translation>
    </message>
    <message>
        <source>Game Mode:</source>
        <translation>Mode de jeu :</translation>
    </message>
    <message>
        <source>Console:</source>
        <translation>Console :</translation>
    </message>
    <message>
        <source> NOT CONNECTED</source>
        <translation> NON CONNECTÉ</translation>
    </message>
    <message>
        <source>Make sure the MIDI Zembrik is attached to&lt;br&gt;a USB port on the PC and that the System&lt;br&gt;Mode Switch on the back of the MIDI Zembrik&lt;br&gt;is in the &lt;B&gt;PS3&lt;/B&gt; position (doesn&apos;t apply for the KQ).</source>
        <translation>Vérifiez que le MIDI Zembrik est branché&lt;br&gt;sur un port USB du PC et que le sélecteur&lt;br&gt;de système au dos du MIDI Zembrik est sur&lt;br&gt;&lt;B&gt;PS3&lt;/B&gt; (ne concerne pas le KQ).</translation>
    </message>
    <message>
        <source>MIDI Zembrik web site</source>
        <translation>Site web du MIDI Zembrik</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Recall..</source>
        <translation>Charger...</translation>
    </message>
    <message>
        <source>Save..</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Mode de jeu</translation>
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
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>MapBackups</name>
    <message>
        <source>%1 from box</source>
        <translation>%1 depuis le boîtier</translation>
    </message>
    <message>
        <source>%1 to box</source>
        <translation>%1 vers le boîtier</translation>
    </message>
</context>
<context>
    <name>MapEditor</name>
    <message>
        <source>Enter Note</source>
        <translation>Saisir une note</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Clear Output %1</source>
        <translation>Vider la sortie %1</translation>
    </message>
    <message>
        <source>The MIDI Zembrik reports %1 maps; this program handles %2.</source>
        <translation>Le MIDI Zembrik annonce %1 maps ; ce programme en gère %2.</translation>
    </message>
    <message>
        <source>The MIDI Zembrik reports %1 outputs of %2 notes; this program handles up to %3 of %4.</source>
        <translation>Le MIDI Zembrik annonce %1 sorties de %2 notes ; ce programme en gère jusqu&apos;à %3 de %4.</translation>
    </message>
</context>
<context>
    <name>MapFile</name>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 est en lecture seule.</translation>
    </message>
    <message>
        <source>not a MIDI Zembrik map file (its root element is %1)</source>
        <translation>pas un fichier map du MIDI Zembrik (son élément racine est %1)</translation>
    </message>
    <message>
        <source>not a MIDI Zembrik map file (it holds no map)</source>
        <translation>pas un fichier map du MIDI Zembrik (il ne contient aucune map)</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is no MIDI note (0 to 127)</source>
        <translation>%1 contient « %2 », qui n&apos;est pas une note MIDI (0 à 127)</translation>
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
        <translation>PÉDALE</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canal 5</translation>
    </message>
    <message>
        <source>CYMBAL</source>
        <translation>CYMBALE</translation>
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
        <translation>Affectation des notes</translation>
    </message>
    <message>
        <source>Assign notes by dragging them from the list to the right, or enter the MIDI note number into the chart below.</source>
        <translation>Affectez les notes en les glissant depuis la liste de droite, ou saisissez le numéro de note MIDI dans le tableau ci-dessous.</translation>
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
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy data from Map 2 into Map 1.</source>
        <translation>Copier les données de la map 2 dans la map 1.</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation>Sortie %1</translation>
    </message>
    <message>
        <source>Output %1 note %2</source>
        <translation>Sortie %1 note %2</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Note: When playing Guitar Hero in this mode, the PEDAL is a purple note and there are 4 note &quot;lanes&quot;.</source>
        <translation>Remarque : dans Guitar Hero, dans ce mode, la PÉDALE est une note violette et il y a 4 « pistes » de notes.</translation>
    </message>
    <message>
        <source>Map Status: </source>
        <translation>État de la map : </translation>
    </message>
    <message>
        <source>Switch Maps on the Fly</source>
        <translation>Basculer de map en jouant</translation>
    </message>
    <message>
        <source>The MIDI Zembrik will switch between Map 1 and Map 2 when this note is received.</source>
        <translation>Le MIDI Zembrik bascule entre la map 1 et la map 2 à la réception de cette note.</translation>
    </message>
    <message>
        <source>Enter value of MIDI note here (0-127)</source>
        <translation>Saisissez ici la note MIDI (0-127)</translation>
    </message>
    <message>
        <source>Switch note</source>
        <translation>Note de bascule</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Click to set the note used to swap maps</source>
        <translation>Définit la note qui bascule les maps</translation>
    </message>
    <message>
        <source>Click to clear note (disables map swapping)</source>
        <translation>Efface la note (désactive la bascule des maps)</translation>
    </message>
    <message>
        <source>Get Map</source>
        <translation>Charger la map</translation>
    </message>
    <message>
        <source>Get Map from MIDI Zembrik</source>
        <translation>Lire la map du MIDI Zembrik</translation>
    </message>
    <message>
        <source>Get note map settings from the MIDI Zembrik.</source>
        <translation>Lire l&apos;affectation des notes du MIDI Zembrik.</translation>
    </message>
    <message>
        <source>Get Map from File...</source>
        <translation>Charger depuis un fichier...</translation>
    </message>
    <message>
        <source>Recall note mappings from a file.</source>
        <translation>Charger l&apos;affectation des notes depuis un fichier.</translation>
    </message>
    <message>
        <source>Store Map</source>
        <translation>Enregistrer la map</translation>
    </message>
    <message>
        <source>Store Map in File...</source>
        <translation>Enregistrer dans un fichier...</translation>
    </message>
    <message>
        <source>Save note mappings to a file.</source>
        <translation>Enregistrer l&apos;affectation des notes dans un fichier.</translation>
    </message>
    <message>
        <source>Store Map on MIDI Zembrik</source>
        <translation>Écrire dans le MIDI Zembrik</translation>
    </message>
    <message>
        <source>Store note mappings on MIDI Zembrik.</source>
        <translation>Écrire l&apos;affectation des notes dans le MIDI Zembrik.</translation>
    </message>
    <message>
        <source>Rock Band drums</source>
        <translation>Batterie Rock Band</translation>
    </message>
    <message>
        <source>Guitar Hero drums</source>
        <translation>Batterie Guitar Hero</translation>
    </message>
    <message>
        <source>ROCK BAND DRUMS</source>
        <translation>BATTERIE ROCK BAND</translation>
    </message>
    <message>
        <source>Copy data from Map 1 into Map 2</source>
        <translation>Copier les données de la map 1 dans la map 2</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Onglet %1</translation>
    </message>
</context>
<context>
    <name>MapSession</name>
    <message>
        <source>Get Map from MIDI Zembrik</source>
        <translation>Lire la map du MIDI Zembrik</translation>
    </message>
    <message>
        <source>Store Map on MIDI Zembrik</source>
        <translation>Écrire dans le MIDI Zembrik</translation>
    </message>
    <message>
        <source>The backup of the maps could not be written: %1</source>
        <translation>Impossible d&apos;écrire la sauvegarde des maps : %1</translation>
    </message>
    <message>
        <source>Store Map in File</source>
        <translation>Enregistrer la map dans un fichier</translation>
    </message>
    <message>
        <source>Get Map from File</source>
        <translation>Charger la map depuis un fichier</translation>
    </message>
</context>
<context>
    <name>MapTransfer</name>
    <message>
        <source>Error transferring map entry from MIDI Zembrik</source>
        <translation>Erreur de transfert d&apos;une entrée de map depuis le MIDI Zembrik</translation>
    </message>
    <message>
        <source>ERROR transferring map entry to MIDI Zembrik</source>
        <translation>ERREUR de transfert d&apos;une entrée de map vers le MIDI Zembrik</translation>
    </message>
    <message>
        <source>Transfer complete</source>
        <translation>Transfert terminé</translation>
    </message>
    <message>
        <source>Transferring map %1 from MIDI Zembrik...</source>
        <translation>Transfert de la map %1 depuis le MIDI Zembrik...</translation>
    </message>
    <message>
        <source>Transfering map %1 to MIDI Zembrik...</source>
        <translation>Transfert de la map %1 vers le MIDI Zembrik...</translation>
    </message>
</context>
<context>
    <name>MapUndo</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
</context>
<context>
    <name>MidiLog</name>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Vélocité</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Note ON</source>
        <translation>Note ON</translation>
    </message>
    <message>
        <source>ON Vel</source>
        <translation>Vél. ON</translation>
    </message>
    <message>
        <source>Note OFF</source>
        <translation>Note OFF</translation>
    </message>
    <message>
        <source>OFF Vel</source>
        <translation>Vél. OFF</translation>
    </message>
    <message>
        <source>Data1</source>
        <translation>Donnée1</translation>
    </message>
    <message>
        <source>Data1of2</source>
        <translation>Donnée1sur2</translation>
    </message>
    <message>
        <source>Data2</source>
        <translation>Donnée2</translation>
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
        <translation>Pos. pédale</translation>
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
        <translation>Tampon du journal plein. Le journal a été désactivé.<byte value="xd"/>
Réactivez-le pour recommencer.</translation>
    </message>
    <message>
        <source>Comma-separated Values|*.CSV;*.csv</source>
        <translation>Valeurs séparées par des virgules|*.CSV;*.csv</translation>
    </message>
    <message>
        <source>Comma-separated Values|*.CSV</source>
        <translation>Valeurs séparées par des virgules|*.CSV</translation>
    </message>
    <message>
        <source>MIDI log</source>
        <translation>Journal MIDI</translation>
    </message>
    <message>
        <source>Enable Logging</source>
        <translation>Activer le journal</translation>
    </message>
    <message>
        <source>Check to turn on MIDI logging to examine the data coming in the MIDI port.</source>
        <translation>Active le journal MIDI pour examiner les données arrivant sur le port MIDI.</translation>
    </message>
    <message>
        <source>Ignore Note OFF Data</source>
        <translation>Ignorer les Note OFF</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Vider le journal</translation>
    </message>
    <message>
        <source>Clear out the MIDI log</source>
        <translation>Vider le journal MIDI</translation>
    </message>
    <message>
        <source>Save Log...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Save the log data in a file</source>
        <translation>Enregistrer le journal dans un fichier</translation>
    </message>
    <message>
        <source>Recall Log...</source>
        <translation>Charger...</translation>
    </message>
    <message>
        <source>Read in log data from a previously saved file.</source>
        <translation>Charger un journal enregistré auparavant.</translation>
    </message>
    <message>
        <source>%1 reports from the MIDI Zembrik were lost while logging: events are missing from the log.</source>
        <translation>%1 rapports du MIDI Zembrik ont été perdus pendant la journalisation : des événements manquent dans le journal.</translation>
    </message>
    <message>
        <source>The log could not be saved in %1:
%2

An existing file of that name is unchanged.</source>
        <translation>Impossible d&apos;enregistrer le journal dans %1 :
%2

Un fichier existant de ce nom reste inchangé.</translation>
    </message>
    <message>
        <source>The log could not be read:
%1</source>
        <translation>Impossible de lire le journal :
%1</translation>
    </message>
    <message>
        <source>it has %1 lines, of which the first %2 were read</source>
        <translation>il a %1 lignes, dont les %2 premières ont été lues</translation>
    </message>
    <message>
        <source>a line has %1 fields, of which the first %2 were read</source>
        <translation>une ligne a %1 champs, dont les %2 premiers ont été lus</translation>
    </message>
    <message>
        <source>fields longer than %1 characters were cut there</source>
        <translation>les champs de plus de %1 caractères ont été coupés là</translation>
    </message>
    <message>
        <source>%1 is larger than a MIDI log: %2.</source>
        <translation>%1 est plus grand qu&apos;un journal MIDI : %2.</translation>
    </message>
</context>
<context>
    <name>NoteCharts</name>
    <message>
        <source>Generic Drums</source>
        <translation>Générique</translation>
    </message>
    <message>
        <source>Typical Drum Notes*</source>
        <translation>Notes de batterie usuelles*</translation>
    </message>
    <message>
        <source>Snare</source>
        <translation>Caisse claire</translation>
    </message>
    <message>
        <source>Snare Rim</source>
        <translation>Caisse claire cercle</translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation>Tom grave</translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation>Tom aigu</translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation>Tom basse grave</translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation>Tom basse aigu</translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation>Tom médium grave</translation>
    </message>
    <message>
        <source>High-Mid Tom</source>
        <translation>Tom médium aigu</translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation>Charleston fermé</translation>
    </message>
    <message>
        <source>Closed Hi-Hat Rim</source>
        <translation>Charleston fermé bord</translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation>Charleston ouvert</translation>
    </message>
    <message>
        <source>Open Hi-Hat Rim</source>
        <translation>Charleston ouvert bord</translation>
    </message>
    <message>
        <source>Hi-Hat Pedal</source>
        <translation>Pédale de charleston</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Grosse caisse</translation>
    </message>
    <message>
        <source>Crash 1</source>
        <translation>Crash 1</translation>
    </message>
    <message>
        <source>Crash 1 Rim</source>
        <translation>Crash 1 bord</translation>
    </message>
    <message>
        <source>Crash 2</source>
        <translation>Crash 2</translation>
    </message>
    <message>
        <source>Crash 2 Rim</source>
        <translation>Crash 2 bord</translation>
    </message>
    <message>
        <source>Ride 1</source>
        <translation>Ride 1</translation>
    </message>
    <message>
        <source>Ride 1 Rim</source>
        <translation>Ride 1 bord</translation>
    </message>
    <message>
        <source>Ride 2</source>
        <translation>Ride 2</translation>
    </message>
    <message>
        <source>&lt;I&gt;* may vary with drum model&lt;/I&gt;</source>
        <translation>&lt;I&gt;* selon le modèle de batterie&lt;/I&gt;</translation>
    </message>
    <message>
        <source>Snare (open-rim)</source>
        <translation>Caisse claire (rimshot)</translation>
    </message>
    <message>
        <source>Snare (close-rim)</source>
        <translation>Caisse claire (cross-stick)</translation>
    </message>
    <message>
        <source>Mid Tom</source>
        <translation>Tom médium</translation>
    </message>
    <message>
        <source>Hi Tom</source>
        <translation>Tom aigu</translation>
    </message>
    <message>
        <source>Crash</source>
        <translation>Crash</translation>
    </message>
    <message>
        <source>Crash Rim</source>
        <translation>Crash bord</translation>
    </message>
    <message>
        <source>Ride</source>
        <translation>Ride</translation>
    </message>
    <message>
        <source>Ride Rim</source>
        <translation>Ride bord</translation>
    </message>
    <message>
        <source>Hi-Hat Open</source>
        <translation>Charleston ouvert</translation>
    </message>
    <message>
        <source>Hi-Hat Closed</source>
        <translation>Charleston fermé</translation>
    </message>
    <message>
        <source>Hi-Hat Pedal Close</source>
        <translation>Pédale de charleston fermée</translation>
    </message>
    <message>
        <source>Hi-Hat Pedal Splash</source>
        <translation>Pédale de charleston splash</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Pad 1 (snare)</source>
        <translation>Pad 1 (caisse claire)</translation>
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
        <translation>Petit pad 1 (crash)</translation>
    </message>
    <message>
        <source>Small Pad 2 (hi-hat) Open</source>
        <translation>Petit pad 2 (charleston) ouvert</translation>
    </message>
    <message>
        <source>Small Pad 2 (hi-hat) Closed</source>
        <translation>Petit pad 2 (charleston) fermé</translation>
    </message>
    <message>
        <source>Small Pad 3 (ride)</source>
        <translation>Petit pad 3 (ride)</translation>
    </message>
    <message>
        <source>Small Pad 4 (Splash)</source>
        <translation>Petit pad 4 (splash)</translation>
    </message>
    <message>
        <source>Pedal 2 Close</source>
        <translation>Pédale 2 fermée</translation>
    </message>
    <message>
        <source>Tom 1</source>
        <translation>Tom 1</translation>
    </message>
    <message>
        <source>Tom 1 Rim</source>
        <translation>Tom 1 cercle</translation>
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
        <translation>Charleston ouvert bord</translation>
    </message>
    <message>
        <source>Hi-Hat Closed Rim</source>
        <translation>Charleston fermé bord</translation>
    </message>
    <message>
        <source>Closed HH (rim)</source>
        <translation>Charleston fermé (bord)</translation>
    </message>
    <message>
        <source>Open HH (rim)</source>
        <translation>Charleston ouvert (bord)</translation>
    </message>
    <message>
        <source>Aux 1</source>
        <translation>Aux 1</translation>
    </message>
    <message>
        <source>Aux 1 (rim)</source>
        <translation>Aux 1 (bord)</translation>
    </message>
    <message>
        <source>Aux 2</source>
        <translation>Aux 2</translation>
    </message>
    <message>
        <source>Aux 2 (rim)</source>
        <translation>Aux 2 (bord)</translation>
    </message>
    <message>
        <source>Aux 3</source>
        <translation>Aux 3</translation>
    </message>
    <message>
        <source>Aux 3 (rim)</source>
        <translation>Aux 3 (bord)</translation>
    </message>
    <message>
        <source>Aux 4</source>
        <translation>Aux 4</translation>
    </message>
    <message>
        <source>Aux 4 (rim)</source>
        <translation>Aux 4 (bord)</translation>
    </message>
    <message>
        <source>Kick (rim)</source>
        <translation>Grosse caisse (bord)</translation>
    </message>
    <message>
        <source>Tom 4 (rim)</source>
        <translation>Tom 4 (cercle)</translation>
    </message>
    <message>
        <source>Share (rim)</source>
        <translation>Caisse claire (cercle)</translation>
    </message>
    <message>
        <source>Closed HH</source>
        <translation>Charleston fermé</translation>
    </message>
    <message>
        <source>HH Pedal</source>
        <translation>Pédale charleston</translation>
    </message>
    <message>
        <source>Open HH</source>
        <translation>Charleston ouvert</translation>
    </message>
    <message>
        <source>Tom 2 (rim)</source>
        <translation>Tom 2 (cercle)</translation>
    </message>
    <message>
        <source>Tom 1 (rim)</source>
        <translation>Tom 1 (cercle)</translation>
    </message>
    <message>
        <source>Ride (bow)</source>
        <translation>Ride (corps)</translation>
    </message>
    <message>
        <source>Crash 2 (rim)</source>
        <translation>Crash 2 (bord)</translation>
    </message>
    <message>
        <source>Ride (bell)</source>
        <translation>Ride (cloche)</translation>
    </message>
    <message>
        <source>Crash 1 (rim)</source>
        <translation>Crash 1 (bord)</translation>
    </message>
    <message>
        <source>Tom 3 (rim)</source>
        <translation>Tom 3 (cercle)</translation>
    </message>
    <message>
        <source>Ride-Edge (rim)</source>
        <translation>Ride tranche (bord)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Perso</translation>
    </message>
    <message>
        <source>Custom Chart</source>
        <translation>Table personnalisée</translation>
    </message>
</context>
<context>
    <name>NoteMaps</name>
    <message>
        <source>Map Status: </source>
        <translation>État de la map : </translation>
    </message>
    <message>
        <source>[Modified]</source>
        <translation>[Modifiée]</translation>
    </message>
    <message>
        <source>[Recalled from Midi Zembrik]</source>
        <translation>[Lue du MIDI Zembrik]</translation>
    </message>
    <message>
        <source>[Recalled from File]</source>
        <translation>[Chargée d&apos;un fichier]</translation>
    </message>
    <message>
        <source>[Saved to Midi Zembrik]</source>
        <translation>[Écrite dans le MIDI Zembrik]</translation>
    </message>
    <message>
        <source>[Saved in File]</source>
        <translation>[Enregistrée dans un fichier]</translation>
    </message>
    <message>
        <source>Map has not been saved on Midi Zembrik, are you sure you want to exit?</source>
        <translation>La map n&apos;a pas été écrite dans le MIDI Zembrik. Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Map has not been saved, are you sure you want to exit?</source>
        <translation>La map n&apos;a pas été enregistrée. Voulez-vous vraiment quitter ?</translation>
    </message>
</context>
<context>
    <name>SettingsEngine</name>
    <message>
        <source>ERROR reading the note duration from MIDI Zembrik</source>
        <translation>ERREUR de lecture de la durée de note du MIDI Zembrik</translation>
    </message>
    <message>
        <source>ERROR reading the velocity threshold from MIDI Zembrik</source>
        <translation>ERREUR de lecture du seuil de vélocité du MIDI Zembrik</translation>
    </message>
    <message>
        <source>ERROR reading the hi-hat pedal threshold from MIDI Zembrik</source>
        <translation>ERREUR de lecture du seuil de pédale de charleston du MIDI Zembrik</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 entries beyond the first %2 were left out</source>
        <translation>%1 entrées au-delà des %2 premières ont été omises</translation>
    </message>
    <message>
        <source>%1 entries longer than %2 characters were shortened</source>
        <translation>%1 entrées de plus de %2 caractères ont été raccourcies</translation>
    </message>
    <message>
        <source>The custom note chart in the settings file %1 is larger than a chart can be: %2. The chart is kept without them.</source>
        <translation>La table de notes personnalisée du fichier de réglages %1 dépasse la taille d&apos;une table : %2. La table est conservée sans elles.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read and has been moved to the trash (%2). The program starts with its default settings.</source>
        <translation>Le fichier de réglages %1 est illisible et a été mis à la corbeille (%2). Le programme démarre avec ses réglages par défaut.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>MIDI Note Duration:</source>
        <translation>Durée de note MIDI :</translation>
    </message>
    <message>
        <source>millisecs</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Velocity Threshold:</source>
        <translation>Seuil de vélocité :</translation>
    </message>
    <message>
        <source>Hi Hat Pedal Threshold:</source>
        <translation>Seuil de pédale de charleston :</translation>
    </message>
    <message>
        <source>(Typically 30-50ms)</source>
        <translation>(En général 30-50 ms)</translation>
    </message>
    <message>
        <source>The &lt;b&gt;MIDI Note Duration&lt;/b&gt; tells the MIDI Zembrik how&lt;br&gt;long to activate an output when a MIDI note is received.&lt;br&gt;If you are having trouble with dropped or missing notes in a&lt;br&gt;game, try adjusting this value.</source>
        <translation>La &lt;b&gt;durée de note MIDI&lt;/b&gt; indique au MIDI Zembrik combien&lt;br&gt;de temps activer une sortie à la réception d&apos;une note MIDI.&lt;br&gt;Si des notes se perdent ou manquent dans un jeu,&lt;br&gt;essayez d&apos;ajuster cette valeur.</translation>
    </message>
    <message>
        <source>(Factory default is 0)</source>
        <translation>(Valeur d&apos;usine : 0)</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Velocity Threshold&lt;/b&gt; sets the minimum MIDI note&lt;br&gt;velocity (the velocity is a measure of how hard the drum pad is hit).&lt;br&gt;If you are having problem with cross-talk between pads, try increasing&lt;br&gt;this value. The MIDI Zembrik will ignore any notes below this velocity.</source>
        <translation>Le &lt;b&gt;seuil de vélocité&lt;/b&gt; fixe la vélocité minimale d&apos;une note MIDI&lt;br&gt;(la vélocité mesure la force de frappe sur le pad).&lt;br&gt;En cas de diaphonie entre les pads, essayez d&apos;augmenter cette valeur.&lt;br&gt;Le MIDI Zembrik ignore toute note sous cette vélocité.</translation>
    </message>
    <message>
        <source>Hi Hat Pedal Threshold</source>
        <translation>Seuil de pédale de charleston</translation>
    </message>
    <message>
        <source>Velocity Threshold</source>
        <translation>Seuil de vélocité</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Check this box to enable the Hi Hat Pedal Threshold</source>
        <translation>Active le seuil de pédale de charleston</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Hi Hat Pedal Threshold&lt;/b&gt; sets the point at which the Hi Hat is&lt;br&gt;considered &quot;open&quot;. If a Hi Hat open note (note 26 or 46) is recieved,&lt;br&gt;but the Hi Hat Pedal has not been released past this threshold, then&lt;br&gt;the MIDI Zembrik treats it as if a Hi Hat closed note (note 44) was&lt;br&gt;recieved instead.&lt;br&gt;The pedal postion goes from 0 (all the way up), to 127 (pressed all the&lt;br&gt;way down).</source>
        <translation>Le &lt;b&gt;seuil de pédale de charleston&lt;/b&gt; fixe le point où le charleston est&lt;br&gt;considéré comme « ouvert ». Si une note de charleston ouvert (26 ou 46)&lt;br&gt;arrive alors que la pédale n&apos;est pas relâchée au-delà de ce seuil,&lt;br&gt;le MIDI Zembrik la traite comme une note de charleston fermé (44).&lt;br&gt;La position de la pédale va de 0 (tout en haut) à 127 (enfoncée à fond).</translation>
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
        <translation>%1 → %2 : %3 coups sur %4, vélocité fantôme %5</translation>
    </message>
    <message>
        <source>%1 double triggers: %2 of %3 hits, within %4 ms, phantom velocity %5</source>
        <translation>%1 doubles déclenchements : %2 coups sur %3, en moins de %4 ms, vélocité fantôme %5</translation>
    </message>
    <message>
        <source>%1 while the pedal is closed: %2 of %3 notes, velocity %4</source>
        <translation>%1 pédale fermée : %2 notes sur %3, vélocité %4</translation>
    </message>
    <message>
        <source>%1 → %2: %3 of %4 stomps, phantom velocity %5</source>
        <translation>%1 → %2 : %3 appuis sur %4, vélocité fantôme %5</translation>
    </message>
    <message>
        <source>No soft phantom notes seen: the velocity threshold can stay.</source>
        <translation>Aucune note fantôme faible : le seuil de vélocité peut rester.</translation>
    </message>
    <message>
        <source>No velocity threshold the box can take drops the phantom notes.</source>
        <translation>Aucun seuil de vélocité accepté par le boîtier n&apos;élimine les notes fantômes.</translation>
    </message>
    <message>
        <source>No velocity threshold separates the phantom notes from your hits: %1 would also drop %2 of %3 intended hits.</source>
        <translation>Aucun seuil de vélocité ne sépare les notes fantômes de vos coups : %1 éliminerait aussi %2 de vos %3 coups voulus.</translation>
    </message>
    <message>
        <source>Velocity threshold %1 drops %2 of %3 phantom notes and keeps %4 of %5 intended hits.</source>
        <translation>Le seuil de vélocité %1 élimine %2 notes fantômes sur %3 et garde %4 coups voulus sur %5.</translation>
    </message>
    <message>
        <source>No double triggers seen: the note duration can stay.</source>
        <translation>Aucun double déclenchement : la durée de note peut rester.</translation>
    </message>
    <message>
        <source>Double triggers come up to %1 ms apart: longer than any note duration the box takes.</source>
        <translation>Les doubles déclenchements sont espacés jusqu&apos;à %1 ms : plus que toute durée de note acceptée par le boîtier.</translation>
    </message>
    <message>
        <source>No note duration separates the double triggers (up to %1 ms) from your fastest hits (%2 ms apart).</source>
        <translation>Aucune durée de note ne sépare les doubles déclenchements (jusqu&apos;à %1 ms) de vos coups les plus rapides (espacés de %2 ms).</translation>
    </message>
    <message>
        <source>Note duration %1 ms covers the double triggers (up to %2 ms apart).</source>
        <translation>Une durée de note de %1 ms couvre les doubles déclenchements (espacés jusqu&apos;à %2 ms).</translation>
    </message>
</context>
<context>
    <name>TriggerCheckPage</name>
    <message>
        <source>Velocities of the newest hits</source>
        <translation>Vélocités des derniers coups</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>%1 coups</translation>
    </message>
    <message>
        <source>, %1 phantom</source>
        <translation>, %1 fantômes</translation>
    </message>
    <message>
        <source>, threshold %1</source>
        <translation>, seuil %1</translation>
    </message>
    <message>
        <source>Play each pad of your kit a few times, as you would in a song. The check lists what the kit sends that you did not play: cross-talk, double triggers and hi-hat pedal chatter.</source>
        <translation>Jouez chaque pad de votre kit quelques fois, comme dans un morceau. La vérification liste ce que le kit envoie sans que vous l&apos;ayez joué : diaphonie, doubles déclenchements et battements de la pédale de charleston.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start or stop listening to the kit.</source>
        <translation>Démarrer ou arrêter l&apos;écoute du kit.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Forget what was played so far.</source>
        <translation>Oublier ce qui a été joué.</translation>
    </message>
    <message>
        <source>&amp;Findings, worst first:</source>
        <translation>&amp;Constats, le pire d&apos;abord :</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>Velocities of &amp;note:</source>
        <translation>Vélocités de la &amp;note :</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;Apply Threshold</source>
        <translation>&amp;Appliquer le seuil</translation>
    </message>
    <message>
        <source>Set the proposed velocity threshold on the Settings page.</source>
        <translation>Régler le seuil de vélocité proposé sur la page Réglages.</translation>
    </message>
    <message>
        <source>Apply &amp;Duration</source>
        <translation>Appliquer la d&amp;urée</translation>
    </message>
    <message>
        <source>Set the proposed note duration on the Settings page.</source>
        <translation>Régler la durée de note proposée sur la page Réglages.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>%1 hits played, %2 phantom notes</source>
        <translation>%1 coups joués, %2 notes fantômes</translation>
    </message>
    <message>
        <source>Nothing found: every note was one you played.</source>
        <translation>Rien trouvé : chaque note a été jouée par vous.</translation>
    </message>
    <message>
        <source>Nothing played yet.</source>
        <translation>Rien n&apos;a encore été joué.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Velocity threshold:&lt;/b&gt; </source>
        <translation>&lt;b&gt;Seuil de vélocité :&lt;/b&gt; </translation>
    </message>
    <message>
        <source> (Only the MIDI Zembrik KQ has a velocity threshold.)</source>
        <translation> (Seul le MIDI Zembrik KQ a un seuil de vélocité.)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note duration:&lt;/b&gt; </source>
        <translation>&lt;b&gt;Durée de note :&lt;/b&gt; </translation>
    </message>
    <message>
        <source>played</source>
        <comment>legend of the velocity picture</comment>
        <translation>joué</translation>
    </message>
    <message>
        <source>phantom</source>
        <comment>legend of the velocity picture</comment>
        <translation>fantôme</translation>
    </message>
    <message>
        <source>threshold %1</source>
        <comment>legend of the velocity picture</comment>
        <translation>seuil %1</translation>
    </message>
</context>
<context>
    <name>ValueEditFrame</name>
    <message>
        <source>%1 slider</source>
        <translation>Curseur %1</translation>
    </message>
</context>
<context>
    <name>XmlFileStorage</name>
    <message>
        <source>The name &quot;%1&quot; contains white space.</source>
        <translation>Le nom « %1 » contient des espaces.</translation>
    </message>
    <message>
        <source>%1: a link to a file that does not exist</source>
        <translation>%1 : un lien vers un fichier inexistant</translation>
    </message>
    <message>
        <source>line %1: elements are nested deeper than %2 levels</source>
        <translation>ligne %1 : éléments imbriqués sur plus de %2 niveaux</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>the document has no root element</source>
        <translation>le document n&apos;a pas d&apos;élément racine</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no value.</source>
        <translation>« %1 » ne désigne aucune valeur.</translation>
    </message>
    <message>
        <source>%1: the file would grow from %2 to %3; it is left as it was</source>
        <translation>%1 : le fichier passerait de %2 à %3 ; il est laissé tel quel</translation>
    </message>
</context>
<context>
    <name>ZembrikApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>MIDI Zembrik Setup is already running: its window was brought to the front.</source>
        <translation>MIDI Zembrik Setup est déjà lancé : sa fenêtre a été mise au premier plan.</translation>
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
        <translation>Un MIDI Zembrik est branché, mais il ne peut pas être ouvert :
%1

Votre utilisateur doit avoir accès au fichier de périphérique du boîtier. Installez la règle udev 70-midizembrik.rules fournie avec le programme (shell/ dans les sources, lib/udev/rules.d une fois installé) et rebranchez le boîtier :

  sudo cp 70-midizembrik.rules /etc/udev/rules.d/
  sudo udevadm control --reload-rules
  sudo udevadm trigger</translation>
    </message>
    <message>
        <source>MIDI Zembrik is in use by %1</source>
        <translation>Le MIDI Zembrik est utilisé par %1</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 trouvé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>ERROR getting version</source>
        <translation>ERREUR de lecture de la version</translation>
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
        <translation>MIDI Zembrik débranché sans enregistrer la map !</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 entries)</source>
        <translation>%1 (%2 entrées sur %3)</translation>
    </message>
    <message>
        <source>A map transfer is running. Please wait until it is complete.</source>
        <translation>Un transfert de map est en cours. Veuillez attendre qu&apos;il se termine.</translation>
    </message>
    <message>
        <source> CONNECTED</source>
        <translation> CONNECTÉ</translation>
    </message>
    <message>
        <source> NOT CONNECTED</source>
        <translation> NON CONNECTÉ</translation>
    </message>
    <message>
        <source>MIDI Zembrik cannot be opened (%1). Install the udev rule; see the README.</source>
        <translation>Impossible d&apos;ouvrir le MIDI Zembrik (%1). Installez la règle udev ; voir le README.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Close that program or let it finish:&lt;br&gt;the box is greeted when it is free.</source>
        <translation>&lt;br&gt;Fermez ce programme ou laissez-le finir :&lt;br&gt;le boîtier sera salué dès qu&apos;il sera libre.</translation>
    </message>
    <message>
        <source>Recalling a note map will overwrite the changes you&apos;ve made.<byte value="xd"/>
Are you sure you want to do this?</source>
        <translation>Charger une affectation de notes écrasera vos modifications.<byte value="xd"/>
Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>MIDI Zembrik Map|*.map;*.MAP</source>
        <translation>Map MIDI Zembrik|*.map;*.MAP</translation>
    </message>
    <message>
        <source>MIDI Zembrik Map|*.MAP</source>
        <translation>Map MIDI Zembrik|*.MAP</translation>
    </message>
    <message>
        <source>The map was not saved.</source>
        <translation>La map n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The map could not be saved in %1:
%2

An existing file of that name is unchanged.</source>
        <translation>Impossible d&apos;enregistrer la map dans %1 :
%2

Un fichier existant de ce nom reste inchangé.</translation>
    </message>
    <message>
        <source>The map file was not read.</source>
        <translation>Le fichier map n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>The map file cannot be read:
%1

Your maps are unchanged.</source>
        <translation>Impossible de lire le fichier map :
%1

Vos maps sont inchangées.</translation>
    </message>
</context>
</TS>
