// The main window as the user meets it: start texts, the connection shown
// in the information panel, the game-mode views, closing, and a box that
// cannot be opened.
#include "Modules/AboutDlg.h"
#include "shell/Controls.h"
#include "tests/WindowRig.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

using namespace zembrik;
using namespace zembrik::test;

namespace {

// Output numbers (1-based) of the visible columns, left to right.
QString columnOrder(const TformMain &f)
{
    // Pairs of column x position and 1-based output number, for the visible columns only.
    std::vector<std::pair<int, int>> xs;
    // Columns hidden in the current view drop out here because visibility is judged relative to
    // the map tab.
    for (int o = 0; o < MaxOutputs; ++o)
        if (f.mapPage->pnlOut[o]->isVisibleTo(f.tabMap))
            xs.emplace_back(f.mapPage->pnlOut[o]->x(), o + 1);
    // Sorting pairs orders by x, so the numbers come out left to right.
    std::sort(xs.begin(), xs.end());
    QStringList out;
    for (auto [x, o] : xs)
        out << QString::number(o);
    // E.g. "1,2,3,6,4,5" when output 6 stands between outputs 3 and 4.
    return out.join(QLatin1Char(','));
}

// Unlike columnOrder, this takes every column's x position, visible or not, indexed by output.
std::array<int, MaxOutputs> lefts(const TformMain &f)
{
    std::array<int, MaxOutputs> l{};
    for (int o = 0; o < MaxOutputs; ++o)
        l[o] = f.mapPage->pnlOut[o]->x();
    return l;
}

void chooseView(QAction *item)
{
    item->trigger(); // checks it (radio group), then the handler runs
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startTextsWithoutABox_data()
    {
        // The remembered model is passed to the rig: 0 for the base model, 1 for the KQ model.
        QTest::addColumn<int>("remembered");
        QTest::newRow("base model remembered") << 0;
        QTest::newRow("KQ model remembered") << 1;
    }
    void startTextsWithoutABox()
    {
        QFETCH(int, remembered);
        // No box config: the window starts with no box connected.
        WindowRig rig(nullptr, remembered);
        TformMain &f = *rig.form;
        QCOMPARE(f.windowTitle(), QStringLiteral("MIDI Zembrik Setup"));
        QCOMPARE(f.lblConnected->text(), QStringLiteral(" NOT CONNECTED"));
        for (QLabel *l : {f.lblFirmware, f.lblGameMode, f.lblConsole})
            QCOMPARE(l->text(), QStringLiteral("?.?"));
        // Only the remembered model's picture is shown.
        QCOMPARE(f.imgModelBase->isVisibleTo(f.window()), remembered == 0);
        QCOMPARE(f.imgModelSecond->isVisibleTo(f.window()), remembered == 1);
        // Upload and download stay disabled while no box is connected.
        QVERIFY(!f.mapPage->btnUpload->isEnabled());
        QVERIFY(!f.mapPage->btnDownload->isEnabled());
        QCOMPARE(f.pgMain->currentIndex(), 0);
        QStringList pages;
        for (int i = 0; i < f.pgMain->count(); ++i)
            pages << f.pgMain->tabText(i);
        // The designed pages in their order, then the trigger check, which
        // the designed form does not have.
        QCOMPARE(pages, QStringList({"MIDI Note Map", "Settings", "Diagnostics", "MIDI Logging", "Drum Test",
                                     "Trigger Check"}));
        QCOMPARE(f.mapPage->lblDrumDiagram->text(), QStringLiteral("ROCK BAND DRUMS"));
        QCOMPARE(f.mapPage->lblMapStatus->text(), QStringLiteral("Map Status: "));
        QVERIFY(!f.mapPage->grpMapChange->isVisibleTo(f.window()));
        // The About dialog's version label starts with "Version: 0.".
        QVERIFY(f.About()->findChild<QLabel *>(QStringLiteral("labelVersion"))->text().startsWith("Version: 0."));
    }

    void connectedBoxIsShown()
    {
        // Default config; the checks below show it as a Rock Band 2, Playstation + MIDI OUT box
        // with firmware 3.8.
        const BoxConfig c = boxConfig();
        WindowRig rig(&c);
        TformMain &f = *rig.form;
        QCOMPARE(f.lblConnected->text(), QStringLiteral(" CONNECTED"));
        QCOMPARE(f.lblFirmware->text(), QStringLiteral("3.8"));
        QCOMPARE(f.lblGameMode->text(), QStringLiteral("ROCK BAND 2"));
        QCOMPARE(f.lblConsole->text(), QStringLiteral("Playstation + MIDI OUT"));
        QCOMPARE(f.StatusText(), QStringLiteral("MIDI Zembrik found"));
        QVERIFY(f.mapPage->btnUpload->isEnabled() && f.mapPage->btnDownload->isEnabled());
        // The map-change group and the copy button appear only with a box connected.
        QVERIFY(f.mapPage->grpMapChange->isVisibleTo(f.window()));
        QVERIFY(f.mapPage->btnCopy->isVisibleTo(f.window()));
        QVERIFY(f.menuView1->menuAction()->isVisible());
    }

    // KQi on an Xbox without MIDI OUT: Rock Band view, no View menu.
    void xboxWithoutMidiOutHidesTheViewMenu()
    {
        // A KQ model box; together with the product name below it is shown as on an Xbox without
        // MIDI OUT.
        BoxConfig c = boxConfig(BoxConfig::Model::KQ, 1, 8, false);
        c.product = QStringLiteral("MIDI Zembrik KQi");
        WindowRig rig(&c);
        TformMain &f = *rig.form;
        QCOMPARE(f.lblConsole->text(), QStringLiteral("Xbox"));
        QVERIFY(!f.menuView1->menuAction()->isVisible());
        QVERIFY(f.imgModelSecond->isVisibleTo(f.window()));
        QCOMPARE(Tag(f.grpInfo), 1);
        // The wire log holds the game-mode command with 0; choosing Guitar Hero sends it with 1,
        // as boxThatConfirmsTheSwitch shows.
        QVERIFY(rig.wire().contains(QStringLiteral("18(0)")));
    }

    void guitarHeroViewWithoutABox()
    {
        WindowRig rig;
        TformMain &f = *rig.form;
        // The designed column positions: 52 pixels apart, starting at 6.
        const std::array<int, MaxOutputs> design{6, 58, 110, 162, 214, 266, 318, 370};
        QCOMPARE(lefts(f), design);

        chooseView(f.miGuitarHero1);
        // Choosing the view already chosen must not shift the columns again.
        chooseView(f.miGuitarHero1); // a second time moves nothing
        // Guitar Hero shows six columns, with output 6 moved between outputs 3 and 4, and outputs
        // 7 and 8 hidden.
        QCOMPARE(columnOrder(f), QStringLiteral("1,2,3,6,4,5"));
        QCOMPARE(f.ViewGameMode(), 1);
        QCOMPARE(f.mapPage->lblOut[1]->text(), QStringLiteral("CYMBAL"));
        QCOMPARE(f.mapPage->shpOut[4]->BrushColor(), QColor(128, 0, 128));
        QCOMPARE(f.mapPage->shpOut[5]->BrushColor(), QColor(255, 128, 0));
        QVERIFY(f.miGuitarHero1->isChecked() && !f.miRockBand1->isChecked());
        QVERIFY(!f.mapPage->lblRockBandNote->isVisibleTo(f.window()));
        QVERIFY(f.mapPage->imgGHDrums->isVisibleTo(f.window()) && !f.mapPage->imgRBDrums->isVisibleTo(f.window()));
        QVERIFY(!f.pnlDrumsGH->isHidden() && f.pnlDrumsRB->isHidden());
        QVERIFY(!f.imgLanesGH->isHidden() && f.imgLanesRB->isHidden());
        QCOMPARE(f.mapPage->lblDrumDiagram->text(), QStringLiteral("GUITAR HERO"));
        // No box confirmed the switch.
        QVERIFY(!f.lblGameModeWarn->isHidden());
        QCOMPARE(f.lblGameMode->text(), QStringLiteral("?.?"));

        chooseView(f.miRockBand1);
        // Back in the Rock Band view every column returns exactly to its designed position.
        QCOMPARE(lefts(f), design);
        QCOMPARE(columnOrder(f), QStringLiteral("1,2,3,4,5,6,7,8"));
        QCOMPARE(f.mapPage->lblOut[1]->text(), QStringLiteral("PAD"));
        QCOMPARE(f.mapPage->shpOut[4]->BrushColor(), QColor(255, 128, 0));
        QCOMPARE(f.mapPage->shpOut[5]->BrushColor(), QColor(255, 255, 0));
        QVERIFY(f.lblGameModeWarn->isHidden());
        QVERIFY(f.mapPage->lblRockBandNote->isVisibleTo(f.window()));

        // The keyboard still goes output by output.
        QCOMPARE(f.mapPage->editNote[2][9]->nextInFocusChain(), f.mapPage->editNote[3][0]);
        QCOMPARE(f.mapPage->editNote[5][9]->nextInFocusChain(), f.mapPage->editNote[6][0]);
    }

    // The map tab's keyboard order: the cells output by output, the
    // "Clear" buttons, the switch note, the charts beside the grid (their
    // tabs before their lists, as they read), and the map buttons last; the
    // charts are a panel of their own, built after the map page's buttons.
    void keyboardOrderOfTheMapTab()
    {
        WindowRig rig;
        TformMain &f = *rig.form;
        QStringList names;
        QWidget *first = f.mapPage->editNote[0][0];
        // Follows the focus chain from the first cell and stops at the first widget outside the
        // map tab.
        for (QWidget *w = first; w && f.tabMap->isAncestorOf(w); w = w->nextInFocusChain())
            if (w->focusPolicy() != Qt::NoFocus && !w->objectName().isEmpty())
                names << w->objectName();
        QStringList expected;
        for (int o = 1; o <= MaxOutputs; ++o)
            for (int s = 0; s < MaxNotesPerOutput; ++s)
                expected << QStringLiteral("editNote%1").arg(o * 10 + s);
        for (int o = 1; o <= MaxOutputs; ++o)
            expected << QStringLiteral("btnClear%1").arg(o);
        expected << "editChangeNote"
                 << "btnSetSwitchNote"
                 << "btnClearSwap"
                 << "tabDrum0Tab"
                 << "tabDrum1Tab"
                 << "tabDrum2Tab"
                 << "tabDrum3Tab"
                 << "tabDrum5Tab"
                 << "tabTD20Tab"
                 << "tabDrum4Tab"
                 << "listNotes0"
                 << "listNotes1"
                 << "listNotes2"
                 << "listNotes3"
                 << "JvHTListBox1"
                 << "listNotesTD20"
                 << "listNotes4"
                 << "btnEditNoteChart"
                 << "btnUpload"
                 << "btnRecall"
                 << "btnSave"
                 << "btnDownload";
        QCOMPARE(names, expected);
    }

    void boxThatConfirmsTheSwitch()
    {
        const BoxConfig c = boxConfig();
        WindowRig rig(&c);
        TformMain &f = *rig.form;
        // The command log is emptied so that only what the switch sends is compared.
        rig.box->clearCommands();
        chooseView(f.miGuitarHero1);
        // Exactly one command: the game-mode switch with value 1.
        QCOMPARE(rig.wire(), QStringLiteral("18(1)"));
        QCOMPARE(f.lblGameMode->text(), QStringLiteral("GUITAR HERO"));
        // The box's confirmation updates the known mode of the box as well as its label.
        QCOMPARE(f.DeviceGameMode(), 1);
        QVERIFY(f.lblGameModeWarn->isHidden());
        chooseView(f.miRockBand1);
        QCOMPARE(f.lblGameMode->text(), QStringLiteral("ROCK BAND 2"));
        QVERIFY(f.lblGameModeWarn->isHidden());
    }

    // The box leaves the switch unanswered: the view changes, the label and
    // the box's known mode do not, and the warning shows.
    void boxThatDoesNotAnswerTheSwitch()
    {
        const BoxConfig c = boxConfig();
        WindowRig rig(&c);
        TformMain &f = *rig.form;
        // The box receives the game-mode command but sends no reply to it.
        rig.box->dropRepliesTo(CMD_SET_GAME_MODE);
        chooseView(f.miGuitarHero1);
        QCOMPARE(f.lblGameMode->text(), QStringLiteral("ROCK BAND 2"));
        // The known mode stays at 0, the Rock Band mode, because no confirmation came.
        QCOMPARE(f.DeviceGameMode(), 0);
        QVERIFY(!f.lblGameModeWarn->isHidden());
    }

    void closingSendsEndOfSessionExitDoesNot_data()
    {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("close box") << false;
        QTest::newRow("File, Exit") << true;
    }
    void closingSendsEndOfSessionExitDoesNot()
    {
        QFETCH(bool, byExit);
        const BoxConfig c = boxConfig();
        WindowRig rig(&c);
        TformMain &f = *rig.form;
        // Changing a cell leaves the map unsaved, which makes closing ask first.
        f.mapPage->editNote[0][0]->SetValueText(QStringLiteral("38")); // unsaved
        // The prompter will answer yes to the close question.
        rig.prompter.answer = true;
        rig.box->clearCommands();
        // File, Exit and the window's close are both tried; only close is expected to ask the
        // question and send a command.
        if (byExit)
            f.Exit1->trigger();
        else
            f.close();
        QVERIFY(!f.isVisible());
        // A command sent after the closing finds only what closing sent
        // before it.
        QCOMPARE(WireBeforeMarker(f.Link().CurrentDevice, *rig.box), byExit ? QString() : QStringLiteral("00"));
        // One question when closing with the window's close, none with File, Exit.
        QCOMPARE(rig.prompter.asked.size(), byExit ? 0 : 1);
    }

    void closeQuestionCancelledKeepsTheWindow()
    {
        const BoxConfig c = boxConfig();
        WindowRig rig(&c);
        TformMain &f = *rig.form;
        f.mapPage->editNote[0][0]->SetValueText(QStringLiteral("38"));
        // The prompter will answer no, which must keep the window open.
        rig.prompter.answer = false;
        rig.box->clearCommands();
        // close returns false when the close is refused.
        QVERIFY(!f.close());
        QVERIFY(f.isVisible());
        QCOMPARE(rig.prompter.asked,
                 QStringList({"Map has not been saved on Midi Zembrik, are you sure you want to exit?"}));
        // Nothing reaches the box when closing is refused.
        QCOMPARE(WireBeforeMarker(f.Link().CurrentDevice, *rig.box), QString());
    }

    void removalWarningComesBeforeTheNewGreeting()
    {
        const BoxConfig c = boxConfig();
        WindowRig rig(&c);
        TformMain &f = *rig.form;
        // Plugs in a device that is not a box, giving a device change that leaves the box
        // connected.
        const int mouse = rig.bus.plugOther(0x046D, 0xC077, QStringLiteral("Mouse"));
        // The controller then lists two devices: the box and the new one.
        QVERIFY(LinkHarness::waitFor([&] { return f.HIDController().Count() == 2; }));
        f.mapPage->editNote[0][0]->SetValueText(QStringLiteral("38"));
        rig.box->clearCommands();
        // Unplugging that device is another device change, while the box stays plugged in.
        rig.bus.unplug(mouse);
        // Waits until the box has received at least eight commands since the log was cleared.
        QVERIFY(LinkHarness::waitFor([&] { return rig.box->commands().size() >= 8; }));
        // The unsaved-map warning is shown exactly once, even though the box itself was never
        // removed.
        QCOMPARE(rig.prompter.infos, QStringList({"MIDI Zembrik removed without saving map!"}));
        QVERIFY(f.Connected());
    }

    // A box whose node the user may not open: node, cause and fix, once.
    void boxThatCannotBeOpened()
    {
        WindowRig rig;
        TformMain &f = *rig.form;
        // A box device node that cannot be opened for lack of permission.
        rig.bus.plugInaccessibleBox(0x12BA, 0x0210);
        // Waits until the window has reported an error.
        QVERIFY(LinkHarness::waitFor([&] { return !rig.prompter.errors.isEmpty(); }));
        const QString message = rig.prompter.errors.first();
        // The message names the cause, the device node, the rules file and the udevadm command.
        QVERIFY2(message.contains(QStringLiteral("Permission denied")), qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("/dev/hidraw")));
        QVERIFY(message.contains(QStringLiteral("70-midizembrik.rules")));
        QVERIFY(message.contains(QStringLiteral("udevadm")));
        QVERIFY(f.StatusText().contains(QStringLiteral("Permission denied")));
        QCOMPARE(f.lblConnected->text(), QStringLiteral(" NOT CONNECTED"));
        // Another device change does not repeat the dialog.
        const int devices = f.HIDController().Count();
        const int mouse = rig.bus.plugOther(0x046D, 0xC077, QStringLiteral("Mouse"));
        QVERIFY(LinkHarness::waitFor([&] { return f.HIDController().Count() == devices + 1; }));
        rig.bus.unplug(mouse);
        QVERIFY(LinkHarness::waitFor([&] { return f.HIDController().Count() == devices; }));
        QVERIFY(PassPostedMarker()); // a connection routine put off until then has run
        // The two device changes did not show the error again: still exactly one.
        QCOMPARE(rig.prompter.errors.size(), 1);
    }
};

// Generates main, which creates the application object and runs every private slot, with each data
// row.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
