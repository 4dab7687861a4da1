/*
 * Builds the window's info strip on the client widget at fixed pixel places: the "Info" group with
 * two overlapping model pictures and four caption and value rows, a red rich-text help label
 * beside it, and a clickable logo. After construction, ShowConnected recolours the status value
 * and the help text, and ShowHolder swaps the help text for a message naming whoever holds the
 * box. ShowHolder restores the original help from helpText_, which the constructor saves as its
 * last step, so both Show methods rely on the constructor having run.
 */
#include "shell/InfoStrip.h"

#include "Modules/AppInfo.h"
#include "Modules/GuiLib.h"
#include "charts/ChartWidgets.h"
#include "device/Connection.h"
#include "shell/Controls.h"
#include "shell/WidgetBuild.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

namespace zembrik {

namespace {
// The texts keep the translation contexts they had in the window's layout
// and in the window.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(MainLayout)
};

// These colours go through textColour, so on a dark background each may be lightened towards white
// rather than shown exactly.
const QColor kConnectedGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kSilver(192, 192, 192);
} // namespace

using namespace build;

TInfoStrip::TInfoStrip(QWidget *client)
{
    grpInfo = named(new QGroupBox(Text::tr("Info"), client), "grpInfo");
    // Wide enough for the longest value in the desktop's sans-serif.
    grpInfo->setGeometry(4, 4, 338, 83);
    SetTag(grpInfo, 0);
    imgModelBase =
        named(new TImage(QStringLiteral(":/zembrik/model-base.svg"), QSize(72, 55), grpInfo), "imgModelBase");
    imgModelBase->move(6, 20);
    imgModelBase->setAccessibleName(ModelNames[0]);
    // The second model's picture sits over the same spot as the base one and starts hidden, so at
    // first only the base model is shown.
    imgModelSecond =
        named(new TImage(QStringLiteral(":/zembrik/model-kq.svg"), QSize(65, 70), grpInfo), "imgModelSecond");
    imgModelSecond->move(10, 11);
    imgModelSecond->setAccessibleName(ModelNames[1]);
    imgModelSecond->hide();

    const QString captions[] = {Text::tr("Status:"), Text::tr("Firmware Version:"), Text::tr("Game Mode:"),
                                Text::tr("Console:")};
    QLabel **values[] = {&lblConnected, &lblFirmware, &lblGameMode, &lblConsole};
    const char *names[] = {"lblConnected", "lblFirmware", "lblGameMode", "lblConsole"};
    // Each row is 16 pixels below the last: i = 0 gives y 17 and i = 3 gives y 65, so the last row
    // ends at 80, inside the group's 83-pixel height. Captions start at x 86 and values at x 188;
    // values points at the members, so each new label lands in its field.
    for (int i = 0; i < 4; ++i) {
        const int y = 17 + 16 * i;
        label(grpInfo, captions[i], QRect(86, y, 100, 15));
        *values[i] = label(grpInfo, QStringLiteral("?.?"), QRect(188, y, 146, 15), names[i]);
        (*values[i])->setFont(bold(client->font()));
    }
    // The strip starts in the not-connected state until ShowConnected is called.
    lblConnected->setText(Text::tr(" NOT CONNECTED"));
    lblConnected->setStyleSheet(textColour(lblConnected, QColor(255, 0, 0), true));

    lblHelp = label(client,
                    Text::tr("Make sure the MIDI Zembrik is attached to<br>"
                             "a USB port on the PC and that the System<br>"
                             "Mode Switch on the back of the MIDI Zembrik<br>"
                             "is in the <B>PS3</B> position (doesn't apply for the KQ)."),
                    QRect(348, 14, 376, 64), "lblHelp");
    lblHelp->setTextFormat(Qt::RichText);
    lblHelp->setAlignment(Qt::AlignCenter);
    lblHelp->setStyleSheet(textColour(lblHelp, QColor(255, 0, 0)));

    imgLogo = named(new TImage(QStringLiteral(":/zembrik/logo.svg"), QSize(143, 63), client), "imgLogo");
    imgLogo->move(729, 14);
    imgLogo->setCursor(Qt::PointingHandCursor);
    imgLogo->setToolTip(kMakerAddress);
    imgLogo->setAccessibleName(Text::tr("MIDI Zembrik web site"));
    // The help text with its tags, kept to show again once the box is free.
    SetTaggedText(lblHelp, lblHelp->text());
    helpText_ = lblHelp->text();
}

void TInfoStrip::ShowConnected(bool connected)
{
    // These texts use the window's translation context rather than this file's Text context, so
    // their translations are looked up under the window's strings.
    lblConnected->setText(connected ? QCoreApplication::translate("zembrik::TformMain", " CONNECTED")
                                    : QCoreApplication::translate("zembrik::TformMain", " NOT CONNECTED"));
    lblConnected->setStyleSheet(textColour(lblConnected, connected ? kConnectedGreen : kRed, true));
    // The help text fades to silver once connected and is red while there is no connection.
    lblHelp->setStyleSheet(textColour(lblHelp, connected ? kSilver : kRed));
}

void TInfoStrip::ShowHolder(const QString &holder)
{
    // An empty holder means the box is free again, so the help text saved by the constructor comes
    // back.
    if (holder.isEmpty()) {
        lblHelp->setText(helpText_);
        return;
    }
    // The holder text is escaped because the label shows rich text, so characters such as '<' in a
    // program's name are displayed literally; the translated tail is appended unescaped because it
    // carries its own line breaks.
    lblHelp->setText(
        BoxInUseText(holder).toHtmlEscaped() +
        QCoreApplication::translate("zembrik::TformMain",
                                    "<br>Close that program or let it finish:<br>the box is greeted when it is free."));
}

} // namespace zembrik
