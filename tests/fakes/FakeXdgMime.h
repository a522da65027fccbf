#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace corvella::testing {

// Writes into `dir` an xdg-mime that answers every query with `handler`
// (with nothing when it is empty). With `dir` first on the PATH, the desktop
// seems to have that handler for every scheme, or none. False when the
// script could not be written.
inline bool writeFakeXdgMime(const QDir &dir, const char *handler)
{
    QFile script(dir.filePath(QStringLiteral("xdg-mime")));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write(QByteArray("#!/bin/sh\n") + (*handler ? QByteArray("echo ") + handler + '\n' : QByteArray()));
    script.close();
    return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace corvella::testing
