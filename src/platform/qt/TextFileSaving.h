#pragma once

#include <QByteArray>
#include <QString>

namespace corvella {

// How saving a text as a file of the user's ended. Only Saved wrote
// anything; every other outcome left the folder as it was.
enum class TextFileSave {
    Saved,
    Exists, // a file of that name is there and replacing it was not asked for
    IsFolder, // a folder has that name
    InvalidName, // empty, or holds "/" or a NUL
    NameTooLong, // more than a file name can hold
    NoFolder, // the folder is gone (or is no folder)
    FolderReadOnly, // the folder takes no new files
    Failed, // anything else: a full disk, a read-only file, an I/O error
};

// The share sheet's "Save as text file": where its dialog opens, the name it
// proposes, and the write itself, which replaces the file whole or not at all.
namespace textfile {

inline constexpr auto suffix = ".txt";
// The longest file name in bytes (UTF-8) that saves: the folder also has to
// hold the name of the copy written before it takes the final name.
inline constexpr int maxNameBytes = 240;

// The user's documents folder (XDG_DOCUMENTS_DIR of user-dirs.dirs, else
// ~/Documents) when it exists, else the home folder.
[[nodiscard]] QString defaultFolder();

// The file a typed name stands for: trimmed, with ".txt" added unless it
// already ends so (in any case). Empty when the name is empty.
[[nodiscard]] QString fileName(const QString &typed);

// The file name to propose for `baseName` in `folder`: "base.txt", or the
// first of "base (2).txt", "base (3).txt", ... that nothing in the folder is
// called yet.
[[nodiscard]] QString freeName(const QString &folder, const QString &baseName);

// A folder as a person reads it: the home folder as "~", below it "~/...".
[[nodiscard]] QString displayPath(const QString &folder);

// Writes `content` to the file `typedName` stands for in `folder`. An
// existing file is replaced only when `replace` holds, and then whole or not
// at all: a write that fails midway leaves the old content in place.
[[nodiscard]] TextFileSave write(
    const QString &folder, const QString &typedName, const QByteArray &content, bool replace);

} // namespace textfile
} // namespace corvella
