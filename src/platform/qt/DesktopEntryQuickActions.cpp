/*
 * Keeps the user's desktop entry in step with the app's quick actions by taking entry text apart,
 * judging who wrote it and building it anew. setShortcutItems() looks for an installed entry, then
 * leaves the launcher to that one, leaves a user's own entry alone, or writes the text made by
 * desktopEntry(). Entries are handled as groups of raw lines, so translations and unknown keys
 * pass through without being interpreted. The marker key put into the written text is how
 * writtenByApp() knows the file again on a later call.
 */
#include "platform/qt/DesktopEntryQuickActions.h"

#include "platform/qt/FileReplacement.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

Q_LOGGING_CATEGORY(lcQuickActions, "corvella.quickactions")

namespace corvella {
namespace {

constexpr auto mainGroup = "Desktop Entry";
constexpr auto actionGroupPrefix = "Desktop Action ";

// One [group] of an entry and its lines as they stand; the lines before the
// first group have an empty name.
struct Group
{
    QString name;
    QStringList lines;
};

// The result holds at least the nameless leading group, even for empty text, so front() and back()
// are valid on it.
std::vector<Group> groupsOf(const QString &text)
{
    std::vector<Group> groups(1);
    for (const QString &line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
            groups.push_back({ trimmed.mid(1, trimmed.size() - 2), {} });
        else
            groups.back().lines.append(line);
    }
    // Trailing blank lines go, so that desktopEntry() can set the groups apart with one blank line
    // of its own, and so that blank lines ahead of the first header count as an empty group in
    // writtenByApp().
    for (Group &group : groups) {
        while (!group.lines.isEmpty() && group.lines.last().trimmed().isEmpty())
            group.lines.removeLast();
    }
    return groups;
}

// The key of a `key=value` line ("Name[de]" for a translation), or nothing.
QString keyOf(const QString &line)
{
    // Comments and lines without "=" have an empty key, which is in none of the key lists:
    // desktopEntry() keeps such lines, while writtenByApp() takes them as a sign of someone else's
    // entry.
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0 || line.trimmed().startsWith(u'#'))
        return {};
    return line.left(equals).trimmed();
}

// The pointer leads into `groups`, which must outlive it unchanged. Of two groups with the same
// name the first is found.
const Group *findGroup(const std::vector<Group> &groups, const QString &name)
{
    const auto found = std::find_if(groups.begin(), groups.end(), [&name](const Group &g) { return g.name == name; });
    return found == groups.end() ? nullptr : &*found;
}

// The first line with the key counts. "Actions=" gives an empty string, a missing key gives
// nothing.
std::optional<QString> valueOf(const Group &group, const QString &key)
{
    for (const QString &line : group.lines) {
        if (keyOf(line) == key)
            return line.mid(line.indexOf(u'=') + 1).trimmed();
    }
    return std::nullopt;
}

QString actionGroup(const QString &type)
{
    return QLatin1String(actionGroupPrefix) + type;
}

// A value of the entry format's string type: only the backslash needs escaping here.
QString escapedString(QString value)
{
    return value.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
}

// An empty file gives an empty string rather than nothing, so setShortcutItems() sees it as an
// existing entry that the app did not write.
std::optional<QString> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString DesktopEntryQuickActions::defaultFilePath(const QString &desktopFileName)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/applications/")
        + desktopFileName + QStringLiteral(".desktop");
}

QStringList DesktopEntryQuickActions::defaultInstalledFolders()
{
    // The standard locations include the user's writable folder, which is where defaultFilePath()
    // points and so holds no installed entry.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    folders.removeAll(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    for (QString &folder : folders)
        folder += QStringLiteral("/applications");
    return folders;
}

QString DesktopEntryQuickActions::quoteArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument is quoted as well: without the quotes it would vanish from the command
    // line.
    if (!argument.isEmpty()
        && std::none_of(argument.begin(), argument.end(), [](QChar c) { return reserved.contains(c); }))
        return argument;
    // Two rounds of escaping follow, and their order matters. In a$b the dollar sign first gets a
    // backslash, "a\$b", and the doubling then makes it "a\\$b"; a single backslash in the
    // argument ends up as four.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    // The entry format itself reads a backslash as an escape: double each one.
    quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    return quoted;
}

