// The window's info strip: the "Info" group (the model's picture, status,
// firmware version, game mode, console), the help text beside it and the
// maker's logo.  It builds its controls on the window's client area and
// shows the connection state and, while another program of ours holds the
// box, who holds it in place of the help text.  The window keeps the
// controls' names as its own members; UI thread only.
#pragma once

#include <QObject>
#include <QString>

class QGroupBox;
class QLabel;
class QWidget;

namespace zembrik {

class TImage;

class TInfoStrip {
public:
    explicit TInfoStrip(QWidget *client);

    void ShowConnected(bool connected);
    // holder as "midizembrik-cli (process 4711)"; empty: the box is free
    // again and the help text comes back.
    void ShowHolder(const QString &holder);

    QGroupBox *grpInfo = nullptr;
    TImage *imgModelBase = nullptr;
    TImage *imgModelSecond = nullptr;
    QLabel *lblConnected = nullptr;
    QLabel *lblFirmware = nullptr;
    QLabel *lblGameMode = nullptr;
    QLabel *lblConsole = nullptr;
    QLabel *lblHelp = nullptr;
    TImage *imgLogo = nullptr;

private:
    QString helpText_; // lblHelp's own text
};

} // namespace zembrik
