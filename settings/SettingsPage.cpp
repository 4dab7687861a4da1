/*
 * Builds the Settings page's editors, hints and panels at fixed positions and passes each editor
 * change to TSettingsEngine, which sends the command and returns the value to show. The page
 * writes that value back inside Quietly, so the write-back counts as the engine's own and sends
 * nothing. Reads go the other way: Read returns a value or an unanswered flag, and showRead or
 * ReadHiHatThreshold puts it in the editors. The hi-hat check box and editor together stand for
 * one byte, kHiHatOff when unchecked, and showHiHat sets both from such a byte.
 */
#include "settings/SettingsPage.h"

#include "Modules/ValueEditFrame.h"
#include "device/Commands.h"
#include "device/Connection.h"
#include "device/DeviceLink.h"
#include "settings/DeviceSettings.h"
#include "shell/Accessible.h"
#include "shell/WidgetBuild.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    // The context name matches the QT_TRANSLATE_NOOP markers in BuildLayout, so
    // Text::tr(d.caption) in valueEditor finds those captions' translations.
    Q_DECLARE_TR_FUNCTIONS(SettingsPage)
};
} // namespace

using namespace build;

namespace {

const QColor kGrayText(128, 128, 128);
const QColor kRampEnd(183, 183, 255);
// Starting and minimum width of each editor; BuildLayout widens all three to the widest
// requiredWidth.
constexpr int kEditorWidth = 183;
constexpr int kEditorHeight = 42;

// One editor's caption, range, step and start value; caption and units are untranslated source
// strings that valueEditor translates.
struct TEditorDesign {
    const char *caption;
    double min, max, increment, value;
    const char *units; // none: no units shown
};

TValueEdit *valueEditor(QWidget *parent, const char *name, const TEditorDesign &d, const QPoint &at)
{
    auto *e = named(new TValueEdit(parent), name);
    e->setGeometry(at.x(), at.y(), kEditorWidth, kEditorHeight);
    e->SetCaption(Text::tr(d.caption));
    e->SetDecimalPlaces(0);
    e->SetMax(d.max);
    e->SetMin(d.min);
    e->SetIncrement(d.increment);
    e->SetShowSlider(true);
    e->SetReadOnly(false);
    e->SetBarBackgndColor(Qt::black);
    e->SetBarTrackColor(kRampEnd);
    e->SetShowUnits(d.units != nullptr);
    if (d.units)
        e->SetUnitsString(Text::tr(d.units));
    // The start value is set last, after the range and step it has to fit.
    e->SetValue(d.value);
    e->setAutoFillBackground(true);
    e->setBackgroundRole(QPalette::Base);
    return e;
}

QLabel *grayHint(QWidget *parent, const QString &text, const QPoint &at, const char *name)
{
    // An empty size followed by adjustSize sizes the label to its text; the gray is passed through
    // readableOn against the label's own background colour.
    auto *l = label(parent, text, QRect(at, QSize()), name);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, readableOn(kGrayText, pal.color(QPalette::Window)));
    l->setPalette(pal);
    l->adjustSize();
    return l;
}

// An explanation: tagged text with line breaks and bold words.
QLabel *explanation(QWidget *parent, const QStringList &lines, const QPoint &at, const char *name)
{
    // Callers split a translated text on <br> and it is joined here again, so the breaks stay
    // where the translation put them; RichText makes <b> and <br> render.
    auto *l = label(parent, lines.join(QStringLiteral("<br>")), QRect(at, QSize()), name);
    l->setTextFormat(Qt::RichText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->adjustSize();
    return l;
}

// Caption, a number of three digits with the spin buttons, and the units.
int requiredWidth(TValueEdit *e)
{
    constexpr int kFieldWidth = 60;
    // Caption and units use their size hints, the number field a fixed 60 with 2 px gaps: a 120 px
    // caption and 48 px units give 120+2+60+2+48 = 232, so all three editors become 232 wide
    // instead of 183.
    int w = e->labelCaption->sizeHint().width() + 2 + kFieldWidth + 2;
    if (e->ShowUnits())
        w += e->labelUnits->sizeHint().width();
    return w;
}

int bottomOf(const QWidget *w)
{
    return w->y() + w->height();
}

} // namespace

