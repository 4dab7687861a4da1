// One window per user: a second start of the program brings the first
// window to the front and ends.
//
// The first start takes the lock file "window.lock" in the program's runtime
// folder ($XDG_RUNTIME_DIR/midizembrik) and listens on the local socket
// "window.socket" beside it.  A later start finds the lock held, connects,
// sends "raise" and waits for "raised": the first window has come forward,
// and the later start ends with status 0.  The lock dies with its holder
// (QLockFile's stale rule), so after a crash the next start is the first
// again and clears the dead socket.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QLocalSocket;

namespace zembrik {

class TSingleWindow : public QObject {
public:
    explicit TSingleWindow(QObject *parent = nullptr);

    enum class Start {
        First,  // no other window: this one listens for later starts
        Raised, // another window runs and has come to the front
        Alone,  // another window holds the lock but does not answer: this one
                // runs on its own, without listening
    };
    // Decides, before anything else of the program starts.  Waits at most
    // kAnswerMs for the other window.
    Start Claim();
    // The window that later starts bring forward.
    void SetWindow(QWidget *window) { window_ = window; }

    static QString LockFileName();
    static QString SocketName();
    static constexpr int kAnswerMs = 3000;

private:
    bool askToRaise();
    void answer(QLocalSocket *socket);
    QLockFile lock_;
    QLocalServer server_;
    QPointer<QWidget> window_;
};

} // namespace zembrik
