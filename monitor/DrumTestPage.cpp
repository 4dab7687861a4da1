/*
 * Builds the drum test page: two drum pictures made from the kShapes table, only one visible at a
 * time, beside a hit waterfall, a map selector, a button that resets the counters and a hidden
 * game-mode warning. ProcessReport decodes each report into TDrumPadStates, lights and counts the
 * shapes of the picture being viewed, and advances the waterfall when it is enabled. Each lit
 * shape has a TLamp with its shape, lit colour, a member pointer into TDrumPadStates and its hit
 * state, and its count label is found by the shape's name plus "Hits". TWaterfallView copies the
 * waterfall into its own image on a single-shot timer, so a burst of reports costs one copy and
 * one repaint.
 */
#include "monitor/DrumTestPage.h"

#include "monitor/FrameRate.h"
#include "monitor/RadioGroup.h"
#include "shell/Controls.h"
#include "shell/WidgetBuild.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cstring>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(DrumTestPage)
};
} // namespace

using namespace build;

namespace {

const QColor kGray(128, 128, 128);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0), kBlue(0, 0, 255), kLime(0, 255, 0), kRed(255, 0, 0), kKickOrange(255, 128, 64),
    kDarkGreen(0, 128, 0), kPurple(128, 0, 128), kDotOrange(255, 128, 0);

// The values index the constructor's panels array, so their order must match {pnlDrumsRB,
// pnlDrumsGH}.
enum TPicture { pcRockBand, pcGuitarHero };
enum TRole {
    roPad,    // a shape that lights and counts, its hit label in its centre
    roCymbal, // a Guitar Hero cymbal button: hit label on its dot above
    roDot,    // a filled circle: the cymbal knobs and the hit-label dots
};

