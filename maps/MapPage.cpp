/*
 * Builds the map page with fixed pixel geometry and connects it to a TMapEditor. User actions such
 * as typing into a note cell, switching tabs, Clone, Clear and Set are handed to the editor. The
 * editor's signals are mirrored back into the widgets, so the editor, not the widgets, holds the
 * values. Each note cell's tag encodes its output and slot, and the handlers decode it to address
 * the editor. tabsByProgram_ marks tab changes made by the page itself, so they do not feed back
 * into SelectMap.
 */
#include "maps/MapPage.h"

#include "Modules/GuiLib.h"
#include "device/Connection.h"
#include "shell/Controls.h"
#include "shell/GameModeView.h"
#include "shell/WidgetBuild.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabBar>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(MapPage)
};
} // namespace

using namespace build;

namespace {

// The fixed look of one output column: its title, swatch colour and swatch hint. Title and hint
// are only marked for translation here and are translated where they are used.
struct TColumnDesign {
    const char *title;
    QColor colour;
    const char *hint;
};
// Indexed by output; SetGameModeView later changes some titles and colours for mode 1.
const TColumnDesign kColumns[MaxOutputs] = {
    {QT_TRANSLATE_NOOP("MapPage", "PAD"), QColor(255, 0, 0), QT_TRANSLATE_NOOP("MapPage", "Channel 1")},
    {QT_TRANSLATE_NOOP("MapPage", "PAD"), QColor(255, 255, 0), QT_TRANSLATE_NOOP("MapPage", "Channel 2")},
    {QT_TRANSLATE_NOOP("MapPage", "PAD"), QColor(0, 0, 255), QT_TRANSLATE_NOOP("MapPage", "Channel 3")},
    {QT_TRANSLATE_NOOP("MapPage", "PAD"), QColor(0, 255, 0), QT_TRANSLATE_NOOP("MapPage", "Channel 4")},
    {QT_TRANSLATE_NOOP("MapPage", "PEDAL"), QColor(255, 128, 0), QT_TRANSLATE_NOOP("MapPage", "Channel 5")},
    {QT_TRANSLATE_NOOP("MapPage", "CYMBAL"), QColor(255, 255, 0), QT_TRANSLATE_NOOP("MapPage", "Channel 6 (ALT CH2)")},
    {QT_TRANSLATE_NOOP("MapPage", "CYMBAL"), QColor(0, 0, 255), QT_TRANSLATE_NOOP("MapPage", "Channel 7 (ALT CH3)")},
    {QT_TRANSLATE_NOOP("MapPage", "CYMBAL"), QColor(0, 255, 0), QT_TRANSLATE_NOOP("MapPage", "Channel 8 (ALT CH4)")},
};

// Column o starts at kColumnLeft + kColumnStep * o, so output index 2 starts at 6 + 104 = 110
// pixels. The step is two pixels wider than a column, which leaves a gap.
constexpr int kColumnLeft = 6;
constexpr int kColumnStep = 52;
constexpr int kColumnWidth = 50;

// Swatch colours that SetGameModeView swaps into the fifth and sixth columns.
const QColor kOrange(255, 128, 0);
const QColor kYellow(255, 255, 0);
const QColor kPurple(128, 0, 128);

} // namespace

TMapPage::TMapPage(TMapEditor &editor, QWidget *parent) : QWidget(parent), editor_(editor)
{
    setObjectName(QStringLiteral("mapPage"));
    buildGrid();
    buildSwitchNote();
    buildTransferButtons();

    // The connections come after the build, because the cell loop below needs editNote, which
    // buildGrid fills.
    connect(&editor_, &TMapEditor::cellChanged, this, &TMapPage::editorCellChanged);
    connect(&editor_, &TMapEditor::mapShown, this, &TMapPage::editorMapShown);
    connect(&editor_, &TMapEditor::mapSelecting, this, &TMapPage::editorMapSelecting);
    connect(&editor_, &TMapEditor::duplicatesChanged, this, &TMapPage::editorDuplicatesChanged);
    connect(&editor_, &TMapEditor::statusChanged, this, &TMapPage::editorStatusChanged);
    connect(&editor_, &TMapEditor::mapCountChanged, this, &TMapPage::editorMapCountChanged);
    connect(&editor_, &TMapEditor::geometryChanged, this, &TMapPage::editorGeometryChanged);
    connect(&editor_, &TMapEditor::switchNoteChanged, this, &TMapPage::editorSwitchNoteChanged);
    // Every cell reports its edits to one handler, which finds the cell's output and slot from its
    // tag.
    for (auto &column : editNote)
        for (TNoteCell *cell : column)
            connect(cell, &TNoteCell::ValueChanged, this, &TMapPage::editNote10ValueChanged);
}

