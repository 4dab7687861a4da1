/*
 * Lays out the diagnostics page at fixed positions and draws the nav switch icons. The constructor
 * builds three LED circles, the nav group, and a box that holds display-only function and mode
 * groups, a disabled dial, a list of five checkable buttons and a hidden firmware notice.
 * ShowReport pushes a decoded TDiagnosticsView into these widgets. setLed and setNavIcon change a
 * widget only when its value differs, and LedOn reads an LED's state back from its brush colour.
 * tabDiagnosticsShow shows the notice only when supported is false.
 */
#include "monitor/DiagnosticsPage.h"

#include "device/Connection.h"
#include "monitor/RadioGroup.h"
#include "shell/Controls.h"
#include "shell/WidgetBuild.h"

#include <QCoreApplication>
#include <QDial>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(DiagnosticsPage)
};
} // namespace

using namespace build;

namespace {
// LedOn compares against this exact colour, so an LED counts as on only while its brush equals it.
const QColor kLedOn(0, 255, 0); // lime
const QColor kLedOff(128, 128, 128);
// Row order of the button list: ShowReport sets row i from Buttons[i], so this order must match
// the one DecodeDiagnostics fills.
const char *const kButtons[] = {
    QT_TRANSLATE_NOOP("DiagnosticsPage", "Red"), QT_TRANSLATE_NOOP("DiagnosticsPage", "Yellow"),
    QT_TRANSLATE_NOOP("DiagnosticsPage", "Blue"), QT_TRANSLATE_NOOP("DiagnosticsPage", "Green"),
    QT_TRANSLATE_NOOP("DiagnosticsPage", "Orange")};

// Puts a 16-pixel LED circle, starting off, at x 16 with its caption at x 38 on the same row y.
// When caption is given it receives the label, so the caller can name it.
TShape *led(QWidget *parent, const char *name, const QString &text, const QString &accessible, int y,
            QLabel **caption = nullptr)
{
    auto *l = named(new TShape(TShape::Circle, parent), name);
    l->setAccessibleName(accessible);
    l->setGeometry(16, y, 16, 16);
    l->SetBrushColor(kLedOff);
    l->SetPen(Qt::black, 1);
    QLabel *c = label(parent, text, QRect(38, y, 110, 16));
    if (caption)
        *caption = c;
    return l;
}
} // namespace

