/*
 * Builds the MIDI log page: a read-only table over a TMidiLog model, check boxes for logging and
 * the note-off filter, and buttons that clear, save and recall the log as a CSV file. Reports come
 * in through ProcessReport, which hands them to the model and then refreshes the lost-report line
 * from the DroppedReports callback. Model changes are deferred and flushed by a single-shot timer
 * at most once per frame interval. Turning the Enable box on resets the model and the loss
 * baseline before BoxLogging is emitted; saving, recalling, hiding the tab and a full buffer all
 * uncheck it first, which emits BoxLogging(false) through the toggled signal when it was on.
 */
#include "monitor/MidiLogPage.h"

#include "Modules/GeneralLib.h"
#include "device/Connection.h"
#include "monitor/FrameRate.h"
#include "monitor/MidiLog.h"
#include "shell/Prompter.h"
#include "shell/WidgetBuild.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    // Gives Text a static tr(), so the static functions below can translate without a page
    // instance.
    Q_DECLARE_TR_FUNCTIONS(MidiLogPage)
};
} // namespace

using namespace build;

QString TMidiLogPage::FullText()
{
    return Text::tr("Log Buffer Full. Logging has been turned off.\r\nYou can re-enable logging to start over again.");
}

// Saved names end in ".CSV"; names are case-sensitive here, so the open
// dialog lists both spellings.
QString TMidiLogPage::OpenFilter()
{
    return Text::tr("Comma-separated Values|*.CSV;*.csv");
}

// Offers only the upper-case pattern, matching kSuffix, so saved names end in ".CSV".
QString TMidiLogPage::SaveFilter()
{
    return Text::tr("Comma-separated Values|*.CSV");
}

const QString TMidiLogPage::kSuffix = QStringLiteral(".CSV");

