<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Made for drummers by the MIDI Zembrik makers.</source>
        <translation>Feito para bateristas pelos criadores do MIDI Zembrik.</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versão: </translation>
    </message>
</context>
<context>
    <name>BackupMenu</name>
    <message>
        <source>Recent Backups</source>
        <translation>Backups recentes</translation>
    </message>
    <message>
        <source>Open Backups Folder</source>
        <translation>Abrir pasta de backups</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(nenhum ainda)</translation>
    </message>
</context>
<context>
    <name>BoxLock</name>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (processo %2)</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>outro programa</translation>
    </message>
</context>
<context>
    <name>ChartEditing</name>
    <message>
        <source>A key with the name of &quot;%1&quot; already exists</source>
        <translation>Já existe uma chave chamada &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Key may not contain equals sign (&quot;=&quot;)</source>
        <translation>A chave não pode conter sinal de igual (&quot;=&quot;)</translation>
    </message>
</context>
<context>
    <name>ChartPanel</name>
    <message>
        <source>Note charts</source>
        <translation>Tabelas de notas</translation>
    </message>
    <message>
        <source>Generic Drums</source>
        <translation>Genérica</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Própria</translation>
    </message>
    <message>
        <source>Edit..</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Enter Note</source>
        <translation>Inserir nota</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>the MIDI Zembrik was removed</source>
        <translation>o MIDI Zembrik foi desconectado</translation>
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
        <translation>Uso: midizembrik-cli COMANDO [ARGUMENTOS]

Configura um MIDI Zembrik pela linha de comando.

Comandos:
  info [--json]       modelo, firmware, console, modo de jogo, mapas e ajustes
  get-map ARQUIVO     ler todos os mapas da caixa para um arquivo de mapas
  store-map ARQUIVO   gravar na caixa os mapas de um arquivo de mapas
  set AJUSTE VALOR    alterar um ajuste da caixa
  log [--csv]         mostrar as mensagens MIDI que chegam à caixa até Ctrl+C
  check [--seconds N] encontrar cross-talk, disparos duplos e trepidação do chimbal
                      enquanto você toca, e propor ajustes que os resolvam

&apos;midizembrik-cli COMANDO --help&apos; mostra os argumentos de um comando.
Status de saída: 0 concluído, 1 erro de dispositivo ou arquivo, 2 erro de uso.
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

Mostra o modelo da caixa, a versão do firmware, o console, o modo de jogo, a
saída MIDI OUT, a quantidade e o layout dos mapas, a nota de troca, a duração
da nota, o limiar de velocity (MIDI Zembrik KQ) e o limiar do pedal do chimbal
(se o firmware tiver).

  --json   um objeto JSON; um ajuste que a caixa não tem é omitido,
           &apos;none&apos; e &apos;off&apos; são null
</translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli get-map FILE

Reads every map from the box and writes them to FILE as a MIDI Zembrik map
file (&quot;.map&quot; is added to a name without extension).  An existing file is
replaced only once the new one is complete.
</source>
        <translation>Uso: midizembrik-cli get-map ARQUIVO

Lê todos os mapas da caixa e os grava em ARQUIVO como arquivo de mapas do
MIDI Zembrik (&quot;.map&quot; é acrescentado a um nome sem extensão).  Um arquivo
existente só é substituído quando o novo estiver completo.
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
        <translation>Uso: midizembrik-cli store-map ARQUIVO

Lê o arquivo de mapas ARQUIVO e grava seus mapas na caixa, como fazem
&quot;Abrir mapa de arquivo...&quot; e &quot;Gravar mapa no MIDI Zembrik&quot; na janela: no
mapa ativo da caixa, as notas de cada saída vão para as primeiras posições;
o outro mapa é enviado como está no arquivo.  Um arquivo no formato antigo
de um só mapa preenche o mapa ativo; o outro mapa da caixa não muda.  Um
arquivo com um valor que não é nota MIDI (0 a 127) é recusado e nada é
gravado.  Antes, o conteúdo da caixa é guardado como backup.  O mapa ativo
da caixa continua o mesmo depois, também se a transferência falhar.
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

  duration MS                        duração da nota MIDI, 10 a 120 ms, em passos de 10
  velocity N                         limiar de velocity, 0 a 127 (MIDI Zembrik KQ)
  hihat N|off                        limiar do pedal do chimbal, 0 a 127, ou off
  switch-note N|none                 a nota que troca de mapa, 0 a 127, ou none
  game-mode rock-band|guitar-hero    o jogo da caixa
  active-map 1|2                     o mapa que a caixa usa

Um ajuste que o modelo ou o firmware da caixa não tem é um erro.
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

Liga o registro MIDI da caixa e mostra cada evento MIDI quando chega, nas
colunas Intervalo (ms), Evento, Nota e Velocity.  Ctrl+C, ou o leitor da
saída ir embora, desliga o registro e termina.

  --csv             linhas separadas por vírgula, como os registros da janela
  --show-note-off   registrar também Note OFF (ignorados por padrão)
  --count N         terminar após N eventos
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

