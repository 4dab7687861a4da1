// What a screen reader finds in the window: every control without text of
// its own has a name, every control the keyboard reaches on the map page can
// be called by name, and the keyboard goes through the note cells output by
// output in both game-mode views.  Every interactive control does through
// its accessible action or value what the mouse or typing does, down to the
// bytes the box receives, and one whole session runs on the keyboard alone.
#include "tests/WindowRig.h"

#include "Modules/ValueEditFrame.h"
#include "charts/NoteCharts.h"
#include "maps/LearnControl.h"
#include "maps/MapUndo.h"
#include "maps/NoteCell.h"
#include "monitor/DrumTestPage.h"
#include "monitor/MidiLogPage.h"
#include "monitor/RadioGroup.h"
#include "settings/SettingsPage.h"
#include "shell/Controls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <functional>

using namespace zembrik;
using namespace zembrik::test;

namespace {

// Walks the accessibility tree below iface, depth first; returns the
// number of nodes visited.
int walk(QAccessibleInterface *iface, const std::function<void(QAccessibleInterface *)> &visit, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 64)
        return 0;
    visit(iface);
    int nodes = 1;
    const int n = iface->childCount();
    for (int i = 0; i < n; ++i)
        nodes += walk(iface->child(i), visit, depth + 1);
    return nodes;
}

// "parent/child" names a widget by its own and its parent's objectName, for
// the parts the value editors share.
bool matches(const QObject *o, const QString &path)
{
    const int slash = path.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return o->objectName() == path;
    return o->objectName() == path.mid(slash + 1) && o->parent() && o->parent()->objectName() == path.left(slash);
}

QString accessibleName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

bool tabStop(const QWidget *w)
{
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// The window's accessibility tree, gathered page by page (the main tabs'
// hidden pages may be left out of it): each object met, with its name.
struct TreeNames {
    QList<QPair<const QObject *, QString>> nodes;
    int visited = 0;

    explicit TreeNames(TformMain &f)
    {
        for (int page = 0; page < f.pgMain->count(); ++page) {
            f.pgMain->setCurrentIndex(page);
            QCoreApplication::processEvents();
            visited += walk(QAccessible::queryAccessibleInterface(&f), [this](QAccessibleInterface *i) {
                if (const QObject *o = i->object())
                    nodes.append({o, i->text(QAccessible::Name)});
            });
        }
        f.pgMain->setCurrentIndex(0);
    }
    QStringList namesOf(const QString &path) const
    {
        QStringList out;
        for (const auto &[o, name] : nodes)
            if (matches(o, path) && !out.contains(name))
                out << name;
        return out;
    }
};

using Find = std::function<QWidget *(TformMain &)>;
using ByHand = std::function<void(QWidget *)>;

QWidget *byName(TformMain &f, const QString &path)
{
    for (QWidget *w : f.findChildren<QWidget *>())
        if (matches(w, path))
            return w;
    return nullptr;
}

// The box's commands with their arguments, sequence numbers left out.
QString fullWire(const VirtualBox &box)
{
    QStringList out;
    for (const ReceivedCommand &c : box.commands())
        out << QStringLiteral("%1(%2,%3,%4)").arg(c.code, 2, 16, QLatin1Char('0')).arg(c.arg1).arg(c.arg2).arg(c.arg3);
    return out.join(QLatin1Char(' '));
}

// What the user sees of the window, as text.
QString shown(WindowRig &rig)
{
    TformMain &f = *rig.form;
    QStringList s;
    s << QStringLiteral("chart %1 shown %2")
             .arg(f.charts->CurrentChartList->objectName())
             .arg(f.charts->CurrentChartList->isVisible());
    QStringList cells;
    for (const auto &column : f.mapPage->editNote)
        for (const TNoteCell *cell : column)
            cells << cell->text();
    s << QStringLiteral("map %1 %2 [%3]")
             .arg(f.mapPage->tabMaps->currentIndex())
             .arg(f.mapPage->lblMapStatus->text(), cells.join(QLatin1Char(',')));
    s << QStringLiteral("learn %1 status %2").arg(f.learnControl->btnLearn->isChecked()).arg(f.sbarBottom->text());
    auto *duration = f.findChild<TValueEdit *>(QStringLiteral("veditDuration"));
    auto *hiHat = f.findChild<TValueEdit *>(QStringLiteral("veditHiHatThreshold"));
    s << QStringLiteral("settings %1/%2 %3/%4 %5")
             .arg(duration->editValue->text())
             .arg(duration->tbarValue->Position())
             .arg(hiHat->editValue->text())
             .arg(f.pageSettings->chkEnableHiHatThresh->isChecked())
             .arg(hiHat->editValue->isEnabled());
    s << QStringLiteral("log %1 %2 rows %3")
             .arg(f.logPage->chkEnableLog->isChecked())
             .arg(f.logPage->chkIgnoreOff->isChecked())
             .arg(f.logPage->gridLog->model()->rowCount());
    s << QStringLiteral("test map %1 waterfall %2")
             .arg(f.testPage->rgrpMap->ItemIndex())
             .arg(f.chkEnableWaterfall->isChecked());
    s << rig.prompter.dialogs << rig.prompter.infos << rig.prompter.errors;
    return s.join(QLatin1Char('\n'));
}

void showPageOf(TformMain &f, QWidget *w)
{
    for (int i = 0; i < f.pgMain->count(); ++i)
        if (f.pgMain->widget(i)->isAncestorOf(w))
            f.pgMain->setCurrentIndex(i);
}

bool settle(TformMain &f)
{
    // An accessible press holds its button down through its animation and
    // clicks when it lets go.
    const QList<QAbstractButton *> buttons = f.findChildren<QAbstractButton *>();
    if (!LinkHarness::waitFor([&] {
            return std::none_of(buttons.begin(), buttons.end(), [](QAbstractButton *b) { return b->isDown(); });
        }))
        return false;
    return PassPostedMarker() && LinkHarness::waitFor([&] { return f.Link().PendingExchanges() == 0; });
}

// A left click near the left edge: on a radio item or a check box that is
// the indicator.
void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(std::min(8, w->width() / 2), w->height() / 2));
}

