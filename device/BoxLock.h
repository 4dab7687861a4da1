// One program of ours on a HID node at a time.
//
// The box's input reports reach every program that has its node open, so two
// programs of ours on one box would take each other's replies and undo each
// other's settings.  Before a node is opened, its lock is taken: a lock file
// per node in the user's runtime folder ($XDG_RUNTIME_DIR/midizembrik), held
// with QLockFile.  The file names the holder's process id and program; a
// lock whose holder has died is stale and is taken over, so a program that
// crashed never blocks the box.  Its age never makes a lock stale: a window
// may hold the box for days.
//
// The lock is advisory and only our programs take it.  A TBoxLock may be
// released on any thread; it is not shared between threads otherwise.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

namespace zembrik {

// The program holding a node: its executable's name and its process id.
struct TBoxHolder {
    qint64 pid = 0;
    QString program;
    // "midizembrik-cli (process 4711)"
    QString Text() const;
};

class TBoxLock {
public:
    explicit TBoxLock(const QString &devicePath);
    ~TBoxLock();
    TBoxLock(const TBoxLock &) = delete;
    TBoxLock &operator=(const TBoxLock &) = delete;

    // Takes the lock without waiting; false when another holder has it (or
    // the runtime folder cannot be written; LockError() tells which).
    bool TryLock();
    bool IsLocked() const { return lock_.isLocked(); }
    void Unlock() { lock_.unlock(); }
    QLockFile::LockError LockError() const { return lock_.error(); }
    QString DevicePath() const { return devicePath_; }

    // Who holds the node's lock, if a live process does (this one included,
    // through another TBoxLock).  Takes nothing and removes nothing.
    static std::optional<TBoxHolder> HolderOf(const QString &devicePath);

    // $XDG_RUNTIME_DIR/midizembrik, made on first use.
    static QString LockFolder();
    // The lock file of a node: "/dev/hidraw3" gives "<folder>/dev-hidraw3.lock".
    static QString LockFileName(const QString &devicePath);

private:
    QString devicePath_;
    QLockFile lock_;
};

} // namespace zembrik
