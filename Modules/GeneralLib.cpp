/*
 * Holds helpers without widgets, built on QtCore and POSIX: a checked atomic save through
 * QSaveFile, a size formatter for messages, a whole-file reader that refuses anything but a
 * regular file under a limit, a decoder for the first three bytes of a drum controller report, and
 * a tag-content extractor. ReadRegularFile uses FileSizeText for its too-large message, while the
 * other helpers stand alone. Failures come back as a bool or a TReadRefusal, together with an
 * optional error text for the user.
 */
#include "Modules/GeneralLib.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <bit>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(GeneralLib)
};
} // namespace

bool SaveFileAtomically(const QString &fileName, const QByteArray &bytes, QString *error)
{
    // fail stores the reason only when the caller passed error, and returns false, so each failure
    // exit is one statement.
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo info(fileName);
    // mkpath creates every missing parent folder and returns true when the folder already exists.
    if (!QDir().mkpath(info.absolutePath()))
        return fail(Text::tr("The folder %1 cannot be created.").arg(info.absolutePath()));
    QSaveFile file(fileName);
    // Unbuffered: a buffered write reports success and a full disk then
    // goes unnoticed until commit(), which on Qt 6.4 can still rename the
    // short temporary file over the old one.  Every write is checked here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(QStringLiteral("%1: %2").arg(fileName, file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        const QString why = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        // cancelWriting means commit is never reached after a short write, so the old file is not
        // replaced.
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit())
        return fail(QStringLiteral("%1: %2").arg(fileName, file.errorString()));
    return true;
}

QString FileSizeText(qint64 bytes)
{
    // Binary units, as file managers show them: 1 MB is 1024 x 1024 bytes.
    constexpr double kB = 1024, MB = kB * 1024, GB = MB * 1024;
    if (bytes < 1024)
        return Text::tr("%1 bytes").arg(bytes);
    auto text = [](double v, const char *unit) {
        // One decimal below 100, none above: 1536 bytes gives "1.5 kB", and 150000 bytes, 146.48
        // kB, gives "146 kB".
        return QStringLiteral("%1 %2").arg(v, 0, 'f', v < 100 ? 1 : 0).arg(QLatin1String(unit));
    };
    if (bytes < MB)
        return text(bytes / kB, "kB");
    if (bytes < GB)
        return text(bytes / MB, "MB");
    // GB is the largest unit, so 5 TB is shown as "5120 GB".
    return text(bytes / GB, "GB");
}

TReadRefusal ReadRegularFile(const QString &fileName, qint64 maxBytes, QByteArray *bytes, QString *error)
{
    auto refuse = [&](TReadRefusal why, const QString &text) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(fileName), text);
        // bytes must not be null; it is cleared on every refusal, so no partial content is ever
        // returned.
        bytes->clear();
        return why;
    };
    const QByteArray path = QFile::encodeName(fileName);
    // O_NONBLOCK: opening a named pipe would otherwise wait for a writer.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int e = errno;
        // Only ENOENT counts as Missing; any other open failure, such as EACCES, is Unreadable.
        return refuse(e == ENOENT ? TReadRefusal::Missing : TReadRefusal::Unreadable,
                      QString::fromLocal8Bit(std::strerror(e)));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // fstat on the open descriptor gives the type and size of the file actually opened, after any
    // link is followed.
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return refuse(TReadRefusal::Unreadable, QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISDIR(st.st_mode))
        return refuse(TReadRefusal::NotRegular, Text::tr("is a folder, not a file"));
    if (!S_ISREG(st.st_mode))
        return refuse(TReadRefusal::NotRegular, Text::tr("is not a regular file (a pipe, a device or a socket)"));
    auto tooLarge = [&](qint64 size) {
        return refuse(TReadRefusal::TooLarge, Text::tr("the file is %1, larger than the %2 this program reads")
                                                  .arg(FileSizeText(size), FileSizeText(maxBytes)));
    };
    // The size is checked before any allocation, so an oversized file never gets a buffer.
    if (st.st_size > maxBytes)
        return tooLarge(st.st_size);
    bytes->resize(qsizetype(st.st_size));
    qint64 got = 0;
    for (;;) {
        // A full buffer without end-of-file means the file grew after fstat. The buffer grows by
        // 64 KiB at most and never past maxBytes + 1, so a single byte beyond the limit is enough
        // to refuse the file.
        if (got == bytes->size()) {
            if (got > maxBytes)
                return tooLarge(got);
            bytes->resize(qsizetype(std::min<qint64>(maxBytes + 1, got + 64 * 1024)));
            if (got == bytes->size())
                return tooLarge(got);
        }
        const ssize_t n = ::read(fd, bytes->data() + got, size_t(bytes->size() - got));
        // A read cut short by a signal is simply retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return refuse(TReadRefusal::Unreadable, QString::fromLocal8Bit(std::strerror(errno)));
        if (n == 0)
            break;
        got += n;
    }
    // The buffer is trimmed to what was read, so a file that shrank after fstat yields fewer
    // bytes.
    bytes->resize(qsizetype(got));
    return TReadRefusal::None;
}

