#include "shell/SettingsFile.h"

#include "charts/NoteCharts.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)
};
} // namespace

namespace {

const QString kForm = QStringLiteral("formMain");
const QString kItems = QStringLiteral("formMain\\listNotes4_Items");
// The title and the entries the custom chart may hold: a count beyond
// this comes from an edited file and is not followed.
constexpr int kMaxChartItems = kMaxChartEntries + 1;
constexpr int kChartPages = 7;

QString suffixed(const QString &key, const QSize &desktop)
{
    return key + QStringLiteral("(%1x%2)").arg(desktop.width()).arg(desktop.height());
}

QString fourNumbers(int a, int b, int c, int d)
{
    return QStringLiteral("%1,%2,%3,%4").arg(a).arg(b).arg(c).arg(d);
}

// The n-th number of "a,b,c,d", or the default.
int numberAt(const QString &text, int n, int defaultValue)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (n >= parts.size())
        return defaultValue;
    bool ok = false;
    const int v = parts[n].trimmed().toInt(&ok);
    return ok ? v : defaultValue;
}

QString chartMessage(const QString &fileName, const TChartCut &cut)
{
    QStringList parts;
    if (cut.droppedEntries > 0)
        parts << Text::tr("%1 entries beyond the first %2 were left out").arg(cut.droppedEntries).arg(kMaxChartEntries);
    if (cut.shortenedItems > 0)
        parts << Text::tr("%1 entries longer than %2 characters were shortened")
                     .arg(cut.shortenedItems)
                     .arg(kMaxChartItemLength);
    return Text::tr("The custom note chart in the settings file %1 is larger than a chart can be: %2. "
                    "The chart is kept without them.")
        .arg(QDir::toNativeSeparators(fileName), parts.join(QStringLiteral("; ")));
}

} // namespace

QString TSettingsFile::FileName()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("MidiZembrik.xml"));
}

TSettingsFile::TSettingsFile(const QString &fileName) : store_(QStringLiteral("Configuration"), fileName)
{
    store_.Storage().SetAutoFlush(true);
    if (!store_.SetAsidePath().isEmpty() || !store_.RecoveryMessage().isEmpty()) {
        recovery_ = store_.RecoveryMessage();
        if (recovery_.isEmpty())
            recovery_ = Text::tr("The settings file %1 could not be read and has been moved to the trash "
                                 "(%2). The program starts with its default settings.")
                            .arg(QDir::toNativeSeparators(fileName), QDir::toNativeSeparators(store_.SetAsidePath()));
    }
}