TMapPage::~TMapPage()
{
    // The cells are children that are destroyed after this body runs; disconnecting them first
    // keeps their ValueChanged from reaching this page's handlers during that.
    DisconnectCells();
}

void TMapPage::DisconnectCells()
{
    for (auto &column : editNote)
        for (TNoteCell *cell : column)
            disconnect(cell, nullptr, this, nullptr);
}

void TMapPage::buildGrid()
{
    grpMap = named(new QGroupBox(Text::tr("Note Map"), this), "grpMap");
    grpMap->setGeometry(4, 2, 478, 404);

    lblInstruct = label(grpMap,
                        Text::tr("Assign notes by dragging them from the list to the right, or enter the MIDI "
                                 "note number into the chart below."),
                        QRect(8, 17, 462, 30), "lblInstruct");
    infoColours(lblInstruct);

    // The bar starts with two tabs; editorMapCountChanged adds or removes tabs to match the map
    // count.
    tabMaps = named(new QTabBar(grpMap), "tabMaps");
    tabMaps->setGeometry(8, 49, 300, 22);
    tabMaps->setDrawBase(false);
    tabMaps->setExpanding(false);
    tabMaps->addTab(Text::tr("Map 1"));
    tabMaps->addTab(Text::tr("Map 2"));
    connect(tabMaps, &QTabBar::currentChanged, this, &TMapPage::tabMapsChange);

    btnCopy = button(grpMap, Text::tr("Clone"), QRect(398, 48, 72, 22), "btnCopy",
                     Text::tr("Copy data from Map 2 into Map 1."));
    connect(btnCopy, &QPushButton::clicked, this, &TMapPage::btnCopyClick);

    grpMapSheet_ = named(new QFrame(grpMap), "pnlMapSheet");
    grpMapSheet_->setGeometry(8, 71, 462, 268);
    grpMapSheet_->setFrameShape(QFrame::StyledPanel);
    grpMapSheet_->setAccessibleName(Text::tr("Outputs"));

    for (int o = 0; o < MaxOutputs; ++o) {
        auto *col = new QFrame(grpMapSheet_);
        col->setObjectName(QStringLiteral("pnlOut%1").arg(o + 1));
        col->setGeometry(kColumnLeft + kColumnStep * o, 4, kColumnWidth, 232);
        SetTag(col, o);
        col->setAccessibleName(Text::tr("Output %1").arg(o + 1));
        pnlOut[o] = col;

        lblOut[o] = label(col, Text::tr(kColumns[o].title), QRect(0, 0, kColumnWidth, 14));
        fitFont(lblOut[o]);
        lblOut[o]->setObjectName(QStringLiteral("lblOut%1").arg(o + 1));
        lblOut[o]->setAlignment(Qt::AlignCenter);

        shpOut[o] = new TShape(TShape::RoundRect, col);
        // Output index 4 is the pedal column and gets its own object name.
        shpOut[o]->setObjectName(o == 4 ? QStringLiteral("shpPedal") : QStringLiteral("shpOut%1").arg(o + 1));
        shpOut[o]->setGeometry(10, 15, 30, 10);
        shpOut[o]->SetBrushColor(kColumns[o].colour);
        shpOut[o]->SetPen(Qt::black, 1);
        // A screen reader names the swatch by its hint; the hint is the
        // same in every game-mode view.
        shpOut[o]->setToolTip(Text::tr(kColumns[o].hint));
        shpOut[o]->setAccessibleName(shpOut[o]->toolTip());

        for (int s = 0; s < MaxNotesPerOutput; ++s) {
            auto *cell = new TNoteCell(col);
            // The tag packs output and slot: output index 2, slot 4 gives 34. SetCell and
            // editNote10ValueChanged decode it as 34 / 10 - 1 = 2 and 34 % 10 = 4, which recovers
            // the slot for slots 0 to 9.
            const int number = (o + 1) * 10 + s;
            cell->setObjectName(QStringLiteral("editNote%1").arg(number));
            SetTag(cell, number);
            // The cells stack 18 pixels apart below the swatch, with slot 0 at y 28 and slot 9 at
            // 190.
            cell->setGeometry(5, 28 + 18 * s, 40, 17);
            cell->setAccessibleName(Text::tr("Output %1 note %2").arg(o + 1).arg(s + 1));
            editNote[o][s] = cell;
        }
        btnClear[o] = button(col, Text::tr("Clear"), QRect(3, 209, 44, 21), "btnClear");
        btnClear[o]->setObjectName(QStringLiteral("btnClear%1").arg(o + 1));
        // The Clear button's tag is its output index, which btnClear1Click reads back through
        // sender().
        SetTag(btnClear[o], o);
        connect(btnClear[o], &QPushButton::clicked, this, &TMapPage::btnClear1Click);
    }
    // The keyboard goes through the cells output by output, whatever the
    // columns' order on screen.
    QWidget *prev = nullptr;
    for (int o = 0; o < MaxOutputs; ++o)
        for (int s = 0; s < MaxNotesPerOutput; ++s) {
            if (prev)
                setTabOrder(prev, editNote[o][s]);
            prev = editNote[o][s];
        }

    lblRockBandNote = label(grpMapSheet_,
                            Text::tr("Note: When playing Guitar Hero in this mode, the PEDAL is a purple note "
                                     "and there are 4 note \"lanes\"."),
                            QRect(6, 237, 450, 28), "lblRockBandNote");
    infoColours(lblRockBandNote);

    lblMapStatus = label(grpMap, Text::tr("Map Status: "), QRect(8, 340, 462, 15), "lblMapStatus");
}