TSettingsPage::TSettingsPage(TDeviceLink &link, const TConnection &connection, QWidget *parent)
    : QWidget(parent), connection_(connection), engine_(SettingsBoxOf(link, connection))
{
    setObjectName(QStringLiteral("pageSettings"));
    BuildLayout();
    const QRect used = childrenRect();
    // right() and bottom() are the last pixel covered, so +9 leaves 8 px beyond the outermost
    // shown child.
    resize(used.right() + 9, used.bottom() + 9);
    // Handlers are connected only after BuildLayout, so the start values set there reach neither
    // the engine nor the box; the check box uses clicked, which setChecked does not emit.
    connect(veditDuration, &TValueEdit::OnValueChange, this, &TSettingsPage::veditDurationValueChange);
    connect(veditVelocity, &TValueEdit::OnValueChange, this, &TSettingsPage::veditVelocityValueChange);
    connect(veditHiHatThreshold, &TValueEdit::OnValueChange, this, &TSettingsPage::veditHiHatThresholdValueChange);
    connect(chkEnableHiHatThresh, &QCheckBox::clicked, this, &TSettingsPage::chkEnableHiHatThreshClick);
}

void TSettingsPage::BuildLayout()
{
    // Duration steps by 10 because the engine sends it in whole 10 ms units; velocity and hi-hat
    // cover a MIDI value, 0..127.
    veditDuration = valueEditor(this, "veditDuration",
                                {QT_TRANSLATE_NOOP("SettingsPage", "MIDI Note Duration:"), 10, 120, 10, 50,
                                 QT_TRANSLATE_NOOP("SettingsPage", "millisecs")},
                                {8, 8});
    pnlVelocity = named(new QFrame(this), "pnlVelocity");
    veditVelocity =
        valueEditor(pnlVelocity, "veditVelocity",
                    {QT_TRANSLATE_NOOP("SettingsPage", "Velocity Threshold:"), 0, 127, 1, 16, nullptr}, {8, 0});
    pnlHiHatThreshold = named(new QFrame(this), "pnlHiHatThreshold");
    veditHiHatThreshold =
        valueEditor(pnlHiHatThreshold, "veditHiHatThreshold",
                    {QT_TRANSLATE_NOOP("SettingsPage", "Hi Hat Pedal Threshold:"), 0, 127, 1, 127, nullptr}, {6, 6});
    // One width for the three editors, wide enough that caption, number
    // and units fit in the window's font.
    int width = kEditorWidth;
    for (TValueEdit *e : {veditDuration, veditVelocity, veditHiHatThreshold})
        width = std::max(width, requiredWidth(e));
    for (TValueEdit *e : {veditDuration, veditVelocity, veditHiHatThreshold})
        e->resize(width, kEditorHeight);
    // Left margin 8, the common editor width, then a 16 px gap: the gray hints and the Enabled
    // check box start from here.
    const int hintLeft = 8 + width + 16;

    lblDefaultDuration = grayHint(this, Text::tr("(Typically 30-50ms)"), {hintLeft, 11}, "lblDefaultDuration");
    JvHTLabel1 = explanation(this,
                             Text::tr("The <b>MIDI Note Duration</b> tells the MIDI Zembrik how<br>"
                                      "long to activate an output when a MIDI note is received.<br>"
                                      "If you are having trouble with dropped or missing notes in a<br>"
                                      "game, try adjusting this value.")
                                 .split(QStringLiteral("<br>")),
                             {8, bottomOf(veditDuration) + 6}, "JvHTLabel1");

    lblDefaultVel = grayHint(pnlVelocity, Text::tr("(Factory default is 0)"), {hintLeft, 3}, "lblDefaultVel");
    lblVelocity = explanation(pnlVelocity,
                              Text::tr("The <b>Velocity Threshold</b> sets the minimum MIDI note<br>"
                                       "velocity (the velocity is a measure of how hard the drum pad is hit).<br>"
                                       "If you are having problem with cross-talk between pads, try increasing<br>"
                                       "this value. The MIDI Zembrik will ignore any notes below this velocity.")
                                  .split(QStringLiteral("<br>")),
                              {8, bottomOf(veditVelocity) + 6}, "lblVelocity");
    // The panel starts 14 px below the duration explanation, is as wide as its explanation or its
    // hint's right edge plus 16, and ends 4 px below its own explanation.
    pnlVelocity->setGeometry(0, bottomOf(JvHTLabel1) + 14,
                             std::max(lblVelocity->width(), hintLeft + lblDefaultVel->width()) + 16,
                             bottomOf(lblVelocity) + 4);
    pnlVelocity->hide();

    pnlHiHatThreshold->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlHiHatThreshold->setAccessibleName(Text::tr("Hi Hat Pedal Threshold"));
    pnlVelocity->setAccessibleName(Text::tr("Velocity Threshold"));
    pnlHiHatThreshold->setLineWidth(1);
    veditHiHatThreshold->SetEnabled(false);
    // TClickCheckBox makes a screen reader's action a click, so it reaches
    // chkEnableHiHatThreshClick the same way the mouse does.
    chkEnableHiHatThresh = named(new TClickCheckBox(Text::tr("Enabled"), pnlHiHatThreshold), "chkEnableHiHatThresh");
    chkEnableHiHatThresh->setToolTip(Text::tr("Check this box to enable the Hi Hat Pedal Threshold"));
    chkEnableHiHatThresh->adjustSize();
    chkEnableHiHatThresh->move(hintLeft - 2, 6);
    JvHTLabel2 = explanation(pnlHiHatThreshold,
                             Text::tr("The <b>Hi Hat Pedal Threshold</b> sets the point at which the Hi Hat is<br>"
                                      "considered \"open\". If a Hi Hat open note (note 26 or 46) is recieved,<br>"
                                      "but the Hi Hat Pedal has not been released past this threshold, then<br>"
                                      "the MIDI Zembrik treats it as if a Hi Hat closed note (note 44) was<br>"
                                      "recieved instead.<br>"
                                      "The pedal postion goes from 0 (all the way up), to 127 (pressed all the<br>"
                                      "way down).")
                                 .split(QStringLiteral("<br>")),
                             {6, bottomOf(veditHiHatThreshold) + 6}, "JvHTLabel2");
    // Placed below the velocity panel, whether that shows or not.
    pnlHiHatThreshold->setGeometry(
        4, bottomOf(pnlVelocity) + 8,
        std::max(JvHTLabel2->width(), chkEnableHiHatThresh->x() + chkEnableHiHatThresh->width()) + 16,
        bottomOf(JvHTLabel2) + 6);
}