Liga o registro MIDI da caixa por N segundos (30 por padrão; Ctrl+C termina
antes) enquanto você toca cada pad algumas vezes, e então mostra o que o kit
enviou sem você tocar, o pior primeiro: cross-talk (uma nota fraca de um pad
vizinho), disparos duplos (uma batida enviada duas vezes) e trepidação do
pedal do chimbal.  Propõe o limiar de velocity (MIDI Zembrik KQ) e a duração
da nota que resolvem isso, com o comando &apos;set&apos; que aplica cada um.

  --seconds N   quanto tempo escutar, 1 a 3600
  --json        um objeto JSON: achados e propostas
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>1 map of %1 outputs x %2 notes</source>
        <translation>1 mapa de %1 saídas x %2 notas</translation>
    </message>
    <message numerus="yes">
        <source>%n maps of %1 outputs x %2 notes</source>
        <translation>
            <numerusform>%n mapa de %1 saídas x %2 notas</numerusform>
            <numerusform>%n mapas de %1 saídas x %2 notas</numerusform>
        </translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation>Tente &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>no reply from the MIDI Zembrik (%1)</source>
        <translation>sem resposta do MIDI Zembrik (%1)</translation>
    </message>
    <message>
        <source>%1. Close that program or wait until it is done, then try again.</source>
        <translation>%1. Feche esse programa ou espere ele terminar e tente de novo.</translation>
    </message>
    <message>
        <source>the MIDI Zembrik at %1 does not answer (no reply to the hello command)</source>
        <translation>o MIDI Zembrik em %1 não responde (sem resposta ao comando hello)</translation>
    </message>
    <message>
        <source>No MIDI Zembrik found</source>
        <translation>Nenhum MIDI Zembrik encontrado</translation>
    </message>
    <message>
        <source>info takes no arguments</source>
        <translation>info não aceita argumentos</translation>
    </message>
    <message>
        <source>firmware version</source>
        <translation>versão do firmware</translation>
    </message>
    <message>
        <source>note duration</source>
        <translation>duração da nota</translation>
    </message>
    <message>
        <source>velocity threshold</source>
        <translation>limiar de velocity</translation>
    </message>
    <message>
        <source>hi-hat pedal threshold</source>
        <translation>limiar do pedal do chimbal</translation>
    </message>
    <message>
        <source>no reply</source>
        <translation>sem resposta</translation>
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
        <translation>Console</translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation>Modo de jogo</translation>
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
        <translation>%1 (ativo: mapa %2)</translation>
    </message>
    <message>
        <source>Map layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>%1 outputs x %2 notes</source>
        <translation>%1 saídas x %2 notas</translation>
    </message>
    <message>
        <source>Switch note</source>
        <translation>Nota de troca</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>sem suporte</translation>
    </message>
    <message>
        <source>Note duration</source>
        <translation>Duração da nota</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Velocity threshold</source>
        <translation>Limiar de velocity</translation>
    </message>
    <message>
        <source>not on this model</source>
        <translation>não neste modelo</translation>
    </message>
    <message>
        <source>Hi-hat threshold</source>
        <translation>Limiar do chimbal</translation>
    </message>
    <message>
        <source>get-map needs one FILE</source>
        <translation>get-map precisa de um ARQUIVO</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: é uma pasta</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>%1: the map could not be saved: %2</source>
        <translation>%1: não foi possível salvar o mapa: %2</translation>
    </message>
    <message>
        <source>%1 saved in %2</source>
        <translation>Salvo em %2: %1</translation>
    </message>
    <message>
        <source>store-map needs one FILE</source>
        <translation>store-map precisa de um ARQUIVO</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: arquivo não encontrado</translation>
    </message>
    <message>
        <source>%1: %2; nothing was stored</source>
        <translation>%1: %2; nada foi gravado</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: não pode ser lido</translation>
    </message>
    <message>
        <source>the maps on the box could not be backed up (%1); nothing was stored</source>
        <translation>não foi possível fazer backup dos mapas da caixa (%1); nada foi gravado</translation>
    </message>
    <message>
        <source>The maps the box held are kept in %1</source>
        <translation>Os mapas que estavam na caixa foram guardados em %1</translation>
    </message>
    <message>
        <source>warning: 1 note of %1 lie outside this box&apos;s layout (%2) and are not stored</source>
        <translation>aviso: 1 nota de %1 está fora do layout desta caixa (%2) e não é gravada</translation>
    </message>
    <message numerus="yes">
        <source>warning: %n notes of %1 lie outside this box&apos;s layout (%2) and are not stored</source>
        <translation>
            <numerusform>aviso: %n nota de %1 está fora do layout desta caixa (%2) e não é gravada</numerusform>
            <numerusform>aviso: %n notas de %1 estão fora do layout desta caixa (%2) e não são gravadas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 map from %1 stored on %2</source>
        <translation>1 mapa de %1 gravado no %2</translation>
    </message>
    <message numerus="yes">
        <source>%n maps from %1 stored on %2</source>
        <translation>
            <numerusform>%n mapa de %1 gravado no %2</numerusform>
            <numerusform>%n mapas de %1 gravados no %2</numerusform>
        </translation>
    </message>
    <message>
        <source>set needs a SETTING and a VALUE</source>
        <translation>set precisa de um AJUSTE e um VALOR</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not %3</source>
        <translation>%1: &apos;%2&apos; não é %3</translation>
    </message>
    <message>
        <source>a duration of 10 to 120 ms</source>
        <translation>uma duração de 10 a 120 ms</translation>
    </message>
    <message>
        <source>Note duration set to %1 ms</source>
        <translation>Duração da nota definida em %1 ms</translation>
    </message>
    <message>
        <source>a velocity of 0 to 127</source>
        <translation>uma velocity de 0 a 127</translation>
    </message>
    <message>
        <source>Velocity threshold set to %1</source>
        <translation>Limiar de velocity definido em %1</translation>
    </message>
    <message>
        <source>Hi-hat pedal threshold off</source>
        <translation>Limiar do pedal do chimbal desligado</translation>
    </message>
    <message>
        <source>a pedal position of 0 to 127, or off</source>
        <translation>uma posição do pedal de 0 a 127, ou off</translation>
    </message>
    <message>
        <source>Hi-hat pedal threshold set to %1</source>
        <translation>Limiar do pedal do chimbal definido em %1</translation>
    </message>
    <message>
        <source>Switch note cleared</source>
        <translation>Nota de troca apagada</translation>
    </message>
    <message>
        <source>a note of 0 to 127, or none</source>
        <translation>uma nota de 0 a 127, ou none</translation>
    </message>
    <message>
        <source>Switch note set to %1</source>
        <translation>Nota de troca definida em %1</translation>
    </message>
    <message>
        <source>rock-band or guitar-hero</source>
        <translation>rock-band ou guitar-hero</translation>
    </message>
    <message>
        <source>Game mode set to %1</source>
        <translation>Modo de jogo definido em %1</translation>
    </message>
    <message>
        <source>1 or 2</source>
        <translation>1 ou 2</translation>
    </message>
    <message>
        <source>Map %1 is the active map</source>
        <translation>O mapa %1 é o mapa ativo</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos;</source>
        <translation>ajuste desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a version that could not be read</source>
        <translation>uma versão que não pôde ser lida</translation>
    </message>
    <message>
        <source>this %1 has no velocity threshold (the MIDI Zembrik KQ has one)</source>
        <translation>este %1 não tem limiar de velocity (o MIDI Zembrik KQ tem)</translation>
    </message>
    <message>
        <source>the hi-hat pedal threshold needs firmware %1 or later; this %2 has %3</source>
        <translation>o limiar do pedal do chimbal exige firmware %1 ou mais recente; este %2 tem %3</translation>
    </message>
    <message>
        <source>the switch note needs firmware %1 or later; this %2 has %3</source>
        <translation>a nota de troca exige firmware %1 ou mais recente; este %2 tem %3</translation>
    </message>
    <message>
        <source>an Xbox MIDI Zembrik without MIDI OUT plays Rock Band only</source>
        <translation>um MIDI Zembrik de Xbox sem MIDI OUT só toca Rock Band</translation>
    </message>
    <message>
        <source>this %1 has one map (firmware %2; several maps need %3 or later)</source>
        <translation>este %1 tem um mapa (firmware %2; vários mapas exigem %3 ou mais recente)</translation>
    </message>
    <message>
        <source>this %1 has %2 map only</source>
        <translation>este %1 tem só %2 mapa</translation>
    </message>
    <message>
        <source>command 0x%1</source>
        <translation>comando 0x%1</translation>
    </message>
    <message>
        <source>log takes no arguments</source>
        <translation>log não aceita argumentos</translation>
    </message>
    <message>
        <source>--count needs a number of events above 0</source>
        <translation>--count precisa de um número de eventos acima de 0</translation>
    </message>
    <message>
        <source>command 0x0b, logging on</source>
        <translation>comando 0x0b, registro ligado</translation>
    </message>
    <message>
        <source>command 0x0b, logging off</source>
        <translation>comando 0x0b, registro desligado</translation>
    </message>
    <message>
        <source>check takes no arguments</source>
        <translation>check não aceita argumentos</translation>
    </message>
    <message>
        <source>--seconds needs a number from 1 to 3600</source>
        <translation>--seconds precisa de um número de 1 a 3600</translation>
    </message>
    <message>
        <source>the trigger check needs the box&apos;s MIDI log, which this firmware does not have</source>
        <translation>a verificação de disparos precisa do registro MIDI da caixa, que este firmware não tem</translation>
    </message>
    <message>
        <source>Listening for %1 s: play each pad a few times, as you would in a song.</source>
        <translation>Escutando por %1 s: toque cada pad algumas vezes, como numa música.</translation>
    </message>
    <message>
        <source>%1 hits played, %2 phantom notes</source>
        <translation>%1 batidas tocadas, %2 notas fantasma</translation>
    </message>
    <message>
        <source>Nothing found: every note was one you played.</source>
        <translation>Nada encontrado: todas as notas foram tocadas por você.</translation>
    </message>
    <message>
        <source>Velocity threshold: </source>
        <translation>Limiar de velocity: </translation>
    </message>
    <message>
        <source>Apply: midizembrik-cli set velocity %1</source>
        <translation>Aplicar: midizembrik-cli set velocity %1</translation>
    </message>
    <message>
        <source>(Only the MIDI Zembrik KQ has a velocity threshold.)</source>
        <translation>(Só o MIDI Zembrik KQ tem limiar de velocity.)</translation>
    </message>
    <message>
        <source>Note duration: </source>
        <translation>Duração da nota: </translation>
    </message>
    <message>
        <source>Apply: midizembrik-cli set duration %1</source>
        <translation>Aplicar: midizembrik-cli set duration %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nenhum comando informado</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desligado</translation>
    </message>
