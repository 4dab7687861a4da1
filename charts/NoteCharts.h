// The note charts: the MIDI note numbers typical drum kits send for their
// pads, one chart per kit, and the user's own chart.  A chart is shown as a
// list of tagged-text items (a bold, underlined title; entries whose number
// is blue; optional lines without a number), and those items are also what
// the settings file stores for the custom chart.
//
// QtCore only: the window fills its lists from ChartItems() and asks
// NoteOfItem() what a dragged item carries.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zembrik {

struct TChartEntry {
    int note;
    QString description;
};

struct TChart {
    QString page;    // the page's control name
    QString caption; // the page's tab caption
    QString list;    // the list's control name
    QString title;
    QList<TChartEntry> entries;
    QStringList footer; // tagged lines after the entries
};

constexpr int ChartCount = 7;
constexpr int CustomChartIndex = 6;

// The seven charts in page order; the last is the custom chart as it starts.
const QList<TChart> &NoteCharts();

QString TitleItem(const QString &title);
QString EntryItem(int note, const QString &description);
// The list items of a chart: title, entries, footer.
QStringList ChartItems(const TChart &chart);
// The items of the custom chart before the user has edited it.
QStringList DefaultCustomChart();

// What the custom chart may hold.  A drum kit has a few dozen pads and
// MIDI has 128 notes; an entry's text is a pad's name.  A thousand entries
// of 256 characters are far beyond any real chart, yet small enough that
// the list lays them out, and the settings file stores them, at once.
constexpr int kMaxChartEntries = 1000;
// A title or description as typed.
constexpr int kMaxChartTextLength = 256;
// An item with its tags: the text and at most 38 characters of an entry's
// tags and number (the title's take 15).
constexpr int kMaxChartItemLength = kMaxChartTextLength + 64;

struct TChartCut {
    qsizetype droppedEntries = 0; // entries beyond kMaxChartEntries
    qsizetype shortenedItems = 0; // items cut to kMaxChartItemLength
    bool any() const { return droppedEntries > 0 || shortenedItems > 0; }
};
// Keeps the title item and the first kMaxChartEntries entries, each cut
// to kMaxChartItemLength characters; says what went.
TChartCut LimitCustomChart(QStringList &items);

// The note an item carries: the text between its first ">" and the next
// "<", read as a decimal number.  -1 when there is none (title, footer, an
// entry whose number is not one, or reads as -1).
int NoteOfItem(const QString &item);
// The first item holding ">" + note + "<", or -1.
int FindItemForNote(const QStringList &items, int note);

} // namespace zembrik
