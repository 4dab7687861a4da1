/*
 * Runs the command-line tool. RunCli picks the command, parses its options with parseArgs and
 * hands it to a TRun, whose methods check their arguments before any device is opened and only
 * then connect to the box. connect builds a TBox (HID controller, device link, a windowless view
 * and the connection routine) and runs an event loop until the first device scan has settled. The
 * map commands then build their own map editor, backups and map session through openMaps. log and
 * check share streamLog, which switches the box's MIDI log on, runs an event loop over its reports
 * and switches it off again. Failures go to err as 'midizembrik-cli: message' with kExitFailure,
 * and argument errors go there with kExitUsage and a pointer to --help.
 */
#include "cli/Cli.h"

#include "Modules/GeneralLib.h"
#include "charts/NoteCharts.h"
#include "cli/LogDecoder.h"
#include "device/Connection.h"
#include "device/DeviceLink.h"
#include "device/HidrawPlatform.h"
#include "device/JvHid.h"
#include "device/NullConnectionView.h"
#include "i18n/Translations.h"
#include "maps/MapBackups.h"
#include "maps/MapEditor.h"
#include "maps/MapFile.h"
#include "maps/MapSession.h"
#include "maps/NoteMaps.h"
#include "maps/XmlFileStorage.h"
#include "monitor/TriggerAnalysis.h"
#include "settings/DeviceSettings.h"
#include "settings/SettingsEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zembrik::cli {

namespace {
// The translation context of this file's texts.
struct Text {
    // Gives tr() the context Cli, the same context as the QT_TRANSLATE_NOOP texts below, so
    // Text::tr(kRemovedText) and the help texts find their translations.
    Q_DECLARE_TR_FUNCTIONS(Cli)
};
} // namespace

namespace {

const QString kProgram = QStringLiteral("midizembrik-cli");
// The map flows do nothing without a box: one that went between two of
// them is an error, not a success.
const char *const kRemovedText = QT_TRANSLATE_NOOP("Cli", "the MIDI Zembrik was removed");

// --- Help and argument parsing ---------------------------------------------------------

const char *const kGeneralHelp =
    QT_TRANSLATE_NOOP("Cli", "Usage: midizembrik-cli COMMAND [ARGUMENTS]\n"
                             "\n"
                             "Configures a MIDI Zembrik from the command line.\n"
                             "\n"
                             "Commands:\n"
                             "  info [--json]       model, firmware, console, game mode, maps and settings\n"
                             "  get-map FILE        read every map from the box into a map file\n"
                             "  store-map FILE      store the maps of a map file on the box\n"
                             "  set SETTING VALUE   change one setting of the box\n"
                             "  log [--csv]         print the MIDI messages reaching the box until Ctrl+C\n"
                             "  check [--seconds N] find cross-talk, double triggers and hi-hat chatter while\n"
                             "                      you play, and propose settings that cure them\n"
                             "\n"
                             "Run 'midizembrik-cli COMMAND --help' for a command's arguments.\n"
                             "Exit status: 0 done, 1 device or file error, 2 usage error.\n");

// Also serves as the list of known commands: RunCli refuses any name not in it, so only these six
// reach the dispatch.
const QMap<QString, const char *> kCommandHelp{
    {QStringLiteral("info"),
     QT_TRANSLATE_NOOP("Cli", "Usage: midizembrik-cli info [--json]\n"
                              "\n"
                              "Shows the box's model, firmware version, console, game mode, MIDI OUT socket,\n"
                              "map count and layout, switch note, note duration, velocity threshold\n"
                              "(MIDI Zembrik KQ) and hi-hat pedal threshold (where the firmware has it).\n"
                              "\n"
                              "  --json   one JSON object; a setting the box does not have is left out,\n"
                              "           'none' and 'off' are null\n")},
    {QStringLiteral("get-map"),
     QT_TRANSLATE_NOOP("Cli", "Usage: midizembrik-cli get-map FILE\n"
                              "\n"
                              "Reads every map from the box and writes them to FILE as a MIDI Zembrik map\n"
                              "file (\".map\" is added to a name without extension).  An existing file is\n"
                              "replaced only once the new one is complete.\n")},
    {QStringLiteral("store-map"),
     QT_TRANSLATE_NOOP("Cli", "Usage: midizembrik-cli store-map FILE\n"
                              "\n"
                              "Reads the map file FILE and stores its maps on the box, as the window's\n"
                              "\"Get Map from File...\" and \"Store Map on MIDI Zembrik\" do: in the box's\n"
                              "active map each output's notes are moved to its first slots, the other map\n"
                              "is sent as the file holds it.  A file of the older single-map layout fills\n"
                              "the active map; the box's other map is left alone.  A file holding a value\n"
                              "that is no MIDI note (0 to 127) is refused and nothing is stored.  What the\n"
                              "box held is kept as a backup first.  The box's active map is the same\n"
                              "afterwards, also when the transfer fails.\n")},
    {QStringLiteral("set"),
     QT_TRANSLATE_NOOP("Cli", "Usage: midizembrik-cli set SETTING VALUE\n"
                              "\n"
                              "  duration MS                        MIDI note duration, 10 to 120 ms, in steps of 10\n"
                              "  velocity N                         velocity threshold, 0 to 127 (MIDI Zembrik KQ)\n"
                              "  hihat N|off                        hi-hat pedal threshold, 0 to 127, or off\n"
                              "  switch-note N|none                 the note that switches maps, 0 to 127, or none\n"
                              "  game-mode rock-band|guitar-hero    the game the box plays\n"
                              "  active-map 1|2                     the map the box uses\n"
                              "\n"
                              "A setting the box's model or firmware does not have is an error.\n")},
    {QStringLiteral("log"),
     QT_TRANSLATE_NOOP("Cli", "Usage: midizembrik-cli log [--csv] [--show-note-off] [--count N]\n"
                              "\n"
                              "Switches the box's MIDI logging on and prints each MIDI event as it arrives,\n"
                              "in the columns Interval (ms), Event, Note and Velocity.  Ctrl+C, or the\n"
                              "reader of the output going away, switches logging off and ends.\n"
                              "\n"
                              "  --csv             comma-separated lines, as the window's log files\n"
                              "  --show-note-off   log Note OFF events too (ignored by default)\n"
                              "  --count N         end after N events\n")},
    {QStringLiteral("check"),
     QT_TRANSLATE_NOOP("Cli", "Usage: midizembrik-cli check [--seconds N] [--json]\n"
                              "\n"
                              "Switches the box's MIDI logging on for N seconds (30 by default; Ctrl+C ends\n"
                              "sooner) while you play each pad a few times, then names what the kit sent\n"
                              "that you did not play, worst first: cross-talk (a soft note from a\n"
                              "neighbouring pad), double triggers (one hit sent twice) and hi-hat pedal\n"
                              "chatter.  It proposes the velocity threshold (MIDI Zembrik KQ) and note\n"
                              "duration that would cure them, with the 'set' command that applies each.\n"
                              "\n"
                              "  --seconds N   how long to listen, 1 to 3600\n"
                              "  --json        one JSON object: findings and proposals\n")},
};

// What parseArgs found for one command. A non-empty error means parsing stopped at the offending
// argument.
struct TArgs {
    QStringList positional;
    QMap<QString, QString> options; // name -> value ("" for a flag)
    QString error;
    bool help = false;
};

// Only options in flags (no value) or valued (takes the next argument) are known, and anything
// else starting with '-' is an error. So 'set velocity -1' ends as 'unknown option -1', not as a
// range error.
TArgs parseArgs(const QStringList &args, const QStringList &flags, const QStringList &valued)
{
    TArgs a;
    bool optionsEnd = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &s = args[i];
        // A lone '-', and every argument after '--', is positional.
        if (optionsEnd || !s.startsWith(QLatin1Char('-')) || s == QStringLiteral("-")) {
            a.positional << s;
        } else if (s == QStringLiteral("--")) {
            optionsEnd = true;
        } else if (s == QStringLiteral("--help") || s == QStringLiteral("-h")) {
            // --help is noted and parsing goes on. Given before an unknown option, the help is
            // shown; given after one, the error has already ended the parse.
            a.help = true;
        } else if (flags.contains(s)) {
            a.options.insert(s, QString());
        } else if (valued.contains(s)) {
            if (i + 1 >= args.size()) {
                a.error = Text::tr("%1 needs a value").arg(s);
                return a;
            }
            // The next argument becomes the value even when it starts with '-'. A repeated option
            // is inserted again, so its last value wins.
            a.options.insert(s, args[++i]);
        } else {
            a.error = Text::tr("unknown option %1").arg(s);
            return a;
        }
    }
    return a;
}