</context>
<context>
    <name>DataStore</name>
    <message>
        <source>%1. It has not been read and will not be overwritten.</source>
        <translation>%1. Ele não foi lido e não será sobrescrito.</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2) and could not be moved to the trash. It has been kept as %3.</source>
        <translation>O arquivo %1 não pôde ser lido (%2) nem movido para a lixeira. Ele foi mantido como %3.</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2) and could not be set aside; it will not be overwritten.</source>
        <translation>O arquivo %1 não pôde ser lido (%2) nem posto de lado; ele não será sobrescrito.</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1: não pode ser aberto</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>SELECT</source>
        <translation>SELEÇÃO</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>CIMA</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DIREITA</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>BAIXO</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>ESQUERDA</translation>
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
        <translation>OBS.: estes diagnósticos exigem firmware versão %1 ou superior.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsPage</name>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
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
        <translation>Laranja</translation>
    </message>
    <message>
        <source>The information on this page can be used to verify the operation of the MIDI Zembrik switches and controls.</source>
        <translation>Esta página permite verificar o funcionamento das chaves e controles do MIDI Zembrik.</translation>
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
        <translation>Direcional</translation>
    </message>
    <message>
        <source>Nav switch</source>
        <translation>Direcional</translation>
    </message>
    <message>
        <source>Function Switch</source>
        <translation>Chave de função</translation>
    </message>
    <message>
        <source>Function A</source>
        <translation>Função A</translation>
    </message>
    <message>
        <source>Function B</source>
        <translation>Função B</translation>
    </message>
    <message>
        <source>Mode Switch</source>
        <translation>Chave de modo</translation>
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
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Adjust Knob</source>
        <translation>Botão de ajuste</translation>
    </message>
    <message>
        <source>Position = ?</source>
        <translation>Posição = ?</translation>
    </message>
    <message>
        <source>Adjust knob</source>
        <translation>Botão de ajuste</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botões</translation>
    </message>
    <message>
        <source>Position = %1</source>
        <translation>Posição = %1</translation>
    </message>
</context>
<context>
    <name>DrumTestPage</name>
    <message>
        <source>Yellow cymbal</source>
        <translation>Prato amarelo</translation>
    </message>
    <message>
        <source>Blue cymbal</source>
        <translation>Prato azul</translation>
    </message>
    <message>
        <source>Green cymbal</source>
        <translation>Prato verde</translation>
    </message>
    <message>
        <source>Yellow pad</source>
        <translation>Pad amarelo</translation>
    </message>
    <message>
        <source>Blue pad</source>
        <translation>Pad azul</translation>
    </message>
    <message>
        <source>Red pad</source>
        <translation>Pad vermelho</translation>
    </message>
    <message>
        <source>Green pad</source>
        <translation>Pad verde</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Bumbo</translation>
    </message>
    <message>
        <source>Orange cymbal</source>
        <translation>Prato laranja</translation>
    </message>
    <message>
        <source>Rock Band Drums</source>
        <translation>Bateria Rock Band</translation>
    </message>
    <message>
        <source>Guitar Hero World Tour Drums</source>
        <translation>Bateria Guitar Hero World Tour</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>Batidas: %1</translation>
    </message>
    <message>
        <source>Cymbals</source>
        <translation>Pratos</translation>
    </message>
    <message>
        <source>Drum Pads</source>
        <translation>Pads</translation>
    </message>
    <message>
        <source>Kick Pedal</source>
        <translation>Pedal do bumbo</translation>
    </message>
    <message>
        <source>Hit waterfall</source>
        <translation>Cascata de batidas</translation>
    </message>
    <message>
        <source>Rock Band lanes</source>
        <translation>Pistas Rock Band</translation>
    </message>
    <message>
        <source>Guitar Hero lanes</source>
        <translation>Pistas Guitar Hero</translation>
    </message>
    <message>
        <source>Enable Waterfall Display</source>
        <translation>Mostrar cascata</translation>
    </message>
    <message>
        <source>You can use this screen to test the current note mapping on the MIDI Zembrik</source>
        <translation>Nesta tela você pode testar o mapeamento de notas atual do MIDI Zembrik</translation>
    </message>
    <message>
        <source>Connect the MIDI OUT from your drums to the MIDI IN on the MIDI Zembrik and watch for pads to light up in the picture to the left. Once a pad has been hit at least once, its background color changes to black and the hit count number updates.</source>
        <translation>Ligue o MIDI OUT da sua bateria ao MIDI IN do MIDI Zembrik e veja os pads acenderem na imagem à esquerda. Depois que um pad for tocado ao menos uma vez, o fundo dele fica preto e o contador de batidas é atualizado.</translation>
    </message>
    <message>
        <source>Active Map Number</source>
        <translation>Número do mapa ativo</translation>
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
        <translation>Escolha acima o mapa que quer testar. Só 1 mapa pode estar ativo por vez.</translation>
    </message>
    <message>
        <source>Reset hit counters</source>
        <translation>Zerar contadores</translation>
    </message>
    <message>
        <source>NOTE: The MIDI Zembrik is currently in a different Game Mode than what you are viewing -- the Drum Tests may yield strange results. This may be fixed by installing a newer version of firmware on the MIDI Zembrik.</source>
        <translation>OBS.: o MIDI Zembrik está em um modo de jogo diferente do exibido -- o teste de bateria pode dar resultados estranhos. Um firmware mais novo no MIDI Zembrik pode resolver isso.</translation>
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
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Custom Note Chart</source>
        <translation>Tabela de notas própria</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Press &lt;B&gt;Insert&lt;/B&gt; to insert a new entry.</source>
        <translation>&lt;B&gt;Insert&lt;/B&gt; insere uma nova entrada.</translation>
    </message>
    <message>
        <source>Erase all data on a Row to delete it.</source>
        <translation>Esvazie uma linha para excluí-la.</translation>
    </message>
    <message>
        <source>Press &lt;B&gt;Down Arrow&lt;/B&gt; on the last row&lt;br&gt;</source>
        <translation>&lt;B&gt;Seta para baixo&lt;/B&gt; na última linha&lt;br&gt;</translation>
    </message>
    <message>
        <source>to add a new entry.</source>
        <translation>adiciona uma nova entrada.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A chart holds at most %1 entries; this one has %2.</source>
        <translation>Uma tabela comporta no máximo %1 entradas; esta tem %2.</translation>
    </message>
