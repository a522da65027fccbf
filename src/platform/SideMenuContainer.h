#pragma once

#include "platform/ScreenController.h"

namespace corvella {

class NavigationController;

// The main structure's container: a centre screen in front and a left panel
// that slides in over it. Both stay alive while the container does; showing
// or hiding the panel does not recreate them and is not an appearance.
// The base named in full: the QML type registrar knows it by that name alone.
class SideMenuContainer : public corvella::ScreenController
{
    Q_OBJECT
    Q_PROPERTY(corvella::NavigationController *centerController READ centerController CONSTANT)
    Q_PROPERTY(corvella::ScreenController *leftController READ leftController CONSTANT)
    Q_PROPERTY(double leftViewWidth READ leftViewWidth NOTIFY leftViewWidthChanged)
    Q_PROPERTY(bool leftPanelShown READ isLeftPanelShown NOTIFY leftPanelShownChanged)
    Q_PROPERTY(bool leftPanelAnimated READ isLeftPanelAnimated NOTIFY leftPanelShownChanged)
    Q_PROPERTY(bool leftViewWanted READ isLeftViewWanted NOTIFY leftViewWantedChanged)

public:
    static constexpr auto identifierText = "SideMenuContainer";

    // Takes ownership of both; `left` may be absent.
    SideMenuContainer(NavigationController *center, ScreenController *left, QObject *parent = nullptr);

    // The container holding `screen`, or none.
    [[nodiscard]] static SideMenuContainer *find(const ScreenController *screen);

    [[nodiscard]] NavigationController *centerController() const { return m_center; }
    [[nodiscard]] ScreenController *leftController() const { return m_left; }

    [[nodiscard]] double leftViewWidth() const { return m_leftWidth; }
    void setLeftViewWidth(double width);

    [[nodiscard]] bool isLeftPanelShown() const { return m_leftShown; }
    [[nodiscard]] bool isLeftPanelAnimated() const { return m_animated; }
    Q_INVOKABLE void showLeftView(bool animated = true);
    Q_INVOKABLE void hideLeftView(bool animated = true);
    // The view reports the panel's real state (dragged or dismissed by the user).
    Q_INVOKABLE void leftPanelMoved(bool shown);

    // Whether the panel's view should be built although the panel is closed:
    // from prepareLeftView() on, or once it has been shown. Building it can
    // wait until the window has drawn its centre screen; a view builds it
    // anyway the moment the panel starts to open.
    [[nodiscard]] bool isLeftViewWanted() const { return m_leftViewWanted; }
    void prepareLeftView();

    void viewDidLoad() override;

Q_SIGNALS:
    void leftViewWidthChanged();
    void leftPanelShownChanged();
    void leftViewWantedChanged();

protected:
    [[nodiscard]] std::vector<ScreenController *> visibleChildren() const override;

private:
    void setLeftShown(bool shown, bool animated);

    NavigationController *m_center;
    ScreenController *m_left;
    double m_leftWidth = 0;
    bool m_leftShown = false;
    bool m_animated = false;
    bool m_leftViewWanted = false;
};

} // namespace corvella
