// Files built to hurt: nested too deep, wider than any real file, far too
// large, swelling on the way back, a pipe, a link to a device, another
// document under our root.  Each reader (the store, a map file, the
// settings file) runs in a child process, so that a crash, a hang or a
// memory rise fails the case instead of the whole test; each case checks
// the outcome, that the child's memory stayed bounded, and what became of
// the file.
#include "Modules/DataStore.h"
#include "maps/MapFile.h"
#include "maps/XmlFileStorage.h"
#include "shell/SettingsFile.h"
#include "tests/TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zembrik;
using namespace zembrik::test;

namespace {

// Sanitizers keep shadow memory for all that is touched.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kMaxRiseKb = 768 * 1024;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr long kMaxRiseKb = 768 * 1024;
#else
constexpr long kMaxRiseKb = 192 * 1024;
#endif
#else
constexpr long kMaxRiseKb = 192 * 1024;
#endif

enum class Kind { Bytes, Fifo, DevZero, Dangling };

struct ChildResult {
    bool finished = false; // within the watchdog
    int code = -1;         // the child's exit code: what the reader found
    long riseKb = 0;       // the child's peak memory above the parent's
};

long ownPeakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Runs body in a child; its return value is the exit code.  A child still
// running after 60 s (a reader stuck on a pipe) is killed.
ChildResult inChild(const std::function<int()> &body)
{
    const long before = ownPeakKb();
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    ChildResult r;
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    rusage u{};
    while (wait4(pid, &status, WNOHANG, &u) == 0) {
        if (clock.elapsed() > 60000) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &u);
            return r;
        }
        usleep(2000);
    }
    r.finished = true;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.riseKb = u.ru_maxrss - before;
    return r;
}

QByteArray nested(int levels, const QByteArray &inner = "<Output0.Note0>36</Output0.Note0>")
{
    return "<Configuration>" + QByteArray("<Map0>").repeated(levels) + inner + QByteArray("</Map0>").repeated(levels) +
           "</Configuration>";
}

// Leaves at the deepest level a file may have: every line of them comes
// back indented by some 120 blanks.
QByteArray swelling()
{
    const int depth = XmlFileStorage::MaxDepth - 1;
    return "<Configuration>" + QByteArray("<a>").repeated(depth - 1) + QByteArray("<b/>").repeated(100000) +
           QByteArray("</a>").repeated(depth - 1) + "</Configuration>";
}

// Outcomes, as the child's exit code.
enum Outcome {
    Read = 0,      // read as a document (maybe empty)
    SetAside = 1,  // could not be parsed: set aside, started empty
    Refused = 2,   // not read at all, left where it is
    Crashed = 100, // anything else
};

} // namespace

Q_DECLARE_METATYPE(Kind)

class HostileFilesTest : public QObject {
    Q_OBJECT
    QTemporaryDir home;

    // The file under test, made as the row says.
    QString make(Kind kind, const QByteArray &bytes, const QString &name)
    {
        const QString path = home.filePath(name);
        QFile::remove(path);
        switch (kind) {
        case Kind::Bytes:
            writeAll(path, bytes);
            break;
        case Kind::Fifo:
            if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
                qFatal("mkfifo failed");
            break;
        case Kind::DevZero:
            QFile::link(QStringLiteral("/dev/zero"), path);
            break;
        case Kind::Dangling:
            QFile::link(home.filePath(QStringLiteral("nowhere")), path);
            break;
        }
        return path;
    }