</context>
<context>
    <name>GeneralLib</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>is not a regular file (a pipe, a device or a socket)</source>
        <translation>não é um arquivo comum (um pipe, um dispositivo ou um socket)</translation>
    </message>
    <message>
        <source>the file is %1, larger than the %2 this program reads</source>
        <translation>o arquivo tem %1, mais que os %2 que este programa lê</translation>
    </message>
</context>
<context>
    <name>HidrawPlatform</name>
    <message>
        <source>another program</source>
        <translation>outro programa</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Erro de E/S</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>em uso por %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>não pode ser aberto</translation>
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
        <translation>Toque um pad do seu kit: a nota dele vai para a célula selecionada</translation>
    </message>
    <message>
        <source>Learn: hit a pad for output %1, note %2.</source>
        <translation>Aprender: toque um pad para a saída %1, nota %2.</translation>
    </message>
    <message>
        <source>Learn: click the note cell the pad&apos;s note should go into first.</source>
        <translation>Aprender: clique primeiro na célula que deve receber a nota do pad.</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>MIDI Note Map</source>
        <translation>Mapa de notas MIDI</translation>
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
        <translation>Teste de bateria</translation>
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
        <translation>Status:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>Game Mode:</source>
        <translation>Modo de jogo:</translation>
    </message>
    <message>
        <source>Console:</source>
        <translation>Console:</translation>
    </message>
    <message>
        <source> NOT CONNECTED</source>
        <translation> DESCONECTADO</translation>
    </message>
    <message>
        <source>Make sure the MIDI Zembrik is attached to&lt;br&gt;a USB port on the PC and that the System&lt;br&gt;Mode Switch on the back of the MIDI Zembrik&lt;br&gt;is in the &lt;B&gt;PS3&lt;/B&gt; position (doesn&apos;t apply for the KQ).</source>
        <translation>Verifique se o MIDI Zembrik está ligado&lt;br&gt;a uma porta USB do PC e se a chave de&lt;br&gt;sistema na traseira do MIDI Zembrik está&lt;br&gt;na posição &lt;B&gt;PS3&lt;/B&gt; (não vale para o KQ).</translation>
    </message>
    <message>
        <source>MIDI Zembrik web site</source>
        <translation>Site do MIDI Zembrik</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Recall..</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Save..</source>
        <translation>Salvar...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Modo de jogo</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>MapBackups</name>
    <message>
        <source>%1 from box</source>
        <translation>%1 da caixa</translation>
    </message>
    <message>
        <source>%1 to box</source>
        <translation>%1 para a caixa</translation>
    </message>
</context>
<context>
    <name>MapEditor</name>
    <message>
        <source>Enter Note</source>
        <translation>Inserir nota</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Clear Output %1</source>
        <translation>Limpar saída %1</translation>
    </message>
    <message>
        <source>The MIDI Zembrik reports %1 maps; this program handles %2.</source>
        <translation>O MIDI Zembrik informa %1 mapas; este programa suporta %2.</translation>
    </message>
    <message>
        <source>The MIDI Zembrik reports %1 outputs of %2 notes; this program handles up to %3 of %4.</source>
        <translation>O MIDI Zembrik informa %1 saídas de %2 notas; este programa suporta até %3 de %4.</translation>
    </message>
</context>
<context>
    <name>MapFile</name>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 é somente leitura.</translation>
    </message>
    <message>
        <source>not a MIDI Zembrik map file (its root element is %1)</source>
        <translation>não é um arquivo de mapas do MIDI Zembrik (o elemento raiz é %1)</translation>
    </message>
    <message>
        <source>not a MIDI Zembrik map file (it holds no map)</source>
        <translation>não é um arquivo de mapas do MIDI Zembrik (não contém mapa)</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is no MIDI note (0 to 127)</source>
        <translation>%1 contém &quot;%2&quot;, que não é nota MIDI (0 a 127)</translation>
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
        <translation>PRATO</translation>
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
        <translation>Mapa de notas</translation>
    </message>
    <message>
        <source>Assign notes by dragging them from the list to the right, or enter the MIDI note number into the chart below.</source>
        <translation>Atribua notas arrastando-as da lista à direita, ou digite o número da nota MIDI na tabela abaixo.</translation>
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
        <translation>Copiar os dados do mapa 2 para o mapa 1.</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Saídas</translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation>Saída %1</translation>
    </message>
    <message>
        <source>Output %1 note %2</source>
        <translation>Saída %1 nota %2</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Note: When playing Guitar Hero in this mode, the PEDAL is a purple note and there are 4 note &quot;lanes&quot;.</source>
        <translation>Obs.: jogando Guitar Hero neste modo, o PEDAL é uma nota roxa e há 4 &quot;pistas&quot; de notas.</translation>
    </message>
    <message>
        <source>Map Status: </source>
        <translation>Status do mapa: </translation>
    </message>
    <message>
        <source>Switch Maps on the Fly</source>
        <translation>Trocar de mapa tocando</translation>
    </message>
    <message>
        <source>The MIDI Zembrik will switch between Map 1 and Map 2 when this note is received.</source>
        <translation>O MIDI Zembrik troca entre o mapa 1 e o mapa 2 ao receber esta nota.</translation>
    </message>
    <message>
        <source>Enter value of MIDI note here (0-127)</source>
        <translation>Digite aqui a nota MIDI (0-127)</translation>
    </message>
    <message>
        <source>Switch note</source>
        <translation>Nota de troca</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Click to set the note used to swap maps</source>
        <translation>Define a nota que troca de mapa</translation>
    </message>
    <message>
        <source>Click to clear note (disables map swapping)</source>
        <translation>Apaga a nota (desativa a troca de mapa)</translation>
    </message>
    <message>
        <source>Get Map</source>
        <translation>Abrir mapa</translation>
    </message>
    <message>
        <source>Get Map from MIDI Zembrik</source>
        <translation>Ler mapa do MIDI Zembrik</translation>
    </message>
    <message>
        <source>Get note map settings from the MIDI Zembrik.</source>
        <translation>Ler o mapeamento de notas do MIDI Zembrik.</translation>
    </message>
    <message>
        <source>Get Map from File...</source>
        <translation>Abrir mapa de arquivo...</translation>
    </message>
    <message>
        <source>Recall note mappings from a file.</source>
        <translation>Abrir o mapeamento de notas de um arquivo.</translation>
    </message>
    <message>
        <source>Store Map</source>
        <translation>Gravar mapa</translation>
    </message>
    <message>
        <source>Store Map in File...</source>
        <translation>Salvar mapa em arquivo...</translation>
    </message>
    <message>
        <source>Save note mappings to a file.</source>
        <translation>Salvar o mapeamento de notas em um arquivo.</translation>
    </message>
    <message>
        <source>Store Map on MIDI Zembrik</source>
        <translation>Gravar mapa no MIDI Zembrik</translation>
    </message>
    <message>
        <source>Store note mappings on MIDI Zembrik.</source>
        <translation>Gravar o mapeamento de notas no MIDI Zembrik.</translation>
    </message>
    <message>
        <source>Rock Band drums</source>
        <translation>Bateria Rock Band</translation>
    </message>
    <message>
        <source>Guitar Hero drums</source>
        <translation>Bateria Guitar Hero</translation>
    </message>
    <message>
        <source>ROCK BAND DRUMS</source>
        <translation>BATERIA ROCK BAND</translation>
    </message>
    <message>
        <source>Copy data from Map 1 into Map 2</source>
        <translation>Copiar os dados do mapa 1 para o mapa 2</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Aba %1</translation>
    </message>
