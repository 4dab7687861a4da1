/*
 * Saves and loads note maps as XML stores, and checks raw documents before they go to the box.
 * SaveMapFile writes a fresh store holding only the non-empty slots within the layout and reports
 * a failed flush. LoadMapFile reads either layout and turns missing or out-of-range values into
 * NoNote. MapDocumentProblem parses bytes and names the first reason they are unfit. All three
 * build section and key names through mapSection, slotKey and legacyKey, so the names they use
 * stay in step.
 */
#include "maps/MapFile.h"

#include "Modules/DataStore.h"
#include "Modules/XMLConfig.h"
#include "maps/XmlFileStorage.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(MapFile)
};
} // namespace

namespace {
const QString kRoot = QStringLiteral("Configuration");
QString mapSection(int m)
{
    return QStringLiteral("Map%1").arg(m);
}
// Indices are zero-based as in the maps: map 1, output 3, slot 4 is section Map1, key
// Output3.Note4.
QString slotKey(int o, int s)
{
    return QStringLiteral("Output%1.Note%2").arg(o).arg(s);
}
// The output is one-based and the slot is appended directly: output 0, slot 0 gives
// editNote10_Text, the key LoadMapFile probes to detect the old layout.
QString legacyKey(int o, int s)
{
    return QStringLiteral("editNote%1%2_Text").arg(o + 1).arg(s);
}
int bounded(int v, int max)
{
    return std::clamp(v, 0, max);
}
} // namespace

TMapFileResult SaveMapFile(const QString &fileName, const TNoteMaps &maps, const TMapLayout &layout)
{
    TMapFileResult result;
    const QFileInfo info(fileName);
    // An existing read-only file is refused before anything is written.
    if (info.exists() && !info.isWritable()) {
        result.ok = false;
        result.error = Text::tr("%1 is read-only.").arg(fileName);
        return result;
    }
    // A fresh document; the old file stays until the new one is complete.
    TXMLConfig config(kRoot, fileName, false);
    // Empty slots are not written, and a load treats a missing element as NoNote. The layout's
    // counts are clamped to the program's maxima.
    for (int m = 0; m < bounded(layout.mapCount, MaxMaps); ++m)
        for (int o = 0; o < bounded(layout.outputs, MaxOutputs); ++o)
            for (int s = 0; s < bounded(layout.notesPerOutput, MaxNotesPerOutput); ++s)
                if (maps.At(m, o, s) != NoNote)
                    config.WriteInteger(mapSection(m), slotKey(o, s), maps.At(m, o, s));
    if (!config.Flush()) {
        result.ok = false;
        result.error = config.Storage().LastError();
        config.Storage().SetReadOnly(true); // no second attempt on destruction
    }
    return result;
}

TMapFileResult LoadMapFile(const QString &fileName, TNoteMaps &maps, const TMapLayout &layout)
{
    TMapFileResult result;
    TDataStore store(kRoot, fileName);
    if (!store.Refused().isEmpty()) {
        // Nothing was read: the maps stay as they are.
        result.ok = false;
        result.error = store.Refused();
        return result;
    }
    result.recovery = store.RecoveryMessage();
    const int outputs = bounded(layout.outputs, MaxOutputs);
    const int notes = bounded(layout.notesPerOutput, MaxNotesPerOutput);
    // Anything outside 0..127, including the -1 default for a missing legacy key, becomes NoNote.
    auto note = [](int v) { return v >= 0 && v <= 127 ? v : NoNote; };
    if (store.ReadInteger(QStringLiteral("formMain"), QStringLiteral("editNote10_Text"), -1) != -1) {
        result.legacy = true;
        // The old layout held a single map, so only the current map is cleared and filled; the
        // other maps are left as they were.
        const int m = bounded(layout.currentMap, MaxMaps - 1);
        maps.Clear(m);
        for (int o = 0; o < outputs; ++o)
            for (int s = 0; s < notes; ++s)
                maps.Set(m, o, s, note(store.ReadInteger(QStringLiteral("formMain"), legacyKey(o, s), -1)));
        return result;
    }
    // Clear(-1) runs before every slot within the layout is read; a missing element reads as
    // NoNote.
    maps.Clear(-1);
    for (int m = 0; m < bounded(layout.mapCount, MaxMaps); ++m)
        for (int o = 0; o < outputs; ++o)
            for (int s = 0; s < notes; ++s)
                maps.Set(m, o, s, note(store.ReadInteger(mapSection(m), slotKey(o, s), NoNote)));
    return result;
}

QString MapDocumentProblem(const QByteArray &bytes)
{
    XmlFileStorage doc;
    try {
        doc.Parse(bytes);
    } catch (const EStoreError &e) {
        return e.message();
    }
    if (doc.DocumentRootName() != kRoot)
        return Text::tr("not a MIDI Zembrik map file (its root element is %1)").arg(doc.DocumentRootName());
    const QString legacySection = QStringLiteral("formMain");
    // The old layout counts as present when its first key, editNote10_Text, reads as an integer
    // other than -1.
    const bool legacy = doc.ReadInteger(legacySection + QLatin1Char('\\') + legacyKey(0, 0), -1) != -1;
    bool holdsMap = legacy;
    for (int m = 0; m < MaxMaps; ++m)
        holdsMap = holdsMap || doc.ValueExists(mapSection(m));
    // The settings file, or an empty document, would empty both maps.
    if (!holdsMap)
        return Text::tr("not a MIDI Zembrik map file (it holds no map)");
    // A missing or empty element is an empty slot; anything else must be
    // a note.
    auto bad = [&](const QString &path) {
        const QString text = doc.ReadString(path, QString());
        bool ok = false;
        const int v = text.toInt(&ok);
        // Empty text passes. Text such as 128, -1 or abc fails, because it is not an integer or
        // falls outside 0..127.
        return !text.isEmpty() && !(ok && v >= 0 && v <= 127);
    };
    auto problem = [&](const QString &path) {
        return Text::tr("%1 holds \"%2\", which is no MIDI note (0 to 127)")
            .arg(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')), doc.ReadString(path, QString()));
    };
    for (int o = 0; o < MaxOutputs; ++o)
        for (int s = 0; s < MaxNotesPerOutput; ++s) {
            // Only the layout the document is read in gets checked: the formMain keys for the old
            // layout, every Map section otherwise. Both cover all outputs and slots the program
            // can hold, not just the box's layout.
            if (legacy) {
                if (const QString path = legacySection + QLatin1Char('\\') + legacyKey(o, s); bad(path))
                    return problem(path);
                continue;
            }
            for (int m = 0; m < MaxMaps; ++m)
                if (const QString path = mapSection(m) + QLatin1Char('\\') + slotKey(o, s); bad(path))
                    return problem(path);
        }
    return {};
}

} // namespace zembrik
