#include "Modules/Main.h"

#include "Modules/AboutDlg.h"
#include "Modules/EditNoteChart.h"
#include "Modules/GuiLib.h"
#include "Modules/ValueEditFrame.h"
#include "charts/ChartPanel.h"
#include "charts/ChartWidgets.h"
#include "maps/BackupMenu.h"
#include "maps/LearnControl.h"
#include "maps/MapFile.h"
#include "maps/MapPage.h"
#include "maps/MapUndo.h"
#include "monitor/DiagnosticsPage.h"
#include "monitor/DrumTestPage.h"
#include "monitor/MidiLearn.h"
#include "monitor/MidiLog.h"
#include "monitor/MidiLogPage.h"
#include "monitor/TriggerCheckPage.h"
#include "settings/SettingsPage.h"
#include "shell/Controls.h"
#include "shell/InfoStrip.h"
#include "shell/Prompter.h"
#include "shell/WidgetBuild.h"
#include "shell/WindowSettings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

namespace zembrik {

namespace {
const char *const kRemovedText = QT_TRANSLATE_NOOP("zembrik::TformMain", "MIDI Zembrik removed without saving map!");
} // namespace

// --- Creation, showing, closing ---------------------------------------------------

TformMain::TformMain(IHidPlatform *platform, IPrompter &prompter, QWidget *parent)
    : QMainWindow(parent), prompter_(prompter), controller_(platform), link_(&controller_), connection_(link_, *this),
      mapSession_(link_, connection_, editor_), learn_(link_)
{
    setObjectName(QStringLiteral("formMain"));
    connect(&mapSession_.Transfer(), &TMapTransfer::Status, this, &TformMain::ShowStatus);
    connect(&mapSession_.Transfer(), &TMapTransfer::Progress, this, [this](int done, int total) {
        sbarBottom->setText(tr("%1 (%2 of %3 entries)").arg(statusText_).arg(done).arg(total));
    });
    connect(&mapSession_, &TMapSession::Status, this, &TformMain::ShowStatus);
    connect(&mapSession_, &TMapSession::TransferRunning, this, &TformMain::transferRunning);
    connect(&mapSession_, &TMapSession::FileNamed, this, [this](const QString &name) {
        setWindowTitle(name.isEmpty() ? kApplicationTitle : kApplicationTitle + QStringLiteral(" - ") + name);
    });

    BuildLayout();
    connect(&link_, &TDeviceLink::ReportReceived, this, &TformMain::HIDControllerDeviceData);
    connect(logPage, &TMidiLogPage::BoxLogging, this, &TformMain::setBoxLogging);
    logPage->DroppedReports = [this] { return link_.CurrentDevice ? link_.CurrentDevice->DroppedReports() : 0; };
    connect(testPage, &TDrumTestPage::MapChosen, this, &TformMain::rgrpMapClick);
    connect(triggerPage, &TTriggerCheckPage::BoxLogging, this, &TformMain::setBoxLogging);
    connect(&connection_, &TConnection::IdentityChanged, triggerPage, &TTriggerCheckPage::SetBox);
    // A proposal goes through the Settings page's own editor and handler.
    connect(triggerPage, &TTriggerCheckPage::ApplyVelocityThreshold, this,
            [this](int v) { pageSettings->veditVelocity->SetValue(v); });
    connect(triggerPage, &TTriggerCheckPage::ApplyNoteDuration, this,
            [this](int ms) { pageSettings->veditDuration->SetValue(ms); });
    triggerPage->NoteDurationMs = [this] { return int(pageSettings->veditDuration->Value()); };
    connect(pgMain, &QTabWidget::currentChanged, this, &TformMain::pgMainChange);
    timerDiagnostics = new QTimer(this);
    timerDiagnostics->setObjectName(QStringLiteral("timerDiagnostics"));
    timerDiagnostics->setInterval(200);
    connect(timerDiagnostics, &QTimer::timeout, this, &TformMain::timerDiagnosticsTimer);
    timerDiagnostics->start();
    formAbout_ = new TformAbout(this);
    FormCreate();
}

TformMain::~TformMain()
{
    // A cell losing the focus while the window goes must not reach the
    // editor, which is gone by then.
    mapPage->DisconnectCells();
    // Closed without a save (File > Exit, or never shown): saved now.
    if (!settingsSaved_) {
        try {
            SaveSettings();
        } catch (const std::exception &) {
            // Nothing can be shown any more; the old file stays as it was.
        }
    }
}

void TformMain::FormCreate()
{
    pgMain->setCurrentIndex(0);
    link_.SequenceNumber = 0;
    ViewGameMode_ = 0;
    ClearLog();
    connect(&editor_, &TMapEditor::geometryClamped, this, &TformMain::ShowStatus);
    connect(mapPage, &TMapPage::SwitchNoteChanged, this, [this](int n) {
        TCommandReply r;
        if (Connected())
            link_.SendCommand(cmd::SetSwitchNote(static_cast<quint8>(n)), r);
    });
    learnControl = new TLearnControl(learn_, *mapPage, this);
    connect(learnControl, &TLearnControl::Status, this, &TformMain::ShowStatus);
    connect(backupMenu, &TBackupMenu::RecallRequested, this, &TformMain::RecallBackup);
    mapSession_.SetBackups(&backupMenu->Backups());
    SetMapCount(2);
    SetMapGeometry(8, 10);
    editor_.ClearMaps(-1);
    SetMapStatus(0);
    apstoreMainXML_ = std::make_unique<TWindowSettings>(*this);
    formEditNoteChart = new TformEditNoteChart(prompter_, this);
    charts->SetChartEditor(formEditNoteChart);
}

void TformMain::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (!shown_) {
        shown_ = true;
        RestoreSettings();
        FormShow();
    }
}