// A number within [min, max], or nothing.
std::optional<double> parseNumber(const QString &text, double min, double max)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    // The negated range test also refuses NaN, because every comparison with NaN is false.
    if (!ok || !(v >= min && v <= max))
        return std::nullopt;
    return v;
}

std::optional<int> parseInteger(const QString &text, int min, int max)
{
    bool ok = false;
    // toInt reads base 10 here, so '0x10' and '12.5' are refused.
    const int v = text.toInt(&ok);
    if (!ok || v < min || v > max)
        return std::nullopt;
    return v;
}

int countNotes(const TNoteMaps &maps)
{
    // Counts the filled slots over the full MaxMaps x MaxOutputs x MaxNotesPerOutput grid,
    // whatever the box's own layout is.
    int n = 0;
    for (int m = 0; m < MaxMaps; ++m)
        for (int o = 0; o < MaxOutputs; ++o)
            for (int s = 0; s < MaxNotesPerOutput; ++s)
                n += maps.At(m, o, s) != NoNote;
    return n;
}

// "2 maps of 8 outputs x 10 notes".
QString layoutText(int maps, int outputs, int notesPerOutput)
{
    // The singular has its own text. In the plural, tr() fills %n from maps, and the arg calls
    // fill %1 and %2.
    return (maps == 1 ? Text::tr("1 map of %1 outputs x %2 notes")
                      : Text::tr("%n maps of %1 outputs x %2 notes", nullptr, maps))
        .arg(outputs)
        .arg(notesPerOutput);
}

// The map file dialogs' default extension.
QString mapFileName(const QString &name)
{
    // 'kit' becomes 'kit.map'; a name that already has an extension, such as 'kit.xml', stays as
    // given.
    return QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".map") : name;
}

// --- The box ---------------------------------------------------------------------------

// What the connection routine reports, kept for the commands.
struct TBox {
    // Members are built in declaration order, each from the ones before it: link needs controller,
    // view needs link, and connection needs both.
    explicit TBox(IHidPlatform *platform) : controller(platform), link(&controller), view(link), connection(link, view)
    {
    }
    ~TBox() { connection.EndSession(); } // as the window does when it closes

    TJvHidDeviceController controller;
    TDeviceLink link;
    TNullConnectionView view;
    TConnection connection;

    TMapGeometry Geometry() const
    {
        const TBoxIdentity &id = connection.Identity();
        // The geometry the box reports, bounded by ClampGeometry; every map command and check
        // works with it.
        return ClampGeometry(id.mapCount, id.outputs, id.notesPerOutput);
    }
    // Zero-based; the printed output adds 1.
    int ActiveMap() const { return view.CurrentMap(); }
};

struct TLogStream {
    // Why the stream ended: Stopped by Ctrl+C, a count or a timer; ReaderGone when the output can
    // no longer be written; Removed when the box left.
    enum class End { None, Stopped, ReaderGone, Removed };
    QEventLoop loop;
    End end = End::None;
    std::function<void()> started; // once logging is on
    void Stop(End why)
    {
        // Only the first reason is kept; later calls just quit the loop again.
        if (end == End::None)
            end = why;
        loop.quit();
    }
};

class TRun {
public:
    TRun(QTextStream &out, QTextStream &err, const TCliOptions &options) : out(out), err(err), options(options) {}

    int fail(const QString &message, int code = kExitFailure)
    {
        err << kProgram << ": " << message << Qt::endl;
        return code;
    }
    int usage(const QString &command, const QString &message)
    {
        // The hint names the command's own --help, or the general one when no command is known.
        err << kProgram << ": " << message << "\n"
            << Text::tr("Try '%1'.")
                   .arg(QStringLiteral("midizembrik-cli ") +
                        (command.isEmpty() ? QString() : command + QLatin1Char(' ')) + QStringLiteral("--help"))
            << Qt::endl;
        return kExitUsage;
    }

    // Finds the box and waits for the connection routine to greet it.
    int connect();
    bool send(const TCommand &c, TCommandReply &reply) { return box->link.SendCommand(c, reply); }
    int noReply(const QString &what) { return fail(Text::tr("no reply from the MIDI Zembrik (%1)").arg(what)); }

    int info(const TArgs &a);
    int getMap(const TArgs &a);
    int storeMap(const TArgs &a);
    int set(const TArgs &a);
    int log(const TArgs &a);
    int check(const TArgs &a);
    // The box's log stream for one command: logging switched on, each
    // report handed to onReport until the stream is stopped (Ctrl+C, the
    // command's own end) or the box goes, then atEnd, and logging off.
    int streamLog(TLogStream &stream, const std::function<void(const TJvHidReport &)> &onReport,
                  const std::function<void()> &atEnd = {});