</context>
<context>
    <name>MapSession</name>
    <message>
        <source>Get Map from MIDI Zembrik</source>
        <translation>Ler mapa do MIDI Zembrik</translation>
    </message>
    <message>
        <source>Store Map on MIDI Zembrik</source>
        <translation>Gravar mapa no MIDI Zembrik</translation>
    </message>
    <message>
        <source>The backup of the maps could not be written: %1</source>
        <translation>Não foi possível gravar o backup dos mapas: %1</translation>
    </message>
    <message>
        <source>Store Map in File</source>
        <translation>Salvar mapa em arquivo</translation>
    </message>
    <message>
        <source>Get Map from File</source>
        <translation>Abrir mapa de arquivo</translation>
    </message>
</context>
<context>
    <name>MapTransfer</name>
    <message>
        <source>Error transferring map entry from MIDI Zembrik</source>
        <translation>Erro ao transferir entrada do mapa do MIDI Zembrik</translation>
    </message>
    <message>
        <source>ERROR transferring map entry to MIDI Zembrik</source>
        <translation>ERRO ao transferir entrada do mapa para o MIDI Zembrik</translation>
    </message>
    <message>
        <source>Transfer complete</source>
        <translation>Transferência concluída</translation>
    </message>
    <message>
        <source>Transferring map %1 from MIDI Zembrik...</source>
        <translation>Transferindo o mapa %1 do MIDI Zembrik...</translation>
    </message>
    <message>
        <source>Transfering map %1 to MIDI Zembrik...</source>
        <translation>Transferindo o mapa %1 para o MIDI Zembrik...</translation>
    </message>
</context>
<context>
    <name>MapUndo</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Desfazer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refazer %1</translation>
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
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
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
        <translation>Dado1</translation>
    </message>
    <message>
        <source>Data1of2</source>
        <translation>Dado1de2</translation>
    </message>
    <message>
        <source>Data2</source>
        <translation>Dado2</translation>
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
        <translation>Buffer do registro cheio. O registro foi desligado.<byte value="xd"/>
Ligue-o de novo para recomeçar.</translation>
    </message>
    <message>
        <source>Comma-separated Values|*.CSV;*.csv</source>
        <translation>Valores separados por vírgula|*.CSV;*.csv</translation>
    </message>
    <message>
        <source>Comma-separated Values|*.CSV</source>
        <translation>Valores separados por vírgula|*.CSV</translation>
    </message>
    <message>
        <source>MIDI log</source>
        <translation>Registro MIDI</translation>
    </message>
    <message>
        <source>Enable Logging</source>
        <translation>Ligar registro</translation>
    </message>
    <message>
        <source>Check to turn on MIDI logging to examine the data coming in the MIDI port.</source>
        <translation>Liga o registro MIDI para examinar os dados que chegam na porta MIDI.</translation>
    </message>
    <message>
        <source>Ignore Note OFF Data</source>
        <translation>Ignorar Note OFF</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Limpar registro</translation>
    </message>
    <message>
        <source>Clear out the MIDI log</source>
        <translation>Limpar o registro MIDI</translation>
    </message>
    <message>
        <source>Save Log...</source>
        <translation>Salvar registro...</translation>
    </message>
    <message>
        <source>Save the log data in a file</source>
        <translation>Salvar o registro em um arquivo</translation>
    </message>
    <message>
        <source>Recall Log...</source>
        <translation>Abrir registro...</translation>
    </message>
    <message>
        <source>Read in log data from a previously saved file.</source>
        <translation>Abrir um registro salvo antes.</translation>
    </message>
    <message>
        <source>%1 reports from the MIDI Zembrik were lost while logging: events are missing from the log.</source>
        <translation>%1 relatórios do MIDI Zembrik se perderam durante o registro: faltam eventos no registro.</translation>
    </message>
    <message>
        <source>The log could not be saved in %1:
%2

An existing file of that name is unchanged.</source>
        <translation>Não foi possível salvar o registro em %1:
%2

Um arquivo existente com esse nome não foi alterado.</translation>
    </message>
    <message>
        <source>The log could not be read:
%1</source>
        <translation>Não foi possível ler o registro:
