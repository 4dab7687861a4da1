/*
 * Collects trigger events from the box's log reports while a check runs and shows what a
 * TTriggerAnalysis makes of them: hit counts, findings, a velocity picture per note and two
 * proposed settings with buttons to apply them. ProcessReport parses each report, turns it into
 * events through reader_, adds them to analysis_ and sets dirty_. A timer at the screen's refresh
 * interval then calls Refresh, but only when dirty_ is set, so painting never keeps pace with a
 * fast stream of reports. Starting and stopping pass through setChecking, which resets the reader
 * and runs or halts the timer. The box facts from SetBoxFacts decide through updateControls which
 * buttons are enabled, and a changed note duration rebuilds the analysis only while no check runs.
 */
#include "monitor/TriggerCheckPage.h"

#include "charts/NoteCharts.h"
#include "device/Connection.h"
#include "settings/DeviceSettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    // Gives Text a static tr() whose context is "TriggerCheckPage", so these texts translate under
    // the page's name even though Text is not a QObject.
    Q_DECLARE_TR_FUNCTIONS(TriggerCheckPage)
};
} // namespace

namespace {

// Colours that read on a light and a dark base alike.
const QColor kPlayed(40, 120, 230);
const QColor kPhantom(225, 70, 50);
const QColor kThreshold(230, 150, 0);

// Sets the object name and returns the same pointer, so a widget can be created, named and
// assigned in one expression.
template <typename T> T *named(T *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

// --- The picture ------------------------------------------------------------------------------

TVelocityPicture::TVelocityPicture(QWidget *parent) : QWidget(parent)
{
    // paintEvent fills the whole rect with the Base colour before drawing anything, so Qt need not
    // erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(Text::tr("Velocities of the newest hits"));
}

void TVelocityPicture::SetDots(const QList<TVelocityDot> &dots, int threshold)
{
    dots_ = dots;
    threshold_ = threshold;
    // Builds the spoken summary from counts; for example, 12 dots with 2 phantoms and threshold 40
    // give "12 hits, 2 phantom, threshold 40", and a threshold of -1 leaves the last part out.
    QString description = Text::tr("%1 hits").arg(dots.size());
    const auto phantoms = std::count_if(dots.begin(), dots.end(), [](const TVelocityDot &d) { return d.phantom; });
    if (phantoms)
        description += Text::tr(", %1 phantom").arg(phantoms);
    if (threshold >= 0)
        description += Text::tr(", threshold %1").arg(threshold);
    setAccessibleDescription(description);
    update();
}

void TVelocityPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const QFontMetrics fm(font());
    // The left margin fits the widest axis label, "127", plus an 8 px gap.
    const int left = fm.horizontalAdvance(QStringLiteral("127")) + 8;
    // A line for the legend above the plot.
    const QRect plot = rect().adjusted(left, fm.height() + 8, -8, -6);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(plot);
    p.setPen(palette().color(QPalette::Text));
    // Maps velocity 0..127 linearly from the plot's bottom to its top with integer division; for a
    // plot 128 px high, 127 lands on top() and 64 lands 64 px above bottom().
    auto yOf = [&](int v) { return plot.bottom() - (plot.height() - 1) * v / 127; };
    // Axis labels sit at 0, 64 and 127, right-aligned 4 px short of the plot and centred on their
    // line.
    for (int v : {0, 64, 127})
        p.drawText(QRect(0, yOf(v) - fm.height() / 2, left - 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v));
    if (threshold_ >= 0) {
        p.setPen(QPen(kThreshold, 2, Qt::DashLine));
        p.drawLine(plot.left(), yOf(threshold_), plot.right(), yOf(threshold_));
    }
    // The legend, top right: what the colours and the line mean.
    {
        const QString played = Text::tr("played", "legend of the velocity picture"),
                      phantom = Text::tr("phantom", "legend of the velocity picture"),
                      line = threshold_ >= 0
                                 ? Text::tr("threshold %1", "legend of the velocity picture").arg(threshold_)
                                 : QString();
        // The legend's start is found by subtracting every item's width from the right edge, but
        // not the gap after the last item, so the last text ends 6 px inside the plot's right
        // edge.
        const int gap = fm.horizontalAdvance(QLatin1Char(' ')) * 2, mark = fm.height() / 2;
        int x = plot.right() - 6 - fm.horizontalAdvance(played) - fm.horizontalAdvance(phantom) - 2 * (mark + 4) - gap;
        // The threshold item is dashed: a 20 px line plus 4 px, instead of the dot's mark + 4.
        if (!line.isEmpty())
            x -= fm.horizontalAdvance(line) + 20 + 4 + gap;
        // The legend row lies in the fm.height() + 8 strip that is kept free above the plot.
        const int y = 2, mid = y + fm.height() / 2;
        // Draws one marker and its text and advances x by exactly the widths that were subtracted
        // above, so the items end where that calculation expects.
        auto item = [&](const QColor &c, const QString &text, bool dash) {
            if (dash) {
                p.setPen(QPen(c, 2, Qt::DashLine));
                p.drawLine(x, mid, x + 20, mid);
                x += 24;
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(c);
                p.drawEllipse(QPointF(x + mark / 2.0, mid), mark / 2.0, mark / 2.0);
                x += mark + 4;
            }
            p.setPen(palette().color(QPalette::Text));
            p.drawText(QPoint(x, y + fm.ascent()), text);
            x += fm.horizontalAdvance(text) + gap;
        };
        item(kPlayed, played, false);
        item(kPhantom, phantom, false);
        if (!line.isEmpty())
            item(kThreshold, line, true);
    }
    // With no dots, only the frame, the axis labels, the threshold and the legend are drawn.
    if (dots_.isEmpty())
        return;
    const int n = int(dots_.size());
    // Dots are spread over the plot width minus a 4 px inset on each side; max(n - 1, 1) keeps a
    // single dot from dividing by zero and puts it at left + 4. With width 408 and 5 dots, step is
    // 100.
    const double step = double(plot.width() - 8) / std::max(n - 1, 1);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        const TVelocityDot &d = dots_[i];
        p.setBrush(d.phantom ? kPhantom : kPlayed);
        const QPointF c(plot.left() + 4 + i * step, yOf(d.velocity));
        p.drawEllipse(c, 3.5, 3.5);
    }
}