// Both pictures' shapes, in the order they are drawn.  Lit shapes light in
// their outline colour; dots are filled with theirs.
struct TShapeDesign {
    TPicture picture;
    const char *name;
    const char *spoken; // what a screen reader calls it; null for dots
    TRole role;
    // Read as p.*litBy on each decoded report, which picks this shape's pad out of the decoded
    // state.
    bool TDrumPadStates::*litBy; // null for dots
    TShape::Kind kind;
    QRect rect;
    QColor colour;
    int pen;
    QColor hitsText;
    // Used only by roCymbal entries; pads get a 21-by-14 label centred on their own rect.
    QRect hits; // hit label of a cymbal button
};
using P = TDrumPadStates;
// clang-format off
const TShapeDesign kShapes[] = {
    {pcRockBand,   "shYellowCymbal",   QT_TRANSLATE_NOOP("DrumTestPage", "Yellow cymbal"), roPad,    &P::YellowCymbal, TShape::Ellipse,   {43, 46, 64, 85},   kYellow,     1, kWhite, {}},
    {pcRockBand,   "shBlueCymbal",     QT_TRANSLATE_NOOP("DrumTestPage", "Blue cymbal"),   roPad,    &P::BlueCymbal,   TShape::Ellipse,   {134, 46, 64, 85},  kBlue,       1, kWhite, {}},
    {pcRockBand,   "shGreenCymbal",    QT_TRANSLATE_NOOP("DrumTestPage", "Green cymbal"),  roPad,    &P::GreenCymbal,  TShape::Ellipse,   {229, 46, 64, 85},  kLime,       1, kWhite, {}},
    {pcRockBand,   "shYellowPad",      QT_TRANSLATE_NOOP("DrumTestPage", "Yellow pad"),    roPad,    &P::YellowPad,    TShape::Ellipse,   {91, 111, 64, 85},  kYellow,     4, kWhite, {}},
    {pcRockBand,   "shBluePad",        QT_TRANSLATE_NOOP("DrumTestPage", "Blue pad"),      roPad,    &P::BluePad,      TShape::Ellipse,   {174, 111, 64, 85}, kBlue,       4, kWhite, {}},
    {pcRockBand,   "shRedPad",         QT_TRANSLATE_NOOP("DrumTestPage", "Red pad"),       roPad,    &P::RedPad,       TShape::Ellipse,   {21, 156, 64, 85},  kRed,        4, kWhite, {}},
    {pcRockBand,   "shGreenPad",       QT_TRANSLATE_NOOP("DrumTestPage", "Green pad"),     roPad,    &P::GreenPad,     TShape::Ellipse,   {244, 156, 64, 85}, kLime,       4, kWhite, {}},
    {pcRockBand,   "shKick1",          QT_TRANSLATE_NOOP("DrumTestPage", "Kick"),          roPad,    &P::Kick,         TShape::RoundRect, {202, 245, 36, 85}, kKickOrange, 4, kWhite, {}},
    {pcRockBand,   "shYellowKnob",     nullptr,         roDot,    nullptr,          TShape::Circle,    {67, 56, 16, 16},   kYellow,     1, {},     {}},
    {pcRockBand,   "shBlueKnob",       nullptr,         roDot,    nullptr,          TShape::Circle,    {158, 56, 16, 16},  kBlue,       1, {},     {}},
    {pcRockBand,   "shGreenKnob",      nullptr,         roDot,    nullptr,          TShape::Circle,    {253, 56, 16, 16},  kLime,       1, {},     {}},
    {pcGuitarHero, "shRedPadGH",       QT_TRANSLATE_NOOP("DrumTestPage", "Red pad"),       roPad,    &P::RedPad,       TShape::Ellipse,   {30, 150, 80, 85},  kRed,        4, kWhite, {}},
    {pcGuitarHero, "shBluePadGH",      QT_TRANSLATE_NOOP("DrumTestPage", "Blue pad"),      roPad,    &P::BluePad,      TShape::Ellipse,   {128, 120, 80, 85}, kBlue,       4, kWhite, {}},
    {pcGuitarHero, "shGreenPadGH",     QT_TRANSLATE_NOOP("DrumTestPage", "Green pad"),     roPad,    &P::GreenPad,     TShape::Ellipse,   {228, 150, 80, 85}, kDarkGreen,  4, kWhite, {}},
    {pcGuitarHero, "shKickGH",         QT_TRANSLATE_NOOP("DrumTestPage", "Kick"),          roPad,    &P::Kick,         TShape::RoundRect, {200, 257, 31, 85}, kPurple,     4, kWhite, {}},
    {pcGuitarHero, "shYellowCymbalGH", QT_TRANSLATE_NOOP("DrumTestPage", "Yellow cymbal"), roCymbal, &P::YellowCymbal, TShape::Ellipse,   {54, 61, 78, 68},   kYellow,     3, kBlack, {83, 35, 21, 14}},
    {pcGuitarHero, "shOrangeCymbalGH", QT_TRANSLATE_NOOP("DrumTestPage", "Orange cymbal"), roCymbal, &P::OrangeCymbal, TShape::Ellipse,   {200, 61, 78, 68},  kKickOrange, 3, kWhite, {229, 35, 21, 14}},
    {pcGuitarHero, "shYellowDotGH",    nullptr,         roDot,    nullptr,          TShape::Circle,    {77, 26, 32, 32},   kYellow,     1, {},     {}},
    {pcGuitarHero, "shOrangeDotGH",    nullptr,         roDot,    nullptr,          TShape::Circle,    {223, 26, 32, 32},  kDotOrange,  1, {},     {}},
};
// clang-format on

QFrame *drumPanel(QWidget *page, const char *name, const QString &title)
{
    // Both panels get the same geometry and lie on top of each other; the constructor hides one of
    // them.
    auto *p = named(new QFrame(page), name);
    p->setGeometry(8, 8, 351, 352);
    p->setFrameShape(QFrame::StyledPanel);
    p->setAccessibleName(title);
    auto *t = label(p, title, QRect(0, 6, 351, 18));
    QFont f = bold(p->font());
    f.setPixelSize(13);
    f.setUnderline(true);
    t->setFont(f);
    t->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return p;
}

QLabel *caption(QWidget *panel, const QString &text, const QRect &r, Qt::Alignment a)
{
    QLabel *l = label(panel, text, r);
    l->setAlignment(a);
    // A longer translation grows away from the side it is aligned to.
    const int extra = l->sizeHint().width() - r.width();
    if (extra > 0) {
        const int left = a & Qt::AlignRight ? extra : a & Qt::AlignHCenter ? (extra + 1) / 2 : 0;
        l->setGeometry(r.adjusted(-left, 0, extra - left, 0));
    }
    return l;
}

QLabel *wrapped(QWidget *page, const QString &text, const QRect &r)
{
    // A multi-line note that starts at the rect's top left and wraps inside its width.
    QLabel *l = label(page, text, r);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

} // namespace

