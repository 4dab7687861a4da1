/*
 * Builds the fixed-size About dialog: a bold title, the version line, a clickable logo, an OK
 * button and a notice line, each at a fixed pixel position on a white background.
 * ProgramFileVersion turns the build's version string into four numeric parts for the version
 * label. The constructor lays every widget out first and only then sets the title and version
 * texts. Only the notice can make the dialog taller, and the finished size is centred on the
 * primary screen's free area.
 */
#include "Modules/AboutDlg.h"

#include "Modules/AppInfo.h"
#include "shell/Controls.h"
#include "shell/WindowFonts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>

#include <algorithm>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    // The macro gives Text a static tr() with the context "AboutDlg", so this file's texts are
    // looked up under that name in the translations.
    Q_DECLARE_TR_FUNCTIONS(AboutDlg)
};
} // namespace

QString ProgramFileVersion()
{
    // Four unsigned parts, the missing ones 0.
    QStringList parts = QStringLiteral(ZEMBRIK_VERSION).split(QLatin1Char('.'));
    while (parts.size() < 4)
        parts << QStringLiteral("0");
    QStringList out;
    for (int i = 0; i < 4; ++i)
        out << QString::number(parts[i].toUInt());
    return out.join(QLatin1Char('.'));
}

TformAbout::TformAbout(QWidget *parent) : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("formAbout"));
    setWindowTitle(Text::tr("About"));
    // The widget geometries below are placed for this size; only the notice check further down can
    // change it.
    setFixedSize(312, 203);
    setFont(DialogFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black); // on the fixed white, whatever the theme
    setPalette(pal);
    // Without auto-fill the white Window colour of the palette would not be painted behind the
    // labels.
    setAutoFillBackground(true);

    labelTitle = new QLabel(QStringLiteral("Name"), this);
    labelTitle->setObjectName(QStringLiteral("labelTitle"));
    QFont tf = font();
    tf.setPixelSize(19);
    tf.setBold(true);
    labelTitle->setFont(tf);
    labelTitle->setGeometry(12, 8, 288, 26);

    labelVersion = new QLabel(QStringLiteral("Version"), this);
    labelVersion->setObjectName(QStringLiteral("labelVersion"));
    labelVersion->setGeometry(12, 36, 288, 16);

    imgLogo = new TImage(QStringLiteral(":/zembrik/logo.svg"), QSize(214, 100), this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->move(12, 58);
    imgLogo->setCursor(Qt::PointingHandCursor);
    imgLogo->setToolTip(kMakerAddress);
    // The lambda captures nothing, so the click opens the same kMakerAddress text that the tooltip
    // shows.
    connect(imgLogo, &TImage::Clicked, this, [] { QDesktopServices::openUrl(QUrl(kMakerAddress)); });

    BitBtn1 = new QPushButton(Text::tr("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(234, 128, 66, 26);
    // As the default button, OK is pressed by Enter anywhere in the dialog and accepts it.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    lblNotice = new QLabel(Text::tr("Made for drummers by the MIDI Zembrik makers."), this);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    lblNotice->setGeometry(12, 172, 288, 20);
    // A longer translation takes more lines, and the dialog grows to hold them.
    if (lblNotice->sizeHint().width() > lblNotice->width()) {
        lblNotice->setWordWrap(true);
        lblNotice->resize(lblNotice->width(), lblNotice->heightForWidth(lblNotice->width()));
        // Example: if the wrapped notice needs 40 pixels, it spans 172 to 211, so the height
        // becomes max(203, 211 + 12) = 223.
        setFixedSize(width(), std::max(height(), lblNotice->geometry().bottom() + 12));
    }

    // The placeholder texts given at creation are replaced here.
    labelTitle->setText(kApplicationTitle);
    labelVersion->setText(Text::tr("Version: ") + ProgramFileVersion());

    // alignedRect centres the dialog's final size in the screen's available area, which leaves out
    // panels; with no primary screen, Qt's default placement stays.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

} // namespace zembrik
