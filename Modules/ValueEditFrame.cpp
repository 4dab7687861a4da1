/*
 * Implements a compound value editor: a caption label, a numeric spin field (TNumberField) over a
 * valueedit model, a units button or label, and a gradient slider (TColorSlider) with positions
 * kSliderMin..kSliderMax. The field's model holds the value, and the slider only mirrors it
 * through ValueToPosition. A slider move made by the user comes back as a value through
 * PositionToValue and SetValue, while programMove_ stops slider moves made by code from feeding
 * back. busy_ keeps OnValueChange and FrameResize from re-entering, and both share that one flag.
 * FrameResize lays out the children again whenever the caption, units, read-only state, slider
 * visibility or size changes.
 */
#include "Modules/ValueEditFrame.h"

#include <QAccessibleWidget>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    // Gives Text::tr the translation context "ValueEditFrame", so this file's texts are looked up
    // under that context.
    Q_DECLARE_TR_FUNCTIONS(ValueEditFrame)
};
} // namespace

using namespace valueedit;

namespace {
// The bar is inset by this much at each end so the arrow fits at the extreme positions.
constexpr int kArrowHalf = 4; // half the width of the position arrow
constexpr int kArrowHeight = 6;
constexpr int kUnitsButtonWidth = 44;
constexpr int kFieldHeight = 20;
// The slider starts 2 pixels below the 20-pixel field.
constexpr int kSliderTop = 22;
constexpr int kSliderHeight = 18;
const QColor kArrowBlue(0, 0, 255);

// A screen reader calls the editor and its number field by the caption
// (without its colon) and the slider "<caption> slider".
void nameForScreenReaders(QWidget *editor, QWidget *field, QWidget *slider, QString caption)
{
    // Drops mnemonic markers, trims, removes one trailing colon and trims again; "&Velocity: "
    // becomes "Velocity".
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    caption = caption.trimmed();
    editor->setAccessibleName(caption);
    field->setAccessibleName(caption);
    slider->setAccessibleName(Text::tr("%1 slider").arg(caption));
}
// The slider as assistive technology sees it: a slider whose value is its
// position.  Setting the value, or the increase and decrease actions, move
// it as a click at that position would.
class TColorSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // Reports the widget with the Slider role instead of a generic widget.
    explicit TColorSliderAccessible(TColorSlider *s) : QAccessibleWidget(s, QAccessible::Slider) {}

    // Handing out this object as the value interface is what lets assistive tools read and set the
    // position.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(slider()->Position());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return slider()->Position(); }
    // Ignored while the slider is disabled; SetPosition also drops out-of-range and unchanged
    // values, so increasing at the maximum does nothing.
    void setCurrentValue(const QVariant &value) override
    {
        if (slider()->isEnabled())
            slider()->SetPosition(value.toInt());
    }
    QVariant maximumValue() const override { return kSliderMax; }
    QVariant minimumValue() const override { return kSliderMin; }
    QVariant minimumStepSize() const override { return 1; }

    // The increase and decrease actions are offered only while enabled, ahead of the base widget's
    // actions.
    QStringList actionNames() const override
    {
        QStringList names;
        if (slider()->isEnabled())
            names << increaseAction() << decreaseAction();
        return names + QAccessibleWidget::actionNames();
    }
    // Steps by one through setCurrentValue, so each action is subject to the same enabled and
    // range checks.
    void doAction(const QString &name) override
    {
        if (name == increaseAction())
            setCurrentValue(slider()->Position() + 1);
        else if (name == decreaseAction())
            setCurrentValue(slider()->Position() - 1);
        else
            QAccessibleWidget::doAction(name);
    }

private:
    // The static cast holds because the factory builds this interface only for a TColorSlider.
    TColorSlider *slider() const { return static_cast<TColorSlider *>(widget()); }
};

// Qt calls this for objects that need an accessible interface; returning null for any other class
// leaves them to the other factories.
QAccessibleInterface *colorSliderFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(TColorSlider::staticMetaObject.className()))
        if (auto *s = qobject_cast<TColorSlider *>(object))
            return new TColorSliderAccessible(s);
    return nullptr;
}

} // namespace

// --- TColorSlider -------------------------------------------------------------------

TColorSlider::TColorSlider(QWidget *parent) : QWidget(parent)
{
    // The slider takes no keyboard focus; typing goes to the number field.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // A function-local static, so the factory is installed once per process, when the first slider
    // is constructed.
    static const bool accessible = [] {
        QAccessible::installFactory(colorSliderFactory);
        return true;
    }();
    Q_UNUSED(accessible);
}