TRestoredSettings TSettingsFile::RestoreSettings(const TWindowPlacement &current, const TScreenFacts &screen)
{
    TRestoredSettings r;
    restored_ = true;
    store_.ReadInteger(kForm, QStringLiteral("FormVersion"), 0); // any version is accepted

    // Window position: the keys of this desktop size, else the last ones.
    auto positionKey = [&](const QString &key) {
        const QString own = suffixed(key, screen.Desktop);
        return store_.ValueExists(kForm, own) ? own : key;
    };
    const QString minMaxKey = positionKey(QStringLiteral("MinMaxPos"));
    const QString normKey = positionKey(QStringLiteral("NormPos"));
    const bool haveMinMax = store_.ValueExists(kForm, minMaxKey);
    const bool haveNorm = store_.ValueExists(kForm, normKey);
    int left = current.Normal.left();
    int top = current.Normal.top();
    if (haveNorm) {
        const QString norm = store_.ReadString(kForm, normKey, {});
        left = numberAt(norm, 0, left);
        top = numberAt(norm, 1, top);
    }
    // Any stored number is held to the desktop, one window size around it,
    // so that the corners below cannot overflow; a place off the desktop
    // stays off it and is refused below.
    const QRect area = screen.Area.isEmpty() ? QRect(QPoint(0, 0), screen.Desktop) : screen.Area;
    left = std::clamp(left, area.left() - current.Normal.width(), area.left() + area.width());
    top = std::clamp(top, area.top() - current.Normal.height(), area.top() + area.height());
    // Size and state are never restored: the window keeps its own.  So the
    // stored Flags and the minimized and maximized positions are not read
    // back: Qt places no minimized or maximized window, and the state bits
    // would only restore a state.
    const int right = left + current.Normal.width();
    const int bottom = top + current.Normal.height();
    const int ppi = store_.ReadInteger(kForm, QStringLiteral("PixelsPerInch"), screen.PixelsPerInch);
    const bool onMonitors =
        screen.OnMonitor && screen.OnMonitor(QPoint(left, top)) && screen.OnMonitor(QPoint(right - 1, bottom - 1));
    if ((haveNorm || haveMinMax) && ppi == screen.PixelsPerInch && left < right && onMonitors)
        r.Position = QPoint(left, top);

    // Stored properties, each only when its key exists and holds a value
    // the window can take.
    if (store_.ValueExists(kForm, QStringLiteral("pageNoteCharts_Tag"))) {
        const int page = store_.ReadInteger(kForm, QStringLiteral("pageNoteCharts_Tag"), 0);
        if (page >= 0 && page < kChartPages)
            r.ChartPage = page;
    }
    if (store_.ValueExists(kForm, QStringLiteral("listNotes4_Items"))) {
        const int stored = store_.ReadInteger(kItems, QStringLiteral("Count"), 0);
        const int count = std::min(stored, kMaxChartItems);
        QStringList items;
        for (int i = 0; i < count; ++i)
            items.append(store_.ReadString(kItems, QStringLiteral("Item%1").arg(i), {}));
        TChartCut cut = LimitCustomChart(items);
        cut.droppedEntries = std::max(0, stored - kMaxChartItems);
        if (cut.any())
            r.ChartMessage = chartMessage(store_.Storage().FileName(), cut);
        if (!items.isEmpty()) // a chart without items keeps the default
            r.CustomChart = items;
    }
    if (store_.ValueExists(kForm, QStringLiteral("grpInfo_Tag"))) {
        const int model = store_.ReadInteger(kForm, QStringLiteral("grpInfo_Tag"), 0);
        if (model == 0 || model == 1)
            r.Model = model;
    }
    return r;
}

void TSettingsFile::SaveSettings(const TWindowPlacement &placement, const TScreenFacts &screen, int chartPage,
                                 const QStringList &customChart, int model)
{
    XmlFileStorage &engine = store_.Storage();
    engine.BeginUpdate(); // one write of the file, at the end
    store_.WriteInteger(kForm, QStringLiteral("FormVersion"), 0);
    if (restored_) {
        store_.WriteInteger(kForm, QStringLiteral("Flags"), placement.Flags);
        store_.WriteInteger(kForm, QStringLiteral("PixelsPerInch"), screen.PixelsPerInch);
        const QString minMax = fourNumbers(placement.MinPosition.x(), placement.MinPosition.y(),
                                           placement.MaxPosition.x(), placement.MaxPosition.y());
        const QRect &n = placement.Normal;
        const QString norm = fourNumbers(n.left(), n.top(), n.left() + n.width(), n.top() + n.height());
        store_.WriteString(kForm, suffixed(QStringLiteral("MinMaxPos"), screen.Desktop), minMax);
        store_.WriteString(kForm, QStringLiteral("MinMaxPos"), minMax);
        store_.WriteString(kForm, suffixed(QStringLiteral("NormPos"), screen.Desktop), norm);
        store_.WriteString(kForm, QStringLiteral("NormPos"), norm);

        store_.WriteInteger(kForm, QStringLiteral("pageNoteCharts_Tag"), chartPage);
        QStringList items = customChart;
        LimitCustomChart(items);
        const int n0 = int(items.size());
        // Items left from a longer list go: the whole list is written anew,
        // as deleting item by item costs the store time in the square of
        // the items left.  The model's key follows the list, so the order
        // of the keys stays as a new file has it.
        if (store_.ReadInteger(kItems, QStringLiteral("Count"), 0) > n0 ||
            store_.ValueExists(kItems, QStringLiteral("Item%1").arg(n0))) {
            store_.DeleteKey(kForm, QStringLiteral("listNotes4_Items"));
            store_.DeleteKey(kForm, QStringLiteral("grpInfo_Tag"));
        }
        for (int i = 0; i < n0; ++i)
            store_.WriteString(kItems, QStringLiteral("Item%1").arg(i), items[i]);
        store_.WriteInteger(kItems, QStringLiteral("Count"), n0);
        store_.WriteInteger(kForm, QStringLiteral("grpInfo_Tag"), model);
    }
    engine.EndUpdate();
}

} // namespace zembrik
