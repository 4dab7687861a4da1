// The main window's frame: the info strip, the page control with its five
// tabs, the menus and the status bar, each control at its designed place
// and size; the pages build their own controls.  Positions are in pixels of
// the parent, as on the designed form; the window does not resize.
#include "Modules/Main.h"

#include "Modules/GuiLib.h"
#include "charts/ChartPanel.h"
#include "maps/BackupMenu.h"
#include "maps/MapPage.h"
#include "maps/MapUndo.h"
#include "monitor/DiagnosticsPage.h"
#include "monitor/DrumTestPage.h"
#include "monitor/MidiLogPage.h"
#include "monitor/RadioGroup.h"
#include "monitor/TriggerCheckPage.h"
#include "settings/SettingsPage.h"
#include "shell/Accessible.h"
#include "shell/Controls.h"
#include "shell/InfoStrip.h"
#include "shell/WidgetBuild.h"
#include "shell/WindowFonts.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(MainLayout)
};
} // namespace

using namespace build;

namespace {
// Puts page on tab, filling it.
QWidget *fill(QWidget *tab, QWidget *page)
{
    // The zero-margin layout makes the page fill the whole tab and follow its size.
    auto *box = new QVBoxLayout(tab);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(page);
    // The page is returned as a plain QWidget, and each caller casts it back to the type it just
    // created.
    return page;
}
} // namespace

void TformMain::BuildLayout()
{
    setWindowTitle(kApplicationTitle);
    // The flag list has no maximize button, which fits the fixed size the window is given at the
    // end of this method.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont());

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The client height is 529: 91 pixels for the info strip above and 438 for the page control
    // below it.
    client->setFixedSize(876, 91 + 438);
    setCentralWidget(client);

    BuildInfoStrip(client);

    pgMain = named(new QTabWidget(client), "pgMain");
    // The page control starts at y 91, directly under the info strip, and spans the full client
    // width.
    pgMain->setGeometry(0, 91, 876, 438);
    // Without scroll buttons, all of the tabs have to fit across the 876-pixel width.
    pgMain->setUsesScrollButtons(false);
    tabMap = named(new QWidget, "tabMap");
    tabSettings = named(new QWidget, "tabSettings");
    tabDiagnostics = named(new QWidget, "tabDiagnostics");
    tabLog = named(new QWidget, "tabLog");
    tabTest = named(new QWidget, "tabTest");
    tabTrigger = named(new QWidget, "tabTrigger");
    // The order of these addTab calls sets the tab indices, with the note map at index 0.
    pgMain->addTab(tabMap, Text::tr("MIDI Note Map"));
    pgMain->addTab(tabSettings, Text::tr("Settings"));
    pgMain->addTab(tabDiagnostics, Text::tr("Diagnostics"));
    pgMain->addTab(tabLog, Text::tr("MIDI Logging"));
    pgMain->addTab(tabTest, Text::tr("Drum Test"));
    pgMain->addTab(tabTrigger, Text::tr("Trigger Check"));

    BuildMapPage();
    BuildMonitorPages();

    // The settings page is given the tab as its parent instead of going through fill, so it lays
    // itself out inside the tab.
    pageSettings = new TSettingsPage(link_, connection_, tabSettings);
    pnlVelocity = pageSettings->pnlVelocity;
    // Status messages from the settings page end up in the window's status bar through ShowStatus.
    connect(pageSettings, &TSettingsPage::Status, this, &TformMain::ShowStatus);

    sbarBottom = named(new QLabel, "sbarBottom");
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(19);
    // The status label gets stretch 1, so it takes the whole width of the 19-pixel bar.
    statusBar()->addWidget(sbarBottom, 1);

    // The menus are built before the two findChildren passes below, so the menu widgets also get
    // the longer tooltip duration.
    BuildMenus();

    // Every widget that exists by this point keeps its tooltip up for ten seconds.
    for (QWidget *w : findChildren<QWidget *>())
        w->setToolTipDuration(10000);
    // A group is announced by its own caption; without a name Qt would take
    // the caption of the group around it.
    for (QGroupBox *g : findChildren<QGroupBox *>())
        if (g->accessibleName().isEmpty())
            g->setAccessibleName(QString(g->title()).remove(QLatin1Char('&')));

    // Fixed border: the client area is 876 x 548 below the menu bar.
    setFixedSize(876, menuBar()->sizeHint().height() + 91 + 438 + 19);
    // Rendered once, at the largest size; smaller ones are scaled from it.
    setWindowIcon(QIcon(RenderPicture(QStringLiteral(":/zembrik/icon.svg"), QSize(48, 48))));
}

void TformMain::BuildInfoStrip(QWidget *client)
{
    // The strip object is held in a unique_ptr, while the widgets it creates are owned by client
    // through Qt parenting. Copying the pointers into the window's own members lets the rest of
    // the window use them by their own names.
    infoStrip_ = std::make_unique<TInfoStrip>(client);
    grpInfo = infoStrip_->grpInfo;
    imgModelBase = infoStrip_->imgModelBase;
    imgModelSecond = infoStrip_->imgModelSecond;
    lblConnected = infoStrip_->lblConnected;
    lblFirmware = infoStrip_->lblFirmware;
    lblGameMode = infoStrip_->lblGameMode;
    lblConsole = infoStrip_->lblConsole;
    lblHelp = infoStrip_->lblHelp;
    imgLogo = infoStrip_->imgLogo;
    connect(imgLogo, &TImage::Clicked, this, &TformMain::imgLogoClick);
}

