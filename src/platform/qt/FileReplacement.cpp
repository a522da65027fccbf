#include "platform/qt/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace corvella {

bool replaceFileContent(const QString &path, const QByteArray &content)
{
    QFile current(path);
    // Read no more than the new content and one byte: enough to tell a longer file.
    if (current.open(QIODevice::ReadOnly) && current.size() == content.size()
        && current.read(content.size() + 1) == content)
        return true;
    current.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // What is still buffered must reach the disk before the commit: a write
    // cut short there would otherwise be renamed into place as a success.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() && file.commit();
}

} // namespace corvella