// PosChange is emitted only on a real change within range, which also ends any loop of callers
// setting the same position.
void TColorSlider::SetPosition(int p)
{
    if (p < kSliderMin || p > kSliderMax || p == position_)
        return;
    position_ = p;
    update();
    emit PosChange();
}

void TColorSlider::SetStartColor(const QColor &c)
{
    start_ = c;
    update();
}

void TColorSlider::SetEndColor(const QColor &c)
{
    end_ = c;
    update();
}

int TColorSlider::BarLeft() const
{
    return 1 + kArrowHalf;
}

// With a width of 155, the bar runs from pixel 5 to pixel 149.
int TColorSlider::BarRight() const
{
    return width() - 2 - kArrowHalf;
}

void TColorSlider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool on = isEnabled();
    // A disabled slider maps each colour's gray level into 96..223: black gives 96, white gives
    // 223.
    auto shade = [on](QColor c) {
        if (on)
            return c;
        const int g = qGray(c.rgb());
        return QColor(g / 2 + 96, g / 2 + 96, g / 2 + 96);
    };
    // Single border, ramp inside.
    const QRect bar = rect().adjusted(1, 1, -1, -1);
    // The ramp spans the positions the line can take, so the start and end colours sit exactly
    // under the two extremes.
    QLinearGradient ramp(BarLeft(), 0, BarRight(), 0);
    ramp.setColorAt(0, shade(start_));
    ramp.setColorAt(1, shade(end_));
    p.fillRect(bar, ramp);
    p.setPen(palette().color(QPalette::Shadow));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    // The line: white with dark edges, so it shows on either end of the ramp.
    const int x = PositionToPixel(position_, BarLeft(), BarRight());
    // A 3-pixel translucent dark band behind the 1-pixel white line.
    p.fillRect(QRect(x - 1, bar.top(), 3, bar.height()), QColor(0, 0, 0, 160));
    p.fillRect(QRect(x, bar.top(), 1, bar.height()), Qt::white);

    // The arrow, pointing down from the top edge.
    QPainterPath arrow;
    // The triangle runs from x-4 to x+5 along the top edge, with its tip 6 pixels down at x+0.5.
    arrow.moveTo(x - kArrowHalf, bar.top());
    arrow.lineTo(x + kArrowHalf + 1, bar.top());
    arrow.lineTo(x + 0.5, bar.top() + kArrowHeight);
    arrow.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(on ? kArrowBlue : QColor(128, 128, 160));
    p.drawPath(arrow);
}

// Only the left button moves the slider; other buttons go to the base class.
void TColorSlider::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(e);
    SetPosition(PixelToPosition(qRound(e->position().x()), BarLeft(), BarRight()));
}

// Dragging with the left button held keeps moving the position; SetPosition drops any result
// outside the range.
void TColorSlider::mouseMoveEvent(QMouseEvent *e)
{
    if (!(e->buttons() & Qt::LeftButton))
        return QWidget::mouseMoveEvent(e);
    SetPosition(PixelToPosition(qRound(e->position().x()), BarLeft(), BarRight()));
}

// --- TNumberField ---------------------------------------------------------------------

TNumberField::TNumberField(QWidget *parent) : QAbstractSpinBox(parent)
{
    // Holding an arrow steps faster the longer it is held.
    setAccelerated(true);
    lineEdit()->setText(model_.Text());
    // Enter or loss of focus commits the typed text into the model.
    connect(this, &QAbstractSpinBox::editingFinished, this, &TNumberField::CommitText);
}

// Writes the text only when it differs, so an unchanged text is left as it is; Change is emitted
// only when the model reported a change.
void TNumberField::Apply(bool changed)
{
    const QString text = model_.Text();
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
    if (changed)
        emit Change();
}

void TNumberField::PutValue(double v)
{
    Apply(model_.Put(v));
}

// Returns early when the text already matches the model, so leaving the field without editing
// emits nothing.
void TNumberField::CommitText()
{
    const QString text = lineEdit()->text();
    if (text == model_.Text())
        return;
    Apply(model_.PutText(text));
}

// Acts as if the user typed the value, with 15 significant digits; ignored while read-only or
// disabled.
void TNumberField::TypeValue(double v)
{
    if (isReadOnly() || !isEnabled())
        return;
    lineEdit()->setText(QString::number(v, 'g', 15));
    CommitText();
}

// Tolerates a minimum set above the maximum; an unlimited model reports the full double range.
double TNumberField::Minimum() const
{
    return model_.Limited() ? std::min(model_.Min(), model_.Max()) : std::numeric_limits<double>::lowest();
}