// --- The page ---------------------------------------------------------------------------------

TTriggerCheckPage::TTriggerCheckPage(QWidget *parent) : QWidget(parent), analysis_(options_)
{
    setObjectName(QStringLiteral("pageTriggerCheck"));
    // Note names start out as the first chart's descriptions; SetNoteNames replaces them all.
    for (const TChartEntry &e : NoteCharts().first().entries)
        names_.insert(e.note, e.description);
    auto *page = new QVBoxLayout(this);
    lblTrigIntro = named(new QLabel(Text::tr("Play each pad of your kit a few times, as you would in a song. "
                                             "The check lists what the kit sends that you did not play: "
                                             "cross-talk, double triggers and hi-hat pedal chatter."),
                                    this),
                         "lblTrigIntro");
    lblTrigIntro->setWordWrap(true);
    page->addWidget(lblTrigIntro);

    auto *row = new QHBoxLayout;
    btnTrigStart = named(new QPushButton(Text::tr("&Start"), this), "btnTrigStart");
    btnTrigStart->setToolTip(Text::tr("Start or stop listening to the kit."));
    btnTrigClear = named(new QPushButton(Text::tr("C&lear"), this), "btnTrigClear");
    btnTrigClear->setToolTip(Text::tr("Forget what was played so far."));
    lblTrigCount = named(new QLabel(this), "lblTrigCount");
    row->addWidget(btnTrigStart);
    row->addWidget(btnTrigClear);
    row->addWidget(lblTrigCount, 1);
    page->addLayout(row);

    // Making the list the caption's buddy lets the "&F" mnemonic move focus to it.
    auto *findingsCaption = new QLabel(Text::tr("&Findings, worst first:"), this);
    listTrigFindings = named(new QListWidget(this), "listTrigFindings");
    listTrigFindings->setAccessibleName(Text::tr("Findings"));
    findingsCaption->setBuddy(listTrigFindings);
    page->addWidget(findingsCaption);
    page->addWidget(listTrigFindings, 1);

    auto *noteRow = new QHBoxLayout;
    auto *noteCaption = new QLabel(Text::tr("Velocities of &note:"), this);
    cbTrigNote = named(new QComboBox(this), "cbTrigNote");
    cbTrigNote->setAccessibleName(Text::tr("Note"));
    cbTrigNote->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    noteCaption->setBuddy(cbTrigNote);
    noteRow->addWidget(noteCaption);
    noteRow->addWidget(cbTrigNote);
    noteRow->addStretch(1);
    page->addLayout(noteRow);
    imgTrigVelocities = named(new TVelocityPicture(this), "imgTrigVelocities");
    page->addWidget(imgTrigVelocities, 1);

    // Column 0 stretches for the wrapped proposal text, and each button is aligned to the top so
    // it stays beside the first line.
    auto *proposals = new QGridLayout;
    lblTrigVelocity = named(new QLabel(this), "lblTrigVelocity");
    lblTrigVelocity->setWordWrap(true);
    btnTrigApplyVelocity = named(new QPushButton(Text::tr("&Apply Threshold"), this), "btnTrigApplyVelocity");
    btnTrigApplyVelocity->setToolTip(Text::tr("Set the proposed velocity threshold on the Settings page."));
    lblTrigDuration = named(new QLabel(this), "lblTrigDuration");
    lblTrigDuration->setWordWrap(true);
    btnTrigApplyDuration = named(new QPushButton(Text::tr("Apply &Duration"), this), "btnTrigApplyDuration");
    btnTrigApplyDuration->setToolTip(Text::tr("Set the proposed note duration on the Settings page."));
    proposals->addWidget(lblTrigVelocity, 0, 0);
    proposals->addWidget(btnTrigApplyVelocity, 0, 1, Qt::AlignTop);
    proposals->addWidget(lblTrigDuration, 1, 0);
    proposals->addWidget(btnTrigApplyDuration, 1, 1, Qt::AlignTop);
    proposals->setColumnStretch(0, 1);
    page->addLayout(proposals);

    // No faster than the display shows.
    refresh_ = new QTimer(this);
    // The interval is ceil(1000 / hz): 60 Hz gives 17 ms, and with no screen, or a rate of 1 or
    // less, the timer falls back to 60 Hz.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double hz = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
    refresh_->setInterval(int(std::ceil(1000.0 / hz)));
    // Ticks with nothing new cost only the dirty_ test.
    connect(refresh_, &QTimer::timeout, this, [this] {
        if (dirty_)
            Refresh();
    });

    connect(btnTrigStart, &QPushButton::clicked, this, &TTriggerCheckPage::btnTrigStartClick);
    connect(btnTrigClear, &QPushButton::clicked, this, &TTriggerCheckPage::btnTrigClearClick);
    connect(btnTrigApplyVelocity, &QPushButton::clicked, this, &TTriggerCheckPage::btnTrigApplyVelocityClick);
    connect(btnTrigApplyDuration, &QPushButton::clicked, this, &TTriggerCheckPage::btnTrigApplyDurationClick);
    // A new choice of note redraws only the picture, not the whole report.
    connect(cbTrigNote, &QComboBox::currentIndexChanged, this, [this] { showNote(); });
    // Fills the labels and the list from the empty analysis and sets the first button states.
    Refresh();
}