void TformMain::BuildMapPage()
{
    mapPage = static_cast<TMapPage *>(fill(tabMap, new TMapPage(editor_)));
    // The chart panel is built on the map page, so its widgets fall inside mapPage in the focus
    // chain.
    charts = new TChartPanel(*mapPage);
    // The keyboard reaches the charts after the switch note, before the
    // map buttons.
    // The chart tabs come before the lists, as they read.
    QWidgetList tabs, panel;
    // This walks the focus chain from the widget after charts for as long as the widgets are
    // inside charts, skips any that take no focus, and sorts page tabs into tabs and everything
    // else into panel.
    for (QWidget *w = charts->nextInFocusChain(); charts->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            (qobject_cast<TPageTab *>(w) ? tabs : panel) << w;
    // The chain is relinked from btnClearSwap onward, with the tabs first and then the rest. For
    // page tabs T1 and T2 and one list L, Tab goes from btnClearSwap to T1, then T2, then L.
    QWidget *prev = mapPage->btnClearSwap;
    for (QWidget *w : tabs + panel)
        QWidget::setTabOrder(prev, w), prev = w;
    // Each of the page's four buttons is wired to the window's handler named here; the File menu
    // items below reuse the save and recall handlers.
    connect(mapPage->btnUpload, &QPushButton::clicked, this, &TformMain::btnGetMapClick);
    connect(mapPage->btnDownload, &QPushButton::clicked, this, &TformMain::btnDownloadClick);
    connect(mapPage->btnSave, &QPushButton::clicked, this, &TformMain::btnSaveClick);
    connect(mapPage->btnRecall, &QPushButton::clicked, this, &TformMain::btnRecallClick);
}

void TformMain::BuildMonitorPages()
{
    // Each monitor page fills its tab, and the window copies out the inner controls it uses
    // directly, as BuildInfoStrip does for the strip.
    logPage = static_cast<TMidiLogPage *>(fill(tabLog, new TMidiLogPage(prompter_)));
    diagPage = static_cast<TDiagnosticsPage *>(fill(tabDiagnostics, new TDiagnosticsPage));
    pnlDiagBox = diagPage->pnlDiagBox;
    ledHome = diagPage->ledHome;
    lblHome = diagPage->lblHome;
    testPage = static_cast<TDrumTestPage *>(fill(tabTest, new TDrumTestPage));
    pnlDrumsRB = testPage->pnlDrumsRB;
    pnlDrumsGH = testPage->pnlDrumsGH;
    imgWaterfall = testPage->imgWaterfall;
    imgLanesRB = testPage->imgLanesRB;
    imgLanesGH = testPage->imgLanesGH;
    chkEnableWaterfall = testPage->chkEnableWaterfall;
    rgrpMap = testPage->rgrpMap;
    btnResetHits = testPage->btnResetHits;
    lblGameModeWarn = testPage->lblGameModeWarn;
    triggerPage = static_cast<TTriggerCheckPage *>(fill(tabTrigger, new TTriggerCheckPage));
}

void TformMain::BuildMenus()
{
    QMenuBar *MainMenu = menuBar();
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    QMenu *file = MainMenu->addMenu(Text::tr("File"));
    Recall1 = named(file->addAction(Text::tr("Recall..")), "Recall1");
    Save1 = named(file->addAction(Text::tr("Save..")), "Save1");
    file->addSeparator();
    // The backup items sit between the two separators, between Save and Exit.
    backupMenu = new TBackupMenu(file, this);
    file->addSeparator();
    Exit1 = named(file->addAction(Text::tr("E&xit")), "Exit1");
    connect(Recall1, &QAction::triggered, this, &TformMain::btnRecallClick);
    connect(Save1, &QAction::triggered, this, &TformMain::btnSaveClick);
    connect(Exit1, &QAction::triggered, this, &TformMain::Exit1Click);

    QMenu *edit = named(MainMenu->addMenu(Text::tr("Edit")), "menuEdit1");
    // The undo object works on the same editor_ as the map page, and its two actions form the Edit
    // menu.
    mapUndo = new TMapUndo(editor_, this);
    edit->addActions({mapUndo->UndoAction, mapUndo->RedoAction});

    menuView1 = named(MainMenu->addMenu(Text::tr("View")), "menuView1");
    QMenu *gameMode = menuView1->addMenu(Text::tr("Game Mode"));
    // The action group makes the two checkable game modes exclusive, so checking one unchecks the
    // other.
    gameModeGroup_ = new QActionGroup(this);
    miRockBand1 = named(gameMode->addAction(Text::tr("Rock Band")), "miRockBand1");
    miGuitarHero1 = named(gameMode->addAction(Text::tr("Guitar Hero")), "miGuitarHero1");
    for (QAction *a : {miRockBand1, miGuitarHero1}) {
        a->setCheckable(true);
        gameModeGroup_->addAction(a);
        // Both actions call the same handler, so that handler has to tell the mode from which
        // action is checked.
        connect(a, &QAction::triggered, this, &TformMain::miRockBand1Click);
    }
    // Rock Band is the checked mode until something changes it.
    miRockBand1->setChecked(true);

    QMenu *help = MainMenu->addMenu(Text::tr("Help"));
    About1 = named(help->addAction(Text::tr("About")), "About1");
    connect(About1, &QAction::triggered, this, &TformMain::About1Click);
}

} // namespace zembrik