// --- The waterfall's view ------------------------------------------------------

TWaterfallView::TWaterfallView(const TWaterfall &waterfall, QWidget *parent)
    : QWidget(parent), waterfall_(waterfall), frame_(new QTimer(this))
{
    // The widget has exactly the waterfall's size, so the image drawn at 0,0 covers all of it.
    // That, and the black fill before the first copy, is what lets WA_OpaquePaintEvent skip
    // clearing the background.
    setFixedSize(TWaterfall::kWidth, TWaterfall::kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A single-shot timer that runs for one frame interval after the first Refresh.
    frame_->setSingleShot(true);
    frame_->setInterval(FrameIntervalMs());
    connect(frame_, &QTimer::timeout, this, [this] {
        copyBitmap();
        update();
    });
}

void TWaterfallView::Refresh()
{
    // An active timer is not restarted. Later reports in the same interval then share the one
    // pending copy, and steady reports cannot postpone it.
    if (!frame_->isActive())
        frame_->start();
}

void TWaterfallView::copyBitmap()
{
    // Nothing is copied until the waterfall exists; paintEvent then keeps drawing black.
    if (!waterfall_.Exists())
        return;
    // The image is allocated on the first copy and reused after that.
    if (bitmap_.isNull())
        bitmap_ = QImage(TWaterfall::kWidth, TWaterfall::kHeight, QImage::Format_RGB888);
    // The copy goes row by row because each QImage scanline is padded to a 4-byte boundary, so
    // rows in the image need not lie back to back.
    for (int y = 0; y < TWaterfall::kHeight; ++y)
        std::memcpy(bitmap_.scanLine(y), waterfall_.Line(y), TWaterfall::kBytesPerLine);
}

void TWaterfallView::paintEvent(QPaintEvent *)
{
    // Counts the paints actually done, which lets the timer's coalescing be observed.
    ++repaints_;
    QPainter p(this);
    if (bitmap_.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawImage(0, 0, bitmap_);
}

// --- The page ---------------------------------------------------------------------

TDrumTestPage::TDrumTestPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlTestPage"));
    pnlDrumsRB = drumPanel(this, "pnlDrumsRB", Text::tr("Rock Band Drums"));
    pnlDrumsGH = drumPanel(this, "pnlDrumsGH", Text::tr("Guitar Hero World Tour Drums"));
    // Indexed by TShapeDesign::picture.
    QFrame *panels[] = {pnlDrumsRB, pnlDrumsGH};

    // Shapes first, then their hit labels above them.
    for (const TShapeDesign &d : kShapes) {
        // Shapes are created in table order, and a later sibling is stacked above an earlier one,
        // so the knob and dot circles sit on top of their cymbals.
        auto *s = named(new TShape(d.kind, panels[d.picture]), d.name);
        s->setGeometry(d.rect);
        if (d.spoken)
            s->setAccessibleName(Text::tr(d.spoken));
        // Dots keep a fixed fill, get no TLamp and never light.
        if (d.role == roDot) {
            s->SetBrushColor(d.colour);
            s->SetPen(Qt::black, 1);
            continue;
        }
        s->SetPen(d.colour, d.pen);
        s->SetBrushColor(kGray);
        // The lamp starts with a default hit state: unlit, and grey until its first hit.
        lamps_.push_back({s, d.colour, d.litBy, d.role == roCymbal, {}});
    }
    for (const TShapeDesign &d : kShapes) {
        if (d.role == roDot)
            continue;
        const QPoint c = d.rect.center();
        // For example, shYellowCymbal {43, 46, 64, 85} has centre (74, 88), so its label is (64,
        // 81, 21, 14).
        const QRect r = d.role == roCymbal ? d.hits : QRect(c.x() - 10, c.y() - 7, 21, 14);
        QLabel *hits = label(panels[d.picture], QStringLiteral("0"), r);
        // UpdateHitLabel finds the label by this exact name, so the two must agree.
        hits->setObjectName(QLatin1String(d.name) + QStringLiteral("Hits"));
        // The name says what the label counts; the count is its description.
        hits->setAccessibleName(Text::tr("%1 hits").arg(Text::tr(d.spoken)));
        hits->setAccessibleDescription(hits->text());
        hits->setAlignment(Qt::AlignCenter);
        // The count's colour comes from the table; the yellow Guitar Hero cymbal uses black text.
        hits->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(d.hitsText.name()));
    }
    caption(pnlDrumsRB, Text::tr("Cymbals"), QRect(4, 28, 343, 16), Qt::AlignCenter);
    caption(pnlDrumsRB, Text::tr("Drum Pads"), QRect(91, 204, 147, 16), Qt::AlignCenter);
    caption(pnlDrumsRB, Text::tr("Kick Pedal"), QRect(110, 280, 86, 16), Qt::AlignRight);
    caption(pnlDrumsGH, Text::tr("Cymbals"), QRect(132, 86, 68, 16), Qt::AlignCenter);
    caption(pnlDrumsGH, Text::tr("Drum Pads"), QRect(110, 230, 118, 16), Qt::AlignCenter);
    caption(pnlDrumsGH, Text::tr("Kick Pedal"), QRect(108, 292, 86, 16), Qt::AlignRight);
    // The page starts on the Rock Band picture.
    pnlDrumsGH->hide();

    imgWaterfall = named(new TWaterfallView(waterfall_, this), "imgWaterfall");
    imgWaterfall->move(368, 8);
    imgWaterfall->setAccessibleName(Text::tr("Hit waterfall"));
    // Both lane strips sit at the same position, and only one is shown at a time.
    imgLanesRB = named(new TImage(QStringLiteral(":/zembrik/lanes-rb.svg"), QSize(256, 32), this), "imgLanesRB");
    imgLanesRB->move(368, 277);
    imgLanesRB->setAccessibleName(Text::tr("Rock Band lanes"));
    imgLanesGH = named(new TImage(QStringLiteral(":/zembrik/lanes-gh.svg"), QSize(256, 32), this), "imgLanesGH");
    imgLanesGH->move(368, 277);
    imgLanesGH->setAccessibleName(Text::tr("Guitar Hero lanes"));
    imgLanesGH->hide();
    chkEnableWaterfall = named(new QCheckBox(Text::tr("Enable Waterfall Display"), this), "chkEnableWaterfall");
    chkEnableWaterfall->setGeometry(368, 314, 256, 20);

    wrapped(this, Text::tr("You can use this screen to test the current note mapping on the MIDI Zembrik"),
            QRect(634, 8, 234, 46))
        ->setFont(bold(font()));
    wrapped(this,
            Text::tr("Connect the MIDI OUT from your drums to the MIDI IN on the MIDI Zembrik and watch for pads "
                     "to light up in the picture to the left. Once a pad has been hit at least once, its "
                     "background color changes to black and the hit count number updates."),
            QRect(634, 56, 234, 104));

    rgrpMap = named(new TRadioGroup(Text::tr("Active Map Number"), {Text::tr("Map 1"), Text::tr("Map 2")}, 2, this),
                    "rgrpMap");
    rgrpMap->setGeometry(634, 166, 234, 46);
    // A click on a map is passed on as MapChosen.
    connect(rgrpMap, &TRadioGroup::Click, this, &TDrumTestPage::MapChosen);
    wrapped(this,
            Text::tr("Select which map you want to test from the list above. Only 1 map can be active at a "
                     "time."),
            QRect(634, 216, 234, 44));

    btnResetHits = button(this, Text::tr("Reset hit counters"), QRect(634, 266, 150, 22), "btnResetHits");
    // A flat, underlined button with a hand cursor, which looks like a link.
    btnResetHits->setFlat(true);
    QFont u = btnResetHits->font();
    u.setUnderline(true);
    btnResetHits->setFont(u);
    btnResetHits->setCursor(Qt::PointingHandCursor);
    connect(btnResetHits, &QPushButton::clicked, this, &TDrumTestPage::btnResetHitsClick);

    lblGameModeWarn = label(this,
                            Text::tr("NOTE: The MIDI Zembrik is currently in a different Game Mode than what "
                                     "you are viewing -- the Drum Tests may yield strange results. This may be "
                                     "fixed by installing a newer version of firmware on the MIDI Zembrik."),
                            QRect(8, 364, 860, 36), "lblGameModeWarn");
    infoColours(lblGameModeWarn);
    lblGameModeWarn->setFont(bold(font()));
    // Hidden until something outside this file shows it.
    lblGameModeWarn->hide();
}

