/*
 * Gathers the window's normal placement and the screen facts, and hands both to the settings file,
 * which restores or saves them. Restore moves the window to the returned position, except on
 * Wayland.
 */
#include "shell/WindowSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zembrik {

TWindowPlacement TWindowSettings::Placement() const
{
    TWindowPlacement p;
    p.Flags = int(window_.windowState());
    QRect frame = window_.frameGeometry();
    // When minimized, maximized or full screen, the current frame is not the normal one. It is
    // rebuilt by adding the current frame margins to the normal geometry. For example, a frame
    // left of 5 and a geometry left of 10 give a margin of 5, so a normal left of 100 yields 95.
    if (window_.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        const QRect normal = window_.normalGeometry();
        const QRect geometry = window_.geometry();
        const QMargins margins(geometry.left() - frame.left(), geometry.top() - frame.top(),
                               frame.right() - geometry.right(), frame.bottom() - geometry.bottom());
        frame = normal.marginsAdded(margins);
    }
    p.Normal = frame;
    return p;
}

TScreenFacts TWindowSettings::ScreenFacts()
{
    TScreenFacts f;
    // Without a primary screen, the size, area and pixels-per-inch keep their defaults.
    if (const QScreen *primary = QGuiApplication::primaryScreen()) {
        f.Desktop = primary->virtualGeometry().size();
        f.Area = primary->virtualGeometry();
        f.PixelsPerInch = qRound(primary->logicalDotsPerInch());
    }
    // A point counts as visible when any screen contains it.
    f.OnMonitor = [](const QPoint &p) { return QGuiApplication::screenAt(p) != nullptr; };
    return f;
}

TRestoredSettings TWindowSettings::Restore()
{
    const TRestoredSettings r = file_.RestoreSettings(Placement(), ScreenFacts());
    // Wayland lets no program place its windows: the position is skipped.
    if (r.Position && !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        window_.move(*r.Position);
    return r;
}

void TWindowSettings::Save(int chartPage, const QStringList &customChart, int model)
{
    file_.SaveSettings(Placement(), ScreenFacts(), chartPage, customChart, model);
}

} // namespace zembrik
