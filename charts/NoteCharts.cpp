/*
 * Builds the built-in note charts once and converts between charts and the tagged-text items that
 * their lists show. makeCharts lists the charts in page order, each with its page and list control
 * names, caption, title, entries of MIDI note and description, and footer. NoteCharts keeps that
 * list in a function-local static. ChartItems turns a chart into items with TitleItem and
 * EntryItem, and LimitCustomChart bounds an edited custom chart. NoteOfItem and FindItemForNote go
 * from items back to notes through the '>number<' that an entry item holds.
 */
#include "charts/NoteCharts.h"

#include <QCoreApplication>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    // tr() here uses the context NoteCharts, so the translations of these texts must be filed
    // under that context.
    Q_DECLARE_TR_FUNCTIONS(NoteCharts)
};
} // namespace

namespace {

// Position is what counts: index 6 (CustomChartIndex) must stay the custom chart. The control
// names do not follow the order; the page tabDrum4 comes last.
QList<TChart> makeCharts()
{
    QList<TChart> charts;
    charts.append({QStringLiteral("tabDrum0"),
                   Text::tr("Generic Drums"),
                   QStringLiteral("listNotes0"),
                   Text::tr("Typical Drum Notes*"),
                   {{38, Text::tr("Snare")},         {40, Text::tr("Snare Rim")},
                    {45, Text::tr("Low Tom")},       {50, Text::tr("High Tom")},
                    {41, Text::tr("Low Floor Tom")}, {43, Text::tr("High Floor Tom")},
                    {47, Text::tr("Low-Mid Tom")},   {48, Text::tr("High-Mid Tom")},
                    {42, Text::tr("Closed Hi-Hat")}, {22, Text::tr("Closed Hi-Hat Rim")},
                    {46, Text::tr("Open Hi-Hat")},   {26, Text::tr("Open Hi-Hat Rim")},
                    {44, Text::tr("Hi-Hat Pedal")},  {36, Text::tr("Kick")},
                    {49, Text::tr("Crash 1")},       {55, Text::tr("Crash 1 Rim")},
                    {57, Text::tr("Crash 2")},       {52, Text::tr("Crash 2 Rim")},
                    {51, Text::tr("Ride 1")},        {53, Text::tr("Ride 1 Rim")},
                    {59, Text::tr("Ride 2")}},
                   {Text::tr("<I>* may vary with drum model</I>")}});
    // Kit charts keep their caption and title untranslated; only the entry descriptions go through
    // tr().
    charts.append({QStringLiteral("tabDrum1"),
                   QStringLiteral("Yamaha DTXplorer"),
                   QStringLiteral("listNotes1"),
                   QStringLiteral("Yamaha DTXplorer"),
                   {{31, Text::tr("Snare")},
                    {34, Text::tr("Snare (open-rim)")},
                    {37, Text::tr("Snare (close-rim)")},
                    {43, Text::tr("Low Tom")},
                    {47, Text::tr("Mid Tom")},
                    {48, Text::tr("Hi Tom")},
                    {49, Text::tr("Crash")},
                    {57, Text::tr("Crash Rim")},
                    {51, Text::tr("Ride")},
                    {52, Text::tr("Ride Rim")},
                    {46, Text::tr("Hi-Hat Open")},
                    {42, Text::tr("Hi-Hat Closed")},
                    {44, Text::tr("Hi-Hat Pedal Close")},
                    {85, Text::tr("Hi-Hat Pedal Splash")},
                    {33, Text::tr("Kick")},
                    {55, Text::tr("Option")}},
                   {}});
    charts.append({QStringLiteral("tabDrum2"),
                   QStringLiteral("Yamaha DD65"),
                   QStringLiteral("listNotes2"),
                   QStringLiteral("Yamaha DD65 (Kit 1)"),
                   {{38, Text::tr("Pad 1 (snare)")},
                    {50, Text::tr("Pad 2 (tom)")},
                    {47, Text::tr("Pad 3 (tom)")},
                    {43, Text::tr("Pad 4 (tom)")},
                    {49, Text::tr("Small Pad 1 (crash)")},
                    {46, Text::tr("Small Pad 2 (hi-hat) Open")},
                    {42, Text::tr("Small Pad 2 (hi-hat) Closed")},
                    {59, Text::tr("Small Pad 3 (ride)")},
                    {55, Text::tr("Small Pad 4 (Splash)")},
                    {36, Text::tr("Kick")},
                    {44, Text::tr("Pedal 2 Close")}},
                   {}});
    charts.append({QStringLiteral("tabDrum3"),
                   QStringLiteral("Roland TD-6"),
                   QStringLiteral("listNotes3"),
                   QStringLiteral("Roland TD-6"),
                   {{48, Text::tr("Tom 1")},
                    {50, Text::tr("Tom 1 Rim")},
                    {45, Text::tr("Tom 2")},
                    {41, Text::tr("Tom 3")},
                    {31, Text::tr("Tom 4")},
                    {38, Text::tr("Snare")},
                    {40, Text::tr("Snare Rim")},
                    {51, Text::tr("Ride ")}, // with its trailing blank
                    {53, Text::tr("Ride Rim")},
                    {49, Text::tr("Crash 1")},
                    {55, Text::tr("Crash 1 Rim")},
                    {57, Text::tr("Crash 2")},
                    {52, Text::tr("Crash 2 Rim")},
                    {46, Text::tr("Hi-Hat Open")},
                    {26, Text::tr("Hi-Hat Open Rim")},
                    {42, Text::tr("Hi-Hat Closed")},
                    {22, Text::tr("Hi-Hat Closed Rim")},
                    {44, Text::tr("Hi-Hat Pedal")},
                    {36, Text::tr("Kick")}},
                   {}});
    charts.append({QStringLiteral("tabDrum5"),
                   QStringLiteral("Roland HD-1"),
                   QStringLiteral("JvHTListBox1"),
                   QStringLiteral("Roland HD-1"),
                   {{48, Text::tr("Tom 1")},
                    {45, Text::tr("Tom 2")},
                    {43, Text::tr("Tom 3")},
                    {36, Text::tr("Kick")},
                    {38, Text::tr("Snare")},
                    {49, Text::tr("Crash")},
                    {51, Text::tr("Ride ")}, // with its trailing blank
                    {46, Text::tr("Hi-Hat Open")},
                    {42, Text::tr("Hi-Hat Closed")},
                    {44, Text::tr("Hi-Hat Pedal")}},
                   {}});
    charts.append({QStringLiteral("tabTD20"),
                   QStringLiteral("Roland TD-20"),
                   QStringLiteral("listNotesTD20"),
                   QStringLiteral("Roland TD-20"),
                   {{22, Text::tr("Closed HH (rim)")}, {26, Text::tr("Open HH (rim)")},
                    {27, Text::tr("Aux 1")},           {28, Text::tr("Aux 1 (rim)")},
                    {29, Text::tr("Aux 2")},           {30, Text::tr("Aux 2 (rim)")},
                    {31, Text::tr("Aux 3")},           {32, Text::tr("Aux 3 (rim)")},
                    {33, Text::tr("Aux 4")},           {34, Text::tr("Aux 4 (rim)")},
                    {35, Text::tr("Kick (rim)")},      {36, Text::tr("Kick")},
                    {38, Text::tr("Snare")},           {39, Text::tr("Tom 4 (rim)")},
                    {40, Text::tr("Share (rim)")}, // sic, as the kit's chart has it
                    {41, Text::tr("Tom 4 (rim)")},     {42, Text::tr("Closed HH")},
                    {43, Text::tr("Tom 3")},           {44, Text::tr("HH Pedal")},
                    {45, Text::tr("Tom 2")},           {46, Text::tr("Open HH")},
                    {47, Text::tr("Tom 2 (rim)")},     {48, Text::tr("Tom 1")},
                    {49, Text::tr("Crash 1")},         {50, Text::tr("Tom 1 (rim)")},
                    {51, Text::tr("Ride (bow)")},      {52, Text::tr("Crash 2 (rim)")},
                    {53, Text::tr("Ride (bell)")},     {55, Text::tr("Crash 1 (rim)")},
                    {57, Text::tr("Crash 2")},         {58, Text::tr("Tom 3 (rim)")},
                    {59, Text::tr("Ride-Edge (rim)")}},
                   {}});
    // The custom chart starts with no entries and no footer, so its default items are its title
    // alone.
    charts.append({QStringLiteral("tabDrum4"),
                   Text::tr("Custom"),
                   QStringLiteral("listNotes4"),
                   Text::tr("Custom Chart"),
                   {},
                   {}});
    return charts;
}

} // namespace

