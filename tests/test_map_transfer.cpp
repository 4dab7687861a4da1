// Map transfers against the emulated box: the order on the wire, the
// geometry, map selection, the pause after writes and a failing exchange.
#include "emulator/EmulatedHidPlatform.h"
#include "maps/MapTransfer.h"
#include "tests/LinkHarness.h"

#include <QTest>

using namespace zembrik;
using namespace zembrik::test;

namespace {
// The transfer is built on the harness's link and connection, which the BoxRig base creates before
// this member is initialised.
struct Rig : BoxRig {
    TMapTransfer transfer{h.link, h.connection};
    QStringList statuses;
    explicit Rig(const BoxConfig &c = {}) : BoxRig(c)
    {
        // Collects every status text in the order the transfer emits it.
        QObject::connect(&transfer, &TMapTransfer::Status, [this](const QString &t) { statuses << t; });
    }
};
} // namespace

class MapTransferTest : public QObject {
    Q_OBJECT
private slots:
    void storeThenGet()
    {
        Rig rig;
        QVERIFY(rig.ready());
        TNoteMaps maps;
        maps.Set(0, 0, 0, 36);
        maps.Set(0, 7, 9, 49);
        // 200 is no MIDI note; the check further down compares the box's entries masked with 0xFF.
        maps.Set(1, 3, 4, 200); // out of range values go as they are
        int last = 0, total = 0;
        QObject::connect(&rig.transfer, &TMapTransfer::Progress, [&](int d, int t) {
            last = d;
            total = t;
        });
        // 2 maps of 8 outputs with 10 slots each is 160 entry writes, and Progress counts only
        // these.
        rig.transfer.WriteMaps(maps, 2, 8, 10);
        QCOMPARE(last, 160);
        QCOMPARE(total, 160);
        const auto wire = rig.box.commands();
        // The 160 writes plus one map selection before each map make 162.
        QCOMPARE(wire.size(), size_t(162));
        QCOMPARE(wire[0].code, quint8(CMD_SELECT_MAP));
        QCOMPARE(wire[1].code, quint8(CMD_SET_MAP_ENTRY));
        // wire[1] is output 0 slot 0 and wire[2] is slot 1, so all slots of an output go before
        // the next output.
        QCOMPARE(wire[2].arg2, quint8(1)); // slots within an output first
        // The 11th write (wire[11]) is output 1 slot 0, after the 10 slots of output 0.
        QCOMPARE(wire[11].arg1, quint8(1));
        // After the selection and 80 writes for map 0, wire[81] selects map 1.
        QCOMPARE(wire[81].code, quint8(CMD_SELECT_MAP));
        QCOMPARE(wire[81].arg1, quint8(1));
        QCOMPARE(wire[2].arg3, quint8(255)); // empty slots are written too
        QCOMPARE(rig.statuses, QStringList({"Transfering map 1 to MIDI Zembrik...",
                                            "Transfering map 2 to MIDI Zembrik...", "Transfer complete"}));
        for (int m = 0; m < 2; ++m)
            for (int o = 0; o < 8; ++o)
                for (int s = 0; s < 10; ++s)
                    QCOMPARE(rig.box.withFirmware([&](ZembrikFirmware &f) { return f.mapEntry(m, o, s); }),
                             maps.At(m, o, s) & 0xFF);

        TNoteMaps back;
        // Seeded so the read must overwrite it to equal maps.
        back.Set(1, 0, 0, 1);
        rig.statuses.clear();
        rig.transfer.ReadMaps(back, 2, 8, 10);
        QCOMPARE(back, maps);
        QCOMPARE(rig.statuses.first(), QStringLiteral("Transferring map 1 from MIDI Zembrik..."));
    }

    void geometryAndSingleMap()
    {
        BoxConfig c;
        c.outputs = 6;
        c.notesPerOutput = 8;
        c.mapCount = 1;
        c.firmwareMajor = 2; // one map: no map selection
        c.firmwareMinor = 9;
        Rig rig(c);
        QVERIFY(rig.ready());
        TNoteMaps maps;
        rig.transfer.WriteMaps(maps, 1, 6, 8);
        rig.transfer.ReadMaps(maps, 1, 6, 8);
        const auto wire = rig.box.commands();
        // 6 outputs of 8 slots, written and then read, make 96 commands, with no map selection on
        // a one-map box.
        QCOMPARE(wire.size(), size_t(96));
        for (const auto &cmd : wire) {
            QVERIFY(cmd.code != CMD_SELECT_MAP);
            QVERIFY(cmd.arg1 < 6 && cmd.arg2 < 8);
        }
        // A box claiming more than the table holds is held to its bounds.
        rig.box.clearCommands();
        rig.transfer.ReadMaps(maps, 4, 12, 16);
        // The request is held to 2 maps, 8 outputs and 10 slots: 160 commands.
        QCOMPARE(rig.box.commands().size(), size_t(2 * 8 * 10));
    }

    void pauseAfterEachWrite()
    {
        Rig rig;
        QVERIFY(rig.ready());
        TNoteMaps maps;
        QElapsedTimer t;
        t.start();
        // With 1 map of 2 outputs of 5 slots there are 10 writes, so the call must last at least
        // 10 pauses.
        rig.transfer.WriteMaps(maps, 1, 2, 5); // 10 writes
        QVERIFY(t.elapsed() >= 10 * TMapTransfer::kWritePauseMs);
    }

    void failedWriteStops()
    {
        Rig rig;
        QVERIFY(rig.ready());
        // The box never answers an entry write, so the first write fails.
        rig.box.dropRepliesTo(CMD_SET_MAP_ENTRY);
        TNoteMaps maps;
        bool thrown = false;
        try {
            rig.transfer.WriteMaps(maps, 2, 8, 10);
        } catch (const ETransferError &e) {
            thrown = true;
            QCOMPARE(e.message(), WriteErrorText());
        }
        QVERIFY(thrown);
        // After the throw the transfer no longer reports itself running.
        QVERIFY(!rig.transfer.Running());
        QCOMPARE(rig.statuses.last(), WriteErrorText());
        // A later command finds only these in front of it.
        const auto sent = CommandsBeforeMarker(rig.h.link.CurrentDevice, rig.box);
        QVERIFY(sent);
        // Only the map selection and the first write were sent, so the transfer stopped at the
        // first unanswered write.
        QCOMPARE(sent->size(), size_t(2)); // select, one write: nothing more
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(MapTransferTest)
#include "test_map_transfer.moc"