bool DesktopEntryQuickActions::carriesActions(const QString &entry, const std::vector<QuickActionItem> &items)
{
    const auto groups = groupsOf(entry);
    const Group *main = findGroup(groups, QLatin1String(mainGroup));
    if (!main)
        return false;
    const QStringList listed = valueOf(*main, QStringLiteral("Actions")).value_or(QString()).split(u';');
    // An action needs both its place in the list and a group of its own. "Actions=a;b;" splits
    // into "a", "b" and an empty string, which does no harm here. With no items, an entry that has
    // the main group passes.
    return std::all_of(items.begin(), items.end(), [&](const QuickActionItem &item) {
        return listed.contains(item.type) && findGroup(groups, actionGroup(item.type));
    });
}

bool DesktopEntryQuickActions::writtenByApp(const QString &entry)
{
    const auto groups = groupsOf(entry);
    const Group *main = findGroup(groups, QLatin1String(mainGroup));
    if (!main)
        return false;
    // The key's presence is enough; its value is not looked at.
    if (valueOf(*main, QLatin1String(writtenByAppKey)))
        return true;
    // Earlier releases wrote a short entry of their own, in one language,
    // with nothing but these keys and the quick actions.
    static const QStringList earlierKeys { QStringLiteral("Type"), QStringLiteral("Version"), QStringLiteral("Name"),
        QStringLiteral("Comment"), QStringLiteral("Exec"), QStringLiteral("Icon"), QStringLiteral("Terminal"),
        QStringLiteral("Categories"), QStringLiteral("Actions") };
    // A translated key such as Name[de] is not in the allowed list, so an entry with translations
    // but no marker is not taken for an earlier release's.
    const auto onlyKeys = [](const Group &group, const QStringList &allowed) {
        return std::all_of(group.lines.begin(), group.lines.end(),
            [&allowed](const QString &line) { return line.trimmed().isEmpty() || allowed.contains(keyOf(line)); });
    };
    if (!onlyKeys(*main, earlierKeys) || valueOf(*main, QStringLiteral("Actions")).value_or(QString()).isEmpty())
        return false;
    // The spaces on both sides keep a longer option that begins the same way from matching.
    const QString option = QStringLiteral(" --") + QLatin1String(quickActionOption) + u' ';
    // Besides the main group, only the quick actions, each starting the program with its option.
    const auto earlierGroup = [&](const Group &group) {
        if (group.name == QLatin1String(mainGroup))
            return true;
        if (group.name.isEmpty())
            return group.lines.isEmpty();
        return group.name.startsWith(QLatin1String(actionGroupPrefix))
            && onlyKeys(group, { QStringLiteral("Name"), QStringLiteral("Exec") })
            && valueOf(group, QStringLiteral("Exec")).value_or(QString()).contains(option);
    };
    return std::ranges::all_of(groups, earlierGroup);
}