    QTextStream &out;
    QTextStream &err;
    const TCliOptions &options;
    std::unique_ptr<HidrawPlatform> ownPlatform;
    std::unique_ptr<TBox> box;

    // The map flows, as the window runs them, on an editor of their own that
    // shows the box's active map.
    std::unique_ptr<TMapEditor> editor;
    std::unique_ptr<TMapBackups> backups;
    std::unique_ptr<TMapSession> maps;

private:
    void openMaps();
    void watchTransfer(TMapTransfer &transfer);
    // The box stopped answering: it is left with its active map, and the
    // exit status says why.
    int transferFailed(const ETransferError &e);
    int getFromBox(TMapFileResult &kept);
    void endProgress();
    QString progressText_;
    bool progressShown_ = false;
};

int TRun::connect()
{
    // A platform handed in through options is used as it is; otherwise the run creates and owns a
    // hidraw platform.
    IHidPlatform *platform = options.platform;
    if (!platform) {
        ownPlatform = std::make_unique<HidrawPlatform>();
        platform = ownPlatform.get();
    }
    box = std::make_unique<TBox>(platform);
    // The first scan runs from the event loop; the greeting runs inside it.
    QElapsedTimer clock;
    clock.start();
    auto settled = [this] {
        // RefreshCount above 0 ensures that one scan has finished; before that, no box can have
        // been offered yet.
        return box->controller.RefreshCount() > 0 && !box->controller.RefreshInProgress() && !box->connection.Busy();
    };
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        // Settled: every device of the first scan has been offered, and the
        // box, if one was claimed, greeted (or found silent).
        if (settled() || clock.elapsed() >= options.connectTimeoutMs)
            loop.quit();
    });
    // Checked every 10 ms; connectTimeoutMs is counted from the start of connect.
    tick.start(10);
    loop.exec();
    // The checks below run from the most specific cause to the least: another program holding the
    // box, then an access error, then a claimed box that did not answer the hello, and only then
    // no box at all.
    if (box->connection.Connected())
        return kExitOk;
    if (!box->connection.Identity().holder.isEmpty())
        return fail(Text::tr("%1. Close that program or wait until it is done, then try again.")
                        .arg(BoxInUseText(box->connection.Identity().holder)));
    if (!box->connection.Identity().accessError.isEmpty())
        return fail(AccessErrorHelp(box->connection.Identity().accessError));
    if (TJvHidDevice *dev = box->link.CurrentDevice)
        return fail(Text::tr("the MIDI Zembrik at %1 does not answer (no reply to the hello command)")
                        .arg(dev->PnPInfo().DevicePath));
    return fail(Text::tr("No MIDI Zembrik found"));
}

// --- Progress ------------------------------------------------------------------------------

void TRun::openMaps()
{
    const TMapGeometry g = box->Geometry();
    editor = std::make_unique<TMapEditor>();
    editor->SetMapCount(g.maps);
    editor->SetMapGeometry(g.outputs, g.notesPerOutput);
    editor->SelectMap(box->ActiveMap()); // before the session: nothing is sent
    // An empty backupFolder option means the default folder of TMapBackups.
    backups = std::make_unique<TMapBackups>(options.backupFolder.isEmpty() ? TMapBackups::DefaultFolder()
                                                                           : options.backupFolder);
    maps = std::make_unique<TMapSession>(box->link, box->connection, *editor);
    maps->SetBackups(backups.get());
    // Status and progress of every transfer run by this session's transfer object are printed
    // through these hooks.
    watchTransfer(maps->Transfer());
}

void TRun::watchTransfer(TMapTransfer &transfer)
{
    QObject::connect(&transfer, &TMapTransfer::Status, [this](const QString &text) {
        // Kept as the label of the progress bar. Without a bar, each status is printed on a line
        // of its own.
        progressText_ = text;
        if (!options.progressBar)
            err << text << Qt::endl;
    });
    QObject::connect(&transfer, &TMapTransfer::Progress, [this](int done, int total) {
        if (!options.progressBar || total <= 0)
            return;
        constexpr int kWidth = 30;
        // With 3 of 8 done, 3*30/8 = 11 of the 30 cells are filled. The carriage return and
        // erase-line prefix redraw the bar in place on the same line.
        const int filled = done * kWidth / total;
        err << "\r\033[K" << progressText_ << " [" << QString(filled, QLatin1Char('#'))
            << QString(kWidth - filled, QLatin1Char('.')) << "] " << done << '/' << total;
        err.flush();
        // Records that the cursor stands on the bar's line, so that endProgress can end that line.
        progressShown_ = true;
    });
}

int TRun::transferFailed(const ETransferError &e)
{
    endProgress(); // the message starts on a line of its own
    // The box is set back to its active map before the error is reported, as the store-map help
    // text states.
    maps->RestoreActiveMap();
    return noReply(e.message());
}

void TRun::endProgress()
{
    if (progressShown_)
        err << Qt::endl;
    progressShown_ = false;
}

// --- info ------------------------------------------------------------------------------

