/*
 * Keeps the program to one window per user by using a lock file together with a local socket
 * beside it. Claim tries the lock first. The winner removes any leftover socket and listens, and
 * the constructor's connection handler passes each line a client sends to answer, which raises the
 * window set by SetWindow and replies. A start that loses the lock calls askToRaise, which keeps
 * trying to connect for up to kAnswerMs, sends the raise line and checks the reply. Claim has to
 * run before the window exists, and SetWindow gives answer something to raise.
 */
#include "shell/SingleWindow.h"

#include "device/BoxLock.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>

namespace zembrik {

namespace {
const QByteArray kRaise = QByteArrayLiteral("raise\n");
const QByteArray kRaised = QByteArrayLiteral("raised\n");
} // namespace

TSingleWindow::TSingleWindow(QObject *parent) : QObject(parent), lock_(LockFileName())
{
    lock_.setStaleLockTime(0); // only a dead holder frees it
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        // The loop takes every pending connection, since one newConnection signal can stand for
        // several.
        while (QLocalSocket *socket = server_.nextPendingConnection()) {
            // A socket deletes itself once its client disconnects, so no list of sockets is kept.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    });
}

QString TSingleWindow::LockFileName()
{
    return TBoxLock::LockFolder() + QStringLiteral("/window.lock");
}

QString TSingleWindow::SocketName()
{
    return TBoxLock::LockFolder() + QStringLiteral("/window.socket");
}

TSingleWindow::Start TSingleWindow::Claim()
{
    // A timeout of 0 means the lock is tried once, without waiting for another holder to let go.
    if (lock_.tryLock(0)) {
        // A socket left by a window that died is in the way; ours replaces it.
        QLocalServer::removeServer(SocketName());
        // Only the same user may connect to the socket.
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        server_.listen(SocketName());
        return Start::First;
    }
    return askToRaise() ? Start::Raised : Start::Alone;
}

bool TSingleWindow::askToRaise()
{
    // The other window may still be starting: its socket comes a moment
    // after its lock.
    QElapsedTimer clock;
    clock.start();
    // Each attempt waits up to 200 ms to connect and then pauses 50 ms, repeating until kAnswerMs
    // has passed since the start.
    while (clock.elapsed() < kAnswerMs) {
        QLocalSocket socket;
        socket.connectToServer(SocketName());
        if (socket.waitForConnected(200)) {
            socket.write(kRaise);
            socket.flush();
            QByteArray reply;
            // Reading continues until a newline arrives or the time runs out, and each wait is
            // limited to the time left.
            while (!reply.contains('\n') && clock.elapsed() < kAnswerMs &&
                   socket.waitForReadyRead(static_cast<int>(kAnswerMs - clock.elapsed())))
                reply += socket.readAll();
            // Only an exact "raised" line counts; a partial, late or different reply gives false,
            // and Claim then returns Alone.
            return reply == kRaised;
        }
        QThread::msleep(50);
    }
    return false;
}

void TSingleWindow::answer(QLocalSocket *socket)
{
    // A partial line waits for the next readyRead, which calls answer again.
    if (!socket->canReadLine())
        return;
    // Any line other than the raise request ends the connection without a reply.
    if (socket->readLine() != kRaise) {
        socket->disconnectFromServer();
        return;
    }
    // The QPointer is null if no window was set or if it has been destroyed; the reply is sent in
    // either case.
    if (QWidget *w = window_) {
        // The minimized bit is cleared while the other state bits, such as maximized, are kept.
        w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        w->show();
        w->raise();
        w->activateWindow();
    }
    socket->write(kRaised);
    socket->flush();
    socket->disconnectFromServer();
}

} // namespace zembrik