double TNumberField::Maximum() const
{
    return model_.Limited() ? std::max(model_.Min(), model_.Max()) : std::numeric_limits<double>::max();
}

// Pending typed text is committed first, so steps start from what is shown rather than from the
// stale model value.
void TNumberField::stepBy(int steps)
{
    if (isReadOnly())
        return;
    CommitText();
    Apply(model_.Step(steps));
    selectAll();
}

// Invalid rejects the keystroke outright; text that may still become a number but does not parse
// yet stays Intermediate and is kept.
QValidator::State TNumberField::validate(QString &input, int &) const
{
    if (!valueedit::TValueField::MayFormNumber(input))
        return QValidator::Invalid;
    bool ok = false;
    input.toDouble(&ok);
    return ok ? QValidator::Acceptable : QValidator::Intermediate;
}

// Each arrow is enabled only while there is room in its direction; a value equal to the upper
// limit disables up.
QAbstractSpinBox::StepEnabled TNumberField::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    if (!model_.Limited())
        return StepUpEnabled | StepDownEnabled;
    StepEnabled s = StepNone;
    const double lo = std::min(model_.Min(), model_.Max());
    const double hi = std::max(model_.Min(), model_.Max());
    if (model_.Value() < hi)
        s |= StepUpEnabled;
    if (model_.Value() > lo)
        s |= StepDownEnabled;
    return s;
}

// --- TValueEdit -----------------------------------------------------------------------

TValueEdit::TValueEdit(QWidget *parent) : QWidget(parent)
{
    // The designed size; FrameResize later adjusts the height and places the children against the
    // real width.
    resize(156, 40);
    labelCaption = new QLabel(QStringLiteral("caption"), this);
    labelCaption->setObjectName(QStringLiteral("labelCaption"));
    labelCaption->move(0, 3);
    labelCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labelCaption->adjustSize();

    editValue = new TNumberField(this);
    editValue->setObjectName(QStringLiteral("editValue"));
    editValue->setGeometry(37, 0, 72, kFieldHeight);

    btnUnitsMenu = new QToolButton(this);
    btnUnitsMenu->setObjectName(QStringLiteral("btnUnitsMenu"));
    btnUnitsMenu->setGeometry(112, 0, kUnitsButtonWidth, kFieldHeight);
    btnUnitsMenu->setText(QStringLiteral("units"));
    btnUnitsMenu->setAutoRaise(true);
    btnUnitsMenu->setPopupMode(QToolButton::InstantPopup);
    btnUnitsMenu->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Stays hidden until a units list is set.
    btnUnitsMenu->hide();

    labelUnits = new QLabel(QStringLiteral("(units)"), this);
    labelUnits->setObjectName(QStringLiteral("labelUnits"));
    labelUnits->move(125, 3);
    labelUnits->adjustSize();
    labelUnits->hide();

    tbarValue = new TColorSlider(this);
    tbarValue->setObjectName(QStringLiteral("tbarValue"));
    tbarValue->setGeometry(0, kSliderTop, 155, kSliderHeight);

    // Not in the tab chain itself (the field is); focus given to the
    // control moves on to the field.
    setFocusPolicy(Qt::NoFocus);
    // A field change makes the slider follow and raises OnValueChange; a slider move becomes a new
    // value through SetValue.
    connect(editValue, &TNumberField::Change, this, &TValueEdit::editValueChange);
    connect(tbarValue, &TColorSlider::PosChange, this, &TValueEdit::tbarValuePosChange);
    updateSliderEnabled();
    // Until SetCaption is called, the accessible names come from the placeholder caption.
    nameForScreenReaders(this, editValue, tbarValue, labelCaption->text());
}

TValueEdit::~TValueEdit() = default;

// programMove_ makes tbarValuePosChange ignore the PosChange this move raises; the scope guard
// clears it on every exit.
void TValueEdit::placeSlider()
{
    programMove_ = true;
    auto clear = qScopeGuard([this] { programMove_ = false; });
    tbarValue->SetPosition(ValueToPosition(editValue->Value(), Min(), Max()));
}

// With Min equal to Max, every position maps to the same value, so the slider is disabled.
void TValueEdit::updateSliderEnabled()
{
    tbarValue->setEnabled(enabled_ && !ReadOnly() && Min() != Max());
}

void TValueEdit::updateArrows()
{
    editValue->setButtonSymbols(showArrows_ && !ReadOnly() ? QAbstractSpinBox::UpDownArrows
                                                           : QAbstractSpinBox::NoButtons);
}