void TformMain::FormShow()
{
    ShowModel(Tag(grpInfo));
}

void TformMain::closeEvent(QCloseEvent *e)
{
    if (exitNow_) {
        e->accept();
        return;
    }
    if (mapSession_.Running()) {
        // The transfer is using the window; it ends within a few seconds.
        prompter_.Information(tr("A map transfer is running. Please wait until it is complete."));
        e->ignore();
        return;
    }
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    learnControl->End();
    FormClose();
    SaveSettings();
    e->accept();
}

bool TformMain::FormCloseQuery()
{
    const TCloseQuestion q = CloseQuestion(Connected(), MapStatus());
    if (q == TCloseQuestion::None)
        return true;
    return prompter_.Confirm(CloseQuestionText(q), IPrompter::Buttons::YesCancel);
}

void TformMain::FormClose()
{
    connection_.EndSession();
}

void TformMain::Exit1Click()
{
    // Ends at once: no close question, and nothing is sent to the box.
    // The application ends with its last window.
    exitNow_ = true;
    close();
}

void TformMain::About1Click()
{
    formAbout_->exec();
}

void TformMain::imgLogoClick()
{
    QDesktopServices::openUrl(QUrl(imgLogo->toolTip()));
}

// --- Information panel and status bar ---------------------------------------------

void TformMain::ShowModel(int m)
{
    imgModelBase->setVisible(m == 0);
    imgModelSecond->setVisible(m == 1);
    pnlVelocity->setVisible(m == 1);
    pnlDiagBox->setVisible(m == 0);
    ledHome->setVisible(m == 0);
    lblHome->setVisible(m == 0);
    SetTag(grpInfo, m);
}

void TformMain::SetConsole(int c)
{
    lblConsole->setText(ConsoleNames.value(c));
    lblConsole->repaint();
}

void TformMain::AppendConsoleText(const QString &text)
{
    lblConsole->setText(lblConsole->text() + text);
    lblConsole->repaint();
}