QPixmap NavIcon(int icon)
{
    // The pixmap holds twice the pixels for sharpness on dense screens, while the painter still
    // draws in 16-by-16 logical units.
    const qreal dpr = 2.0;
    QPixmap pm(QSize(16, 16) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shine(QPointF(6, 5), 9);
    // Grey for icon 0 and red for every other value.
    const QColor base = icon == 0 ? QColor(150, 150, 150) : QColor(220, 20, 20);
    shine.setColorAt(0, base.lighter(170));
    shine.setColorAt(1, base.darker(130));
    p.setPen(QPen(base.darker(180), 1));
    p.setBrush(shine);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    if (icon >= 1 && icon <= 4) {
        // An arrow pointing up, turned to its direction.
        static const int angle[] = {0, 0, 180, 270, 90};
        p.translate(8, 8);
        p.rotate(angle[icon]);
        QPainterPath arrow;
        arrow.moveTo(0, -5.5);
        arrow.lineTo(4.5, 0);
        arrow.lineTo(1.6, 0);
        arrow.lineTo(1.6, 5);
        arrow.lineTo(-1.6, 5);
        arrow.lineTo(-1.6, 0);
        arrow.lineTo(-4.5, 0);
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(arrow);
    }
    return pm;
}

TDiagnosticsPage::TDiagnosticsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlDiagnosticsPage"));
    label(this,
          Text::tr("The information on this page can be used to verify the operation of the MIDI Zembrik "
                   "switches and controls."),
          QRect(8, 8, 850, 16));

    // Only Home asks for its caption, so that the label gets an object name.
    ledHome = led(this, "ledHome", Text::tr("Home (PS)"), Text::tr("Home LED"), 40, &lblHome);
    lblHome->setObjectName(QStringLiteral("lblHome"));
    ledBack = led(this, "ledBack", Text::tr("Back"), Text::tr("Back LED"), 64);
    ledStart = led(this, "ledStart", Text::tr("Start"), Text::tr("Start LED"), 88);

    grpNav = named(new QGroupBox(Text::tr("Nav Switch"), this), "grpNav");
    grpNav->setGeometry(8, 116, 140, 76);
    imgNav = named(new QLabel(grpNav), "imgNav");
    imgNav->setGeometry(61, 22, 18, 18);
    imgNav->setAlignment(Qt::AlignCenter);
    imgNav->setAccessibleName(Text::tr("Nav switch"));
    labelNavPos = label(grpNav, QStringLiteral("?"), QRect(4, 46, 132, 16), "labelNavPos");
    labelNavPos->setAlignment(Qt::AlignCenter);
    // Puts the nav display in the centred state before any report arrives.
    setNavIcon(niCentred);

    pnlDiagBox = named(new QWidget(this), "pnlDiagBox");
    pnlDiagBox->setGeometry(160, 32, 700, 360);
    radgrpFunction = named(
        new TRadioGroup(Text::tr("Function Switch"), {Text::tr("Function A"), Text::tr("Function B")}, 1, pnlDiagBox),
        "radgrpFunction");
    radgrpFunction->setGeometry(0, 0, 150, 66);
    radgrpMode = named(new TRadioGroup(Text::tr("Mode Switch"),
                                       {Text::tr("Program 2"), Text::tr("Program 1"), Text::tr("Play")}, 1, pnlDiagBox),
                       "radgrpMode");
    radgrpMode->setGeometry(160, 0, 150, 84);
    // Display only: the switches are the box's.
    radgrpFunction->SetDisplayOnly();
    radgrpMode->SetDisplayOnly();

    auto *grpKnob = named(new QGroupBox(Text::tr("Adjust Knob"), pnlDiagBox), "grpKnob");
    grpKnob->setGeometry(320, 0, 180, 150);
    lblAdjustKnob = label(grpKnob, Text::tr("Position = ?"), QRect(8, 20, 164, 16), "lblAdjustKnob");
    lblAdjustKnob->setAlignment(Qt::AlignCenter);
    dialAdjust = named(new QDial(grpKnob), "dialAdjust");
    dialAdjust->setGeometry(40, 40, 100, 100);
    dialAdjust->setAccessibleName(Text::tr("Adjust knob"));
    // The dial shows the knob scaled to 0..100 by DecodeDiagnostics, and it is disabled so that
    // the user cannot turn it.
    dialAdjust->setRange(0, 100);
    dialAdjust->setValue(0);
    dialAdjust->setNotchesVisible(true);
    dialAdjust->setEnabled(false);

    auto *grpButtons = named(new QGroupBox(Text::tr("Buttons"), pnlDiagBox), "grpButtons");
    grpButtons->setGeometry(0, 160, 500, 50);
    chklistButtons = named(new QListWidget(grpButtons), "chklistButtons");
    chklistButtons->setAccessibleName(Text::tr("Buttons"));
    chklistButtons->setGeometry(8, 20, 484, 24);
    chklistButtons->setFlow(QListView::LeftToRight);
    chklistButtons->setWrapping(true);
    chklistButtons->setGridSize(QSize(96, 20));
    chklistButtons->setFrameShape(QFrame::NoFrame);
    chklistButtons->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chklistButtons->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pal = chklistButtons->palette(); // the group's face, not a list's white
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    chklistButtons->setPalette(pal);
    for (const char *b : kButtons) {
        auto *item = new QListWidgetItem(Text::tr(b), chklistButtons);
        // The check state is set by ShowReport from each report.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }

    // Only tabDiagnosticsShow makes the notice visible.
    lblNotice = label(pnlDiagBox, DiagnosticsFirmwareNotice(), QRect(0, 220, 500, 32), "lblNotice");
    lblNotice->setWordWrap(true);
    lblNotice->setStyleSheet(textColour(lblNotice, QColor(255, 0, 0), true));
    lblNotice->hide();
}

void TDiagnosticsPage::setLed(TShape *led, bool on)
{
    const QColor c = on ? kLedOn : kLedOff;
    // The brush is set only on a change, so a report that repeats the same state leaves the shape
    // untouched.
    if (led->BrushColor() != c)
        led->SetBrushColor(c);
}

bool TDiagnosticsPage::LedOn(const TShape *led) const
{
    return led->BrushColor() == kLedOn;
}

void TDiagnosticsPage::setNavIcon(int icon)
{
    // The pixmap is drawn again only when the icon changes, so a run of reports with the same
    // direction draws it once.
    if (icon == navIcon_)
        return;
    navIcon_ = icon;
    imgNav->setPixmap(NavIcon(icon));
}

void TDiagnosticsPage::ShowReport(const TDiagnosticsView &v)
{
    // Base-model parts are written only for the base model; otherwise they keep whatever they last
    // showed.
    if (v.BaseModel)
        for (int i = 0; i < chklistButtons->count(); ++i)
            chklistButtons->item(i)->setCheckState(v.Buttons[static_cast<std::size_t>(i)] ? Qt::Checked
                                                                                          : Qt::Unchecked);
    if (v.Home)
        setLed(ledHome, *v.Home);
    setLed(ledBack, v.Back);
    setLed(ledStart, v.Start);
    // The nav text is set on every report, even when unchanged.
    labelNavPos->setText(v.NavText);
    setNavIcon(v.NavIcon);
    if (v.BaseModel) {
        lblAdjustKnob->setText(Text::tr("Position = %1").arg(v.Knob));
        dialAdjust->setValue(v.Dial);
        radgrpMode->SetItemIndex(v.ModeItem);
        radgrpFunction->SetItemIndex(v.FunctionItem);
    }
}

void TDiagnosticsPage::tabDiagnosticsShow(bool supported)
{
    // The notice shows when the firmware does not support diagnostics and hides when it does.
    lblNotice->setVisible(!supported);
}

} // namespace zembrik
