#pragma once

#include "platform/Window.h"
#include "platform/qt/DialogReviewPrompt.h"
#include "platform/qt/QmlPresenter.h"
#include "screens/home/Calculator.h"
#include "screens/menu/SideMenu.h"
#include "screens/onboarding/Onboarding.h"
#include "screens/theme/ThemeChooser.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace corvella {

struct PlatformServices;

// What the window's QML sees of the running app: the window model, the
// presenter's alerts and sheets, the rating dialog, the window's first size,
// the pages' models and the navigation the app and the screens ask for.
// Main.qml owns the navigation itself (its StackView and Drawer) and follows
// the requests here; the screens' wishes (the menu button, the menu's theme
// row, the onboarding's end, a quick action) reach it through this object.
// Created by the app before the QML is loaded and handed to the engine; QML
// reaches it as the singleton AppShell.
class AppShell final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(corvella::Window *window READ window CONSTANT FINAL)
    Q_PROPERTY(corvella::QmlPresenter *presenter READ presenter CONSTANT FINAL)
    Q_PROPERTY(corvella::DialogReviewPrompt *reviewPrompt READ reviewPrompt CONSTANT FINAL)
    // The window's size at launch: a phone's or a pad's (`--idiom`). From
    // then on the layout follows the window's width (WindowModel.wide).
    Q_PROPERTY(QSize windowSize READ windowSize CONSTANT FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    // The side menu, from the moment it is first wanted; the drawer is made then.
    Q_PROPERTY(corvella::SideMenu *sideMenu READ sideMenu NOTIFY sideMenuChanged FINAL)
    Q_PROPERTY(double sideMenuWidth READ sideMenuWidth NOTIFY sideMenuWidthChanged FINAL)

public:
    AppShell(const PlatformServices &services, QmlPresenter &presenter, DialogReviewPrompt &reviewPrompt, bool padSize,
        QObject *parent = nullptr);
    ~AppShell() override;

    // Hands `shell` to `engine`; the QML singleton is this object (C++ keeps ownership).
    static void attach(QQmlEngine &engine, AppShell &shell);
    static AppShell *create(QQmlEngine *engine, QJSEngine *scriptEngine);

    [[nodiscard]] Window *window() const;
    [[nodiscard]] QmlPresenter *presenter() const { return &m_presenter; }
    [[nodiscard]] DialogReviewPrompt *reviewPrompt() const { return &m_reviewPrompt; }
    [[nodiscard]] QSize windowSize() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] SideMenu *sideMenu() const { return m_sideMenu; }
    [[nodiscard]] double sideMenuWidth() const;
    // The side menu's width in a window `windowWidth` points wide: the
    // window less a margin in the phone layout, half of it in the pad's.
    [[nodiscard]] static double sideMenuWidthFor(double windowWidth);

    // What the window is asked to show. The onboarding and the calculator
    // take the whole stack; the calculator fades in over what was there.
    void showOnboarding();
    void showCalculator();
    // Over the calculator, unless it is on top already (one at a time).
    void showThemePage();
    void openSideMenu();
    void closeSideMenu();
    // Makes the side menu (and with it the drawer) before it is first opened.
    void prepareSideMenu();
    // The window shows the onboarding or the calculator, or is on its way there.
    [[nodiscard]] bool showsPage() const { return m_pageShown; }
    // The calculator the window shows (under the theme page too), or none.
    [[nodiscard]] Calculator *calculator() const { return m_calculator; }

    // The models of the pages, made as the window shows them and kept as
    // long as the page (keepWithPage).
    Q_INVOKABLE corvella::Calculator *newCalculator();
    Q_INVOKABLE corvella::ThemeChooser *newThemeChooser();
    Q_INVOKABLE corvella::Onboarding *newOnboarding();
    Q_INVOKABLE static void keepWithPage(QObject *model, QObject *page);

Q_SIGNALS:
    void onboardingRequested();
    void calculatorRequested();
    void themePageRequested();
    // The theme page's back control.
    void themePageCloseRequested();
    void sideMenuOpenRequested();
    void sideMenuCloseRequested();
    void sideMenuChanged();
    void sideMenuWidthChanged();

private:
    const PlatformServices &m_services;
    QmlPresenter &m_presenter;
    DialogReviewPrompt &m_reviewPrompt;
    bool m_padSize;
    bool m_pageShown = false;
    QPointer<Calculator> m_calculator;
    SideMenu *m_sideMenu = nullptr;
};

} // namespace corvella
