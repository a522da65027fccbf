#include "platform/qt/DesktopEntryQuickActions.h"

#include "platform/qt/FileReplacement.h"

#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcQuickActions, "corvella.quickactions")

namespace corvella {

QString DesktopEntryQuickActions::defaultFilePath(const QString &desktopFileName)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/applications/")
        + desktopFileName + QStringLiteral(".desktop");
}

QString DesktopEntryQuickActions::quoteArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (!argument.isEmpty()
        && std::none_of(argument.begin(), argument.end(), [](QChar c) { return reserved.contains(c); }))
        return argument;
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

QString DesktopEntryQuickActions::desktopEntry(const std::vector<QuickActionItem> &items) const
{
    const QString exec = quoteArgument(m_entry.executable);
    QString text;
    text += QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    text += QStringLiteral("Name=") + m_entry.name + u'\n';
    text += QStringLiteral("Comment=Tip calculator and bill splitter\n");
    text += QStringLiteral("Exec=") + exec + u'\n';
    if (!m_entry.iconPath.isEmpty())
        text += QStringLiteral("Icon=") + m_entry.iconPath + u'\n';
    text += QStringLiteral("Terminal=false\nCategories=Utility;Calculator;\n");
    if (!items.empty()) {
        text += QStringLiteral("Actions=");
        for (const auto &item : items)
            text += item.type + u';';
        text += u'\n';
    }
    for (const auto &item : items) {
        text += QStringLiteral("\n[Desktop Action ") + item.type + QStringLiteral("]\n");
        text += QStringLiteral("Name=") + item.title + u'\n';
        text += QStringLiteral("Exec=") + exec + QStringLiteral(" --") + QLatin1String(quickActionOption) + u' '
            + quoteArgument(item.type) + u'\n';
    }
    return text;
}

void DesktopEntryQuickActions::setShortcutItems(const std::vector<QuickActionItem> &items)
{
    m_items = items;
    if (!replaceFileContent(m_entry.filePath, desktopEntry(items).toUtf8()))
        qCWarning(lcQuickActions) << "quick actions not written to" << m_entry.filePath;
}

} // namespace corvella
