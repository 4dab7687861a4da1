// The connection routine and the box's identity.
//
// TConnection runs the greeting sequence whenever the device link reports an
// arrival (while not connected) or any removal: release, enumerate, hello,
// model, version, options, maps, map size, switch note.  It keeps the box's
// identity and decides the firmware features from model and version.  What
// is shown, and the routines of the map editor and the settings page, sit
// behind IConnectionView, which the main window implements and tests fake.
//
// A device change that comes while the routine runs, or while the window
// holds device changes back (a map transfer is using the box), is kept and
// handled as soon as that has ended.
//
// A box that another program of ours holds is left alone: the view is told
// who holds it, nothing is sent, and the routine looks twice a second
// whether the holder has let it go; then it greets the box by itself.
//
// Owned by the main window; UI thread only.
#pragma once

#include "device/DeviceLink.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

namespace zembrik {

enum TFirmwareFeature { ffDiagnostics, ffMidiLog, ffMultiMap, ffSwitchNote, ffHiHatThreshold };

// The least firmware version with which a model has a feature; Any() when
// every version has it.  FirmwareSupports decides from it, and every text
// that names a version takes it from here.
struct TFirmwareVersion {
    int major = -1;
    int minor = 0;
    bool Any() const { return major < 0; }
    QString Text() const { return QStringLiteral("%1.%2").arg(major).arg(minor); }
};
TFirmwareVersion FirmwareNeeded(int model, int feature);
bool FirmwareSupports(int model, int firmwareMajor, int firmwareMinor, int feature);
// The notice of the diagnostics and MIDI log pages on a base model whose
// firmware has neither: "NOTE: These diagnostics require firmware version
// 2.3 or greater."
inline QString DiagnosticsFirmwareNotice()
{
    return QCoreApplication::translate("DiagnosticsNotice",
                                       "NOTE: These diagnostics require firmware version %1 or greater.")
        .arg(FirmwareNeeded(0, ffDiagnostics).Text());
}

inline const QStringList ModelNames{QStringLiteral("MIDI Zembrik"), QStringLiteral("MIDI Zembrik KQ")};
inline const QStringList ConsoleNames{QStringLiteral("Playstation"), QStringLiteral("Wii"), QStringLiteral("Xbox")};
inline const QStringList GameModeNames{QStringLiteral("ROCK BAND 2"), QStringLiteral("GUITAR HERO")};

// What to tell a user whose box was found but cannot be opened: the node,
// the cause and the udev rule that fixes it.
QString AccessErrorHelp(const QString &error);
// What to tell a user whose box another program of ours holds; holder as
// "midizembrik-cli (process 4711)".
QString BoxInUseText(const QString &holder);

// The box as the last greeting found it: one value, published by the
// connection whenever it changes, so that a program without a window (the
// command line) learns the box's layout and features without a view.
struct TBoxIdentity {
    bool connected = false;
    int model = 0;   // 0 base model, 1 second model
    int console = 0; // 0 Playstation, 1 Wii, 2 Xbox
    int firmwareMajor = -1, firmwareMinor = 0;
    bool firmwareRead = false; // false: the version could not be read (0.0)
    bool midiOut = false;
    bool gameModeSwitchable = true; // false: an Xbox box without MIDI OUT plays Rock Band only
    int mapCount = 2;
    int outputs = 8, notesPerOutput = 10;
    bool hasSwitchNote = false;
    int switchNote = 255;
    QString holder;      // another program of ours holds the box: "midizembrik-cli (process 4711)"
    QString accessError; // a box that cannot be opened: node and cause
    bool Supports(int feature) const { return FirmwareSupports(model, firmwareMajor, firmwareMinor, feature); }
    QString FirmwareText() const
    {
        return firmwareRead ? QStringLiteral("%1.%2").arg(firmwareMajor).arg(firmwareMinor) : QStringLiteral("Error");
    }
    friend bool operator==(const TBoxIdentity &, const TBoxIdentity &) = default;
};

// What the connection routine asks of the program that shows the box.  The
// box's identity itself is published as TBoxIdentity; what is here shows
// the greeting as it goes (all optional: a program without a window keeps
// the defaults) and the few things only the program can do: switch its
// game-mode view, select a map, echo the switch note, warn of a lost map.
class IConnectionView {
public:
    virtual ~IConnectionView() = default;
    // Information panel and status bar, as the greeting goes.
    virtual void ShowModel(int) {}
    virtual void SetConsole(int) {}
    virtual void AppendConsoleText(const QString &) {}
    virtual void ShowStatus(const QString &) {}
    virtual void ShowFirmware(const QString &) {}
    virtual void ShowGameMode(const QString &) {}
    virtual void ShowConnectionState(bool) {}
    // A box that matches but cannot be opened: node, cause and the fix.
    virtual void ShowAccessError(const QString &) {}
    // The box is held by another program of ours, named as
    // "midizembrik-cli (process 4711)"; empty: no longer (it was let go, or
    // it has gone).
    virtual void ShowBoxInUse(const QString &) {}
    virtual void WarnRemoval() {}
    virtual void SetViewMenuVisible(bool) {}
    virtual void SetSwitchGroupVisible(bool) {}
    virtual void SetCloneVisible(bool) {}
    virtual void SetMapCount(int) {}
    virtual void SetMapGeometry(int, int) {}
    // The box was greeted and read: what the program holds is no longer
    // known to be on this box.
    virtual void BoxGreeted() {}
    // The settings page.
    virtual void ReadDeviceSettings() {}

