/*
 * Reads a whole file through POSIX calls, so its type and size can be checked on the open
 * descriptor before any data is read. The descriptor is opened non-blocking, and fstat rejects
 * anything but a regular file and anything larger than maxBytes. A read loop then fills a buffer
 * sized from the stat, growing it in 64 KiB steps up to one byte past the limit. Every failure
 * returns false with bytes empty and error set.
 */
#include "monitor/RegularFile.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zembrik {

namespace {

QString systemReason(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

QString sizeText(qint64 bytes)
{
    return QLocale::system().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

// Closes the descriptor on every return path.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

bool ReadRegularFile(const QString &fileName, qint64 maxBytes, QByteArray &bytes, QString &error)
{
    bytes.clear();
    error.clear();
    // Without blocking: opening a FIFO for reading would wait for a writer.
    Descriptor file{::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        error = systemReason(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) {
        error = systemReason(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = QStringLiteral("It is not a regular file (but a device, a pipe, a socket or a folder).");
        return false;
    }
    // The size is checked before any data is read, so an oversized file costs no read.
    if (st.st_size > maxBytes) {
        error = QStringLiteral("It is %1 (%2 bytes) long; files of more than %3 are not read.")
                    .arg(sizeText(st.st_size), QString::number(st.st_size), sizeText(maxBytes));
        return false;
    }
    // The file may still grow while it is read: at most one byte past the
    // limit is read, which tells a file that grew too large.
    bytes.resize(static_cast<qsizetype>(st.st_size));
    qsizetype have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (have > maxBytes)
                break;
            // For a 100-byte file the buffer starts at 100 bytes; once they are read it grows to
            // at most maxBytes + 1, the next read returns 0, and truncate brings it back to 100.
            bytes.resize(std::min<qsizetype>(have + 65536, static_cast<qsizetype>(maxBytes) + 1));
        }
        const ssize_t n = ::read(file.fd, bytes.data() + have, static_cast<size_t>(bytes.size() - have));
        // A read interrupted by a signal is simply retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = systemReason(errno);
            bytes.clear();
            return false;
        }
        if (n == 0)
            break;
        have += n;
    }
    bytes.truncate(have);
    // Having the extra byte means the file grew past the limit during the read.
    if (have > maxBytes) {
        error = QStringLiteral("It grew beyond %1 while it was read.").arg(sizeText(maxBytes));
        bytes.clear();
        return false;
    }
    return true;
}

} // namespace zembrik
