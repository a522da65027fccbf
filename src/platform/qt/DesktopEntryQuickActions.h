#pragma once

#include "platform/QuickActions.h"

#include <QString>

namespace corvella {

// Quick actions as the Actions of the user's desktop entry for the app
// ($XDG_DATA_HOME/applications/<desktop file name>.desktop), each starting the
// program with `--quick-action TYPE`. Desktop actions have no subtitle.
class DesktopEntryQuickActions final : public QuickActions
{
public:
    struct Entry
    {
        QString filePath; // the .desktop file to write
        QString executable; // absolute path of the program
        QString name; // the app's name
        QString iconPath; // absolute path of its icon, may be empty
    };

    explicit DesktopEntryQuickActions(Entry entry)
        : m_entry(std::move(entry))
    { }

    // $XDG_DATA_HOME/applications/<desktopFileName>.desktop
    [[nodiscard]] static QString defaultFilePath(const QString &desktopFileName);

    void setShortcutItems(const std::vector<QuickActionItem> &items) override;
    [[nodiscard]] std::vector<QuickActionItem> shortcutItems() const override { return m_items; }

    // The entry's text for `items`.
    [[nodiscard]] QString desktopEntry(const std::vector<QuickActionItem> &items) const;
    // One Exec argument quoted as desktop entries require.
    [[nodiscard]] static QString quoteArgument(const QString &argument);

    // The program's option that names the action picked; parsed at launch.
    static constexpr auto quickActionOption = "quick-action";

private:
    Entry m_entry;
    std::vector<QuickActionItem> m_items;
};

} // namespace corvella