int TRun::info(const TArgs &a)
{
    if (!a.positional.isEmpty())
        return usage(QStringLiteral("info"), Text::tr("info takes no arguments"));
    if (int rc = connect())
        return rc;
    const TConnection &c = box->connection;
    const TBoxIdentity &v = box->connection.Identity();
    const TMapGeometry g = box->Geometry();
    const bool versionRead = v.firmwareRead;
    // Each value the box did not answer is collected. Everything that was read is still printed,
    // and the exit status reports the gaps.
    QStringList missing;
    if (!versionRead)
        missing << Text::tr("firmware version");
    TSettingsEngine engine(SettingsBoxOf(box->link, c));
    const std::optional<int> duration = engine.Read(TSettingsEngine::Duration).value;
    if (!duration)
        missing << Text::tr("note duration");
    const bool hasVelocity = settings::HasVelocityThreshold(c);
    // Read on every model, but counted as missing only where hasVelocity holds.
    const std::optional<int> velocity = engine.Read(TSettingsEngine::Velocity).value;
    if (hasVelocity && !velocity)
        missing << Text::tr("velocity threshold");
    const bool hasHiHat = settings::HasHiHatThreshold(c);
    const std::optional<int> hiHat = engine.Read(TSettingsEngine::HiHat).value;
    if (hasHiHat && !hiHat)
        missing << Text::tr("hi-hat pedal threshold");
    const QString console = ConsoleNames.value(c.Console());
    const QString gameMode = GameModeNames.value(box->view.ViewGameMode());

    if (a.options.contains(QStringLiteral("--json"))) {
        QJsonObject o;
        o.insert(QStringLiteral("model"), ModelNames.value(c.Model()));
        // firmware is left out of the object, not set to null, when the version could not be read.
        if (versionRead)
            o.insert(QStringLiteral("firmware"), QStringLiteral("%1.%2").arg(c.FirmwareMajor()).arg(c.FirmwareMinor()));
        o.insert(QStringLiteral("console"), console);
        o.insert(QStringLiteral("gameMode"), gameMode);
        o.insert(QStringLiteral("midiOut"), c.MidiOut());
        o.insert(QStringLiteral("mapCount"), g.maps);
        o.insert(QStringLiteral("activeMap"), box->ActiveMap() + 1);
        o.insert(QStringLiteral("outputs"), g.outputs);
        o.insert(QStringLiteral("notesPerOutput"), g.notesPerOutput);
        if (v.hasSwitchNote)
            o.insert(QStringLiteral("switchNote"), v.switchNote == NoNote ? QJsonValue() : QJsonValue(v.switchNote));
        if (duration)
            o.insert(QStringLiteral("noteDurationMs"), *duration);
        if (velocity)
            o.insert(QStringLiteral("velocityThreshold"), *velocity);
        if (hiHat)
            o.insert(QStringLiteral("hiHatThreshold"),
                     *hiHat == settings::kHiHatOff ? QJsonValue() : QJsonValue(*hiHat));
        out << QJsonDocument(o).toJson(QJsonDocument::Indented);
    } else {
        auto line = [this](const QString &name, const QString &value) {
            // The name and its colon are left-aligned in 20 columns, so 'Model:' is padded to 20
            // characters before the value.
            out << QStringLiteral("%1 %2").arg(name + QLatin1Char(':'), -20).arg(value) << '\n';
        };
        const QString noReplyText = Text::tr("no reply");
        line(Text::tr("Model"), ModelNames.value(c.Model()));
        line(Text::tr("Firmware"), v.firmwareRead ? v.FirmwareText() : TConnection::tr("Error"));
        line(Text::tr("Console"), console);
        line(Text::tr("Game mode"), gameMode);
        line(Text::tr("MIDI OUT"), c.MidiOut() ? Text::tr("yes") : Text::tr("no"));
        line(Text::tr("Maps"), Text::tr("%1 (active: Map %2)").arg(g.maps).arg(box->ActiveMap() + 1));
        line(Text::tr("Map layout"), Text::tr("%1 outputs x %2 notes").arg(g.outputs).arg(g.notesPerOutput));
        line(Text::tr("Switch note"), !v.hasSwitchNote         ? Text::tr("not supported")
                                      : v.switchNote == NoNote ? Text::tr("none")
                                                               : QString::number(v.switchNote));
        line(Text::tr("Note duration"), duration ? Text::tr("%1 ms").arg(*duration) : noReplyText);
        line(Text::tr("Velocity threshold"), !hasVelocity ? Text::tr("not on this model")
                                             : velocity   ? QString::number(*velocity)
                                                          : noReplyText);
        line(Text::tr("Hi-hat threshold"), !hasHiHat                       ? Text::tr("not supported")
                                           : !hiHat                        ? noReplyText
                                           : *hiHat == settings::kHiHatOff ? Text::tr("off")
                                                                           : QString::number(*hiHat));
    }
    out.flush();
    // The report has already gone out; the missing items only turn the exit status into a failure.
    if (!missing.isEmpty())
        return noReply(missing.join(QStringLiteral(", ")));
    return kExitOk;
}

// --- Maps ----------------------------------------------------------------------------------

// Every map from the box into the editor, with its backup (kept says how
// that went); 0, or the exit status when the box went or stopped answering.
int TRun::getFromBox(TMapFileResult &kept)
{
    // The connection can drop after connect. A box no longer connected ends the command before any
    // transfer starts.
    if (!box->connection.Connected())
        return fail(Text::tr(kRemovedText));
    try {
        // kept.ok false means the maps were read but their backup could not be written; each
        // caller decides what that costs.
        kept = maps->GetFromBox();
    } catch (const ETransferError &e) {
        return transferFailed(e);
    }
    endProgress();
    return 0;
}

int TRun::getMap(const TArgs &a)
{
    if (a.positional.size() != 1)
        return usage(QStringLiteral("get-map"), Text::tr("get-map needs one FILE"));
    const QString file = mapFileName(a.positional.first());
    // Checked before connecting, so a folder name fails without the box being touched.
    if (QFileInfo(file).isDir())
        return fail(Text::tr("%1: is a folder").arg(file));
    if (int rc = connect())
        return rc;
    openMaps();
    TMapFileResult kept;
    if (int rc = getFromBox(kept))
        return rc;
    // A failed backup is only a warning here: the maps were read and are still saved.
    if (!kept.ok)
        err << kProgram << ": " << Text::tr("warning: %1").arg(kept.error) << Qt::endl;
    // Saved as the box holds them: nothing is compacted on the way.
    const TMapFileResult saved = SaveMapFile(file, editor->NoteMaps, editor->Layout());
    if (!saved.ok)
        return fail(Text::tr("%1: the map could not be saved: %2").arg(file, saved.error));
    out << Text::tr("%1 saved in %2")
               .arg(layoutText(editor->MapCount(), editor->OutputCount(), editor->NotesPerOutput()))
               .arg(file)
        << Qt::endl;
    return kExitOk;
}