void TformMain::ShowStatus(const QString &text)
{
    statusText_ = text;
    sbarBottom->setText(text);
}

QString TformMain::StatusText() const
{
    return statusText_;
}

void TformMain::ShowFirmware(const QString &text)
{
    lblFirmware->setText(text);
}

void TformMain::ShowGameMode(const QString &text)
{
    lblGameMode->setText(text);
}

void TformMain::ShowConnectionState(bool connected)
{
    infoStrip_->ShowConnected(connected);
    mapPage->btnUpload->setEnabled(connected && !mapSession_.Running());
    mapPage->btnDownload->setEnabled(connected && !mapSession_.Running());
    // A box greeted again has been told nothing of learning: it ends.
    connected ? learnControl->End() : learnControl->Forget();
    learnControl->SetAvailable(connected && FirmwareSupports(ffMidiLog) && !mapSession_.Running());
    if (connected)
        lastAccessError_.clear();
}

void TformMain::ShowAccessError(const QString &error)
{
    ShowStatus(tr("MIDI Zembrik cannot be opened (%1). Install the udev rule; see the README.").arg(error));
    // Once per cause, not on every device change.
    if (error == lastAccessError_)
        return;
    lastAccessError_ = error;
    prompter_.Error(AccessErrorHelp(error));
}

// Another program of ours has the box: the info strip and the status bar say
// which, until it lets the box go (the connection routine then greets it).
void TformMain::ShowBoxInUse(const QString &holder)
{
    infoStrip_->ShowHolder(holder);
    if (!holder.isEmpty())
        ShowStatus(BoxInUseText(holder));
    else if (statusText_.startsWith(BoxInUseText(QString())))
        ShowStatus(QString());
}

void TformMain::WarnRemoval()
{
    prompter_.Information(tr(kRemovedText));
}

void TformMain::SetViewMenuVisible(bool visible)
{
    menuView1->menuAction()->setVisible(visible);
}

void TformMain::SetSwitchGroupVisible(bool visible)
{
    mapPage->grpMapChange->setVisible(visible);
}

void TformMain::SetCloneVisible(bool visible)
{
    mapPage->btnCopy->setVisible(visible);
}

// --- Game-mode view -----------------------------------------------------------------

void TformMain::miRockBand1Click()
{
    SetGameModeView(miGuitarHero1->isChecked() ? 1 : 0);
}

void TformMain::SetGameModeView(int mode)
{
    ViewGameMode_ = mode;
    mapPage->SetGameModeView(mode);

    TCommandReply r;
    if (link_.SendCommand(cmd::SetGameMode(static_cast<quint8>(mode)), r)) {
        lblGameMode->setText(GameModeNames.value(ViewGameMode_));
        link_.DeviceGameMode = mode;
    }
    lblGameModeWarn->setVisible(ViewGameMode_ != link_.DeviceGameMode);

    const bool gh = ViewGameMode_ == 1, rb = ViewGameMode_ == 0;
    (gh ? miGuitarHero1 : miRockBand1)->setChecked(true);
    pnlDrumsRB->setVisible(rb);
    pnlDrumsGH->setVisible(gh);
    imgLanesRB->setVisible(rb);
    imgLanesGH->setVisible(gh);
}

// --- Note map editor ----------------------------------------------------------------
// The editor's engine holds the maps; the map page mirrors it.

void TformMain::SetMapCount(int n)
{
    editor_.SetMapCount(n);
}

void TformMain::SetMapGeometry(int outputs, int notes)
{
    editor_.SetMapGeometry(outputs, notes);
}

void TformMain::SelectMap(int map)
{
    editor_.SelectMap(map);
}

void TformMain::SetMapStatus(quint8 s)
{
    editor_.SetMapStatus(s);
}

void TformMain::SetSwitchNote(int n)
{
    editor_.SetSwitchNote(n);
}

// --- Pages filled by their own parts ---------------------------------------------------

