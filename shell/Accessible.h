// Buttons whose accessible action is a click.  A screen reader triggers a
// control through its accessible action; on a checkable button Qt's own
// action only toggles it, which neither the button's "clicked" nor a button
// group's idClicked hears, so a chart page or a map chosen that way would
// be checked without being shown or sent.  These buttons are clicked by
// their action instead: the same handlers run and the same bytes go out as
// for a mouse click, and a button the mouse cannot reach (one that only
// displays a state) offers no action.  UI thread only.
#pragma once

#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>

namespace zembrik {

// A check box whose handler acts on "clicked".
class TClickCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TClickCheckBox(const QString &text, QWidget *parent = nullptr);
};

// An item of a radio group that reports the user's choice on a click.
class TRadioItem : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioItem(const QString &text, QWidget *parent = nullptr);
};

// A tab of a page control, announced as a page tab.
class TPageTab : public QToolButton {
    Q_OBJECT
public:
    explicit TPageTab(QWidget *parent = nullptr);
};

} // namespace zembrik
