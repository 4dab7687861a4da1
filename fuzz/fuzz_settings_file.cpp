// libFuzzer target for the settings file: whatever document it holds, a
// restore gives only values the window can take (a position on the
// monitor, a chart page that exists, a bounded custom chart), and what a
// save then writes restores to the same values.
#include "maps/XmlFileStorage.h"
#include "shell/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace zembrik;

namespace {

QTemporaryDir *folder = nullptr;

const TScreenFacts kScreen{QSize(1920, 1080), 96, [](const QPoint &p) { return QRect(0, 0, 1920, 1080).contains(p); }};

TWindowPlacement placement()
{
    TWindowPlacement p;
    p.Normal = QRect(100, 100, 880, 600);
    return p;
}

// Values are 8-bit text of Windows-1252 inside the program (a character
// beyond it is written as "?"), so a chart read from a file declared in
// another code page comes back the same only where it fits.
bool fitsTheCodePage(const QStringList &items)
{
    QStringEncoder toBytes("windows-1252");
    QStringDecoder toText("windows-1252");
    for (const QString &s : items) {
        const QByteArray b = toBytes.encode(s);
        if (toBytes.hasError() || toText.decode(b) != s)
            return false;
    }
    return true;
}

QStringList normalised(QStringList items)
{
    // A value's CR comes back as LF from any XML reader.
    for (QString &s : items)
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return items;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    folder = new QTemporaryDir;
    qputenv("XDG_DATA_HOME", folder->filePath(QStringLiteral("data")).toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    {
        // What cannot be parsed is set aside into the trash: the unit tests
        // cover that, the fuzzer would only fill the trash.
        XmlFileStorage probe;
        try {
            probe.Parse(bytes);
        } catch (const EStoreError &) {
            return 0;
        }
    }
    const QString path = folder->filePath(QStringLiteral("MidiZembrik.xml"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            std::abort();
    }
    TRestoredSettings first;
    {
        TSettingsFile settings(path);
        first = settings.RestoreSettings(placement(), kScreen);
        if (first.Position && !QRect(0, 0, 1920, 1080).contains(*first.Position))
            std::abort();
        if (first.ChartPage && (*first.ChartPage < 0 || *first.ChartPage > 6))
            std::abort();
        if (first.Model && *first.Model != 0 && *first.Model != 1)
            std::abort();
        if (first.CustomChart && first.CustomChart->size() > 1024)
            std::abort();
        TWindowPlacement p = placement();
        if (first.Position)
            p.Normal.moveTopLeft(*first.Position);
        settings.SaveSettings(p, kScreen, first.ChartPage.value_or(0),
                              first.CustomChart.value_or(QStringList{QStringLiteral("<U><B>Custom Chart</B></U>")}),
                              first.Model.value_or(0));
    }
    TSettingsFile again(path);
    if (!again.Store().Refused().isEmpty())
        return 0; // what was read swelled past the limit on the way back: left as it was
    const TRestoredSettings second = again.RestoreSettings(placement(), kScreen);
    if (first.ChartPage.value_or(0) != second.ChartPage.value_or(0) ||
        first.Model.value_or(0) != second.Model.value_or(0))
        std::abort();
    if (first.CustomChart && fitsTheCodePage(*first.CustomChart) &&
        (!second.CustomChart || normalised(*first.CustomChart) != normalised(*second.CustomChart)))
        std::abort();
    return 0;
}