int TRun::storeMap(const TArgs &a)
{
    if (a.positional.size() != 1)
        return usage(QStringLiteral("store-map"), Text::tr("store-map needs one FILE"));
    const QString file = mapFileName(a.positional.first());
    // The file is checked before anything goes to the box: a file that
    // cannot be read, holds no map or holds a value the box cannot hold
    // must not change the box's maps.  The window shows such a file first;
    // here nobody would see it.
    QByteArray bytes;
    QString why;
    // The read is bounded by XmlFileStorage::MaxFileBytes. Any refusal other than a missing file
    // is reported with the reason text it gives.
    switch (ReadRegularFile(file, XmlFileStorage::MaxFileBytes, &bytes, &why)) {
    case TReadRefusal::None:
        break;
    case TReadRefusal::Missing:
        return fail(Text::tr("%1: no such file").arg(file));
    default:
        return fail(why);
    }
    if (const QString problem = MapDocumentProblem(bytes); !problem.isEmpty())
        return fail(Text::tr("%1: %2; nothing was stored").arg(file, problem));
    // Reading a map file through the store writes it back; the user's file
    // is only read, so a private copy of what was checked is loaded.
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("load.map"));
    // All later reads use this copy of the checked bytes, so what is loaded is exactly what passed
    // the check, even if the file on disk changes meanwhile.
    if (!scratch.isValid() || !SaveFileAtomically(copy, bytes))
        return fail(Text::tr("%1: cannot be read").arg(file));
    if (int rc = connect())
        return rc;
    openMaps();

    // What the box held is kept first, where the window keeps its backups:
    // no store without a way back.  It is also what an older single-map
    // file leaves in the other map, as in the window after a get.
    TMapFileResult kept;
    if (int rc = getFromBox(kept))
        return rc;
    // Here a failed backup ends the command with nothing sent, where get-map only warns.
    if (!kept.ok)
        return fail(Text::tr("the maps on the box could not be backed up (%1); nothing was stored").arg(kept.error));
    err << Text::tr("The maps the box held are kept in %1").arg(maps->LastBackup()) << Qt::endl;

    // From here on exactly what the window does with the same file.
    const TMapFileResult loaded = maps->RecallFile(copy);
    // A load that needed recovery also counts as unreadable, so nothing is stored from a file that
    // was repaired on the way.
    if (!loaded.ok || !loaded.recovery.isEmpty())
        return fail(Text::tr("%1: cannot be read").arg(file));
    // Notes the box has no room for are named, not dropped silently.
    TNoteMaps whole, held;
    // The file is loaded twice: once into the largest grid and once into the box's layout. The
    // difference in filled slots is what the box cannot take; for example, 24 against 20 gives 4
    // notes named in the warning.
    LoadMapFile(copy, whole, {MaxMaps, MaxOutputs, MaxNotesPerOutput, editor->CurrentMap()});
    LoadMapFile(copy, held, editor->Layout());
    const TMapGeometry g = box->Geometry();
    const int left = countNotes(whole) - countNotes(held);
    if (left > 0)
        err << kProgram << ": "
            << (left == 1 ? Text::tr("warning: 1 note of %1 lie outside this box's layout (%2) and are not stored")
                          : Text::tr("warning: %n notes of %1 lie outside this box's layout (%2) and are not stored",
                                     nullptr, left))
                   .arg(file, layoutText(g.maps, g.outputs, g.notesPerOutput))
            << Qt::endl;
    TMapFileResult stored;
    // Checked again here, since the box can have left during the backup or the load.
    if (!box->connection.Connected())
        return fail(Text::tr(kRemovedText));
    try {
        stored = maps->StoreOnBox();
    } catch (const ETransferError &e) {
        return transferFailed(e);
    }
    endProgress();
    if (!stored.ok)
        err << kProgram << ": " << Text::tr("warning: %1").arg(stored.error) << Qt::endl;
    // An older single-map file holds one map.
    const int mapCount = loaded.legacy ? 1 : g.maps;
    out << (mapCount == 1 ? Text::tr("1 map from %1 stored on %2")
                          : Text::tr("%n maps from %1 stored on %2", nullptr, mapCount))
               .arg(file, ModelNames.value(box->connection.Model()))
        << Qt::endl;
    return kExitOk;
}

// --- set -----------------------------------------------------------------------------------