TDrumTestPage::TLamp *TDrumTestPage::lamp(const QWidget *shape)
{
    // A linear search through the lamps; dots and any widget without a lamp give null.
    for (TLamp &l : lamps_)
        if (l.shape == shape)
            return &l;
    return nullptr;
}

const TDrumTestPage::TLamp *TDrumTestPage::lamp(const QWidget *shape) const
{
    // Shares the lookup with the non-const overload; nothing is changed through the pointer.
    return const_cast<TDrumTestPage *>(this)->lamp(shape);
}

int TDrumTestPage::HitCount(const QWidget *control) const
{
    const TLamp *l = lamp(control);
    // Widgets without a lamp count as 0 hits.
    return l ? l->state.Hits : 0;
}

void TDrumTestPage::ProcessReport(const quint8 *data, int viewGameMode)
{
    ShowDrumPads(data, viewGameMode);
    UpdateWaterfall(data, viewGameMode);
}

void TDrumTestPage::ShowDrumPads(const quint8 *data, int viewGameMode)
{
    // The shapes of the viewed picture; the hidden one is left alone.
    const bool gh = viewGameMode != 0;
    const TDrumPadStates p = DecodeDrumPads(data, gh);
    QFrame *picture = gh ? pnlDrumsGH : pnlDrumsRB;
    for (const TLamp &l : lamps_) {
        // Lamps of the hidden picture are skipped, so their counts stay frozen until that picture
        // is viewed again.
        if (l.shape->parentWidget() != picture)
            continue;
        // Both paths end in show(), so cymbal buttons and pads behave the same.
        if (l.cymbalButton)
            ShowCymbalHit(l.shape, p.*l.litBy);
        else
            ShowPadHit(l.shape, p.*l.litBy);
    }
}