void TMapPage::buildSwitchNote()
{
    grpMapChange = named(new QGroupBox(Text::tr("Switch Maps on the Fly"), grpMap), "grpMapChange");
    grpMapChange->setGeometry(8, 356, 462, 46);
    auto *switchText = label(
        grpMapChange, Text::tr("The MIDI Zembrik will switch between Map 1 and Map 2 when this note is received."),
        QRect(8, 15, 262, 28));
    switchText->setWordWrap(true);
    // The validator allows at most three digits; the number is then passed through the editor's
    // ClampSwitchNote.
    editChangeNote = named(new QLineEdit(grpMapChange), "editChangeNote");
    editChangeNote->setGeometry(276, 17, 38, 22);
    editChangeNote->setMaxLength(3);
    editChangeNote->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), editChangeNote));
    editChangeNote->setToolTip(Text::tr("Enter value of MIDI note here (0-127)"));
    editChangeNote->setAccessibleName(Text::tr("Switch note"));
    connect(editChangeNote, &QLineEdit::textChanged, this, &TMapPage::editChangeNoteChange);
    btnSetSwitchNote = button(grpMapChange, Text::tr("Set"), QRect(320, 16, 64, 24), "btnSetSwitchNote",
                              Text::tr("Click to set the note used to swap maps"));
    // Set starts disabled and is enabled by editChangeNoteChange when the text is edited by hand.
    btnSetSwitchNote->setEnabled(false);
    connect(btnSetSwitchNote, &QPushButton::clicked, this, &TMapPage::btnSetSwitchNoteClick);
    btnClearSwap = button(grpMapChange, Text::tr("Clear"), QRect(390, 16, 64, 24), "btnClearSwap",
                          Text::tr("Click to clear note (disables map swapping)"));
    connect(btnClearSwap, &QPushButton::clicked, this, &TMapPage::btnClearSwapClick);
    // The whole switch-note group starts hidden.
    grpMapChange->hide();
}

