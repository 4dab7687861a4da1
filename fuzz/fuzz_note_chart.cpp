// libFuzzer target for the custom chart's text conversions: the input,
// read as UTF-8 and cut into list items at line ends, is taken as a chart
// list (as the settings file gives it) and goes through the editor's table
// and back, the chart's limits, the tagged-text renderer and the note
// lookups.  A chart list made from any table keeps to the limits, and a
// chart that has been through the table twice comes back unchanged.
#include "charts/ChartEditing.h"
#include "charts/NoteCharts.h"
#include "charts/TaggedText.h"

#include <cstdint>
#include <cstdlib>

using namespace zembrik;

namespace {

void withinLimits(const QStringList &items)
{
    if (items.isEmpty() || items.size() > kMaxChartEntries + 1)
        std::abort();
    for (const QString &item : items)
        if (item.size() > kMaxChartItemLength)
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QStringList items = text.split(QLatin1Char('\n'));

    // The limits: what is kept is kept again unchanged.
    QStringList limited = items;
    LimitCustomChart(limited);
    QStringList again = limited;
    if (LimitCustomChart(again).any() || again != limited)
        std::abort();

    // Through the editor's table and back.
    const TChartTable table = ChartToTable(limited);
    const QStringList once = TableToChart(table);
    withinLimits(once);
    const QStringList twice = TableToChart(ChartToTable(once));
    withinLimits(twice);
    const QStringList thrice = TableToChart(ChartToTable(twice));
    if (thrice != twice)
        std::abort();
    // The refusals read any table.
    (void)TableRefusal(table.rows);
    (void)KeyRefusal(table.rows, 0, items.value(0));

    // Rendering and the note lookups take any item.
    for (const QString &item : limited) {
        (void)TaggedToRichText(item, true);
        (void)TaggedToRichText(item, false);
        const int note = NoteOfItem(item);
        if (note != -1 && FindItemForNote(limited, note) >= limited.size())
            std::abort();
    }
    return 0;
}