QString DesktopEntryQuickActions::desktopEntry(
    const QString &base, bool installed, const std::vector<QuickActionItem> &items) const
{
    const auto groups = groupsOf(base);
    const Group *main = findGroup(groups, QLatin1String(mainGroup));
    if (!main)
        return {};
    // The names of the actions come from the build's own entry even when `base` is an installed
    // one.
    const auto own = groupsOf(m_entry.ownEntry);
    const QString exec = quoteArgument(m_entry.executable);
    // Keys this entry sets itself; a build's entry names its program and icon
    // as installed, so they point at this program instead.
    QStringList replaced { QStringLiteral("Actions"), QLatin1String(writtenByAppKey) };
    if (!installed) {
        replaced << QStringLiteral("Exec") << QStringLiteral("TryExec");
        if (!m_entry.iconPath.isEmpty())
            replaced << QStringLiteral("Icon");
    }

    QStringList lines = groups.front().lines;
    lines << QStringLiteral("[Desktop Entry]");
    for (const QString &line : main->lines) {
        if (!replaced.contains(keyOf(line)))
            lines << line;
    }
    if (!installed) {
        lines << QStringLiteral("Exec=") + exec;
        // A build folder removed takes its launcher entry with it.
        lines << QStringLiteral("TryExec=") + escapedString(m_entry.executable);
        if (!m_entry.iconPath.isEmpty())
            lines << QStringLiteral("Icon=") + escapedString(m_entry.iconPath);
    }
    // Without items the key is left out altogether; the base's own Actions line was already
    // dropped above.
    if (!items.empty()) {
        QString actions = QStringLiteral("Actions=");
        for (const auto &item : items)
            actions += item.type + u';';
        lines << actions;
    }
    lines << QLatin1String(writtenByAppKey) + QStringLiteral("=true");

    // Other groups are copied as they stand. The base's action groups are dropped, since the loop
    // after this one writes a group for each item, and keeping both would give duplicates.
    for (const Group &group : groups) {
        if (group.name.isEmpty() || group.name == QLatin1String(mainGroup)
            || group.name.startsWith(QLatin1String(actionGroupPrefix)))
            continue;
        lines << QString() << u'[' + group.name + u']';
        lines += group.lines;
    }
    for (const auto &item : items) {
        lines << QString() << u'[' + actionGroup(item.type) + u']';
        // The build's entry names each action in every language it speaks.
        if (const Group *named = findGroup(own, actionGroup(item.type))) {
            for (const QString &line : named->lines) {
                if (keyOf(line) != QStringLiteral("Exec"))
                    lines << line;
            }
        } else {
            lines << QStringLiteral("Name=") + item.title;
        }
        // The actions start this program even when the main group keeps the Exec of an installed
        // entry.
        lines << QStringLiteral("Exec=") + exec + QStringLiteral(" --") + QLatin1String(quickActionOption) + u' '
                + quoteArgument(item.type);
    }
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    return lines.join(u'\n') + u'\n';
}

void DesktopEntryQuickActions::setShortcutItems(const std::vector<QuickActionItem> &items)
{
    // Kept before any file is looked at, so shortcutItems() returns the items even when nothing
    // gets written.
    m_items = items;
    const QString name = QFileInfo(m_entry.filePath).fileName();
    std::optional<QString> installed;
    // The first folder with a usable entry wins, as it does for the launcher; a file without the
    // main group is passed over and the search goes on.
    for (const QString &folder : m_entry.installedFolders) {
        const QString path = folder + u'/' + name;
        // The folders may include the one that holds the user's file. Taken for an installed
        // entry, a file written by the app would satisfy carriesActions() and then be removed
        // below as its own duplicate.
        if (QFileInfo(path) == QFileInfo(m_entry.filePath))
            continue;
        installed = readFile(path);
        if (installed && findGroup(groupsOf(*installed), QLatin1String(mainGroup)))
            break;
        installed.reset();
    }
    const std::optional<QString> current = readFile(m_entry.filePath);
    const bool ours = current && writtenByApp(*current);

    if (installed && carriesActions(*installed, items)) {
        // The launcher reads the installed entry in the user's language,
        // unless a user's entry of the same name hides it.
        if (ours && !QFile::remove(m_entry.filePath))
            qCWarning(lcQuickActions) << "could not remove" << m_entry.filePath << "which hides the installed entry";
        return;
    }
    if (current && !ours) {
        qCInfo(lcQuickActions) << "quick actions not written: the user's own entry" << m_entry.filePath
                               << "stays as it is";
        return;
    }
    const QString text
        = installed ? desktopEntry(*installed, true, items) : desktopEntry(m_entry.ownEntry, false, items);
    // The text is empty when the base has no main group. Testing that first keeps an existing file
    // from being replaced with nothing.
    if (text.isEmpty() || !replaceFileContent(m_entry.filePath, text.toUtf8()))
        qCWarning(lcQuickActions) << "quick actions not written to" << m_entry.filePath;
}

} // namespace corvella
