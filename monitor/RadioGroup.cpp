/*
 * Builds a group box whose radio buttons all belong to one exclusive QButtonGroup, each button's
 * id being its position in the item list, so ids serve as item indices. The group's idClicked is
 * forwarded as Click, so only user clicks emit it. Buttons are placed by hand in a grid on
 * construction and on every resize.
 */
#include "monitor/RadioGroup.h"

#include "shell/Accessible.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace zembrik {

TRadioGroup::TRadioGroup(const QString &caption, const QStringList &items, int columns, QWidget *parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), columns_(std::max(columns, 1))
{
    for (int i = 0; i < items.size(); ++i) {
        auto *item = new TRadioItem(items[i], this);
        group_->addButton(item, i);
    }
    connect(group_, &QButtonGroup::idClicked, this, &TRadioGroup::Click);
    layoutItems();
}

int TRadioGroup::ItemIndex() const
{
    return group_->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index == ItemIndex())
        return;
    if (QAbstractButton *b = group_->button(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked, so exclusivity is lifted while all are
    // unchecked; -1 or any index without a button clears the selection.
    group_->setExclusive(false);
    for (QAbstractButton *b : group_->buttons())
        b->setChecked(false);
    group_->setExclusive(true);
}

void TRadioGroup::SetDisplayOnly()
{
    for (QAbstractButton *b : group_->buttons()) {
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        b->setFocusPolicy(Qt::NoFocus);
    }
}

int TRadioGroup::Count() const
{
    return static_cast<int>(group_->buttons().size());
}

QRadioButton *TRadioGroup::Item(int index) const
{
    return qobject_cast<QRadioButton *>(group_->button(index));
}

void TRadioGroup::resizeEvent(QResizeEvent *e)
{
    QGroupBox::resizeEvent(e);
    layoutItems();
}

void TRadioGroup::layoutItems()
{
    const int n = Count();
    if (n == 0)
        return;
    // Rows round up: 5 items in 2 columns take 3 rows.
    const int rows = (n + columns_ - 1) / columns_;
    const int top = 18, left = 8;
    const int w = (width() - 2 * left) / columns_;
    // Rows are spaced at least 18 pixels apart, each button being 18 tall.
    const int h = std::max(18, (height() - top - 4) / rows);
    for (int i = 0; i < n; ++i)
        group_->button(i)->setGeometry(left + (i % columns_) * w, top + (i / columns_) * h, w, 18);
}

} // namespace zembrik