const QList<TChart> &NoteCharts()
{
    // Initialised once, on the first call, and thread-safely by C++ rules. The tr() texts are
    // those of the language loaded at that moment; a later change of language does not reach them.
    static const QList<TChart> charts = makeCharts();
    return charts;
}

QString TitleItem(const QString &title)
{
    return QStringLiteral("<U><B>%1</B></U>").arg(title);
}

QString EntryItem(int note, const QString &description)
{
    // EntryItem(38, "Snare") gives '<FONT COLOR=clBLUE>38</FONT> Snare'. The number sits between
    // '>' and '<', which is the form NoteOfItem and FindItemForNote look for.
    return QStringLiteral("<FONT COLOR=clBLUE>%1</FONT> ").arg(note) + description;
}

QStringList ChartItems(const TChart &chart)
{
    // A chart without entries still gives its title item. Footer lines are appended as they are,
    // with no tags added here.
    QStringList items{TitleItem(chart.title)};
    for (const TChartEntry &e : chart.entries)
        items.append(EntryItem(e.note, e.description));
    items.append(chart.footer);
    return items;
}

QStringList DefaultCustomChart()
{
    return ChartItems(NoteCharts().at(CustomChartIndex));
}

TChartCut LimitCustomChart(QStringList &items)
{
    TChartCut cut;
    // The title counts as the first item. 1005 items give droppedEntries 4 and keep 1001: the
    // title and 1000 more. Footer items count as entries here.
    if (items.size() > kMaxChartEntries + 1) {
        cut.droppedEntries = items.size() - (kMaxChartEntries + 1);
        items.resize(kMaxChartEntries + 1);
    }
    // Each kept item longer than kMaxChartItemLength (320) is cut to that length and counted once.
    for (QString &item : items)
        if (item.size() > kMaxChartItemLength) {
            item.truncate(kMaxChartItemLength);
            ++cut.shortenedItems;
        }
    return cut;
}

int NoteOfItem(const QString &item)
{
    const qsizetype open = item.indexOf(QLatin1Char('>'));
    if (open < 0)
        return -1;
    const qsizetype close = item.indexOf(QLatin1Char('<'), open + 1);
    // For '<U><B>Kick</B></U>', the text between the first '>' and the next '<' is empty, so the
    // result is -1. The footer '<I>* may vary with drum model</I>' gives text that is no number,
    // also -1. The entry for 38 gives '38'.
    const QString text = item.mid(open + 1, close < 0 ? -1 : close - open - 1);
    bool ok = false;
    // Base 10 is given explicitly, so a leading zero is still read as decimal.
    const int n = text.toInt(&ok, 10);
    return ok ? n : -1;
}

int FindItemForNote(const QStringList &items, int note)
{
    // The closing '<' keeps note 3 from matching the item for 38: the needle '>3<' does not occur
    // in '>38<'.
    const QString needle = QStringLiteral(">%1<").arg(note);
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i].contains(needle))
            return int(i);
    return -1;
}

} // namespace zembrik