// The window connects the transfer and file buttons to its handlers.
void TMapPage::buildTransferButtons()
{
    auto *grpGetMap = named(new QGroupBox(Text::tr("Get Map"), this), "grpGetMap");
    grpGetMap->setGeometry(682, 2, 186, 80);
    btnUpload = button(grpGetMap, Text::tr("Get Map from MIDI Zembrik"), QRect(6, 19, 174, 25), "btnUpload",
                       Text::tr("Get note map settings from the MIDI Zembrik."));
    btnRecall = button(grpGetMap, Text::tr("Get Map from File..."), QRect(6, 48, 174, 25), "btnRecall",
                       Text::tr("Recall note mappings from a file."));
    auto *grpStoreMap = named(new QGroupBox(Text::tr("Store Map"), this), "grpStoreMap");
    grpStoreMap->setGeometry(682, 86, 186, 80);
    btnSave = button(grpStoreMap, Text::tr("Store Map in File..."), QRect(6, 19, 174, 25), "btnSave",
                     Text::tr("Save note mappings to a file."));
    btnDownload = button(grpStoreMap, Text::tr("Store Map on MIDI Zembrik"), QRect(6, 48, 174, 25), "btnDownload",
                         Text::tr("Store note mappings on MIDI Zembrik."));
    btnUpload->setEnabled(false);
    btnDownload->setEnabled(false);

    // Both diagrams sit at one spot, and SetGameModeView shows at most one of them.
    imgRBDrums = named(new TImage(QStringLiteral(":/zembrik/drums-rb.svg"), QSize(100, 131), this), "imgRBDrums");
    imgRBDrums->move(725, 180);
    imgRBDrums->setAccessibleName(Text::tr("Rock Band drums"));
    imgGHDrums = named(new TImage(QStringLiteral(":/zembrik/drums-gh.svg"), QSize(100, 131), this), "imgGHDrums");
    imgGHDrums->move(725, 180);
    imgGHDrums->setAccessibleName(Text::tr("Guitar Hero drums"));
    imgGHDrums->hide();
    lblDrumDiagram = label(this, Text::tr("ROCK BAND DRUMS"), QRect(682, 314, 186, 32), "lblDrumDiagram");
    lblDrumDiagram->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblDrumDiagram->setWordWrap(true);
    lblDrumDiagram->setFont(bold(font()));
}

// --- Game-mode view -----------------------------------------------------------------

void TMapPage::SetGameModeView(int mode)
{
    lblDrumDiagram->setText(GameModeNames.value(mode & 0x7F));
    // Mode 1 (gh) switches the second column's title, two swatch colours and the column order.
    // Mode 0 is the only mode that shows the last two outputs and the note label.
    const bool gh = mode == 1;
    lblOut[1]->setText(gh ? Text::tr("CYMBAL") : Text::tr("PAD"));
    fitFont(lblOut[1]);
    shpOut[4]->SetBrushColor(gh ? kPurple : kOrange);
    shpOut[5]->SetBrushColor(gh ? kOrange : kYellow);
    lblRockBandNote->setVisible(!gh);

    // left is filled with the present x positions and handed to ArrangeColumns. The columns then
    // move to whatever x it leaves there and keep their y.
    std::array<int, MaxOutputs> left{};
    for (int o = 0; o < MaxOutputs; ++o)
        left[o] = pnlOut[o]->x();
    ArrangeColumns(left, gh ? 1 : 0);
    for (int o = 0; o < MaxOutputs; ++o)
        pnlOut[o]->move(left[o], pnlOut[o]->y());

    const bool rb = mode == 0;
    // Any mode other than 0 hides outputs 7 and 8, and a mode other than 0 or 1 shows neither
    // diagram.
    pnlOut[6]->setVisible(rb);
    pnlOut[7]->setVisible(rb);
    imgRBDrums->setVisible(rb);
    imgGHDrums->setVisible(gh);
}

// --- Editing ------------------------------------------------------------------------
// The editor's engine holds the maps, the cells' values and the status; the
// handlers hand over to it, and its signals are mirrored into the grid.

void TMapPage::SetCell(TNoteCell *cell, int value)
{
    // A null cell is ignored. Otherwise the tag gives output and slot, and the editor decides
    // whether the value changes anything.
    if (!cell)
        return;
    const int tag = Tag(cell);
    editor_.SetCell(tag / 10 - 1, tag % 10, value);
}

void TMapPage::editNote10ValueChanged(TNoteCell *cell)
{
    const int tag = Tag(cell);
    // The typed text goes through CellTextValue to the editor's EnterCell, which clamps and
    // records it. The cell shows the result only when editorCellChanged echoes it back.
    editor_.EnterCell(tag / 10 - 1, tag % 10, CellTextValue(cell->ValueText()));
}

void TMapPage::tabMapsChange(int index)
{
    // Tab changes made by the page itself, and a -1 index from an emptied bar, select no map.
    if (tabsByProgram_ || index < 0)
        return;
    editor_.SelectMap(index);
}

void TMapPage::btnCopyClick()
{
    editor_.CloneMap();
}

