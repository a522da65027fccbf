#pragma once

#include "platform/MainQueue.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace corvella {

class SettingsStore;

// The onboarding pages of a first launch: four pictures with a title and a
// description, a dot per page, and one button that steps through the pages
// and on the last one asks for a review and says it is finished: the
// calculator comes next. The view reports scrolling and taps; the page under
// the centre of the pager decides what the texts and the dots show.
class Onboarding final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The onboarding screen is created by the app")

    Q_PROPERTY(int pageCount READ pageCount CONSTANT FINAL)
    Q_PROPERTY(QStringList images READ images CONSTANT FINAL)
    Q_PROPERTY(int scrollIndex READ scrollIndex NOTIFY scrollIndexChanged FINAL)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged FINAL)
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY pageTitleChanged FINAL)
    Q_PROPERTY(QString pageDescription READ pageDescription NOTIFY pageDescriptionChanged FINAL)
    Q_PROPERTY(bool layoutReady READ layoutReady NOTIFY layoutReadyChanged FINAL)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY buttonChanged FINAL)
    Q_PROPERTY(double buttonAlpha READ buttonAlpha NOTIFY buttonChanged FINAL)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY buttonChanged FINAL)
    Q_PROPERTY(bool indicatorAnimating READ indicatorAnimating NOTIFY indicatorAnimatingChanged FINAL)

public:
    struct Services
    {
        MainQueue &mainQueue;
        SettingsStore &settings;
        std::function<void()> askForReview;
    };

    explicit Onboarding(Services services, QObject *parent = nullptr);

    [[nodiscard]] int pageCount() const;
    [[nodiscard]] QStringList images() const;
    [[nodiscard]] int scrollIndex() const { return m_scrollIndex; }
    [[nodiscard]] int currentPage() const { return m_currentPage; }
    [[nodiscard]] QString pageTitle() const { return m_pageTitle; }
    [[nodiscard]] QString pageDescription() const { return m_pageDescription; }
    [[nodiscard]] bool layoutReady() const { return m_layoutReady; }
    [[nodiscard]] QString buttonTitle() const;
    [[nodiscard]] double buttonAlpha() const;
    [[nodiscard]] bool buttonEnabled() const { return !m_finishing; }
    [[nodiscard]] bool indicatorAnimating() const { return m_finishing; }

    // The page whose picture covers `point` of the pager's content, or
    // nothing between or beyond the pictures; one picture fills the viewport.
    [[nodiscard]] std::optional<int> itemAt(double x, double y) const;

    // Sets the screen up before its page is made: the first page's texts,
    // and the pager's layout after the current event. Once.
    void prepare();
    // The pager's viewport (one picture's size) and its content offset.
    Q_INVOKABLE void setViewportSize(double width, double height);
    Q_INVOKABLE void pagerScrolled(double contentX, double contentY);
    Q_INVOKABLE void buttonTapped(int tag);
    // Arrow keys: one page back (-1) or on (+1); the texts follow the scroll.
    Q_INVOKABLE void swipe(int step);

Q_SIGNALS:
    void scrollIndexChanged();
    void currentPageChanged();
    void pageTitleChanged();
    void pageDescriptionChanged();
    void layoutReadyChanged();
    void buttonChanged();
    void indicatorAnimatingChanged();
    // The view scrolls the pager so that `page` fills it.
    void scrollToPageRequested(int page, bool animated);
    // The last page's button has done its work ("isIntro" is stored): the
    // calculator takes over.
    void finished();

private:
    void setupLayout();
    void showPage(int page);
    void scrollToPage(int page);
    void finish();
    void finishIntro();

    Services m_services;
    int m_scrollIndex = 0;
    int m_currentPage = 0;
    QString m_pageTitle;
    QString m_pageDescription;
    bool m_showing = false;
    bool m_layoutReady = false;
    bool m_finishing = false;
    // Where arrow keys last sent the pager, until it gets there: a second
    // key press during the scroll counts from that page, not from the old one.
    std::optional<int> m_swipeTarget;
    double m_viewportWidth = 0;
    double m_viewportHeight = 0;
};

} // namespace corvella