    // The game-mode view; sends command 0x18 itself.
    virtual void SetGameModeView(int mode) = 0;
    virtual int ViewGameMode() const = 0;
    // The map shown.
    virtual void SelectMap(int map) = 0;
    virtual int CurrentMap() const = 0;
    // Shows the note and, while connected, sends it back with command 0x14.
    virtual void SetSwitchNote(int note) = 0;
    // Whether a removal would lose an edited map the box does not hold.
    virtual bool UnsavedMapAtRisk() const = 0;
};

class TConnection : public QObject {
    Q_OBJECT
public:
    TConnection(TDeviceLink &link, IConnectionView &view, QObject *parent = nullptr);

    // The transport's arrival and removal handlers.
    void HIDControllerArrival();
    void HIDControllerRemoval();
    void UpdateConnection();
    // The window closes through its close box: command 0x00 while connected.
    void EndSession();

    // While held, arrivals and removals are only remembered; releasing runs
    // the one that is due from the event loop.
    void HoldDeviceChanges(bool hold);
    bool Busy() const { return held_ || running_; }

    // The other program holding the box, as last shown; empty when none.
    QString BoxHolder() const { return boxHolder_; }
    static constexpr int kHolderPollMs = 500;

    // The box's identity, as the last greeting found it.
    bool Connected() const { return connected_; }
    int Model() const { return model_; }
    int Console() const { return console_; }
    int FirmwareMajor() const { return firmwareMajor_; }
    int FirmwareMinor() const { return firmwareMinor_; }
    bool MidiOut() const { return midiOut_; }
    int MapCount() const { return mapCount_; }
    bool Supports(int feature) const { return FirmwareSupports(model_, firmwareMajor_, firmwareMinor_, feature); }
    // All of the above and the layout, as one value.
    const TBoxIdentity &Identity() const { return identity_; }

signals:
    // The identity changed: after each greeting (or a failed one), and when
    // the program holding the box changes.
    void IdentityChanged(const zembrik::TBoxIdentity &identity);

private:
    void deviceEvent(bool removal);
    void runPendingDeviceEvent();
    void showHolder(const QString &holder, const QString &path);
    void pollHolder();
    bool send(const TCommand &c, TCommandReply &r) { return link_.SendCommand(c, r); }
    TDeviceLink &link_;
    IConnectionView &view_;
    bool connected_ = false;
    int model_ = 0;
    int console_ = 0;
    int firmwareMajor_ = -1;
    int firmwareMinor_ = 0;
    bool midiOut_ = false;
    int mapCount_ = 2;
    bool held_ = false;
    bool running_ = false;
    bool pending_ = false;
    bool pendingRemoval_ = false;
    QString boxHolder_;
    // What the greeting learnt beyond the fields above.
    TBoxIdentity identity_;
    TBoxIdentity learnt_;
    void publish();
    QString boxHolderPath_;
    QTimer holderPoll_;
};

} // namespace zembrik