void TTriggerCheckPage::SetBoxFacts(bool connected, bool hasLog, bool hasVelocity, int noteDurationMs)
{
    connected_ = connected;
    hasLog_ = hasLog;
    hasVelocity_ = hasVelocity;
    // A duration of 0 (unknown) is ignored by useNoteDuration, so the current window stays.
    useNoteDuration(noteDurationMs);
    // A lost box ends the check through Forget, which emits no BoxLogging(false), since there is
    // no box left to tell.
    if (!connected_)
        Forget();
    updateControls();
}

void TTriggerCheckPage::SetBox(const TBoxIdentity &box)
{
    // No duration is passed here, so the default 0 keeps the current double-trigger window.
    SetBoxFacts(box.connected, box.Supports(ffMidiLog), settings::HasVelocityThreshold(box));
}

// A double trigger is a repeat within the note duration: a new duration
// starts the analysis afresh (never in the middle of a check).
void TTriggerCheckPage::useNoteDuration(int ms)
{
    // Non-positive or unchanged durations are ignored, and so is any change during a check, so a
    // check never mixes two windows. options_ is declared before analysis_, so the constructor's
    // analysis_(options_) already sees initialised options.
    if (ms <= 0 || ms == options_.doubleWindowMs || checking_)
        return;
    options_.doubleWindowMs = ms;
    // Rebuilding the analysis drops every hit collected so far; the view shows this only at the
    // next Refresh.
    analysis_ = TTriggerAnalysis(options_);
    report_ = {};
}

