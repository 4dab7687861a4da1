// The "Settings" page: the box's MIDI note duration, velocity threshold
// (second model) and hi-hat pedal threshold (newer firmware), each edited
// with a TValueEdit.  Every change goes to the box at once with one command;
// nothing of the page is kept on the PC.  The connection routine calls
// ReadDeviceSettings (through the main window) once the box is connected.
//
// The rules (a guard per editor, the newest value sent once more, no value
// after an unanswered read) are TSettingsEngine's; the page reads and sets
// its widgets.  Owned by the main window's "Settings" tab; UI thread only.
#pragma once

#include "settings/SettingsEngine.h"

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;

namespace zembrik {

class TConnection;
class TDeviceLink;
class TValueEdit;
struct TCommand;

class TSettingsPage : public QWidget {
    Q_OBJECT
public:
    TSettingsPage(TDeviceLink &link, const TConnection &connection, QWidget *parent = nullptr);

    // Shows the box's values: duration, velocity (second model), hi-hat.
    void ReadDeviceSettings();
    // Shows or hides the hi-hat panel and reads the threshold.
    void ReadHiHatThreshold();
    // Sends and shows a threshold, 0..127, or 255 for off.
    void SetHiHatThreshold(int t);

    TValueEdit *veditDuration = nullptr;
    QLabel *lblDefaultDuration = nullptr;
    QLabel *JvHTLabel1 = nullptr;
    QFrame *pnlVelocity = nullptr;
    TValueEdit *veditVelocity = nullptr;
    QLabel *lblDefaultVel = nullptr;
    QLabel *lblVelocity = nullptr;
    QFrame *pnlHiHatThreshold = nullptr;
    TValueEdit *veditHiHatThreshold = nullptr;
    QCheckBox *chkEnableHiHatThresh = nullptr;
    QLabel *JvHTLabel2 = nullptr;

public slots:
    void veditDurationValueChange();
    void veditVelocityValueChange();
    void veditHiHatThresholdValueChange();
    void chkEnableHiHatThreshClick();

signals:
    // A line for the status bar.
    void Status(const QString &text);

private:
    void BuildLayout();
    bool Connected() const;
    // The threshold the hi-hat controls ask for: 255 when "Enabled" is
    // unchecked.
    int shownHiHatThreshold() const;
    void showHiHat(int threshold);
    // Shows what the box reports for a setting; a read that got no reply
    // leaves the editor on its minimum, which stands for "no value".
    void showRead(TValueEdit *edit, TSettingsEngine::TSetting s);

    const TConnection &connection_;
    TSettingsEngine engine_;
};

} // namespace zembrik