ByHand typing(const QString &text)
{
    return [text](QWidget *w) {
        auto *field = qobject_cast<TNumberField *>(w);
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };
}

ByHand clickAtPosition(int position)
{
    return [position](QWidget *w) {
        auto *slider = qobject_cast<TColorSlider *>(w);
        const int x = valueedit::PositionToPixel(position, slider->BarLeft(), slider->BarRight());
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, slider->height() / 2));
    };
}

Find named(const char *path)
{
    return [path](TformMain &f) { return byName(f, QString::fromLatin1(path)); };
}

Find radioItem(const char *group, int index)
{
    return [group, index](TformMain &f) -> QWidget * {
        auto *g = f.findChild<TRadioGroup *>(QLatin1String(group));
        return g ? g->Item(index) : nullptr;
    };
}

// Presses keys on whatever has the focus, as a keyboard would.
void keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *w = QApplication::focusWidget();
    QVERIFY(w);
    QTest::keyClick(w, key, modifiers);
}

// Tab until target has the focus; false when it never gets it.
bool tabTo(QWidget *target)
{
    for (int i = 0; i < 300; ++i) {
        if (QApplication::focusWidget() == target ||
            (target->focusProxy() && QApplication::focusWidget() == target->focusProxy()))
            return true;
        QWidget *w = QApplication::focusWidget();
        if (!w)
            return false;
        QTest::keyClick(w, Qt::Key_Tab);
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Find)
Q_DECLARE_METATYPE(ByHand)

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // One window and its tree serve every row of the names' table.  The
    // switch note and the second model's picture show only for some boxes;
    // a screen reader meets them then.
    void initTestCase()
    {
        QAccessible::setActive(true);
        rig_ = std::make_unique<WindowRig>(nullptr);
        rig_->form->SetSwitchGroupVisible(true);
        rig_->form->imgModelSecond->show();
        tree_ = std::make_unique<TreeNames>(*rig_->form);
    }
    void cleanupTestCase()
    {
        tree_.reset();
        rig_.reset();
    }

    // The whole window was walked, page by page, not just its frame: the
    // map page's grid and chart lists alone hold well over a thousand nodes.
    void wholeTreeWalked() { QVERIFY2(tree_->visited > 2000, qPrintable(QString::number(tree_->visited))); }

    void namesInTheTree_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("name");
        auto row = [](const char *widget, const char *name) {
            QTest::newRow(widget) << QString::fromLatin1(widget) << QString::fromLatin1(name);
        };
        // The map page: cells counted from 1, output by output.
        row("editNote10", "Output 1 note 1");
        row("editNote34", "Output 3 note 5");
        row("editNote19", "Output 1 note 10");
        row("editNote89", "Output 8 note 10");
        row("editChangeNote", "Switch note");
        row("shpOut1", "Channel 1");
        row("shpPedal", "Channel 5");
        row("shpOut6", "Channel 6 (ALT CH2)");
        row("shpOut8", "Channel 8 (ALT CH4)");
        // The chart lists by their page captions.
        row("listNotes0", "Generic Drums");
        row("listNotes1", "Yamaha DTXplorer");
        row("listNotes2", "Yamaha DD65");
        row("listNotes3", "Roland TD-6");
        row("JvHTListBox1", "Roland HD-1");
        row("listNotesTD20", "Roland TD-20");
        row("listNotes4", "Custom");
        // The drum test: each hit label by what it counts, in both pictures.
        row("shRedPadHits", "Red pad hits");
        row("shYellowPadHits", "Yellow pad hits");
        row("shBluePadHits", "Blue pad hits");
        row("shGreenPadHits", "Green pad hits");
        row("shYellowCymbalHits", "Yellow cymbal hits");
        row("shBlueCymbalHits", "Blue cymbal hits");
        row("shGreenCymbalHits", "Green cymbal hits");
        row("shKick1Hits", "Kick hits");
        row("shRedPadGHHits", "Red pad hits");
        row("shBluePadGHHits", "Blue pad hits");
        row("shGreenPadGHHits", "Green pad hits");
        row("shKickGHHits", "Kick hits");
        row("shYellowCymbalGHHits", "Yellow cymbal hits");
        row("shOrangeCymbalGHHits", "Orange cymbal hits");
        row("shRedPad", "Red pad");
        row("shOrangeCymbalGH", "Orange cymbal");
        row("imgWaterfall", "Hit waterfall");
        // Diagnostics.
        row("ledHome", "Home LED");
        row("ledBack", "Back LED");
        row("ledStart", "Start LED");
        row("imgNav", "Nav switch");
        row("dialAdjust", "Adjust knob");
        // The MIDI log.
        row("gridLog", "MIDI log");
        // The value editors, their number fields and sliders.
        row("veditDuration", "MIDI Note Duration");
        row("veditDuration/editValue", "MIDI Note Duration");
        row("veditDuration/tbarValue", "MIDI Note Duration slider");
        row("veditVelocity", "Velocity Threshold");
        row("veditVelocity/editValue", "Velocity Threshold");
        row("veditHiHatThreshold/tbarValue", "Hi Hat Pedal Threshold slider");
        // The pictures.
        row("imgLogo", "MIDI Zembrik web site");
        row("imgModelBase", "MIDI Zembrik");
        row("imgModelSecond", "MIDI Zembrik KQ");
        row("imgRBDrums", "Rock Band drums");
    }
    void namesInTheTree()
    {
        QFETCH(QString, widget);
        QFETCH(QString, name);
        const QStringList found = tree_->namesOf(widget);
        QVERIFY2(!found.isEmpty(), qPrintable(widget + QStringLiteral(" is not in the accessibility tree")));
        QCOMPARE(found, QStringList{name});
    }

    // The names stay with the swatches when the Guitar Hero view moves the
    // columns and recolours two of them.
    void swatchNamesInEitherView()
    {
        WindowRig rig(nullptr);
        TformMain &f = *rig.form;
        for (QAction *view : {f.miGuitarHero1, f.miRockBand1}) {
            view->trigger();
            for (int o = 0; o < MaxOutputs; ++o)
                QCOMPARE(accessibleName(f.mapPage->shpOut[o]), f.mapPage->shpOut[o]->toolTip());
        }
    }

    void keyboardStopsOnTheMapPage_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("Rock Band") << 0;
        QTest::newRow("Guitar Hero") << 1;
    }
    void keyboardStopsOnTheMapPage()
    {
        QFETCH(int, view);
        const BoxConfig config = boxConfig();
        WindowRig rig(&config);
        TformMain &f = *rig.form;
        f.SetSwitchGroupVisible(true);
        f.SetGameModeView(view);
        TMapPage *page = f.mapPage;

        // Each control Tab stops at on the page, once round the chain.
        QWidgetList stops;
        QWidget *start = page->editNote[0][0];
        QWidget *w = start;
        do {
            if (page->isAncestorOf(w) && tabStop(w))
                stops << w;
            w = w->nextInFocusChain();
        } while (w && w != start);
        QVERIFY2(stops.size() >= 40, qPrintable(QString::number(stops.size())));
        for (QWidget *stop : std::as_const(stops))
            QVERIFY2(!accessibleName(stop).isEmpty(), qPrintable(stop->objectName() + QStringLiteral(" (") +
                                                                 QString::fromLatin1(stop->metaObject()->className()) +
                                                                 QStringLiteral(") has no accessible name")));
        QVERIFY(stops.contains(page->editChangeNote));
        QVERIFY(stops.contains(page->btnUpload));
    }

    void noteCellsOutputByOutput_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("Rock Band") << 0;
        QTest::newRow("Guitar Hero") << 1;
    }
    void noteCellsOutputByOutput()
    {
        QFETCH(int, view);
        const BoxConfig config = boxConfig();
        WindowRig rig(&config);
        TformMain &f = *rig.form;
        if (view == 1)
            f.miGuitarHero1->trigger();
        else
            f.miRockBand1->trigger();
        QCOMPARE(f.ViewGameMode(), view);
        TMapPage *page = f.mapPage;

        // Cells in the order Tab reaches them.
        QStringList order;
        QWidget *start = page->editNote[0][0];
        QWidget *w = start;
        do {
            if (qobject_cast<TNoteCell *>(w) && page->isAncestorOf(w) && tabStop(w))
                order << accessibleName(w);
            w = w->nextInFocusChain();
        } while (w && w != start);

        QStringList expected;
        for (int o = 0; o < MaxOutputs; ++o)
            for (int s = 0; s < MaxNotesPerOutput; ++s)
                if (tabStop(page->editNote[o][s]))
                    expected << QStringLiteral("Output %1 note %2").arg(o + 1).arg(s + 1);
        QVERIFY2(expected.size() >= 2 * MaxNotesPerOutput, qPrintable(QString::number(expected.size())));
        QCOMPARE(order, expected);
        // The Guitar Hero view shows six outputs, the Rock Band view eight.
        QCOMPARE(tabStop(page->editNote[7][0]), view == 0);
    }

    // Every interactive control: its name and role, and its accessible
    // action or value against the mouse or the keyboard, each in a window of
    // its own.  Both must leave the window and the box's wire alike; sends:
    // the box hears of it; changes: the window shows it.
    void controlsActAsByHand_data()
    {
        QTest::addColumn<Find>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("action"); // an action's name, or "value N"
        QTest::addColumn<ByHand>("byHand");
        QTest::addColumn<bool>("sends");
        QTest::addColumn<bool>("changes");
        auto row = [](const char *tag, Find find, const char *name, QAccessible::Role role, const QString &action,
                      ByHand byHand, bool sends, bool changes) {
            QTest::newRow(tag) << find << QString::fromLatin1(name) << int(role) << action << byHand << sends
                               << changes;
        };
        const QString press = QAccessibleActionInterface::pressAction();
        const QString toggle = QAccessibleActionInterface::toggleAction();
        // The map page.
        row("chart tab", named("tabDrum1Tab"), "Yamaha DTXplorer", QAccessible::PageTab, toggle, click, false, true);
        row("custom chart tab", named("tabDrum4Tab"), "Custom", QAccessible::PageTab, toggle, click, false, true);
        row("Learn", named("btnLearn"), "Learn", QAccessible::CheckBox, toggle, click, true, true);
        row("Clone", named("btnCopy"), "Clone", QAccessible::Button, press, click, false, true);
        row("Clear", named("btnClear1"), "Clear", QAccessible::Button, press, click, false, true);
        row("get from the box", named("btnUpload"), "Get Map from MIDI Zembrik", QAccessible::Button, press, click,
            true, true);
        row("get from a file", named("btnRecall"), "Get Map from File...", QAccessible::Button, press, click, false,
            true);
        row("store in a file", named("btnSave"), "Store Map in File...", QAccessible::Button, press, click, false,
            true);
        row("store on the box", named("btnDownload"), "Store Map on MIDI Zembrik", QAccessible::Button, press, click,
            true, true);
        // Settings.
        row("duration field", named("veditDuration/editValue"), "MIDI Note Duration", QAccessible::SpinBox,
            QStringLiteral("value 60"), typing(QStringLiteral("60")), true, true);
        row("duration beyond its limit", named("veditDuration/editValue"), "MIDI Note Duration", QAccessible::SpinBox,
            QStringLiteral("value 500"), typing(QStringLiteral("500")), true, true);
        row("duration slider", named("veditDuration/tbarValue"), "MIDI Note Duration slider", QAccessible::Slider,
            QStringLiteral("value 80"), clickAtPosition(80), true, true);
        row("hi-hat enabled", named("chkEnableHiHatThresh"), "Enabled", QAccessible::CheckBox, toggle, click, true,
            true);
        // The MIDI log.
        row("enable logging", named("chkEnableLog"), "Enable Logging", QAccessible::CheckBox, toggle, click, true,
            true);
        row("ignore note off", named("chkIgnoreOff"), "Ignore Note OFF Data", QAccessible::CheckBox, toggle, click,
            false, true);
        row("clear log", named("btnClearLog"), "Clear Log", QAccessible::Button, press, click, false, false);
        row("save log", named("btnSaveLog"), "Save Log...", QAccessible::Button, press, click, false, true);
        row("recall log", named("btnLoadLog"), "Recall Log...", QAccessible::Button, press, click, false, true);
        // The drum test.
        row("map 2 to test", radioItem("rgrpMap", 1), "Map 2", QAccessible::RadioButton, toggle, click, true, true);
        row("waterfall", named("chkEnableWaterfall"), "Enable Waterfall Display", QAccessible::CheckBox, toggle, click,
            false, true);
        row("reset hits", named("btnResetHits"), "Reset hit counters", QAccessible::Button, press, click, false, false);
    }
    void controlsActAsByHand()
    {
        QFETCH(Find, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, action);
        QFETCH(ByHand, byHand);
        QFETCH(bool, sends);
        QFETCH(bool, changes);
        const BoxConfig config = boxConfig();
        QString wire[2], after[2], before[2];
        for (int way = 0; way < 2; ++way) {
            SettingsHome home; // both windows start alike
            WindowRig rig(&config);
            TformMain &f = *rig.form;
            QWidget *w = control(f);
            QVERIFY(w);
            showPageOf(f, w);
            QVERIFY(settle(f));
            QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(name));
            // A note in the shown map, for "Clone" and "Clear" to act on.
            f.mapPage->SetCell(f.mapPage->editNote[0][0], 38);
            rig.box->clearCommands();
            before[way] = shown(rig);
            if (way == 0) {
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
                QVERIFY(iface);
                QCOMPARE(iface->text(QAccessible::Name), name);
                QCOMPARE(int(iface->role()), role);
                if (action.startsWith(QLatin1String("value "))) {
                    QAccessibleValueInterface *value = iface->valueInterface();
                    QVERIFY(value);
                    value->setCurrentValue(action.mid(6).toDouble());
                } else {
                    QVERIFY(iface->actionInterface());
                    QVERIFY2(iface->actionInterface()->actionNames().contains(action),
                             qPrintable(iface->actionInterface()->actionNames().join(QLatin1Char(','))));
                    iface->actionInterface()->doAction(action);
                }
            } else {
                byHand(w);
            }
            QVERIFY(settle(f));
            wire[way] = fullWire(*rig.box);
            after[way] = shown(rig);
        }
        QCOMPARE(wire[0], wire[1]);
        QCOMPARE(!wire[0].isEmpty(), sends);
        QCOMPARE(before[0], before[1]);
        QCOMPARE(after[0], after[1]);
        QCOMPARE(after[0] != before[0], changes);
    }

    // The number fields tell what they show, their limits and their step.
    void numberFieldValues_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::newRow("duration") << "veditDuration/editValue" << 10.0 << 120.0 << 10.0;
        QTest::newRow("velocity") << "veditVelocity/editValue" << 0.0 << 127.0 << 1.0;
        QTest::newRow("hi-hat") << "veditHiHatThreshold/editValue" << 0.0 << 127.0 << 1.0;
    }
    void numberFieldValues()
    {
        QFETCH(QString, field);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, step);
        auto *w = qobject_cast<TNumberField *>(byName(*rig_->form, field));
        QVERIFY(w);
        QAccessibleValueInterface *value = QAccessible::queryAccessibleInterface(w)->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toDouble(), w->text().toDouble());
        QVERIFY(w->text().toDouble() != 0);
        QCOMPARE(value->minimumValue().toDouble(), minimum);
        QCOMPARE(value->maximumValue().toDouble(), maximum);
        QCOMPARE(value->minimumStepSize().toDouble(), step);
        // A read-only field takes nothing.
        w->setReadOnly(true);
        const QString text = w->text();
        value->setCurrentValue(minimum + step);
        w->setReadOnly(false);
        QCOMPARE(w->text(), text);
    }

    // The switches on the Diagnostics page are the box's: neither the mouse,
    // the keyboard nor a screen reader changes them.
    void displayOnlyRadioItems_data()
    {
        QTest::addColumn<QString>("group");
        QTest::newRow("function") << "radgrpFunction";
        QTest::newRow("mode") << "radgrpMode";
    }
    void displayOnlyRadioItems()
    {
        QFETCH(QString, group);
        auto *g = rig_->form->findChild<TRadioGroup *>(group);
        QVERIFY(g);
        for (int i = 0; i < g->Count(); ++i) {
            QRadioButton *item = g->Item(i);
            QCOMPARE(item->focusPolicy(), Qt::NoFocus);
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
            QCOMPARE(iface->role(), QAccessible::RadioButton);
            QCOMPARE(iface->text(QAccessible::Name), item->text());
            QVERIFY(!iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            QVERIFY(!item->isChecked());
        }
    }

    // The logo, the one picture that can be clicked, is a link whose press
    // is the click; the other pictures offer nothing to press.
    void clickablePicture()
    {
        TformMain &f = *rig_->form;
        QAccessibleInterface *logo = QAccessible::queryAccessibleInterface(f.imgLogo);
        QCOMPARE(logo->role(), QAccessible::Link);
        QCOMPARE(logo->text(QAccessible::Name), QStringLiteral("MIDI Zembrik web site"));
        QVERIFY(logo->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Pressed on a picture of its own, so that no browser opens.
        TImage probe(QStringLiteral(":/zembrik/logo.svg"), QSize(10, 10));
        QObject::connect(&probe, &TImage::Clicked, &probe, [] {});
        QSignalSpy probeClicked(&probe, &TImage::Clicked);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&probe);
        QCOMPARE(iface->role(), QAccessible::Link);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(probeClicked.size(), 1);
        QTest::mouseClick(&probe, Qt::LeftButton);
        QCOMPARE(probeClicked.size(), 2);

        QAccessibleInterface *drums = QAccessible::queryAccessibleInterface(f.mapPage->imgRBDrums);
        QCOMPARE(drums->role(), QAccessible::Graphic);
        QVERIFY(!drums->actionInterface() ||
                !drums->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    // Groups are announced by their own captions, never by the one around
    // them.
    void groupNames_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("name");
        QTest::newRow("note map") << "grpMap"
                                  << "Note Map";
        QTest::newRow("switch maps") << "grpMapChange"
                                     << "Switch Maps on the Fly";
        QTest::newRow("map sheet") << "pnlMapSheet"
                                   << "Outputs";
        QTest::newRow("output column") << "pnlOut3"
                                       << "Output 3";
        QTest::newRow("get map") << "grpGetMap"
                                 << "Get Map";
        QTest::newRow("store map") << "grpStoreMap"
                                   << "Store Map";
        QTest::newRow("chart pages") << "pageNoteCharts"
                                     << "Note charts";
        QTest::newRow("hi-hat panel") << "pnlHiHatThreshold"
                                      << "Hi Hat Pedal Threshold";
        QTest::newRow("velocity panel") << "pnlVelocity"
                                        << "Velocity Threshold";
        QTest::newRow("nav switch") << "grpNav"
                                    << "Nav Switch";
        QTest::newRow("function switch") << "radgrpFunction"
                                         << "Function Switch";
        QTest::newRow("knob") << "grpKnob"
                              << "Adjust Knob";
        QTest::newRow("buttons group") << "grpButtons"
                                       << "Buttons";
        QTest::newRow("buttons list") << "chklistButtons"
                                      << "Buttons";
        QTest::newRow("rock band drums") << "pnlDrumsRB"
                                         << "Rock Band Drums";
        QTest::newRow("guitar hero drums") << "pnlDrumsGH"
                                           << "Guitar Hero World Tour Drums";
        QTest::newRow("map to test") << "rgrpMap"
                                     << "Active Map Number";
        QTest::newRow("info") << "grpInfo"
                              << "Info";
    }
    void groupNames()
    {
        QFETCH(QString, group);
        QFETCH(QString, name);
        QWidget *w = byName(*rig_->form, group);
        QVERIFY(w);
        QCOMPARE(accessibleName(w), name);
    }

    // One session without a mouse: get the maps, take a chart's note into a
    // cell, undo it, store the maps, change a setting, save the log.
    void keyboardOnlySession()
    {
        const BoxConfig config = boxConfig();
        SettingsHome home;
        WindowRig rig(&config);
        TformMain &f = *rig.form;
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        TMapPage *page = f.mapPage;
        page->tabMaps->setFocus(Qt::OtherFocusReason);

        // Get.
        rig.box->clearCommands();
        QVERIFY(tabTo(page->btnUpload));
        keys(Qt::Key_Space);
        QVERIFY(settle(f));
        QVERIFY2(WireText(*rig.box).contains(QLatin1String("03")), qPrintable(WireText(*rig.box)));

        // A chart's note into a cell: Alt+Down, an entry, Enter.
        TNoteCell *cell = page->editNote[1][2];
        QVERIFY(tabTo(cell));
        const QString old = cell->text();
        keys(Qt::Key_Down, Qt::AltModifier);
        QListWidget *list = f.charts->CurrentChartList;
        QCOMPARE(QApplication::focusWidget(), list);
        list->setCurrentRow(0);
        keys(Qt::Key_Down); // the first note below the title
        const int note = NoteOfItem(list->currentItem()->text());
        QVERIFY(note >= 0);
        keys(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), cell);
        QCOMPARE(cell->text(), QString::number(note));
        QVERIFY(f.mapPage->lblMapStatus->text() != old);

        // Undo.
        keys(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell->text(), old);
        keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // redo
        QCOMPARE(cell->text(), QString::number(note));

        // Store.
        rig.box->clearCommands();
        QVERIFY(tabTo(page->btnDownload));
        keys(Qt::Key_Space);
        QVERIFY(LinkHarness::waitFor([&] { return WireText(*rig.box).contains(QLatin1String("04")); }, 10000));
        QVERIFY(settle(f));

        // A setting: Ctrl+Tab to the page, the duration typed.
        keys(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(f.pgMain->currentWidget(), f.tabSettings);
        auto *duration = f.findChild<TValueEdit *>(QStringLiteral("veditDuration"));
        QVERIFY(tabTo(duration->editValue));
        rig.box->clearCommands();
        keys(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("70"));
        keys(Qt::Key_Return);
        QVERIFY(settle(f));
        QCOMPARE(duration->editValue->text(), QStringLiteral("70"));
        QVERIFY(!rig.box->commands().empty());

        // The log saved.
        keys(Qt::Key_Tab, Qt::ControlModifier);
        keys(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(f.pgMain->currentWidget(), f.tabLog);
        QVERIFY(tabTo(f.logPage->btnSaveLog));
        rig.prompter.file = QDir(SettingsHome::current()->path()).filePath(QStringLiteral("session.CSV"));
        keys(Qt::Key_Space);
        QVERIFY(LinkHarness::waitFor([&] { return !rig.prompter.dialogs.isEmpty(); }));
        QVERIFY(PassPostedMarker()); // and no second one behind it
        QCOMPARE(rig.prompter.dialogs.size(), 1);
        QVERIFY(QFile::exists(rig.prompter.file));
    }

    // Learn by the keyboard: Ctrl+L from a cell keeps the cell; Alt+L goes
    // to the button and learning still fills the cell the user came from.
    void learnByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << int(Qt::ControlModifier);
        QTest::newRow("Alt+L") << int(Qt::Key_L) << int(Qt::AltModifier);
    }
    void learnByKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const BoxConfig config = boxConfig();
        SettingsHome home;
        WindowRig rig(&config);
        TformMain &f = *rig.form;
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        TNoteCell *cell = f.mapPage->editNote[2][0];
        cell->setFocus(Qt::TabFocusReason);
        QVERIFY(cell->hasFocus());
        rig.box->clearCommands();
        keys(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(LinkHarness::waitFor([&] { return f.learnControl->btnLearn->isChecked(); }));
        QVERIFY(settle(f));
        QCOMPARE(QApplication::focusWidget(), cell);
        QVERIFY(!rig.box->commands().empty()); // logging on
        QVERIFY2(f.sbarBottom->text().contains(QLatin1String("output 3, note 1")), qPrintable(f.sbarBottom->text()));
    }

private:
    std::unique_ptr<WindowRig> rig_;
    std::unique_ptr<TreeNames> tree_;
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