bool TSettingsPage::Connected() const
{
    return connection_.Connected();
}

// --- Handlers ---------------------------------------------------------------------------

void TSettingsPage::veditDurationValueChange()
{
    // The engine gets a reader rather than the value so it can read the editor again after each
    // exchange; 47 typed is sent as 4 units and the editor is set back to 40 under the guard,
    // which sends nothing.
    if (const std::optional<int> shown = engine_.ChangeDuration([this] { return veditDuration->Value(); }))
        engine_.Quietly(TSettingsEngine::Duration, [&] { veditDuration->SetValue(*shown); });
}

void TSettingsPage::veditVelocityValueChange()
{
    if (const std::optional<int> shown = engine_.ChangeVelocity([this] { return veditVelocity->Value(); }))
        engine_.Quietly(TSettingsEngine::Velocity, [&] { veditVelocity->SetValue(*shown); });
}

void TSettingsPage::veditHiHatThresholdValueChange()
{
    // showHiHat's SetValue also lands here, but under the hi-hat guard, so ChangeHiHat treats it
    // as the engine's own.
    SetHiHatThreshold(settings::HiHatThresholdByte(veditHiHatThreshold->Value()));
}

void TSettingsPage::chkEnableHiHatThreshClick()
{
    // Only a user's click gets here, since showHiHat's setChecked does not emit clicked;
    // unchecking sends kHiHatOff, checking sends the editor's current value.
    if (chkEnableHiHatThresh->isChecked())
        SetHiHatThreshold(settings::HiHatThresholdByte(veditHiHatThreshold->Value()));
    else
        SetHiHatThreshold(settings::kHiHatOff);
}