    void rows()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("unchanged"); // the file is as it was afterwards
        QTest::newRow("20,000 levels") << Kind::Bytes << nested(20000) << int(SetAside) << false;
        QTest::newRow("a million levels (7 MB)") << Kind::Bytes << nested(1000000) << int(Refused) << true;
        QTest::newRow("one level too deep")
            << Kind::Bytes << nested(XmlFileStorage::MaxDepth - 1) << int(SetAside) << false;
        QTest::newRow("as deep as allowed")
            << Kind::Bytes << nested(XmlFileStorage::MaxDepth - 2) << int(Read) << false;
        QTest::newRow("100,000 siblings")
            << Kind::Bytes << "<Configuration>" + QByteArray("<Map0/>").repeated(100000) + "</Configuration>"
            << int(Read) << false;
        QTest::newRow("swells on write-back") << Kind::Bytes << swelling() << int(Read) << true;
        QTest::newRow("5 MB of comment") << Kind::Bytes
                                         << "<Configuration><!--" + QByteArray(5 << 20, 'x') + "--></Configuration>"
                                         << int(Refused) << true;
        QTest::newRow("named pipe") << Kind::Fifo << QByteArray() << int(Refused) << true;
        QTest::newRow("link to /dev/zero") << Kind::DevZero << QByteArray() << int(Refused) << true;
        QTest::newRow("dangling link") << Kind::Dangling << QByteArray() << int(Refused) << true;
        QTest::newRow("another root") << Kind::Bytes << QByteArray("<Settings><Map0/></Settings>") << int(Read)
                                      << false;
    }

    void check(const ChildResult &r, const QString &path, Kind kind, const QByteArray &bytes, int outcome,
               bool unchanged)
    {
        QVERIFY2(r.finished, "the reader did not finish");
        QCOMPARE(r.code, outcome);
        QVERIFY2(r.riseKb < kMaxRiseKb, qPrintable(QStringLiteral("memory rose by %1 kB").arg(r.riseKb)));
        const QFileInfo info(path);
        if (kind != Kind::Bytes) {
            struct stat st {};
            QCOMPARE(lstat(QFile::encodeName(path).constData(), &st), 0);
            QVERIFY2(kind == Kind::Fifo ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode), "replaced by a file of ours");
        } else if (unchanged) {
            QVERIFY(readAll(path) == bytes);
        } else {
            // Written back (or replaced by an empty document): never
            // swollen beyond a small multiple of what was read.
            QVERIFY2(info.size() <= 8 * bytes.size() + XmlFileStorage::MaxFileBytes,
                     qPrintable(QStringLiteral("%1 bytes written for %2 read").arg(info.size()).arg(bytes.size())));
        }
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    }

    // The engine itself: read, then let it go (which writes the document
    // back, as after any read).
    void store_data() { rows(); }
    void store()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(int, outcome);
        QFETCH(bool, unchanged);
        const QString path = make(kind, bytes, QStringLiteral("store.xml"));
        const ChildResult r = inChild([&] {
            try {
                XmlFileStorage s;
                s.SetFileName(path);
                s.Close();
                return int(Read);
            } catch (const EStoreError &e) {
                if (!e.message().contains(QStringLiteral("store.xml")))
                    return int(Crashed); // the message must name the file
                // An unparsable file is the data store's to set aside; the
                // engine leaves it as it is.
                return e.refused() ? int(Refused) : int(SetAside);
            }
        });
        check(r, path, kind, bytes, outcome, unchanged || outcome == SetAside);
    }

    // A map file recalled into maps that hold a note: a refused file leaves
    // them as they were; an unparsable one is set aside and reads empty.
    void mapFile_data() { rows(); }
    void mapFile()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(int, outcome);
        QFETCH(bool, unchanged);
        const QString path = make(kind, bytes, QStringLiteral("kit.map"));
        const ChildResult r = inChild([&] {
            TNoteMaps maps;
            maps.Set(1, 2, 3, 42);
            const TMapFileResult result = LoadMapFile(path, maps, {});
            if (!result.ok)
                return maps.At(1, 2, 3) == 42 && result.error.contains(QStringLiteral("kit.map")) ? int(Refused)
                                                                                                  : int(Crashed);
            if (maps.At(1, 2, 3) != NoNote || maps.At(0, 0, 0) != NoNote)
                return int(Crashed); // nothing of the file is a note in our layout
            return int(Read);        // set aside into the trash silently, or read
        });
        check(r, path, kind, bytes, outcome == SetAside ? int(Read) : outcome, unchanged);
        if (outcome == SetAside) // the empty document put in its place
            QVERIFY(readAll(path).endsWith("<Configuration/>\r\n"));
    }

    // The settings file: the program starts on defaults, says why, and
    // neither writes over nor sets aside a file it refused.
    void settingsFile_data() { rows(); }
    void settingsFile()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(int, outcome);
        const QString path = make(kind, bytes, QStringLiteral("MidiZembrik.xml"));
        const ChildResult r = inChild([&] {
            TSettingsFile settings(path);
            TWindowPlacement p;
            p.Normal = QRect(10, 10, 880, 600);
            const TScreenFacts screen{QSize(1920, 1080), 96, [](const QPoint &) { return true; }};
            const TRestoredSettings restored = settings.RestoreSettings(p, screen);
            if (restored.Position || restored.CustomChart)
                return int(Crashed);
            if (outcome != Read && !settings.RecoveryMessage().contains(QStringLiteral("MidiZembrik.xml")))
                return int(Crashed);
            settings.SaveSettings(p, screen, 2, {QStringLiteral("<U><B>Custom Chart</B></U>")}, 0);
            if (!settings.Store().Refused().isEmpty())
                return int(Refused);
            return settings.Store().SetAsidePath().isEmpty() ? int(Read) : int(SetAside);
        });
        // Saving changed what was read: only refused files stay as they were.
        check(r, path, kind, bytes, outcome, outcome == Refused);
    }

    // Integer text with a NUL in it is no integer: the default rule for text
    // that is not one applies (-1), not the digits before the NUL.
    void integerText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << QByteArray("36") << 36;
        QTest::newRow("NUL inside") << QByteArray("36&#0;99") << -1;
        QTest::newRow("NUL at the end") << QByteArray("36&#x0;") << -1;
        QTest::newRow("other control") << QByteArray("36&#1;") << -1;
        QTest::newRow("beyond int") << QByteArray("2147483648") << -1;
    }
    void integerText()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, value);
        XmlFileStorage s;
        s.Parse("<Configuration><Map0><Output0.Note0>" + text + "</Output0.Note0></Map0></Configuration>");
        QCOMPARE(s.ReadInteger(QStringLiteral("Map0\\Output0.Note0"), 255), value);
    }
};

QTEST_GUILESS_MAIN(HostileFilesTest)
#include "test_hostile_files.moc"