void TTriggerCheckPage::setChecking(bool on)
{
    // Setting the same state twice does nothing, so the reader is not reset and the timer is not
    // restarted.
    if (checking_ == on)
        return;
    checking_ = on;
    // The reader is reset on start and on stop, so nothing it held from an earlier stream carries
    // over.
    reader_.Reset();
    if (on)
        refresh_->start();
    else
        refresh_->stop();
    btnTrigStart->setText(on ? Text::tr("&Stop") : Text::tr("&Start"));
    updateControls();
}

void TTriggerCheckPage::btnTrigStartClick()
{
    // The same button stops a running check.
    if (checking_) {
        Stop();
        return;
    }
    if (!connected_ || !hasLog_)
        return;
    // The callback is optional. The duration is taken before setChecking(true) because
    // useNoteDuration refuses every change once checking_ is set.
    if (NoteDurationMs)
        useNoteDuration(NoteDurationMs());
    setChecking(true);
    emit BoxLogging(true);
}

void TTriggerCheckPage::Stop()
{
    if (!checking_)
        return;
    setChecking(false);
    emit BoxLogging(false);
    // The timer has stopped by now, so this last Refresh shows the final state.
    Refresh();
}

void TTriggerCheckPage::Forget()
{
    setChecking(false);
}

void TTriggerCheckPage::Rearm()
{
    if (!checking_)
        return;
    // The collected analysis is kept; only the reader starts afresh before logging is asked for
    // again.
    reader_.Reset();
    emit BoxLogging(true);
}

void TTriggerCheckPage::btnTrigClearClick()
{
    // Clears everything collected and redraws at once, whether or not a check runs.
    analysis_.Clear();
    reader_.Reset();
    report_ = {};
    Refresh();
}

void TTriggerCheckPage::btnTrigApplyVelocityClick()
{
    // Repeats the button's enable condition, so a call while the button is disabled still emits
    // nothing.
    if (report_.proposal.velocityThreshold && hasVelocity_ && connected_)
        emit ApplyVelocityThreshold(*report_.proposal.velocityThreshold);
}

void TTriggerCheckPage::btnTrigApplyDurationClick()
{
    if (report_.proposal.noteDurationMs && connected_)
        emit ApplyNoteDuration(*report_.proposal.noteDurationMs);
}

void TTriggerCheckPage::ProcessReport(const quint8 *data, qint64 readAtNs)
{
    // Reports that come outside a check, or that do not parse, are dropped.
    if (!checking_)
        return;
    const std::optional<TLogReport> report = TLogReport::Parse(data);
    if (!report)
        return;
    // scratch_ is cleared first, so only this report's events reach the analysis.
    scratch_.clear();
    reader_.Feed(*report, readAtNs, scratch_);
    for (const TTriggerEvent &e : scratch_)
        analysis_.Add(e);
    // A report that produced no events leaves dirty_ as it was; only Refresh clears it.
    dirty_ = dirty_ || !scratch_.isEmpty();
}