// Passed to ChangeHiHat as the reader, so a click or edit the user makes during an exchange is
// seen once the exchange ends.
int TSettingsPage::shownHiHatThreshold() const
{
    if (!chkEnableHiHatThresh->isChecked())
        return settings::kHiHatOff;
    return settings::HiHatThresholdByte(veditHiHatThreshold->Value());
}

void TSettingsPage::SetHiHatThreshold(int t)
{
    if (const std::optional<int> shown = engine_.ChangeHiHat(t, [this] { return shownHiHatThreshold(); }))
        engine_.Quietly(TSettingsEngine::HiHat, [&] { showHiHat(*shown); });
}

void TSettingsPage::showHiHat(int t)
{
    chkEnableHiHatThresh->setChecked(t != settings::kHiHatOff);
    veditHiHatThreshold->SetEnabled(chkEnableHiHatThresh->isChecked());
    veditHiHatThreshold->SetValue(t); // 255 shows as 127
}

// --- Reading the box ----------------------------------------------------------------------

// A setting the box did not report: the editor's minimum stands for "no
// value" and is not sent back, and the status bar says the setting could
// not be read, so the user does not take the minimum for the box's value.
void TSettingsPage::showRead(TValueEdit *edit, TSettingsEngine::TSetting s)
{
    // With neither a value nor the unanswered flag (not connected, or the setting absent) the
    // editor keeps what it showed and no status is sent.
    const TSettingsEngine::TRead read = engine_.Read(s);
    if (read.value) {
        // A value from the box is a change like any other: its handler
        // sends it back (the duration rounded down to 10 ms).
        edit->SetValue(*read.value);
    } else if (read.unanswered) {
        // The minimum is the editor's own: 10 for the duration, 0 for the velocity, as set in
        // BuildLayout.
        engine_.Quietly(s, [edit] { edit->SetValue(edit->Min()); });
        emit Status(TSettingsEngine::NoValueText(s));
    }
}

void TSettingsPage::ReadDeviceSettings()
{
    // Duration and velocity are read only while connected; the hi-hat step runs regardless, since
    // it also shows, hides or greys out its panel.
    if (Connected()) {
        showRead(veditDuration, TSettingsEngine::Duration);
        if (settings::HasVelocityThreshold(connection_))
            showRead(veditVelocity, TSettingsEngine::Velocity);
    }
    ReadHiHatThreshold();
}

void TSettingsPage::ReadHiHatThreshold()
{
    // Nothing is done while the hi-hat guard is raised, for example while a hi-hat change waits on
    // its exchange with the event loop running, so no second exchange is started while one is
    // open.
    if (engine_.Busy(TSettingsEngine::HiHat))
        return;
    // The whole read runs under the guard, so the panel changes and showHiHat's writes send
    // nothing back.
    engine_.Quietly(TSettingsEngine::HiHat, [this] {
        const bool shown = settings::HasHiHatThreshold(connection_);
        pnlHiHatThreshold->setVisible(shown);
        if (!shown)
            return;
        // Without a connection the panel is still shown but disabled, keeping the values it last
        // showed.
        pnlHiHatThreshold->setEnabled(Connected());
        if (!Connected())
            return;
        const TSettingsEngine::TRead t = engine_.Read(TSettingsEngine::HiHat);
        // Any missing value is reported here, since connection and firmware were already checked
        // above.
        if (!t.value) {
            emit Status(TSettingsEngine::NoValueText(TSettingsEngine::HiHat));
            return; // the controls keep what they showed
        }
        showHiHat(*t.value);
    });
}

} // namespace zembrik