void TformMain::ReadDeviceSettings()
{
    pageSettings->ReadDeviceSettings();
    // The last step of every greeting: a box that lost power has forgotten
    // the logging the page still shows on.  It is told again only now, so
    // that no log report arrives while the reads above wait for replies.
    logPage->ResumeLogging();
    triggerPage->Rearm(); // the same for the trigger check
}

// --- Live monitoring: the log, the drum test and the diagnostics ---------------------

void TformMain::HIDControllerDeviceData(const TJvHidReport &report)
{
    const qint64 readAtMs = report.ReadAtNs / 1000000;
    QWidget *page = pgMain->currentWidget();
    learn_.Feed(link_.LastReport.data()); // nothing unless learning
    if (page == tabLog && logPage->LoggingEnabled())
        logPage->ProcessReport(link_.LastReport.data(), readAtMs);
    else if (page == tabTest)
        testPage->ProcessReport(link_.LastReport.data(), ViewGameMode_);
    else if (page == tabTrigger)
        triggerPage->ProcessReport(link_.LastReport.data(), report.ReadAtNs);
}

void TformMain::ClearLog()
{
    logPage->Log()->ClearLog();
}

void TformMain::pgMainChange(int)
{
    QWidget *page = pgMain->currentWidget();
    if (page != tabMap)
        learnControl->End();
    if (shownPage_ == tabLog && page != tabLog)
        tabLogHide();
    if (shownPage_ == tabTrigger && page != tabTrigger)
        triggerPage->Stop();
    shownPage_ = page;
    if (page == tabLog)
        tabLogShow();
    else if (page == tabTest)
        tabTestShow();
    else if (page == tabDiagnostics)
        tabDiagnosticsShow();
}

// The log page and the trigger check switch the box's logging.
void TformMain::setBoxLogging(bool on)
{
    TCommandReply r;
    link_.SendCommand(cmd::SetMidiLog(on), r); // the reply is not used
}

void TformMain::tabLogShow()
{
    logPage->tabLogShow(FirmwareSupports(ffMidiLog));
}

void TformMain::tabLogHide()
{
    logPage->tabLogHide();
}

void TformMain::tabTestShow()
{
    testPage->tabTestShow(FirmwareSupports(ffMultiMap), CurrentMap());
}

void TformMain::tabDiagnosticsShow()
{
    diagPage->tabDiagnosticsShow(FirmwareSupports(ffDiagnostics));
}

void TformMain::rgrpMapClick(int index)
{
    SelectMap(index);
}

void TformMain::timerDiagnosticsTimer()
{
    if (pgMain->currentWidget() != tabDiagnostics || !Connected() || !FirmwareSupports(ffDiagnostics) ||
        !link_.ReportArrived)
        return;
    diagPage->ShowReport(DecodeDiagnostics(link_.LastReport.data(), connection_.Model(), connection_.Console()));
    link_.ReportArrived = false;
}

namespace {
const char *const kRecallQuestion =
    QT_TRANSLATE_NOOP("zembrik::TformMain", "Recalling a note map will overwrite the changes you've made.\r\n"
                                            "Are you sure you want to do this?");
// Saved names end in ".MAP"; on Linux names are case-sensitive, so the open
// dialog lists both spellings.
const char *const kOpenFilter = QT_TRANSLATE_NOOP("zembrik::TformMain", "MIDI Zembrik Map|*.map;*.MAP");
const char *const kSaveFilter = QT_TRANSLATE_NOOP("zembrik::TformMain", "MIDI Zembrik Map|*.MAP");
const QString kMapSuffix = QStringLiteral(".MAP");
} // namespace

// --- Map transfer and map files ----------------------------------------------------------
// The flows run in the map session; the handlers ask the questions and show
// what went wrong.

// Recalling over changes asks first.
bool TformMain::mayOverwriteChanges()
{
    return !(MapStatus() & msModified) || prompter_.Confirm(tr(kRecallQuestion), IPrompter::Buttons::YesNo);
}

