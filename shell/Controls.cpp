/*
 * Paints simple shapes, renders SVG resources into cached pixmaps, and runs a tabbed page control.
 * A TImage renders its picture on first show, and whether it offers a click is decided at each
 * query by whether anything is connected to Clicked. TPageControl adds pages and tabs in step, so
 * a tab's button-group id is its page's stack index; layoutTabs reflows the tabs into rows after
 * each AddPage and resize and puts the stack below them.
 */
#include "shell/Controls.h"

#include "shell/Accessible.h"

#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QToolButton>

namespace zembrik {

TShape::TShape(Kind kind, QWidget *parent) : QWidget(parent), kind_(kind) {}

void TShape::SetBrushColor(const QColor &c)
{
    brush_ = c;
    update();
}

void TShape::SetPen(const QColor &c, int width)
{
    pen_ = c;
    penWidth_ = width;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(pen_, penWidth_);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(brush_);
    // Insetting by half the pen width keeps the stroke inside the widget: a 3 px pen moves each
    // edge in by 1.5 px.
    const qreal inset = penWidth_ / 2.0;
    QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    switch (kind_) {
    case Ellipse:
        p.drawEllipse(r);
        break;
    case Circle: {
        // The diameter is the shorter side, centred: a 40x20 widget with a 1 px pen gives a 39x19
        // rect and a 19 px circle.
        const qreal d = std::min(r.width(), r.height());
        p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
        break;
    }
    case RoundRect:
        p.drawRoundedRect(r, std::min(r.width(), r.height()) / 4, std::min(r.width(), r.height()) / 4);
        break;
    }
}

QPixmap RenderPicture(const QString &resource, const QSize &size)
{
    // The key holds the resource and the logical size, so each size of a picture is cached on its
    // own.
    const QString key = QStringLiteral("zembrik:%1@%2x%3").arg(resource).arg(size.width()).arg(size.height());
    QPixmap done;
    if (QPixmapCache::find(key, &done))
        return done;
    // A 32x32 picture is drawn into a 64x64 buffer, then marked with ratio 2 so it paints at
    // 32x32.
    const qreal dpr = 2.0; // sharp on high-density screens too
    QPixmap pm(size * dpr);
    pm.fill(Qt::transparent);
    QSvgRenderer svg(resource);
    QPainter p(&pm);
    svg.render(&p);
    p.end();
    pm.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, pm);
    return pm;
}

namespace {
// A picture; one that can be clicked is a link whose press action is the
// click.  Asked each time: the click is connected after the picture is made.
class TImageAccessible : public QAccessibleWidget {
public:
    explicit TImageAccessible(TImage *image) : QAccessibleWidget(image, QAccessible::Graphic) {}
    QAccessible::Role role() const override { return image()->Clickable() ? QAccessible::Link : QAccessible::Graphic; }
    QStringList actionNames() const override
    {
        QStringList names;
        if (image()->Clickable() && image()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction()) {
            if (image()->Clickable() && image()->isEnabled())
                image()->Click();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    TImage *image() const { return static_cast<TImage *>(widget()); }
};

QAccessibleInterface *imageFactory(const QString &className, QObject *object)
{
    // Only the exact class name matches; qobject_cast then checks the object itself.
    if (className != QLatin1String(TImage::staticMetaObject.className()))
        return nullptr;
    auto *image = qobject_cast<TImage *>(object);
    return image ? new TImageAccessible(image) : nullptr;
}
} // namespace

TImage::TImage(const QString &resource, const QSize &size, QWidget *parent)
    : QLabel(parent), resource_(resource), size_(size)
{
    static const bool accessible = [] {
        QAccessible::installFactory(imageFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    resize(size);
}

void TImage::showEvent(QShowEvent *e)
{
    // Rendered only at the first show; later shows reuse the pixmap.
    if (pixmap().isNull())
        setPixmap(RenderPicture(resource_, size_));
    QLabel::showEvent(e);
}

bool TImage::Clickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TImage::Clicked));
}

void TImage::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    // Only a left release inside the widget clicks, so dragging off before releasing cancels the
    // click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Clicked();
}

TPageControl::TPageControl(QWidget *parent)
    : QWidget(parent), group_(new QButtonGroup(this)), stack_(new QStackedWidget(this))
{
    group_->setExclusive(true);
    stack_->setFrameShape(QFrame::StyledPanel);
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        // Clicking the current tab changes nothing and emits no Change; SetActivePageIndex emits
        // none either, since setChecked does not emit idClicked.
        if (id != stack_->currentIndex()) {
            stack_->setCurrentIndex(id);
            emit Change(id);
        }
    });
}

QWidget *TPageControl::AddPage(const QString &objectName, const QString &caption)
{
    auto *page = new QWidget;
    page->setObjectName(objectName);
    page->setAutoFillBackground(true);
    stack_->addWidget(page);
    auto *tab = new TPageTab(this);
    tab->setObjectName(objectName + QStringLiteral("Tab"));
    tab->setText(caption);
    tab->setCheckable(true);
    tab->setAutoRaise(false);
    tab->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The id is the count before the push, so ids 0, 1, 2 follow the order in which pages enter
    // the stack.
    const int id = static_cast<int>(pages_.size());
    group_->addButton(tab, id);
    pages_.push_back(page);
    tabs_.push_back(tab);
    // The first tab is checked to match the stack, which shows its first page once it is added.
    if (id == 0)
        tab->setChecked(true);
    layoutTabs();
    return page;
}

int TPageControl::ActivePageIndex() const
{
    return stack_->currentIndex();
}

void TPageControl::SetActivePageIndex(int i)
{
    if (i < 0 || i >= Count())
        return;
    tabs_[i]->setChecked(true);
    stack_->setCurrentIndex(i);
}

QString TPageControl::Caption(int i) const
{
    return tabs_.at(i)->text();
}

QRect TPageControl::PageRect() const
{
    return stack_->contentsRect();
}

void TPageControl::resizeEvent(QResizeEvent *)
{
    layoutTabs();
}

// Tabs fill rows left to right; a tab that does not fit starts a new row.
// Each row is then stretched to the full width.
void TPageControl::layoutTabs()
{
    const int w = width();
    std::vector<std::vector<QAbstractButton *>> rows(1);
    int x = 0;
    for (QAbstractButton *tab : tabs_) {
        const int tw = tab->sizeHint().width();
        // A new row starts only when the current one already holds a tab, so a tab wider than the
        // control still gets a row of its own.
        if (x > 0 && x + tw > w) {
            rows.emplace_back();
            x = 0;
        }
        rows.back().push_back(tab);
        x += tw;
    }
    const int rowHeight = tabs_.empty() ? 0 : tabs_.front()->sizeHint().height();
    int y = 0;
    for (const auto &row : rows) {
        int natural = 0;
        for (QAbstractButton *tab : row)
            natural += tab->sizeHint().width();
        // The spare width is shared evenly and the last tab takes what remains after rounding:
        // width 300 and tabs of 70, 80 and 90 give 20 extra each, hence 90, 100 and 110.
        const int extra = row.empty() ? 0 : (w - natural) / static_cast<int>(row.size());
        int left = 0;
        for (size_t i = 0; i < row.size(); ++i) {
            const int tw = (i + 1 == row.size()) ? w - left : row[i]->sizeHint().width() + extra;
            row[i]->setGeometry(left, y, tw, rowHeight);
            left += tw;
        }
        y += rowHeight;
    }
    // The stack fills what the tab rows leave, never with a negative height.
    stack_->setGeometry(0, y, w, std::max(0, height() - y));
}

} // namespace zembrik
