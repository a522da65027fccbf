#pragma once

#include "platform/ScreenController.h"

#include <QList>

namespace corvella {

// Screens side by side behind tabs; the selected one is visible.
class TabBarController : public ScreenController
{
    Q_OBJECT

public:
    static constexpr auto identifierText = "UITabBarController";

    explicit TabBarController(QList<ScreenController *> screens, QObject *parent = nullptr);

    [[nodiscard]] ScreenController *selectedViewController() const;
    void setSelectedIndex(int index);

protected:
    [[nodiscard]] std::vector<ScreenController *> visibleChildren() const override;

private:
    QList<ScreenController *> m_screens;
    int m_selected = 0;
};

} // namespace corvella