// The log is parented to the page, so it is deleted with it.
TMidiLogPage::TMidiLogPage(IPrompter &prompter, QWidget *parent)
    : QWidget(parent), prompter_(prompter), log_(new TMidiLog(this))
{
    setObjectName(QStringLiteral("pnlLogPage"));

    gridLog = named(new QTableView(this), "gridLog");
    gridLog->setGeometry(8, 8, 420, 364);
    gridLog->setAccessibleName(Text::tr("MIDI log"));
    // The log object is the table's model; the grid shows its rows directly.
    gridLog->setModel(log_);
    gridLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridLog->setSelectionMode(QAbstractItemView::SingleSelection);
    gridLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the buttons; the arrows move in it.
    gridLog->setTabKeyNavigation(false);
    gridLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    gridLog->verticalHeader()->hide();
    gridLog->verticalHeader()->setDefaultSectionSize(18);
    gridLog->horizontalHeader()->setDefaultSectionSize(96);
    gridLog->horizontalHeader()->setHighlightSections(false);
    gridLog->horizontalHeader()->setStretchLastSection(true);
    // SelectRow carries a row counted from 1: row 1 selects the first view row, and 0 or less
    // selects nothing.
    connect(log_, &TMidiLog::SelectRow, gridLog, [this](int gridRow) {
        if (gridRow >= 1)
            gridLog->selectRow(gridRow - 1);
    });
    // The grid catches up with the log at the display's rate at most.
    log_->SetDeferredUpdates(true);
    // Single-shot and started only when idle, so a burst of ChangesPending within one interval
    // yields a single FlushChanges at its end rather than one per change.
    auto *frame = new QTimer(this);
    frame->setSingleShot(true);
    frame->setInterval(FrameIntervalMs());
    connect(frame, &QTimer::timeout, log_, &TMidiLog::FlushChanges);
    connect(log_, &TMidiLog::ChangesPending, frame, [frame] {
        if (!frame->isActive())
            frame->start();
    });

    // A log report the transport had to drop is an event missing from the
    // log: the page says how many, never losing them silently.
    lblLogLost = label(this, QString(), QRect(8, 374, 420, 16), "lblLogLost");
    lblLogLost->setStyleSheet(textColour(lblLogLost, QColor(255, 0, 0), true));
    lblLogLost->hide();

    chkEnableLog = named(new QCheckBox(Text::tr("Enable Logging"), this), "chkEnableLog");
    chkEnableLog->setGeometry(440, 8, 220, 20);
    chkEnableLog->setToolTip(Text::tr("Check to turn on MIDI logging to examine the data coming in the MIDI port."));
    chkIgnoreOff = named(new QCheckBox(Text::tr("Ignore Note OFF Data"), this), "chkIgnoreOff");
    chkIgnoreOff->setGeometry(440, 32, 220, 20);
    chkIgnoreOff->setChecked(true);

    btnClearLog =
        button(this, Text::tr("Clear Log"), QRect(440, 64, 120, 25), "btnClearLog", Text::tr("Clear out the MIDI log"));
    btnSaveLog = button(this, Text::tr("Save Log..."), QRect(440, 94, 120, 25), "btnSaveLog",
                        Text::tr("Save the log data in a file"));
    btnLoadLog = button(this, Text::tr("Recall Log..."), QRect(440, 124, 120, 25), "btnLoadLog",
                        Text::tr("Read in log data from a previously saved file."));

    // Hidden until tabLogShow reports that the box does not support logging.
    lblLogNotice = label(this, DiagnosticsFirmwareNotice(), QRect(440, 164, 420, 32), "lblLogNotice");
    lblLogNotice->setWordWrap(true);
    lblLogNotice->setStyleSheet(textColour(lblLogNotice, QColor(255, 0, 0), true));
    lblLogNotice->hide();

    connect(chkEnableLog, &QCheckBox::toggled, this, &TMidiLogPage::chkEnableLogClick);
    // Each toggle copies the box's state straight into the log's IgnoreNoteOff.
    connect(chkIgnoreOff, &QCheckBox::toggled, this, [this](bool on) { log_->IgnoreNoteOff = on; });
    connect(btnClearLog, &QPushButton::clicked, this, &TMidiLogPage::btnClearLogClick);
    connect(btnSaveLog, &QPushButton::clicked, this, &TMidiLogPage::btnSaveLogClick);
    connect(btnLoadLog, &QPushButton::clicked, this, &TMidiLogPage::btnLoadLogClick);

    // At the limit logging goes off (which tells the box) before the user
    // is told.
    log_->BufferFull = [this] {
        // Pending rows are flushed first, so the grid shows every logged row when the message
        // appears.
        log_->FlushChanges();
        // Unchecking emits toggled, which runs chkEnableLogClick and emits BoxLogging(false).
        chkEnableLog->setChecked(false);
        prompter_.Information(FullText());
    };
}

bool TMidiLogPage::LoggingEnabled() const
{
    return chkEnableLog->isChecked();
}

// No LoggingEnabled check here; the caller routes reports only while logging is on. The lost line
// is refreshed after every report.
void TMidiLogPage::ProcessReport(const quint8 *data, qint64 readAtMs)
{
    log_->ProcessLogReport(data, readAtMs);
    showLost();
}

void TMidiLogPage::ResumeLogging()
{
    // Only logging that the box shows on is resumed; the log is not cleared, only its remembered
    // sequence is dropped before the box is switched on again.
    if (!LoggingEnabled())
        return;
    log_->ForgetSequence();
    emit BoxLogging(true);
}

void TMidiLogPage::showLost()
{
    // Without a DroppedReports callback no count can be shown.
    if (!DroppedReports)
        return;
    // Counts only losses since logging was last enabled: a running total of 12 against a baseline
    // of 9 shows 3 lost reports.
    const quint64 lost = DroppedReports() - droppedAtStart_;
    // With no new losses the line stays as it was, hidden after enabling.
    if (lost == 0)
        return;
    lblLogLost->setText(
        Text::tr("%1 reports from the MIDI Zembrik were lost while logging: events are missing from the log.")
            .arg(lost));
    lblLogLost->show();
}