%1</translation>
    </message>
    <message>
        <source>it has %1 lines, of which the first %2 were read</source>
        <translation>ele tem %1 linhas, das quais as %2 primeiras foram lidas</translation>
    </message>
    <message>
        <source>a line has %1 fields, of which the first %2 were read</source>
        <translation>uma linha tem %1 campos, dos quais os %2 primeiros foram lidos</translation>
    </message>
    <message>
        <source>fields longer than %1 characters were cut there</source>
        <translation>campos com mais de %1 caracteres foram cortados ali</translation>
    </message>
    <message>
        <source>%1 is larger than a MIDI log: %2.</source>
        <translation>%1 é maior que um registro MIDI: %2.</translation>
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
        <translation>Notas de bateria típicas*</translation>
    </message>
    <message>
        <source>Snare</source>
        <translation>Caixa</translation>
    </message>
    <message>
        <source>Snare Rim</source>
        <translation>Caixa aro</translation>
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
        <translation>Surdo grave</translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation>Surdo agudo</translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation>Tom médio grave</translation>
    </message>
    <message>
        <source>High-Mid Tom</source>
        <translation>Tom médio agudo</translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation>Chimbal fechado</translation>
    </message>
    <message>
        <source>Closed Hi-Hat Rim</source>
        <translation>Chimbal fechado borda</translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation>Chimbal aberto</translation>
    </message>
    <message>
        <source>Open Hi-Hat Rim</source>
        <translation>Chimbal aberto borda</translation>
    </message>
    <message>
        <source>Hi-Hat Pedal</source>
        <translation>Pedal do chimbal</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Bumbo</translation>
    </message>
    <message>
        <source>Crash 1</source>
        <translation>Crash 1</translation>
    </message>
    <message>
        <source>Crash 1 Rim</source>
        <translation>Crash 1 borda</translation>
    </message>
    <message>
        <source>Crash 2</source>
        <translation>Crash 2</translation>
    </message>
    <message>
        <source>Crash 2 Rim</source>
        <translation>Crash 2 borda</translation>
    </message>
    <message>
        <source>Ride 1</source>
        <translation>Condução 1</translation>
    </message>
    <message>
        <source>Ride 1 Rim</source>
        <translation>Condução 1 borda</translation>
    </message>
    <message>
        <source>Ride 2</source>
        <translation>Condução 2</translation>
    </message>
    <message>
        <source>&lt;I&gt;* may vary with drum model&lt;/I&gt;</source>
        <translation>&lt;I&gt;* pode variar com o modelo&lt;/I&gt;</translation>
    </message>
    <message>
        <source>Snare (open-rim)</source>
        <translation>Caixa (aro aberto)</translation>
    </message>
    <message>
        <source>Snare (close-rim)</source>
        <translation>Caixa (aro fechado)</translation>
    </message>
    <message>
        <source>Mid Tom</source>
        <translation>Tom médio</translation>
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
        <translation>Crash borda</translation>
    </message>
    <message>
        <source>Ride</source>
        <translation>Condução</translation>
    </message>
    <message>
        <source>Ride Rim</source>
        <translation>Condução borda</translation>
    </message>
    <message>
        <source>Hi-Hat Open</source>
        <translation>Chimbal aberto</translation>
    </message>
    <message>
        <source>Hi-Hat Closed</source>
        <translation>Chimbal fechado</translation>
    </message>
    <message>
        <source>Hi-Hat Pedal Close</source>
        <translation>Pedal do chimbal fechado</translation>
    </message>
    <message>
        <source>Hi-Hat Pedal Splash</source>
        <translation>Pedal do chimbal splash</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opção</translation>
    </message>
    <message>
        <source>Pad 1 (snare)</source>
        <translation>Pad 1 (caixa)</translation>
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
        <translation>Pad pequeno 1 (crash)</translation>
    </message>
    <message>
        <source>Small Pad 2 (hi-hat) Open</source>
        <translation>Pad pequeno 2 (chimbal) aberto</translation>
    </message>
    <message>
        <source>Small Pad 2 (hi-hat) Closed</source>
        <translation>Pad pequeno 2 (chimbal) fechado</translation>
    </message>
    <message>
        <source>Small Pad 3 (ride)</source>
        <translation>Pad pequeno 3 (condução)</translation>
    </message>
    <message>
        <source>Small Pad 4 (Splash)</source>
        <translation>Pad pequeno 4 (splash)</translation>
    </message>
    <message>
        <source>Pedal 2 Close</source>
        <translation>Pedal 2 fechado</translation>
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
        <translation>Condução </translation>
    </message>
    <message>
        <source>Hi-Hat Open Rim</source>
        <translation>Chimbal aberto borda</translation>
    </message>
    <message>
        <source>Hi-Hat Closed Rim</source>
        <translation>Chimbal fechado borda</translation>
    </message>
    <message>
        <source>Closed HH (rim)</source>
        <translation>Chimbal fechado (borda)</translation>
    </message>
    <message>
        <source>Open HH (rim)</source>
        <translation>Chimbal aberto (borda)</translation>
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
        <translation>Bumbo (aro)</translation>
    </message>
    <message>
        <source>Tom 4 (rim)</source>
        <translation>Tom 4 (aro)</translation>
    </message>
    <message>
        <source>Share (rim)</source>
        <translation>Caixa (aro)</translation>
    </message>
    <message>
        <source>Closed HH</source>
        <translation>Chimbal fechado</translation>
    </message>
    <message>
        <source>HH Pedal</source>
        <translation>Pedal do chimbal</translation>
    </message>
    <message>
        <source>Open HH</source>
        <translation>Chimbal aberto</translation>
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
        <translation>Condução (corpo)</translation>
    </message>
    <message>
        <source>Crash 2 (rim)</source>
        <translation>Crash 2 (borda)</translation>
    </message>
    <message>
        <source>Ride (bell)</source>
        <translation>Condução (cúpula)</translation>
    </message>
    <message>
        <source>Crash 1 (rim)</source>
        <translation>Crash 1 (borda)</translation>
    </message>
    <message>
        <source>Tom 3 (rim)</source>
        <translation>Tom 3 (aro)</translation>
    </message>
    <message>
        <source>Ride-Edge (rim)</source>
        <translation>Condução borda (aro)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Própria</translation>
    </message>
    <message>
        <source>Custom Chart</source>
        <translation>Tabela própria</translation>
    </message>
</context>
<context>
    <name>NoteMaps</name>
    <message>
        <source>Map Status: </source>
        <translation>Status do mapa: </translation>
    </message>
    <message>
        <source>[Modified]</source>
        <translation>[Modificado]</translation>
    </message>
    <message>
        <source>[Recalled from Midi Zembrik]</source>
        <translation>[Lido do MIDI Zembrik]</translation>
    </message>
    <message>
        <source>[Recalled from File]</source>
        <translation>[Aberto de arquivo]</translation>
    </message>
    <message>
        <source>[Saved to Midi Zembrik]</source>
        <translation>[Gravado no MIDI Zembrik]</translation>
    </message>
    <message>
        <source>[Saved in File]</source>
        <translation>[Salvo em arquivo]</translation>
    </message>
    <message>
        <source>Map has not been saved on Midi Zembrik, are you sure you want to exit?</source>
        <translation>O mapa não foi gravado no MIDI Zembrik. Deseja mesmo sair?</translation>
    </message>
    <message>
        <source>Map has not been saved, are you sure you want to exit?</source>
        <translation>O mapa não foi salvo. Deseja mesmo sair?</translation>
    </message>