void TMapPage::btnClear1Click()
{
    // sender() is the Clear button that was clicked, and its tag is the output index.
    editor_.ClearOutput(Tag(sender()));
}

void TMapPage::editorCellChanged(int output, int slot, int value)
{
    // NoNote shows as an empty cell.
    editNote[output][slot]->ShowValueText(value == NoNote ? QString() : QString::number(value));
}

void TMapPage::editorMapShown(int map)
{
    // The flag keeps currentChanged from setCurrentIndex from calling SelectMap while the editor
    // is already showing this map.
    tabsByProgram_ = true;
    tabMaps->setCurrentIndex(map);
    tabsByProgram_ = false;
}

void TMapPage::editorMapSelecting(int map)
{
    // Index 0 gets the text for copying into Map 1; every other index gets the text for copying
    // into Map 2.
    btnCopy->setToolTip(map == 0 ? Text::tr("Copy data from Map 2 into Map 1.")
                                 : Text::tr("Copy data from Map 1 into Map 2"));
    emit MapSelecting(map);
}

void TMapPage::editorDuplicatesChanged(const TCellSet &red)
{
    for (int o = 0; o < MaxOutputs; ++o)
        for (int s = 0; s < MaxNotesPerOutput; ++s) {
            TNoteCell *cell = editNote[o][s];
            QPalette pal = cell->palette();
            // The duplicates form a flat set indexed output by output, so output index 1, slot 3
            // is entry MaxNotesPerOutput + 3. Cells that are not duplicates get the page's window
            // text colour.
            pal.setColor(QPalette::Text,
                         red[o * MaxNotesPerOutput + s] ? QColor(Qt::red) : palette().color(QPalette::WindowText));
            cell->setPalette(pal);
        }
}

void TMapPage::editorStatusChanged(quint8 status)
{
    lblMapStatus->setText(MapStatusText(status));
    // repaint draws the label at once instead of at the next pass of the event loop.
    lblMapStatus->repaint();
}

void TMapPage::editorMapCountChanged(int count)
{
    tabsByProgram_ = true;
    // Surplus tabs go from the end, and new ones are numbered after the existing ones: growing
    // from 2 to 4 adds Tab 3 and Tab 4. The flag keeps the resulting index changes from selecting
    // a map.
    while (tabMaps->count() > count)
        tabMaps->removeTab(tabMaps->count() - 1);
    while (tabMaps->count() < count)
        tabMaps->addTab(Text::tr("Tab %1").arg(tabMaps->count() + 1));
    tabsByProgram_ = false;
}

void TMapPage::editorGeometryChanged(int outputs, int notes)
{
    // Cells beyond the box's outputs or notes per output are hidden, not removed, so their values
    // stay in the editor's cells.
    for (int o = 0; o < MaxOutputs; ++o)
        for (int s = 0; s < MaxNotesPerOutput; ++s)
            editNote[o][s]->setVisible(o < outputs && s < notes);
}

// --- Switch note --------------------------------------------------------------------

// Runs inside the editor's SetSwitchNote, whose guard keeps the edit's
// change from enabling "Set" and "Clear".
void TMapPage::editorSwitchNoteChanged(int n)
{
    // setText fires textChanged, and editChangeNoteChange sees SwitchNoteRunning and leaves the
    // buttons alone. Here Clear is enabled only when a note is set, and Set stays off until the
    // next edit by hand.
    editChangeNote->setText(n == NoNote ? QString() : QString::number(n));
    btnClearSwap->setEnabled(n != NoNote);
    btnSetSwitchNote->setEnabled(false);
    emit SwitchNoteChanged(n);
}

void TMapPage::btnSetSwitchNoteClick()
{
    const QString t = editChangeNote->text();
    // An empty edit passes 255, the same value Clear sends; the editor passes any value through
    // ClampSwitchNote before it is shown.
    editor_.SetSwitchNote(t.isEmpty() ? 255 : t.toInt());
}

void TMapPage::btnClearSwapClick()
{
    editor_.SetSwitchNote(255);
}

void TMapPage::editChangeNoteChange()
{
    // Changes echoed from the editor are skipped, while any typing by hand enables both buttons.
    if (editor_.SwitchNoteRunning())
        return;
    btnSetSwitchNote->setEnabled(true);
    btnClearSwap->setEnabled(true);
}

} // namespace zembrik
