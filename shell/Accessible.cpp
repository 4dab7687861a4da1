/*
 * Installs, on the first construction of any of the three button classes, an accessibility factory
 * whose interfaces turn the toggle or press action into click(), so a screen reader's activation
 * emits clicked just as a mouse click does. The interface also reports checkable, checked and
 * pressed state, and names the button from its text when no accessible name is set.
 */
#include "shell/Accessible.h"

#include <QAccessibleWidget>

namespace zembrik {

namespace {

QString withoutMnemonic(QString text)
{
    // Each '&' is removed and the search goes on after the character that moved into its place:
    // "&&Save" becomes "&Save" and "&File" becomes "File".
    for (int i = text.indexOf(QLatin1Char('&')); i >= 0 && i < text.size(); i = text.indexOf(QLatin1Char('&'), i + 1))
        text.remove(i, 1); // "&&" keeps one
    return text;
}

class TClickedButtonAccessible : public QAccessibleWidget {
public:
    TClickedButtonAccessible(QAbstractButton *b, QAccessible::Role role) : QAccessibleWidget(b, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return withoutMnemonic(button()->text());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (button()->isCheckable()) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        if (button()->isDown())
            s.pressed = true;
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names;
        // Checkable buttons offer the toggle action and others the press action; a disabled or
        // mouse-transparent button offers neither.
        if (clickable())
            names << (button()->isCheckable() ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        // Either name is accepted; when the button is not clickable the call does nothing and is
        // not passed on to the base.
        if (name == toggleAction() || name == pressAction()) {
            if (clickable())
                button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        // A key binding is listed only when the button has a shortcut.
        if ((name == toggleAction() || name == pressAction()) && !button()->shortcut().isEmpty())
            return {button()->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
    // What the mouse can click.
    bool clickable() const
    {
        return button()->isEnabled() && !button()->testAttribute(Qt::WA_TransparentForMouseEvents);
    }
};

// Asked before Qt's own factory for each class of the object, most derived
// first; answers only for the classes above.
QAccessibleInterface *clickedButtonFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(TClickCheckBox::staticMetaObject.className()))
        return new TClickedButtonAccessible(static_cast<TClickCheckBox *>(object), QAccessible::CheckBox);
    if (className == QLatin1String(TRadioItem::staticMetaObject.className()))
        return new TClickedButtonAccessible(static_cast<TRadioItem *>(object), QAccessible::RadioButton);
    if (className == QLatin1String(TPageTab::staticMetaObject.className()))
        return new TClickedButtonAccessible(static_cast<TPageTab *>(object), QAccessible::PageTab);
    return nullptr;
}

void installFactory()
{
    // A function-local static runs its initializer once, so the factory is installed once however
    // many buttons are made.
    static const bool installed = [] {
        QAccessible::installFactory(clickedButtonFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

TClickCheckBox::TClickCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent)
{
    installFactory();
}

TRadioItem::TRadioItem(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    installFactory();
}

TPageTab::TPageTab(QWidget *parent) : QToolButton(parent)
{
    installFactory();
}

} // namespace zembrik