</context>
<context>
    <name>SettingsEngine</name>
    <message>
        <source>ERROR reading the note duration from MIDI Zembrik</source>
        <translation>ERRO ao ler a duração da nota do MIDI Zembrik</translation>
    </message>
    <message>
        <source>ERROR reading the velocity threshold from MIDI Zembrik</source>
        <translation>ERRO ao ler o limiar de velocity do MIDI Zembrik</translation>
    </message>
    <message>
        <source>ERROR reading the hi-hat pedal threshold from MIDI Zembrik</source>
        <translation>ERRO ao ler o limiar do pedal do chimbal do MIDI Zembrik</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 entries beyond the first %2 were left out</source>
        <translation>%1 entradas além das %2 primeiras foram omitidas</translation>
    </message>
    <message>
        <source>%1 entries longer than %2 characters were shortened</source>
        <translation>%1 entradas com mais de %2 caracteres foram encurtadas</translation>
    </message>
    <message>
        <source>The custom note chart in the settings file %1 is larger than a chart can be: %2. The chart is kept without them.</source>
        <translation>A tabela de notas própria do arquivo de ajustes %1 é maior do que uma tabela pode ser: %2. A tabela é mantida sem elas.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read and has been moved to the trash (%2). The program starts with its default settings.</source>
        <translation>O arquivo de ajustes %1 não pôde ser lido e foi movido para a lixeira (%2). O programa inicia com os ajustes padrão.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>MIDI Note Duration:</source>
        <translation>Duração da nota MIDI:</translation>
    </message>
    <message>
        <source>millisecs</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Velocity Threshold:</source>
        <translation>Limiar de velocity:</translation>
    </message>
    <message>
        <source>Hi Hat Pedal Threshold:</source>
        <translation>Limiar do pedal do chimbal:</translation>
    </message>
    <message>
        <source>(Typically 30-50ms)</source>
        <translation>(Normalmente 30-50 ms)</translation>
    </message>
    <message>
        <source>The &lt;b&gt;MIDI Note Duration&lt;/b&gt; tells the MIDI Zembrik how&lt;br&gt;long to activate an output when a MIDI note is received.&lt;br&gt;If you are having trouble with dropped or missing notes in a&lt;br&gt;game, try adjusting this value.</source>
        <translation>A &lt;b&gt;duração da nota MIDI&lt;/b&gt; diz ao MIDI Zembrik por quanto&lt;br&gt;tempo ativar uma saída ao receber uma nota MIDI.&lt;br&gt;Se notas se perdem ou faltam num jogo,&lt;br&gt;tente ajustar este valor.</translation>
    </message>
    <message>
        <source>(Factory default is 0)</source>
        <translation>(Padrão de fábrica: 0)</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Velocity Threshold&lt;/b&gt; sets the minimum MIDI note&lt;br&gt;velocity (the velocity is a measure of how hard the drum pad is hit).&lt;br&gt;If you are having problem with cross-talk between pads, try increasing&lt;br&gt;this value. The MIDI Zembrik will ignore any notes below this velocity.</source>
        <translation>O &lt;b&gt;limiar de velocity&lt;/b&gt; define a velocity mínima de uma nota MIDI&lt;br&gt;(a velocity mede a força com que o pad é tocado).&lt;br&gt;Se houver cross-talk entre os pads, tente aumentar este valor.&lt;br&gt;O MIDI Zembrik ignora as notas abaixo dessa velocity.</translation>
    </message>
    <message>
        <source>Hi Hat Pedal Threshold</source>
        <translation>Limiar do pedal do chimbal</translation>
    </message>
    <message>
        <source>Velocity Threshold</source>
        <translation>Limiar de velocity</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Check this box to enable the Hi Hat Pedal Threshold</source>
        <translation>Ativa o limiar do pedal do chimbal</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Hi Hat Pedal Threshold&lt;/b&gt; sets the point at which the Hi Hat is&lt;br&gt;considered &quot;open&quot;. If a Hi Hat open note (note 26 or 46) is recieved,&lt;br&gt;but the Hi Hat Pedal has not been released past this threshold, then&lt;br&gt;the MIDI Zembrik treats it as if a Hi Hat closed note (note 44) was&lt;br&gt;recieved instead.&lt;br&gt;The pedal postion goes from 0 (all the way up), to 127 (pressed all the&lt;br&gt;way down).</source>
        <translation>O &lt;b&gt;limiar do pedal do chimbal&lt;/b&gt; define a partir de quando o chimbal&lt;br&gt;é considerado &quot;aberto&quot;. Se chegar uma nota de chimbal aberto (26 ou 46)&lt;br&gt;sem que o pedal tenha sido solto além desse limiar, o MIDI Zembrik&lt;br&gt;a trata como uma nota de chimbal fechado (44).&lt;br&gt;A posição do pedal vai de 0 (todo para cima) a 127 (pisado até o fim).</translation>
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
        <translation>%1 → %2: %3 de %4 batidas, velocity fantasma %5</translation>
    </message>
    <message>
        <source>%1 double triggers: %2 of %3 hits, within %4 ms, phantom velocity %5</source>
        <translation>%1 disparos duplos: %2 de %3 batidas, em %4 ms, velocity fantasma %5</translation>
    </message>
    <message>
        <source>%1 while the pedal is closed: %2 of %3 notes, velocity %4</source>
        <translation>%1 com o pedal fechado: %2 de %3 notas, velocity %4</translation>
    </message>
    <message>
        <source>%1 → %2: %3 of %4 stomps, phantom velocity %5</source>
        <translation>%1 → %2: %3 de %4 pisadas, velocity fantasma %5</translation>
    </message>
    <message>
        <source>No soft phantom notes seen: the velocity threshold can stay.</source>
        <translation>Sem notas fantasma fracas: o limiar de velocity pode ficar.</translation>
    </message>
    <message>
        <source>No velocity threshold the box can take drops the phantom notes.</source>
        <translation>Nenhum limiar de velocity aceito pela caixa elimina as notas fantasma.</translation>
    </message>
    <message>
        <source>No velocity threshold separates the phantom notes from your hits: %1 would also drop %2 of %3 intended hits.</source>
        <translation>Nenhum limiar de velocity separa as notas fantasma das suas batidas: %1 também eliminaria %2 de %3 batidas intencionais.</translation>
    </message>
    <message>
        <source>Velocity threshold %1 drops %2 of %3 phantom notes and keeps %4 of %5 intended hits.</source>
        <translation>O limiar de velocity %1 elimina %2 de %3 notas fantasma e mantém %4 de %5 batidas intencionais.</translation>
    </message>
    <message>
        <source>No double triggers seen: the note duration can stay.</source>
        <translation>Sem disparos duplos: a duração da nota pode ficar.</translation>
    </message>
    <message>
        <source>Double triggers come up to %1 ms apart: longer than any note duration the box takes.</source>
        <translation>Os disparos duplos chegam a %1 ms de distância: mais que qualquer duração de nota aceita pela caixa.</translation>
    </message>
    <message>
        <source>No note duration separates the double triggers (up to %1 ms) from your fastest hits (%2 ms apart).</source>
        <translation>Nenhuma duração de nota separa os disparos duplos (até %1 ms) das suas batidas mais rápidas (a %2 ms).</translation>
    </message>
    <message>
        <source>Note duration %1 ms covers the double triggers (up to %2 ms apart).</source>
        <translation>Uma duração de nota de %1 ms cobre os disparos duplos (até %2 ms de distância).</translation>
    </message>
