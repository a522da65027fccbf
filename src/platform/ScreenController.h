#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <vector>

namespace corvella {

class NavigationController;
class Window;

// One screen: its state and events in C++, its look in a QML view that binds
// to `viewModel` (the controller itself unless it hosts another object).
// The navigation model calls the appearance events: viewWillAppear and
// viewDidAppear when the screen becomes the visible top of its stack in the
// shown window; opening the side panel or an alert is not an appearance.
class ScreenController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString identifier READ identifier CONSTANT)
    Q_PROPERTY(QUrl viewSource READ viewSource CONSTANT)
    Q_PROPERTY(QObject *viewModel READ viewModel CONSTANT)
    // What a navigation bar shows while this screen is on top.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(
        corvella::ScreenController *presentedController READ presentedController NOTIFY presentedControllerChanged)

public:
    explicit ScreenController(QString identifier, QUrl viewSource = {}, QObject *parent = nullptr);
    ~ScreenController() override;

    [[nodiscard]] QString identifier() const { return m_identifier; }
    [[nodiscard]] QUrl viewSource() const { return m_viewSource; }
    [[nodiscard]] virtual QObject *viewModel() { return this; }
    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString &title);

    // Runs viewDidLoad the first time only.
    void loadViewIfNeeded();
    [[nodiscard]] bool isViewLoaded() const { return m_viewLoaded; }

    // The container holding this screen (navigation stack, side menu).
    [[nodiscard]] ScreenController *parentController() const { return m_parentController; }
    void setParentController(ScreenController *parent);
    [[nodiscard]] NavigationController *navigationController() const;

    // The screen shown modally over this one, and the one this one is shown over.
    [[nodiscard]] ScreenController *presentedController() const { return m_presented; }
    [[nodiscard]] ScreenController *presentingController() const { return m_presenting; }
    void setPresentedController(ScreenController *screen);

    // The window this screen's structure is the root of, through its containers.
    [[nodiscard]] Window *window() const;
    void setWindow(Window *window) { m_window = window; }

    // A view showing this screen holds it while it reads it: a released
    // screen goes only once no view shows it any more (a view sliding out
    // reads its screen to the last frame).
    Q_INVOKABLE void viewAttached() { ++m_views; }
    Q_INVOKABLE void viewDetached();
    [[nodiscard]] bool isShownByView() const { return m_views > 0; }
    // Deletes the screen once no view shows it.
    void releaseWhenUnseen();

    // The appearance events, passed on to the children that are visible with it.
    void beginAppearance(bool appearing);
    void endAppearance(bool appearing);

    virtual void viewDidLoad() { }
    virtual void viewWillAppear() { }
    virtual void viewDidAppear() { }
    virtual void viewWillDisappear() { }
    virtual void viewDidDisappear() { }

Q_SIGNALS:
    void presentedControllerChanged();
    void titleChanged();
    // The last view showing this screen has gone.
    void viewsDetached();

protected:
    // The children that appear and disappear with this screen.
    [[nodiscard]] virtual std::vector<ScreenController *> visibleChildren() const { return {}; }

private:
    QString m_identifier;
    QUrl m_viewSource;
    QString m_title;
    bool m_viewLoaded = false;
    ScreenController *m_parentController = nullptr;
    ScreenController *m_presented = nullptr;
    ScreenController *m_presenting = nullptr;
    Window *m_window = nullptr;
    int m_views = 0;
};

} // namespace corvella