void TDrumTestPage::show(TShape *shape, bool pressed)
{
    TLamp *l = lamp(shape);
    if (!l)
        return;
    // The label is rewritten only when Show reports a change in the hit state.
    if (l->state.Show(pressed))
        UpdateHitLabel(shape);
    // The fill is the lit colour while pressed, grey if the shape was never hit, and black once it
    // has been hit. The brush is set only when it changes.
    const QColor fill = l->state.Lit ? l->lit : (l->state.Hits == 0 ? kGray : kBlack);
    if (shape->BrushColor() != fill)
        shape->SetBrushColor(fill);
}

void TDrumTestPage::ShowPadHit(TShape *shape, bool pressed)
{
    show(shape, pressed);
}

void TDrumTestPage::ShowCymbalHit(TShape *shape, bool pressed)
{
    // The cymbal buttons light in their border colour, like the pads.
    show(shape, pressed);
}

void TDrumTestPage::UpdateHitLabel(QWidget *control)
{
    // A widget without a parent has no sibling label to update.
    if (!control || !control->parentWidget())
        return;
    // Only direct children of the shape's own panel are searched, so the two pictures' labels
    // cannot be confused.
    auto *hits = control->parentWidget()->findChild<QLabel *>(control->objectName() + QStringLiteral("Hits"),
                                                              Qt::FindDirectChildrenOnly);
    if (hits) {
        hits->setText(QString::number(HitCount(control)));
        // The accessible description follows the count shown.
        hits->setAccessibleDescription(hits->text());
    }
}

void TDrumTestPage::btnResetHitsClick()
{
    // Counters of the hidden picture are reset as well, not just those of the one on view.
    for (QFrame *panel : {pnlDrumsRB, pnlDrumsGH})
        for (TLamp &l : lamps_)
            if (l.shape->parentWidget() == panel) {
                l.state.Hits = 0;
                UpdateHitLabel(l.shape);
            }
}

void TDrumTestPage::UpdateWaterfall(const quint8 *data, int viewGameMode)
{
    // With the box unchecked the waterfall is not advanced at all, so it pauses where it was
    // instead of clearing.
    if (!chkEnableWaterfall->isChecked())
        return;
    const bool gh = viewGameMode != 0;
    // The waterfall gets the same decoding as the pads, then a coalesced repaint is requested.
    waterfall_.Advance(DecodeDrumPads(data, gh), gh);
    imgWaterfall->Refresh();
}

void TDrumTestPage::tabTestShow(bool multiMap, int currentMap)
{
    // The map choice is hidden when the device has a single map, but its index is set either way.
    rgrpMap->setVisible(multiMap);
    rgrpMap->SetItemIndex(currentMap);
}

} // namespace zembrik
