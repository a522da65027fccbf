#include "platform/qt/TextFileSaving.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace corvella::textfile {
namespace {

Q_LOGGING_CATEGORY(lcSaving, "corvella.sharing")

// Whether something, even a dangling link, already has the name `name` in `folder`.
bool taken(const QDir &folder, const QString &name)
{
    const QFileInfo info(folder.filePath(name));
    return info.exists() || info.isSymLink();
}

// Whether new files can be made in `folder`, tried rather than read from the
// permission bits, which a privileged user or a read-only mount overrule.
bool takesNewFiles(const QString &folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".corvella-XXXXXX")));
    return probe.open();
}

} // namespace

QString defaultFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return QDir::cleanPath(documents);
    return QDir::cleanPath(QDir::homePath());
}

QString fileName(const QString &typed)
{
    QString name = typed.trimmed();
    if (name.isEmpty() || name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
        return name;
    return name + QLatin1String(suffix);
}

QString freeName(const QString &folder, const QString &baseName)
{
    const QDir dir(folder);
    QString first = baseName + QLatin1String(suffix);
    if (!taken(dir, first))
        return first;
    // A person keeps a few copies a day; a folder with thousands of them gets the plain name back.
    for (int n = 2; n < 10'000; ++n) {
        QString next = baseName + QStringLiteral(" (") + QString::number(n) + u')' + QLatin1String(suffix);
        if (!taken(dir, next))
            return next;
    }
    return first;
}

QString displayPath(const QString &folder)
{
    QString path = QDir::cleanPath(folder);
    const QString home = QDir::cleanPath(QDir::homePath());
    if (home == QLatin1String("/"))
        return path;
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + u'/'))
        return u'~' + path.mid(home.size());
    return path;
}

TextFileSave write(const QString &folder, const QString &typedName, const QByteArray &content, bool replace)
{
    const QString name = fileName(typedName);
    if (name.isEmpty() || name.contains(u'/') || name.contains(QChar(0)))
        return TextFileSave::InvalidName;
    if (name.toUtf8().size() > maxNameBytes)
        return TextFileSave::NameTooLong;
    const QDir dir(folder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return TextFileSave::NoFolder;
    if (QFileInfo(dir.filePath(name)).isDir())
        return TextFileSave::IsFolder;
    if (!replace && taken(dir, name))
        return TextFileSave::Exists;

    QSaveFile file(dir.filePath(name));
    // The buffered rest is flushed and checked first: a commit after a flush
    // that failed (a full disk) was seen to report success with the file cut short.
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() && file.commit())
        return TextFileSave::Saved;
    qCWarning(lcSaving) << "could not save" << file.fileName() << file.errorString();
    if (!QFileInfo(folder).isDir())
        return TextFileSave::NoFolder;
    if (!takesNewFiles(folder))
        return TextFileSave::FolderReadOnly;
    return TextFileSave::Failed;
}

} // namespace corvella::textfile