namespace {
constexpr quint8 kBlue = 0x01, kGreen = 0x02, kRed = 0x04, kYellow = 0x08, kKick = 0x10, kOrange = 0x20;
constexpr quint8 kPadFlag = 0x04, kCymbalFlag = 0x08;
constexpr quint8 kDirectionUp = 0, kDirectionDown = 4;
} // namespace

TDrumPadStates DecodeDrumPads(const quint8 *report, bool guitarHero)
{
    TDrumPadStates s;
    const quint8 b0 = report[0], b1 = report[1], b2 = report[2];
    if (guitarHero) {
        s.RedPad = b0 & kRed;
        s.BluePad = b0 & kBlue;
        s.GreenPad = b0 & kGreen;
        s.Kick = b0 & kKick;
        s.YellowCymbal = b0 & kYellow;
        s.OrangeCymbal = b0 & kOrange;
        return s;
    }
    // colours counts only the four colour bits; the kick and orange bits are left out.
    const int colours = std::popcount(static_cast<unsigned>(b0 & (kBlue | kGreen | kRed | kYellow)));
    const bool pad = b1 & kPadFlag;
    const bool cymbal = b1 & kCymbalFlag;
    // Red counts only with the pad flag, since red has no cymbal.
    s.RedPad = (b0 & kRed) && pad;
    s.Kick = b0 & kKick;
    if (pad && !cymbal) {
        s.YellowPad = b0 & kYellow;
        s.BluePad = b0 & kBlue;
        s.GreenPad = b0 & kGreen;
        return s;
    }
    if (cymbal && !pad) {
        s.YellowCymbal = b0 & kYellow;
        s.BlueCymbal = b0 & kBlue;
        s.GreenCymbal = b0 & kGreen;
        return s;
    }
    // At this point the cymbal flag without the pad flag has already returned, so no pad flag
    // means neither flag is set.
    if (!pad)
        return s; // neither flag: only the kick
    // Both flags.
    if (colours == 1) {
        // One colour hit as pad and cymbal at once (red alone has no cymbal).
        if (b0 & kYellow)
            s.YellowPad = s.YellowCymbal = true;
        else if (b0 & kBlue)
            s.BluePad = s.BlueCymbal = true;
        else if (b0 & kGreen)
            s.GreenPad = s.GreenCymbal = true;
        return s;
    }
    if (s.RedPad) {
        // The pad flag is red's; every other colour is a cymbal.
        s.YellowCymbal = b0 & kYellow;
        s.BlueCymbal = b0 & kBlue;
        s.GreenCymbal = b0 & kGreen;
        return s;
    }
    // The direction byte names the cymbal; at most one pad from the rest.
    quint8 rest = b0;
    // Example with both flags: b0 = 0x09 (yellow and blue), b1 = 0x0C, b2 = 0. Yellow becomes the
    // cymbal, blue is left in rest, and the result is yellow cymbal plus blue pad.
    s.YellowCymbal = (rest & kYellow) && b2 == kDirectionUp;
    if (s.YellowCymbal)
        rest &= ~kYellow;
    s.BlueCymbal = (rest & kBlue) && b2 == kDirectionDown;
    if (s.BlueCymbal)
        rest &= ~kBlue;
    // When the direction byte names neither yellow nor blue, green is taken as the cymbal.
    s.GreenCymbal = !s.YellowCymbal && !s.BlueCymbal;
    if (s.GreenCymbal)
        rest &= ~kGreen;
    // At most one pad is set from what remains, in the order yellow, blue, green.
    if (rest & kYellow)
        s.YellowPad = true;
    else if (rest & kBlue)
        s.BluePad = true;
    else if (rest & kGreen)
        s.GreenPad = true;
    return s;
}

QString InnerTextOfTag(const QString &tag, const QString &text)
{
    // The match is a prefix, so "<B" also finds "<BR>". Example: with tag "U",
    // "<U><B>Custom</B></U>" gives "<B>Custom</B>".
    const qsizetype p = text.indexOf(QLatin1Char('<') + tag, 0, Qt::CaseSensitive);
    QString r = p < 0 ? text : text.mid(p);
    if (const qsizetype gt = r.indexOf(QLatin1Char('>')); gt >= 0)
        r = r.mid(gt + 1);
    if (const qsizetype end = r.indexOf(QStringLiteral("</") + tag, 0, Qt::CaseInsensitive); end >= 0)
        r.truncate(end);
    return r;
}

} // namespace zembrik
