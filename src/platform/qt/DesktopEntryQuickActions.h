#pragma once

#include "platform/QuickActions.h"

#include <QString>
#include <QStringList>

namespace corvella {

// Quick actions as the Actions of the app's desktop entry, each starting the
// program with `--quick-action TYPE`. Desktop actions have no subtitle.
//
// An installed entry (one of the system's data folders, as a package puts
// it) that carries the actions is left to the launcher: nothing is written,
// and a copy this class wrote earlier into the user's folder is removed,
// since a user's entry of the same name hides the installed one with every
// translation it holds. Otherwise (a build run from the tree, or an
// installed entry without the actions) the user's entry
// ($XDG_DATA_HOME/applications/<name>.desktop) is written: every key of the
// installed entry, or of the build's own entry pointing at this program,
// with the actions and their names in every language the build's entry
// carries. A user's entry this class did not write is never overwritten.
class DesktopEntryQuickActions final : public QuickActions
{
public:
    struct Entry
    {
        QString filePath; // the user's .desktop file
        QString executable; // absolute path of the program
        QString iconPath; // absolute path of its icon file, may be empty
        QString ownEntry; // the build's desktop entry: every key, its translations and the actions
        QStringList installedFolders; // where installed entries live, first one first ($XDG_DATA_DIRS/applications)
    };

    explicit DesktopEntryQuickActions(Entry entry)
        : m_entry(std::move(entry))
    { }

    // $XDG_DATA_HOME/applications/<desktopFileName>.desktop
    [[nodiscard]] static QString defaultFilePath(const QString &desktopFileName);
    // $XDG_DATA_DIRS/applications, in the order a launcher reads them.
    [[nodiscard]] static QStringList defaultInstalledFolders();

    void setShortcutItems(const std::vector<QuickActionItem> &items) override;
    [[nodiscard]] std::vector<QuickActionItem> shortcutItems() const override { return m_items; }

    // The user's entry for `items`, made from `base` (an installed entry, or
    // the build's own when `installed` is false: then pointed at this program).
    [[nodiscard]] QString desktopEntry(
        const QString &base, bool installed, const std::vector<QuickActionItem> &items) const;
    // Whether `entry` lists every one of `items` as an action.
    [[nodiscard]] static bool carriesActions(const QString &entry, const std::vector<QuickActionItem> &items);
    // Whether `entry` was written by this class (now or by an earlier release).
    [[nodiscard]] static bool writtenByApp(const QString &entry);
    // One Exec argument quoted as desktop entries require.
    [[nodiscard]] static QString quoteArgument(const QString &argument);

    // The program's option that names the action picked; parsed at launch.
    static constexpr auto quickActionOption = "quick-action";
    // The key that marks a user's entry this class wrote.
    static constexpr auto writtenByAppKey = "X-Corvella-Written-By-App";

private:
    Entry m_entry;
    std::vector<QuickActionItem> m_items;
};

} // namespace corvella