int TRun::set(const TArgs &a)
{
    const QString setCmd = QStringLiteral("set");
    if (a.positional.size() != 2)
        return usage(setCmd, Text::tr("set needs a SETTING and a VALUE"));
    const QString name = a.positional[0];
    // Values are matched in lower case ('OFF' is 'off'), but setting names are not. Error messages
    // quote the value as it was typed.
    const QString value = a.positional[1].toLower();
    auto bad = [&](const QString &expected) {
        return usage(setCmd, Text::tr("%1: '%2' is not %3").arg(name, a.positional[1], expected));
    };

    // The value is checked before the box is looked for.
    TCommand command;
    QString done;
    enum { Duration, Velocity, HiHat, SwitchNote, GameMode, ActiveMap } which;
    if (name == QStringLiteral("duration")) {
        // The ranges come from the settings library; the texts passed to bad() state them for the
        // user.
        const auto ms = parseNumber(value, settings::kDurationRange.min, settings::kDurationRange.max);
        if (!ms)
            return bad(Text::tr("a duration of 10 to 120 ms"));
        which = Duration;
        command = settings::NoteDurationCommand(*ms);
        // The message quotes what the command sends, read back with NoteDurationSent, not the
        // number that was typed.
        done = Text::tr("Note duration set to %1 ms").arg(settings::NoteDurationSent(command));
    } else if (name == QStringLiteral("velocity")) {
        const auto v = parseNumber(value, settings::kVelocityRange.min, settings::kVelocityRange.max);
        if (!v)
            return bad(Text::tr("a velocity of 0 to 127"));
        which = Velocity;
        command = settings::VelocityThresholdCommand(*v);
        done = Text::tr("Velocity threshold set to %1").arg(command.arg1);
    } else if (name == QStringLiteral("hihat")) {
        which = HiHat;
        if (value == QStringLiteral("off")) {
            command = settings::HiHatThresholdCommand(settings::kHiHatOff);
            done = Text::tr("Hi-hat pedal threshold off");
        } else {
            const auto v = parseNumber(value, settings::kHiHatRange.min, settings::kHiHatRange.max);
            if (!v)
                return bad(Text::tr("a pedal position of 0 to 127, or off"));
            // The position typed goes through HiHatThresholdByte, and the message quotes the byte
            // that is sent.
            command = settings::HiHatThresholdCommand(settings::HiHatThresholdByte(*v));
            done = Text::tr("Hi-hat pedal threshold set to %1").arg(command.arg1);
        }
    } else if (name == QStringLiteral("switch-note")) {
        which = SwitchNote;
        if (value == QStringLiteral("none")) {
            command = cmd::SetSwitchNote(kNoNoteValue);
            done = Text::tr("Switch note cleared");
        } else {
            const auto n = parseInteger(value, 0, 127);
            if (!n)
                return bad(Text::tr("a note of 0 to 127, or none"));
            command = cmd::SetSwitchNote(static_cast<quint8>(*n));
            done = Text::tr("Switch note set to %1").arg(*n);
        }
    } else if (name == QStringLiteral("game-mode")) {
        which = GameMode;
        int mode;
        if (value == QStringLiteral("rock-band"))
            mode = 0;
        else if (value == QStringLiteral("guitar-hero"))
            mode = 1;
        else
            return bad(Text::tr("rock-band or guitar-hero"));
        command = cmd::SetGameMode(static_cast<quint8>(mode));
        done = Text::tr("Game mode set to %1").arg(GameModeNames.value(mode));
    } else if (name == QStringLiteral("active-map")) {
        which = ActiveMap;
        const auto m = parseInteger(value, 1, MaxMaps);
        if (!m)
            return bad(Text::tr("1 or 2"));
        // The box counts maps from 0, so 'active-map 2' sends 1.
        command = cmd::SelectMap(static_cast<quint8>(*m - 1));
        done = Text::tr("Map %1 is the active map").arg(*m);
    } else {
        return usage(setCmd, Text::tr("unknown setting '%1'").arg(name));
    }

    // The box is looked for only now, after every argument check has passed.
    if (int rc = connect())
        return rc;
    const TConnection &c = box->connection;
    auto firmwareText = [this] {
        const TBoxIdentity &id = box->connection.Identity();
        return id.firmwareRead ? id.FirmwareText() : Text::tr("a version that could not be read");
    };
    // Each setting is checked against what this model and firmware offer before anything is sent.
    // Duration has no such condition.
    switch (which) {
    case Duration:
        break;
    case Velocity:
        if (!settings::HasVelocityThreshold(c))
            return fail(Text::tr("this %1 has no velocity threshold (the MIDI Zembrik KQ has one)")
                            .arg(ModelNames.value(c.Model())));
        break;
    case HiHat:
        if (!settings::HasHiHatThreshold(c))
            return fail(Text::tr("the hi-hat pedal threshold needs firmware %1 or later; this %2 has %3")
                            .arg(FirmwareNeeded(c.Model(), ffHiHatThreshold).Text(), ModelNames.value(c.Model()),
                                 firmwareText()));
        break;
    case SwitchNote:
        if (!c.Supports(ffSwitchNote) || !box->connection.Identity().hasSwitchNote)
            return fail(
                Text::tr("the switch note needs firmware %1 or later; this %2 has %3")
                    .arg(FirmwareNeeded(c.Model(), ffSwitchNote).Text(), ModelNames.value(c.Model()), firmwareText()));
        break;
    case GameMode:
        if (!box->connection.Identity().gameModeSwitchable)
            return fail(Text::tr("an Xbox MIDI Zembrik without MIDI OUT plays Rock Band only"));
        break;
    case ActiveMap:
        if (!c.Supports(ffMultiMap))
            return fail(
                Text::tr("this %1 has one map (firmware %2; several maps need %3 or later)")
                    .arg(ModelNames.value(c.Model()), firmwareText(), FirmwareNeeded(c.Model(), ffMultiMap).Text()));
        // On a box reporting one map, 'active-map 2' gives arg1 1, which is not below 1, so it is
        // refused.
        if (command.arg1 >= box->Geometry().maps)
            return fail(Text::tr("this %1 has %2 map only").arg(ModelNames.value(c.Model())).arg(box->Geometry().maps));
        break;
    }
    bool answered = true;
    if (which == Duration || which == Velocity || which == HiHat) {
        // The settings go out by the page's own rules.
        TSettingsBox settingsBox = SettingsBoxOf(box->link, c);
        // Every exchange the engine makes goes through send. Once one exchange fails, answered
        // stays false and the && skips all later sends.
        settingsBox.exchange = [this, &answered](const TCommand &sent, TCommandReply &r) {
            answered = answered && send(sent, r);
            return answered;
        };
        TSettingsEngine engine(settingsBox);
        // The engine is given the value back in the units it reads: the duration command's arg1
        // times 10 in ms; the velocity and hi-hat as their arg1.
        const double asked = which == HiHat ? command.arg1 : which == Duration ? command.arg1 * 10.0 : command.arg1;
        if (which == Duration)
            engine.ChangeDuration([asked] { return asked; });
        else if (which == Velocity)
            engine.ChangeVelocity([asked] { return asked; });
        else
            engine.ChangeHiHat(int(asked), [asked] { return int(asked); });
    } else {
        TCommandReply reply;
        answered = send(command, reply);
    }
    if (!answered)
        return noReply(Text::tr("command 0x%1").arg(command.code, 2, 16, QLatin1Char('0')));
    out << done << Qt::endl;
    return kExitOk;
}

// --- log -----------------------------------------------------------------------------------

int gSignalPipe[2] = {-1, -1};

void onStopSignal(int sig)
{
    // Only async-signal-safe calls are made here. errno is saved and restored around the write,
    // and the non-blocking pipe means a full pipe cannot stall the handler.
    const int saved = errno;
    const char c = static_cast<char>(sig);
    // The byte written is the signal number; the notifier reacts to its arrival, not to its value.
    [[maybe_unused]] const auto n = ::write(gSignalPipe[1], &c, 1);
    errno = saved;
}

// SIGINT and SIGTERM are written into a pipe that the event loop watches,
// while the object lives.
class TStopSignals {
public:
    TStopSignals()
    {
        // If the pipe cannot be made, no handler is installed and Notifier() stays null, so the
        // signals keep their previous effect.
        if (::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        struct sigaction sa = {};
        sa.sa_handler = onStopSignal;
        sigemptyset(&sa.sa_mask);
        // SA_RESTART resumes system calls interrupted by the signal instead of failing them with
        // EINTR.
        sa.sa_flags = SA_RESTART;
        ::sigaction(SIGINT, &sa, &oldInt_);
        ::sigaction(SIGTERM, &sa, &oldTerm_);
        notifier_ = std::make_unique<QSocketNotifier>(gSignalPipe[0], QSocketNotifier::Read);
        installed_ = true;
    }
    ~TStopSignals()
    {
        if (!installed_)
            return;
        // The notifier goes before its descriptor is closed, and the old handlers are back before
        // the pipe closes, so no handler writes into a closed descriptor.
        notifier_.reset();
        ::sigaction(SIGINT, &oldInt_, nullptr);
        ::sigaction(SIGTERM, &oldTerm_, nullptr);
        ::close(gSignalPipe[0]);
        ::close(gSignalPipe[1]);
        gSignalPipe[0] = gSignalPipe[1] = -1;
    }
    QSocketNotifier *Notifier() const { return notifier_.get(); }

private:
    bool installed_ = false;
    struct sigaction oldInt_ = {}, oldTerm_ = {};
    std::unique_ptr<QSocketNotifier> notifier_;
};

// A pipe or socket whose reader has gone reports an error on poll.
bool readerGone(int fd)
{
    // With events 0, only the error conditions are reported, which poll always does; timeout 0
    // returns at once.
    pollfd p{fd, 0, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL));
}