// What could change the maps or end the window waits for a running transfer.
void TformMain::transferRunning(bool running)
{
    for (QAction *a : {Recall1, Save1, Exit1, miRockBand1, miGuitarHero1})
        a->setEnabled(!running);
    backupMenu->RecentMenu->setEnabled(!running);
    mapUndo->SetEnabled(!running);
    learnControl->SetAvailable(!running && Connected() && FirmwareSupports(ffMidiLog));
    if (running)
        busy_.SetBusy(true); // keeps the focus before the pages lose it
    pgMain->setEnabled(!running);
    mapPage->btnUpload->setEnabled(!running && Connected());
    mapPage->btnDownload->setEnabled(!running && Connected());
    if (!running)
        busy_.SetBusy(false);
}

void TformMain::btnGetMapClick()
{
    if (Connected() && !mapSession_.Running() && mayOverwriteChanges())
        mapSession_.GetFromBox();
}

void TformMain::btnDownloadClick()
{
    mapSession_.StoreOnBox();
}

void TformMain::btnSaveClick()
{
    if (mapSession_.Running())
        return;
    const QString name = prompter_.SaveFileName(tr(kSaveFilter), kMapSuffix);
    if (name.isEmpty())
        return;
    if (const TMapFileResult result = mapSession_.SaveToFile(name); !result.ok) {
        ShowStatus(tr("The map was not saved."));
        prompter_.Error(tr("The map could not be saved in %1:\n%2\n\nAn existing file of that name is "
                           "unchanged.")
                            .arg(name, result.error));
    }
}

void TformMain::btnRecallClick()
{
    if (!mapSession_.Running() && mayOverwriteChanges())
        RecallMapFile(prompter_.OpenFileName(tr(kOpenFilter), kMapSuffix));
}

// A backup is recalled as any map file is.
void TformMain::RecallBackup(const QString &path)
{
    if (!mapSession_.Running() && mayOverwriteChanges())
        RecallMapFile(path);
}

void TformMain::RecallMapFile(const QString &name)
{
    if (name.isEmpty())
        return;
    const TMapFileResult result = mapSession_.RecallFile(name);
    if (!result.ok) {
        ShowStatus(tr("The map file was not read."));
        prompter_.Error(tr("The map file cannot be read:\n%1\n\nYour maps are unchanged.").arg(result.error));
    } else if (!result.recovery.isEmpty()) {
        prompter_.Information(result.recovery);
    }
}

// --- The settings file ----------------------------------------------------------------

void TformMain::RestoreSettings()
{
    const TRestoredSettings r = apstoreMainXML_->Restore();
    if (r.ChartPage)
        SetTag(charts->pageNoteCharts, *r.ChartPage);
    if (r.CustomChart)
        SetChartItems(charts->chartLists[6], *r.CustomChart);
    if (r.Model)
        SetTag(grpInfo, *r.Model);
    fstoreSettingsAfterRestorePlacement();
    if (const QString message = apstoreMainXML_->RecoveryMessage(); !message.isEmpty())
        QTimer::singleShot(0, this, [this, message] { prompter_.Information(message); });
    if (!r.ChartMessage.isEmpty())
        QTimer::singleShot(0, this, [this, message = r.ChartMessage] { prompter_.Information(message); });
}

void TformMain::fstoreSettingsAfterRestorePlacement()
{
    charts->pageNoteCharts->SetActivePageIndex(Tag(charts->pageNoteCharts));
    charts->pageNoteChartsChange(Tag(charts->pageNoteCharts));
}

void TformMain::SaveSettings()
{
    settingsSaved_ = true;
    apstoreMainXML_->Save(Tag(charts->pageNoteCharts), ChartItems(charts->chartLists[6]), Tag(grpInfo));
}

} // namespace zembrik
