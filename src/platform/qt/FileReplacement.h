#pragma once

#include <QByteArray>
#include <QString>

namespace corvella {

// Gives the file at `path` the content `content` by atomic replace, making
// its folder when missing; a file that already holds exactly that content is
// left alone, so launchers watching it see no change and the disk no write.
// False when the file could not be written.
bool replaceFileContent(const QString &path, const QByteArray &content);

} // namespace corvella