int TRun::log(const TArgs &a)
{
    if (!a.positional.isEmpty())
        return usage(QStringLiteral("log"), Text::tr("log takes no arguments"));
    int limit = -1;
    if (a.options.contains(QStringLiteral("--count"))) {
        const auto n = parseInteger(a.options.value(QStringLiteral("--count")), 1, 1000000000);
        if (!n)
            return usage(QStringLiteral("log"), Text::tr("--count needs a number of events above 0"));
        limit = *n;
    }
    const bool csv = a.options.contains(QStringLiteral("--csv"));
    if (int rc = connect())
        return rc;
    if (!box->connection.Supports(ffMidiLog))
        err << DiagnosticsFirmwareNotice() << Qt::endl;

    // The box's log reports go through the log page's own log.
    std::unique_ptr<ILogDecoder> decoder =
        std::make_unique<TMidiLogDecoder>(!a.options.contains(QStringLiteral("--show-note-off")));

    TLogStream stream;
    using End = TLogStream::End;
    // A reference, so the print lambda sees each Stop as soon as it happens.
    const End &end = stream.end;
    int events = 0;
    auto print = [&](const std::vector<TLogRow> &rows) {
        for (const TLogRow &row : rows) {
            // Rows after the limit, or after the reader left, are dropped, including the remaining
            // rows of the same report.
            if (end == End::ReaderGone || (limit >= 0 && events >= limit))
                return;
            out << (csv ? LogCsvLine(row.Cells()) : LogRowText(row) + QLatin1Char('\n'));
            out.flush();
            // A failed write means nobody reads the output any more, so the stream ends as
            // ReaderGone.
            if (out.status() != QTextStream::Ok) {
                stream.Stop(End::ReaderGone);
                return;
            }
            // With --count 2 and one report giving three rows, two rows are printed and the second
            // stops the stream; the third returns at the check above.
            if (limit >= 0 && ++events >= limit)
                stream.Stop(End::Stopped);
        }
    };

    // The heading goes out before the box is asked to log.
    out << (csv ? LogCsvLine({QStringLiteral("Interval"), QStringLiteral("Event"), QStringLiteral("Note"),
                              QStringLiteral("Velocity")})
                : LogHeadingText() + QLatin1Char('\n'));
    out.flush();

    QTimer pipeWatch;
    if (options.outFd >= 0) {
        struct stat st = {};
        // Only a pipe or a socket can lose its reader; a file or a terminal is not watched.
        if (::fstat(options.outFd, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))) {
            QObject::connect(&pipeWatch, &QTimer::timeout, &stream.loop, [&] {
                if (readerGone(options.outFd))
                    stream.Stop(End::ReaderGone);
            });
            pipeWatch.start(200);
        }
    }

    return streamLog(
        stream, [&](const TJvHidReport &r) { print(decoder->ProcessLogReport(r.Data, r.Size, r.ReadAtNs / 1000000)); },
        [&] {
            pipeWatch.stop();
            // Rows the decoder still holds are printed, unless the output or the box is gone.
            if (end != End::ReaderGone && end != End::Removed)
                print(decoder->Finish());
        });
}

int TRun::streamLog(TLogStream &stream, const std::function<void(const TJvHidReport &)> &onReport,
                    const std::function<void()> &atEnd)
{
    bool logging = false;
    const QMetaObject::Connection reports =
        QObject::connect(&box->link, &TDeviceLink::ReportReceived, &stream.loop, [&](const TJvHidReport &r) {
            if (logging && stream.end == TLogStream::End::None)
                onReport(r);
        });
    QObject::connect(&box->link, &TDeviceLink::Removal, &stream.loop, [&] {
        // The connection routine has run by the time this is queued through.
        QTimer::singleShot(0, &stream.loop, [&] {
            // Stops the stream only when the routine left the box unconnected or with no current
            // device.
            if (!box->connection.Connected() || !box->link.CurrentDevice)
                stream.Stop(TLogStream::End::Removed);
        });
    });
    std::unique_ptr<TStopSignals> stopSignals;
    // With handleSignals off, Ctrl+C keeps its usual effect. Only the command's own end, a dead
    // reader or the box's removal stop the stream.
    if (options.handleSignals) {
        stopSignals = std::make_unique<TStopSignals>();
        if (QSocketNotifier *n = stopSignals->Notifier())
            QObject::connect(n, &QSocketNotifier::activated, &stream.loop,
                             [&] { stream.Stop(TLogStream::End::Stopped); });
    }
    TCommandReply reply;
    // Marked on before the command goes, so any report handed over from then on is passed on. If
    // the command fails, a logging-off command is sent as well before the failure is reported.
    logging = true;
    if (!send(cmd::SetMidiLog(true), reply)) {
        logging = false;
        send(cmd::SetMidiLog(false), reply);
        return noReply(Text::tr("command 0x0b, logging on"));
    }
    if (stream.started)
        stream.started();
    // QEventLoop::exec clears a quit made before it. A Stop during the start would be lost, so the
    // loop is entered only while no end is set.
    if (stream.end == TLogStream::End::None)
        stream.loop.exec();
    if (atEnd)
        atEnd();
    logging = false;
    // The reports lambda reads this function's local logging, but its context, stream.loop,
    // belongs to the caller. The connection is cut here, before logging goes out of scope.
    QObject::disconnect(reports);
    // A removed box gets no logging-off command; the command fails with kRemovedText.
    if (stream.end == TLogStream::End::Removed)
        return fail(Text::tr(kRemovedText));
    if (!send(cmd::SetMidiLog(false), reply))
        return noReply(Text::tr("command 0x0b, logging off"));
    return kExitOk;
}

// --- check ---------------------------------------------------------------------------------

