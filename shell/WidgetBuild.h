// Small builders every page uses to lay out its controls at their designed
// places: named widgets, labels, buttons, the hint-coloured info labels and
// a bold font.  Positions are pixels of the parent, as on a designed form.
#pragma once

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <cmath>

namespace zembrik::build {

template <typename T> T *named(T *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

inline QLabel *label(QWidget *parent, const QString &text, const QRect &r, const char *name = nullptr)
{
    auto *l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    return l;
}

// A label whose text is wider than the label, as a longer translation can
// be, gets a slightly smaller font, down to three quarters of its own.
inline void fitFont(QLabel *l)
{
    QFont f = l->font();
    const qreal smallest = f.pointSizeF() * 0.75;
    while (l->sizeHint().width() > l->width() && f.pointSizeF() - 0.5 >= smallest) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        l->setFont(f);
    }
}

inline QPushButton *button(QWidget *parent, const QString &text, const QRect &r, const char *name,
                           const QString &hint = {})
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(r);
    b->setToolTip(hint);
    return b;
}

// Info colours: the hint window's background and text, wrapped.
inline void infoColours(QLabel *l)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
    l->setPalette(pal);
    l->setAutoFillBackground(true);
    l->setWordWrap(true);
    l->setMargin(2);
}

// Relative luminance of a colour, 0 (black) to 1 (white).
inline double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// A fixed text colour on a background the palette decides.  On a light
// background it stays as designed; on a dark one (a dark theme) it is
// lightened towards white, keeping its hue, until it reads at 4.5:1.
inline QColor readableOn(const QColor &text, const QColor &background)
{
    const double bg = luminance(background);
    if (bg >= 0.18)
        return text;
    QColor c = text;
    for (int step = 1; step <= 10 && (luminance(c) + 0.05) / (bg + 0.05) < 4.5; ++step) {
        const double t = step / 10.0;
        c = QColor::fromRgbF(text.redF() + (1 - text.redF()) * t, text.greenF() + (1 - text.greenF()) * t,
                             text.blueF() + (1 - text.blueF()) * t);
    }
    return c;
}

// The style of a label's text in a fixed colour, readable on the label's
// background.
inline QString textColour(const QWidget *w, const QColor &c, bool bold = false)
{
    return QStringLiteral("color: %1;%2")
        .arg(readableOn(c, w->palette().color(w->backgroundRole())).name(),
             bold ? QStringLiteral(" font-weight: bold;") : QString());
}

inline QFont bold(QFont f)
{
    f.setBold(true);
    return f;
}

// While the window is busy (a transfer has disabled its pages): the wait
// cursor, and the control that had the focus, which gets it back at the
// end so that a keyboard user carries on where they were.
class TBusyWindow {
public:
    void SetBusy(bool busy)
    {
        if (busy) {
            focus_ = QApplication::focusWidget();
            QApplication::setOverrideCursor(Qt::WaitCursor);
            return;
        }
        QApplication::restoreOverrideCursor();
        if (focus_ && !QApplication::focusWidget() && focus_->isEnabled() && focus_->isVisible())
            focus_->setFocus(Qt::OtherFocusReason);
        focus_ = nullptr;
    }

private:
    QPointer<QWidget> focus_;
};

} // namespace zembrik::build
