// Reading a whole file that the user picked, safely: only a regular file
// is read (a FIFO would block the window, a link to /dev/zero would never
// end), and only up to a size the caller sets.  QtCore and POSIX only.
#pragma once

#include <QByteArray>
#include <QString>

namespace zembrik {

// The file's bytes, or nothing and, in error, a sentence for the user on
// what is wrong with the file (not a regular file, its size against
// maxBytes, or the system's reason); the caller names the file.
bool ReadRegularFile(const QString &fileName, qint64 maxBytes, QByteArray &bytes, QString &error);

} // namespace zembrik