int TRun::check(const TArgs &a)
{
    if (!a.positional.isEmpty())
        return usage(QStringLiteral("check"), Text::tr("check takes no arguments"));
    int seconds = 30;
    if (a.options.contains(QStringLiteral("--seconds"))) {
        const auto n = parseInteger(a.options.value(QStringLiteral("--seconds")), 1, 3600);
        if (!n)
            return usage(QStringLiteral("check"), Text::tr("--seconds needs a number from 1 to 3600"));
        seconds = *n;
    }
    const bool json = a.options.contains(QStringLiteral("--json"));
    if (int rc = connect())
        return rc;
    if (!box->connection.Supports(ffMidiLog))
        return fail(Text::tr("the trigger check needs the box's MIDI log, which this firmware does not have"));
    const TConnection &c = box->connection;
    TTriggerOptions o;
    // A repeat within the box's note duration is what a double trigger is.
    if (const std::optional<int> ms =
            TSettingsEngine(SettingsBoxOf(box->link, c)).Read(TSettingsEngine::Duration).value)
        o.doubleWindowMs = *ms;
    QHash<int, QString> names;
    {
        // The JSON report is read by programs: its texts stay English.
        std::optional<TEnglishTexts> english;
        if (json)
            english.emplace();
        // Pad names come from the first chart, the generic drum chart, whatever the kit.
        for (const TChartEntry &e : NoteCharts().first().entries)
            names.insert(e.note, e.description);
    }

    TTriggerReader reader;
    TTriggerAnalysis analysis(o);
    QList<TTriggerEvent> events;
    TLogStream stream;
    // The timer counts from here, before logging is switched on, so the listening time includes
    // that command. It ends the stream through the same Stop as Ctrl+C.
    QTimer::singleShot(seconds * 1000, &stream.loop, [&] { stream.Stop(TLogStream::End::Stopped); });
    stream.started = [&] {
        err << Text::tr("Listening for %1 s: play each pad a few times, as you would in a song.").arg(seconds)
            << Qt::endl;
    };
    const int rc = streamLog(stream, [&](const TJvHidReport &r) {
        const std::optional<TLogReport> report = TLogReport::Parse(r.Data, r.Size);
        if (!report)
            return;
        // events is reused: it is cleared for each report, and everything the reader makes of that
        // report goes to the analysis.
        events.clear();
        reader.Feed(*report, r.ReadAtNs, events);
        for (const TTriggerEvent &e : events)
            analysis.Add(e);
    });
    if (rc != kExitOk)
        return rc;

    const bool hasVelocity = settings::HasVelocityThreshold(c);
    std::optional<TEnglishTexts> english;
    if (json)
        english.emplace();
    const TTriggerReport r = analysis.Report(names);
    if (json) {
        // Indexed by f.kind, so this order must follow the order of the finding kinds.
        static const char *const kKinds[] = {"cross-talk", "double-trigger", "pedal-chatter"};
        QJsonArray findings;
        for (const TTriggerFinding &f : r.findings)
            findings.append(QJsonObject{{QStringLiteral("kind"), QString::fromLatin1(kKinds[f.kind])},
                                        {QStringLiteral("source"), f.source >= 0 ? QJsonValue(f.source) : QJsonValue()},
                                        {QStringLiteral("phantom"), f.phantom},
                                        {QStringLiteral("count"), f.count},
                                        {QStringLiteral("sourceHits"), f.sourceHits},
                                        {QStringLiteral("minVelocity"), f.minVelocity},
                                        {QStringLiteral("maxVelocity"), f.maxVelocity},
                                        {QStringLiteral("text"), f.text}});
        auto number = [](const std::optional<int> &v) { return v ? QJsonValue(*v) : QJsonValue(); };
        const QJsonObject o{
            {QStringLiteral("intendedHits"), r.intendedHits},
            {QStringLiteral("phantomNotes"), r.phantomNotes},
            {QStringLiteral("findings"), findings},
            {QStringLiteral("velocityThreshold"), hasVelocity ? number(r.proposal.velocityThreshold) : QJsonValue()},
            {QStringLiteral("velocityText"), r.proposal.velocityText},
            {QStringLiteral("noteDurationMs"), number(r.proposal.noteDurationMs)},
            {QStringLiteral("durationText"), r.proposal.durationText}};
        out << QJsonDocument(o).toJson(QJsonDocument::Compact) << '\n';
        return kExitOk;
    }
    out << Text::tr("%1 hits played, %2 phantom notes").arg(r.intendedHits).arg(r.phantomNotes) << '\n';
    for (const TTriggerFinding &f : r.findings)
        out << QStringLiteral("  ") << f.text << '\n';
    if (r.findings.isEmpty())
        out << QStringLiteral("  ") << Text::tr("Nothing found: every note was one you played.") << '\n';
    out << Text::tr("Velocity threshold: ") << r.proposal.velocityText;
    // The apply hint is given only where the model can take the proposed threshold.
    if (r.proposal.velocityThreshold && hasVelocity)
        out << QLatin1Char(' ')
            << Text::tr("Apply: midizembrik-cli set velocity %1").arg(*r.proposal.velocityThreshold);
    else if (r.proposal.velocityThreshold)
        out << QLatin1Char(' ') << Text::tr("(Only the MIDI Zembrik KQ has a velocity threshold.)");
    out << '\n' << Text::tr("Note duration: ") << r.proposal.durationText;
    if (r.proposal.noteDurationMs)
        out << QLatin1Char(' ') << Text::tr("Apply: midizembrik-cli set duration %1").arg(*r.proposal.noteDurationMs);
    out << '\n';
    return kExitOk;
}

} // namespace

int RunCli(const QStringList &args, QTextStream &out, QTextStream &err, const TCliOptions &options)
{
    TRun run(out, err, options);
    if (args.isEmpty())
        return run.usage(QString(), Text::tr("no command given"));
    const QString command = args.first();
    if (command == QStringLiteral("--help") || command == QStringLiteral("-h") || command == QStringLiteral("help")) {
        out << Text::tr(kGeneralHelp);
        out.flush();
        return kExitOk;
    }
    // A command is known only if it has help text; 'help' itself is handled just above.
    if (!kCommandHelp.contains(command))
        return run.usage(QString(), Text::tr("unknown command '%1'").arg(command));

    // Commands not listed here take no options. For them, every '-' argument other than --help,
    // -h, a lone '-' and '--' is an error.
    static const QMap<QString, QStringList> flags{
        {QStringLiteral("info"), {QStringLiteral("--json")}},
        {QStringLiteral("log"), {QStringLiteral("--csv"), QStringLiteral("--show-note-off")}},
        {QStringLiteral("check"), {QStringLiteral("--json")}},
    };
    static const QMap<QString, QStringList> valued{{QStringLiteral("log"), {QStringLiteral("--count")}},
                                                   {QStringLiteral("check"), {QStringLiteral("--seconds")}}};
    const TArgs a = parseArgs(args.mid(1), flags.value(command), valued.value(command));
    // Help wins over an error only when --help came before it, since parseArgs stops at the first
    // error.
    if (a.help) {
        out << Text::tr(kCommandHelp.value(command));
        out.flush();
        return kExitOk;
    }
    if (!a.error.isEmpty())
        return run.usage(command, a.error);

    int rc;
    // The final else is log: kCommandHelp leaves no other name that can get this far.
    if (command == QStringLiteral("info"))
        rc = run.info(a);
    else if (command == QStringLiteral("get-map"))
        rc = run.getMap(a);
    else if (command == QStringLiteral("store-map"))
        rc = run.storeMap(a);
    else if (command == QStringLiteral("set"))
        rc = run.set(a);
    else if (command == QStringLiteral("check"))
        rc = run.check(a);
    else
        rc = run.log(a);
    run.box.reset(); // ends the session before the platform goes
    out.flush();
    err.flush();
    return rc;
}

} // namespace zembrik::cli
