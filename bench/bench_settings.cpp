// Saving the settings file with a custom chart, timed: the chart the
// program keeps at most (1,000 entries) is saved in a few milliseconds, and
// a window handing in 100,000 entries costs no more, as the chart is held
// to its limits before it is written.  For comparison, the store itself
// writing n values into one group: its cost grows with the square of n
// (each write looks its key up among the group's values), which the
// chart's limit keeps small.
#include "Modules/DataStore.h"
#include "charts/NoteCharts.h"
#include "shell/SettingsFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace zembrik;

namespace {

QStringList chartOf(int entries)
{
    QStringList items{TitleItem(QStringLiteral("Bench"))};
    for (int i = 0; i < entries; ++i)
        items << EntryItem(i % 128, QStringLiteral("pad number %1").arg(i));
    return items;
}

TScreenFacts screen()
{
    return {QSize(1920, 1080), 96, [](const QPoint &) { return true; }, {}};
}

double saveMs(const QString &file, int entries)
{
    TSettingsFile s(file);
    TWindowPlacement p;
    p.Normal = QRect(10, 10, 800, 600);
    s.RestoreSettings(p, screen());
    const QStringList chart = chartOf(entries);
    QElapsedTimer t;
    t.start();
    s.SaveSettings(p, screen(), 6, chart, 0);
    return t.nsecsElapsed() / 1e6;
}

double storeWritesMs(const QString &file, int values)
{
    TDataStore store(QStringLiteral("Configuration"), file);
    store.Storage().BeginUpdate();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < values; ++i)
        store.WriteString(QStringLiteral("group"), QStringLiteral("Item%1").arg(i), QStringLiteral("v"));
    const double ms = t.nsecsElapsed() / 1e6;
    store.Storage().EndUpdate();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    for (int entries : {10, 1000, 100000})
        std::printf("settings save, chart of %6d entries handed in: %8.1f ms\n", entries,
                    saveMs(dir.filePath(QStringLiteral("s%1.xml").arg(entries)), entries));
    for (int values : {2500, 5000, 10000, 20000})
        std::printf("store, %5d values written into one group:    %8.1f ms\n", values,
                    storeWritesMs(dir.filePath(QStringLiteral("v%1.xml").arg(values)), values));
    return 0;
}