// The slider always follows; busy_ stops a handler that changes the value again from raising a
// nested OnValueChange.
void TValueEdit::editValueChange()
{
    placeSlider();
    if (busy_)
        return;
    busy_ = true;
    auto clear = qScopeGuard([this] { busy_ = false; });
    emit OnValueChange(this);
}

// A user move converts the position into a value and sets it, which goes on to raise OnValueChange
// through the field's Change. When the range is empty, the slider is instead pushed back to the
// centre.
void TValueEdit::tbarValuePosChange()
{
    if (programMove_)
        return;
    if (Min() != Max()) {
        SetValue(PositionToValue(tbarValue->Position(), Min(), Max()));
        return;
    }
    programMove_ = true;
    auto clear = qScopeGuard([this] { programMove_ = false; });
    tbarValue->SetPosition(kSliderCentre);
}

// Puts the field's value back through the model first, so the text shows the model's form before
// the value is returned.
double TValueEdit::Value()
{
    editValue->PutValue(editValue->Value());
    return editValue->Value();
}

void TValueEdit::SetValue(double x)
{
    // The slider is placed even when the model reports no change, and so no Change signal is
    // emitted.
    editValue->PutValue(x);
    placeSlider();
}

QColor TValueEdit::BarBackgndColor() const
{
    return tbarValue->StartColor();
}

void TValueEdit::SetBarBackgndColor(const QColor &c)
{
    tbarValue->SetStartColor(c);
}

QColor TValueEdit::BarTrackColor() const
{
    return tbarValue->EndColor();
}

void TValueEdit::SetBarTrackColor(const QColor &c)
{
    tbarValue->SetEndColor(c);
}

QString TValueEdit::Caption() const
{
    return labelCaption->text();
}

void TValueEdit::SetCaption(const QString &s)
{
    labelCaption->setText(s);
    nameForScreenReaders(this, editValue, tbarValue, s);
    FrameResize();
}

int TValueEdit::DecimalPlaces() const
{
    return editValue->Model().DecimalPlaces();
}

void TValueEdit::SetDecimalPlaces(int d)
{
    // New decimal places can change the shown text, so Apply shows it again and emits Change if
    // the model reports a change.
    editValue->Apply(editValue->Model().SetDecimalPlaces(d));
}

double TValueEdit::Increment() const
{
    return editValue->Model().Increment();
}

void TValueEdit::SetIncrement(double step)
{
    // No Apply call, because the increment only affects later steps.
    editValue->Model().SetIncrement(step);
}

double TValueEdit::Max() const
{
    return editValue->Model().Max();
}

double TValueEdit::Min() const
{
    return editValue->Model().Min();
}

// The field limits its value to the new range; the slider then follows
// the value.  The value is not taken back from the slider's 0..100 scale,
// which would round it to a hundredth of the range.
void TValueEdit::SetMax(double v)
{
    editValue->Apply(editValue->Model().SetMax(v));
    placeSlider();
    // Enabling is reconsidered because the new limit may make Min equal Max.
    updateSliderEnabled();
}

void TValueEdit::SetMin(double v)
{
    editValue->Apply(editValue->Model().SetMin(v));
    placeSlider();
    updateSliderEnabled();
}

bool TValueEdit::ReadOnly() const
{
    return editValue->isReadOnly();
}

void TValueEdit::SetReadOnly(bool r)
{
    // Read-only hides the arrows, disables the slider and lays the frame out again.
    editValue->setReadOnly(r);
    updateArrows();
    updateSliderEnabled();
    FrameResize();
}

void TValueEdit::SetShowArrowButton(bool show)
{
    showArrows_ = show;
    updateArrows();
}

bool TValueEdit::ShowSlider() const
{
    return !tbarValue->isHidden();
}

void TValueEdit::SetShowSlider(bool show)
{
    tbarValue->setVisible(show);
    FrameResize();
}

void TValueEdit::SetShowUnits(bool show)
{
    showUnits_ = show;
    FrameResize();
}

void TValueEdit::SetEnabled(bool e)
{
    // enabled_ is kept apart from the widget's own enabled state; the slider also needs a writable
    // editor and a non-empty range.
    enabled_ = e;
    editValue->setEnabled(e);
    labelCaption->setEnabled(e);
    btnUnitsMenu->setEnabled(e);
    updateSliderEnabled();
}

void TValueEdit::SetUnitsList(const QStringList &list)
{
    // Lists longer than 256 entries are cut to their first 256.
    constexpr int kMaxUnits = 256;
    unitsList_ = list.mid(0, kMaxUnits);
    UpdateUnitsDisplay();
}