void TMidiLogPage::tabLogShow(bool supported)
{
    lblLogNotice->setVisible(!supported);
}

void TMidiLogPage::tabLogHide()
{
    // Unchecking switches the box's logging off too, through chkEnableLogClick, when it was on.
    chkEnableLog->setChecked(false);
}

void TMidiLogPage::chkEnableLogClick()
{
    // Enabling clears the log and takes the transport's current total as the baseline, so losses
    // from earlier sessions are not reported; disabling keeps the log's rows. BoxLogging is
    // emitted in both cases.
    const bool on = chkEnableLog->isChecked();
    if (on) {
        log_->PrepareForLogging();
        log_->ClearLog();
        droppedAtStart_ = DroppedReports ? DroppedReports() : 0;
        lblLogLost->hide();
    }
    emit BoxLogging(on);
}

void TMidiLogPage::btnClearLogClick()
{
    log_->ClearLog();
}

void TMidiLogPage::btnSaveLogClick()
{
    // Logging stops before the dialog, so the saved rows cannot change underneath it.
    chkEnableLog->setChecked(false);
    const QString name = prompter_.SaveFileName(SaveFilter(), kSuffix);
    // An empty name means the dialog was cancelled.
    if (name.isEmpty())
        return;
    QString error;
    // The whole log is turned to CSV text in one go and written through SaveFileAtomically; only a
    // failure is reported.
    if (!SaveFileAtomically(name, log_->ToCsv(), &error))
        prompter_.Error(Text::tr("The log could not be saved in %1:\n%2\n\nAn existing file of that name is unchanged.")
                            .arg(name, error));
}

void TMidiLogPage::btnLoadLogClick()
{
    chkEnableLog->setChecked(false);
    const QString name = prompter_.OpenFileName(OpenFilter(), kSuffix);
    if (name.isEmpty())
        return;
    // Read first: a file that cannot be read leaves the grid as it was.
    QByteArray bytes;
    QString why;
    // The read is capped at kMaxLogFileBytes; any refusal other than None is shown with its reason
    // and nothing else happens.
    if (ReadRegularFile(name, kMaxLogFileBytes, &bytes, &why) != TReadRefusal::None) {
        prompter_.Error(Text::tr("The log could not be read:\n%1").arg(why));
        return;
    }
    // The log is cleared only once the bytes are in hand; LoadCsv then reports how far the file
    // exceeded the grid's limits.
    log_->ClearLog();
    const TLogFileExtent extent = log_->LoadCsv(bytes);
    if (const QString cut = CutText(name, extent); !cut.isEmpty())
        prompter_.Information(cut);
}

// Adds one clause per limit the file exceeded, joined by "; ": too many lines and cut fields give
// two clauses in one sentence. A file within all limits gives an empty string, and the caller then
// shows nothing.
QString TMidiLogPage::CutText(const QString &fileName, const TLogFileExtent &extent)
{
    QStringList parts;
    if (extent.lines > TMidiLog::kMaxRows)
        parts << Text::tr("it has %1 lines, of which the first %2 were read").arg(extent.lines).arg(TMidiLog::kMaxRows);
    if (extent.widest > TMidiLog::kMaxColumns)
        parts << Text::tr("a line has %1 fields, of which the first %2 were read")
                     .arg(extent.widest)
                     .arg(TMidiLog::kMaxColumns);
    if (extent.cellsCut)
        parts << Text::tr("fields longer than %1 characters were cut there").arg(TMidiLog::kMaxCellLength);
    if (parts.isEmpty())
        return {};
    return Text::tr("%1 is larger than a MIDI log: %2.").arg(fileName, parts.join(QStringLiteral("; ")));
}

} // namespace zembrik