void TTriggerCheckPage::Refresh()
{
    dirty_ = false;
    // The whole report is recomputed from the analysis on each refresh.
    report_ = analysis_.Report(names_);
    lblTrigCount->setText(
        Text::tr("%1 hits played, %2 phantom notes").arg(report_.intendedHits).arg(report_.phantomNotes));
    QStringList texts;
    for (const TTriggerFinding &f : report_.findings)
        texts << f.text;
    if (texts.isEmpty())
        texts << (report_.intendedHits > 0 ? Text::tr("Nothing found: every note was one you played.")
                                           : Text::tr("Nothing played yet."));
    QStringList shown;
    for (int i = 0; i < listTrigFindings->count(); ++i)
        shown << listTrigFindings->item(i)->text();
    // The list is rebuilt only when its texts differ, so its selection and scroll position survive
    // refreshes at display rate.
    if (shown != texts) {
        listTrigFindings->clear();
        listTrigFindings->addItems(texts);
    }

    // The notes seen, by name; the one shown stays chosen.
    const int current = cbTrigNote->currentData().isValid() ? cbTrigNote->currentData().toInt() : -1;
    const QList<int> notes = analysis_.NotesSeen();
    QList<int> listed;
    for (int i = 0; i < cbTrigNote->count(); ++i)
        listed << cbTrigNote->itemData(i).toInt();
    // The combo box is rebuilt only when the set of notes changes; the blocker keeps clear() and
    // addItem from calling showNote halfway through, and showNote runs once below.
    if (listed != notes) {
        const QSignalBlocker quiet(cbTrigNote);
        cbTrigNote->clear();
        for (int n : notes) {
            const QString name = names_.value(n);
            // A named note shows as its name followed by the number in brackets, for example
            // "(38)"; a note without a name shows as just "38".
            cbTrigNote->addItem(name.isEmpty() ? QString::number(n) : QStringLiteral("%1 (%2)").arg(name).arg(n), n);
        }
        // The worst finding's phantom note first, else the one shown before.
        int pick = cbTrigNote->findData(current);
        if (pick < 0 && !report_.findings.isEmpty())
            pick = cbTrigNote->findData(report_.findings.first().phantom);
        // If neither earlier choice is found, the first entry is taken.
        cbTrigNote->setCurrentIndex(std::max(pick, 0));
    }
    // Called on every refresh, because the shown note may have new dots.
    showNote();

    // The label renders rich text for the bold caption, so the analysis text is escaped. The
    // remark is added only when a threshold is proposed but the box has none.
    lblTrigVelocity->setText(Text::tr("<b>Velocity threshold:</b> ") + report_.proposal.velocityText.toHtmlEscaped() +
                             (report_.proposal.velocityThreshold && !hasVelocity_
                                  ? Text::tr(" (Only the MIDI Zembrik KQ has a velocity threshold.)")
                                  : QString()));
    lblTrigDuration->setText(Text::tr("<b>Note duration:</b> ") + report_.proposal.durationText.toHtmlEscaped());
    updateControls();
}

void TTriggerCheckPage::showNote()
{
    const QVariant note = cbTrigNote->currentData();
    // With no note chosen the picture is empty, and without a proposal the threshold is -1, so no
    // line is drawn.
    imgTrigVelocities->SetDots(note.isValid() ? analysis_.Dots(note.toInt()) : QList<TVelocityDot>{},
                               report_.proposal.velocityThreshold.value_or(-1));
}

void TTriggerCheckPage::updateControls()
{
    // Start stays enabled while checking, so the same button can stop the check.
    btnTrigStart->setEnabled(checking_ || (connected_ && hasLog_));
    btnTrigApplyVelocity->setEnabled(connected_ && hasVelocity_ && report_.proposal.velocityThreshold.has_value());
    btnTrigApplyDuration->setEnabled(connected_ && report_.proposal.noteDurationMs.has_value());
}

} // namespace zembrik