int TValueEdit::UnitsListIndex() const
{
    // Matching ignores case; a units text not in the list gives -1.
    const QString units = UnitsString();
    for (int i = 0; i < unitsList_.size(); ++i)
        if (unitsList_.at(i).compare(units, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TValueEdit::SetUnitsListIndex(int i)
{
    // An index outside the list is ignored.
    if (unitsList_.isEmpty() || i < 0 || i >= unitsList_.size())
        return;
    SetUnitsString(unitsList_.at(i));
}

QString TValueEdit::UnitsString() const
{
    return btnUnitsMenu->text();
}

void TValueEdit::SetUnitsString(const QString &s)
{
    // The button and the label always carry the same text; UpdateUnitsDisplay decides which of
    // them is shown.
    btnUnitsMenu->setText(s);
    labelUnits->setText(s);
    labelUnits->adjustSize();
    FrameResize();
}

void TValueEdit::UpdateUnitsDisplay()
{
    // With no list, only the label can show, if showUnits_ is set, and the menu and its group are
    // deleted.
    if (unitsList_.isEmpty()) {
        btnUnitsMenu->hide();
        labelUnits->setVisible(showUnits_);
        btnUnitsMenu->setMenu(nullptr);
        delete unitsMenu_;
        unitsMenu_ = nullptr;
        unitsGroup_ = nullptr;
        return;
    }
    if (!unitsMenu_) {
        unitsMenu_ = new QMenu(this);
        unitsMenu_->setObjectName(QStringLiteral("unitsMenu"));
        connect(unitsMenu_, &QMenu::triggered, this, &TValueEdit::UnitsMenuItemClick);
    }
    unitsMenu_->clear();
    // The old group is deleted before a new exclusive group is built under the menu.
    delete unitsGroup_;
    unitsGroup_ = new QActionGroup(unitsMenu_);
    unitsGroup_->setExclusive(true);
    for (const QString &entry : unitsList_) {
        QString caption = entry;
        // '&' is doubled so it shows literally instead of marking a mnemonic; the data keeps the
        // original text for SetUnitsString.
        QAction *item = unitsMenu_->addAction(caption.replace(QLatin1Char('&'), QLatin1String("&&")));
        item->setData(entry);
        item->setCheckable(true);
        unitsGroup_->addAction(item);
    }
    btnUnitsMenu->setVisible(showUnits_);
    labelUnits->hide();
    btnUnitsMenu->setMenu(unitsMenu_);
}

void TValueEdit::UnitsMenuItemClick(QAction *item)
{
    SetUnitsString(item->data().toString());
}

void TValueEdit::FrameResize()
{
    // busy_ is needed because the resize below raises resizeEvent, which calls FrameResize again;
    // it is the same flag editValueChange sets.
    if (busy_)
        return;
    busy_ = true;
    auto clear = qScopeGuard([this] { busy_ = false; });

    const int w = width();
    // With the slider shown, the height is 22 + 18 + 2 = 42; without it, 20 + 2 = 22.
    const int h = ShowSlider() ? tbarValue->geometry().bottom() + 1 + 2 : editValue->geometry().bottom() + 1 + 2;
    if (h != height())
        resize(w, h);
    UpdateUnitsDisplay();

    // The units sit against the right edge.
    btnUnitsMenu->setGeometry(w - kUnitsButtonWidth, 0, kUnitsButtonWidth, kFieldHeight);
    labelUnits->adjustSize();
    labelUnits->move(w - labelUnits->width(), 3);
    const QSize caption = labelCaption->sizeHint();
    labelCaption->resize(caption.width(), std::max(caption.height(), kFieldHeight - 6));

    // The field fills the gap between the caption and the units. With a width of 156, a caption 35
    // wide and the units button at 112, the field runs from 37 and is 73 wide.
    const int left = labelCaption->x() + labelCaption->width() + 2;
    int right = w;
    if (showUnits_) {
        if (!btnUnitsMenu->isHidden())
            right = btnUnitsMenu->x();
        else if (!labelUnits->isHidden())
            right = labelUnits->x();
    }
    editValue->setGeometry(left, 0, right - left - 2, kFieldHeight);
    // The slider always spans the full width.
    tbarValue->setGeometry(0, kSliderTop, w, kSliderHeight);
}

void TValueEdit::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    FrameResize();
}

void TValueEdit::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    FrameResize();
}

void TValueEdit::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    FrameEnter();
}

// Focus given to the frame moves on to the field, but only while enabled_ is set.
void TValueEdit::FrameEnter()
{
    if (enabled_)
        editValue->setFocus();
}

} // namespace zembrik
