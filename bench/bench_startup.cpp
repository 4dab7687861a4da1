// Start-up: the time from starting the program's process to the first paint
// of its main window, against a minimal QMainWindow program, in one run.
// The same executable is started again and again as a child, alternately
// as the minimal program and as the main window (on the emulated bus with
// no box, with a settings home of its own); each child prints a line once
// its window has been painted for the first time, and the time is taken
// from starting the child to that line.  Prints the median of each and
// their ratio.  Runs on the offscreen platform unless a display is set.
//
//   build/bench/bench_startup [runs]                 (default 15 of each)
//   xvfb-run -a build/bench/bench_startup [runs]     (on an X server)
#include "Modules/Main.h"
#include "emulator/EmulatedHidPlatform.h"
#include "shell/Prompter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace zembrik;

namespace {

const char *const kChild = "--child";
const char *const kPainted = "painted";

class SilentPrompter : public IPrompter {
public:
    bool Confirm(const QString &, Buttons) override { return true; }
    void Information(const QString &) override {}
    void Error(const QString &) override {}
    QString OpenFileName(const QString &, const QString &) override { return {}; }
    QString SaveFileName(const QString &, const QString &) override { return {}; }
};

// Reports once the first paint of the window has ended, and ends the
// process without tearing anything down.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget *window) : window_(window) { window->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == window_ && e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The children are painted in the same pass, after the window.
            QTimer::singleShot(0, [] {
                std::printf("%s\n", kPainted);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    QWidget *window_;
    bool seen_ = false;
};

int runChild(int argc, char **argv, bool mainWindow)
{
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    EmulatedHidPlatform bus;
    SilentPrompter prompter;
    if (mainWindow) {
        QApplication::setApplicationDisplayName(kApplicationTitle);
        window = std::make_unique<TformMain>(&bus, prompter);
    } else {
        window = std::make_unique<QMainWindow>();
        window->resize(640, 480);
    }
    FirstPaint watch(window.get());
    window->show();
    return app.exec();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Milliseconds from starting the child to its line; negative on failure.
double timeChild(const QString &program, const QString &mode, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(program, {QString::fromLatin1(kChild), mode});
    while (p.waitForReadyRead(10000)) {
        if (p.canReadLine() && p.readLine().trimmed() == kPainted) {
            const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
            p.waitForFinished(10000);
            return ms;
        }
    }
    p.kill();
    p.waitForFinished();
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::string(argv[1]) == kChild)
        return runChild(argc, argv, std::string(argv[2]) == "window");

    QCoreApplication app(argc, argv);
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 15;
    QTemporaryDir home; // the window's settings file and backups
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("WAYLAND_DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    const QString self = QCoreApplication::applicationFilePath();

    // One of each first, not counted: the files are in the cache then.
    timeChild(self, QStringLiteral("minimal"), env);
    timeChild(self, QStringLiteral("window"), env);
    std::vector<double> minimal, window;
    for (int i = 0; i < runs; ++i) {
        const double m = timeChild(self, QStringLiteral("minimal"), env);
        const double w = timeChild(self, QStringLiteral("window"), env);
        if (m < 0 || w < 0) {
            std::fprintf(stderr, "a child did not paint its window\n");
            return 1;
        }
        minimal.push_back(m);
        window.push_back(w);
    }
    const double mm = median(minimal), mw = median(window);
    std::printf("start-up to first paint, median of %d runs each:\n", runs);
    std::printf("  minimal QMainWindow  %8.1f ms\n", mm);
    std::printf("  main window          %8.1f ms\n", mw);
    std::printf("  ratio                %8.2f (goal: at most 1.30)\n", mw / mm);
    return 0;
}