</context>
<context>
    <name>TriggerCheckPage</name>
    <message>
        <source>Velocities of the newest hits</source>
        <translation>Velocities das últimas batidas</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>%1 batidas</translation>
    </message>
    <message>
        <source>, %1 phantom</source>
        <translation>, %1 fantasma</translation>
    </message>
    <message>
        <source>, threshold %1</source>
        <translation>, limiar %1</translation>
    </message>
    <message>
        <source>Play each pad of your kit a few times, as you would in a song. The check lists what the kit sends that you did not play: cross-talk, double triggers and hi-hat pedal chatter.</source>
        <translation>Toque cada pad do seu kit algumas vezes, como numa música. A verificação lista o que o kit envia sem você tocar: cross-talk, disparos duplos e trepidação do pedal do chimbal.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start or stop listening to the kit.</source>
        <translation>Iniciar ou parar de escutar o kit.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Forget what was played so far.</source>
        <translation>Esquecer o que foi tocado até agora.</translation>
    </message>
    <message>
        <source>&amp;Findings, worst first:</source>
        <translation>Ac&amp;hados, o pior primeiro:</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Achados</translation>
    </message>
    <message>
        <source>Velocities of &amp;note:</source>
        <translation>Velocities da &amp;nota:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;Apply Threshold</source>
        <translation>&amp;Aplicar limiar</translation>
    </message>
    <message>
        <source>Set the proposed velocity threshold on the Settings page.</source>
        <translation>Definir o limiar de velocity proposto na página Ajustes.</translation>
    </message>
    <message>
        <source>Apply &amp;Duration</source>
        <translation>Aplicar &amp;duração</translation>
    </message>
    <message>
        <source>Set the proposed note duration on the Settings page.</source>
        <translation>Definir a duração de nota proposta na página Ajustes.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>%1 hits played, %2 phantom notes</source>
        <translation>%1 batidas tocadas, %2 notas fantasma</translation>
    </message>
    <message>
        <source>Nothing found: every note was one you played.</source>
        <translation>Nada encontrado: todas as notas foram tocadas por você.</translation>
    </message>
    <message>
        <source>Nothing played yet.</source>
        <translation>Nada tocado ainda.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Velocity threshold:&lt;/b&gt; </source>
        <translation>&lt;b&gt;Limiar de velocity:&lt;/b&gt; </translation>
    </message>
    <message>
        <source> (Only the MIDI Zembrik KQ has a velocity threshold.)</source>
        <translation> (Só o MIDI Zembrik KQ tem limiar de velocity.)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note duration:&lt;/b&gt; </source>
        <translation>&lt;b&gt;Duração da nota:&lt;/b&gt; </translation>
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
        <translation>limiar %1</translation>
    </message>
</context>
<context>
    <name>ValueEditFrame</name>
    <message>
        <source>%1 slider</source>
        <translation>Controle deslizante %1</translation>
    </message>
</context>
<context>
    <name>XmlFileStorage</name>
    <message>
        <source>The name &quot;%1&quot; contains white space.</source>
        <translation>O nome &quot;%1&quot; contém espaços.</translation>
    </message>
    <message>
        <source>%1: a link to a file that does not exist</source>
        <translation>%1: um link para um arquivo que não existe</translation>
    </message>
    <message>
        <source>line %1: elements are nested deeper than %2 levels</source>
        <translation>linha %1: elementos aninhados em mais de %2 níveis</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>the document has no root element</source>
        <translation>o documento não tem elemento raiz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no value.</source>
        <translation>&quot;%1&quot; não nomeia nenhum valor.</translation>
    </message>
    <message>
        <source>%1: the file would grow from %2 to %3; it is left as it was</source>
        <translation>%1: o arquivo passaria de %2 para %3; ele fica como estava</translation>
    </message>
</context>
<context>
    <name>ZembrikApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>MIDI Zembrik Setup is already running: its window was brought to the front.</source>
        <translation>O MIDI Zembrik Setup já está aberto: a janela dele foi trazida para a frente.</translation>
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
        <translation>Um MIDI Zembrik está conectado, mas não pode ser aberto:
%1

Seu usuário precisa de acesso ao nó de dispositivo da caixa. Instale a regra udev 70-midizembrik.rules que acompanha o programa (shell/ no código-fonte, lib/udev/rules.d depois de instalado) e conecte a caixa de novo:

  sudo cp 70-midizembrik.rules /etc/udev/rules.d/
  sudo udevadm control --reload-rules
  sudo udevadm trigger</translation>
    </message>
    <message>
        <source>MIDI Zembrik is in use by %1</source>
        <translation>O MIDI Zembrik está em uso por %1</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 encontrado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>ERROR getting version</source>
        <translation>ERRO ao obter a versão</translation>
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
        <translation>MIDI Zembrik desconectado sem gravar o mapa!</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 entries)</source>
        <translation>%1 (%2 de %3 entradas)</translation>
    </message>
    <message>
        <source>A map transfer is running. Please wait until it is complete.</source>
        <translation>Uma transferência de mapa está em andamento. Aguarde até ela terminar.</translation>
    </message>
    <message>
        <source> CONNECTED</source>
        <translation> CONECTADO</translation>
    </message>
    <message>
        <source> NOT CONNECTED</source>
        <translation> DESCONECTADO</translation>
    </message>
    <message>
        <source>MIDI Zembrik cannot be opened (%1). Install the udev rule; see the README.</source>
        <translation>Não é possível abrir o MIDI Zembrik (%1). Instale a regra udev; veja o README.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Close that program or let it finish:&lt;br&gt;the box is greeted when it is free.</source>
        <translation>&lt;br&gt;Feche esse programa ou deixe-o terminar:&lt;br&gt;a caixa será saudada quando ficar livre.</translation>
    </message>
    <message>
        <source>Recalling a note map will overwrite the changes you&apos;ve made.<byte value="xd"/>
Are you sure you want to do this?</source>
        <translation>Abrir um mapa de notas vai sobrescrever suas alterações.<byte value="xd"/>
Deseja mesmo fazer isso?</translation>
    </message>
    <message>
        <source>MIDI Zembrik Map|*.map;*.MAP</source>
        <translation>Mapa do MIDI Zembrik|*.map;*.MAP</translation>
    </message>
    <message>
        <source>MIDI Zembrik Map|*.MAP</source>
        <translation>Mapa do MIDI Zembrik|*.MAP</translation>
    </message>
    <message>
        <source>The map was not saved.</source>
        <translation>O mapa não foi salvo.</translation>
    </message>
    <message>
        <source>The map could not be saved in %1:
%2

An existing file of that name is unchanged.</source>
        <translation>Não foi possível salvar o mapa em %1:
%2

Um arquivo existente com esse nome não foi alterado.</translation>
    </message>
    <message>
        <source>The map file was not read.</source>
        <translation>O arquivo de mapas não foi lido.</translation>
    </message>
    <message>
        <source>The map file cannot be read:
%1

Your maps are unchanged.</source>
        <translation>Não é possível ler o arquivo de mapas:
%1

Seus mapas não foram alterados.</translation>
    </message>
</context>
</TS>
