/*
 * Steps a pager through its pages and reports the end after a delay. A button tap advances
 * m_scrollIndex at once and scrolls later, while pagerScrolled() turns the view's offset into a
 * page and updates m_scrollIndex, the shown page and its texts. prepare() has to come first:
 * offsets and scroll requests are ignored until its queued setupLayout() has run and a viewport
 * size is known. Queued calls hold a QPointer, so they do nothing once this object is destroyed.
 */
#include "screens/onboarding/Onboarding.h"

#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "screens/onboarding/OnboardingConstants.h"

#include <QCoreApplication>
#include <QPointer>

#include <cmath>
#include <utility>

namespace corvella {

Onboarding::Onboarding(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{ }

int Onboarding::pageCount() const // NOLINT(readability-convert-member-functions-to-static): a property's reader
{
    return static_cast<int>(onboarding::titles.size());
}

QStringList Onboarding::images() const
{
    QStringList names;
    for (int page = 1; page <= pageCount(); ++page)
        names.append(QString::number(page));
    return names;
}

QString Onboarding::buttonTitle() const
{
    if (m_finishing)
        return {};
    // With four titles, indexes 0 to 2 give the "Next" title and index 3 the last page's.
    return QCoreApplication::translate(
        "Onboarding", m_scrollIndex < pageCount() - 1 ? onboarding::nextTitle : onboarding::lastPageTitle);
}

double Onboarding::buttonAlpha() const
{
    return m_finishing ? onboarding::finishingButtonAlpha : 1.0;
}

void Onboarding::prepare()
{
    // The exchange sets the flag and returns its old value, so a second call neither goes back to
    // page 0 nor queues another layout.
    if (std::exchange(m_showing, true))
        return;
    showPage(0);
    m_services.mainQueue.async([self = QPointer(this)] {
        if (self)
            self->setupLayout();
    });
}

void Onboarding::setupLayout()
{
    if (m_layoutReady)
        return;
    m_layoutReady = true;
    Q_EMIT layoutReadyChanged();
}

void Onboarding::setViewportSize(double width, double height)
{
    m_viewportWidth = width;
    m_viewportHeight = height;
}

std::optional<int> Onboarding::itemAt(double x, double y) const
{
    // The negated comparisons also turn away NaN, which a plain `<= 0` test would let through.
    if (!m_layoutReady || !(m_viewportWidth > 0) || !(m_viewportHeight > 0))
        return std::nullopt;
    if (!(x >= 0) || !(y >= 0) || y >= m_viewportHeight)
        return std::nullopt;
    // In a viewport 400 wide, x = 399 is item 0, x = 400 is item 1, and x = 1600 gives 4, past the
    // last page.
    const double item = std::floor(x / m_viewportWidth);
    if (item >= pageCount())
        return std::nullopt;
    return static_cast<int>(item);
}

void Onboarding::pagerScrolled(double contentX, double contentY)
{
    // Measuring at the centre changes the page halfway: at width 400, offset 199 is still page 0
    // and offset 200 is page 1.
    const std::optional<int> item = itemAt(contentX + m_viewportWidth / 2, contentY + m_viewportHeight / 2);
    if (!item)
        return;
    if (m_swipeTarget == item)
        m_swipeTarget.reset();
    if (m_scrollIndex != *item) {
        m_scrollIndex = *item;
        Q_EMIT scrollIndexChanged();
        Q_EMIT buttonChanged();
    }
    showPage(*item);
}

void Onboarding::showPage(int page)
{
    // The first call, for page 0, finds m_currentPage already 0 and sends no signal here, yet
    // still fills the empty texts below.
    if (m_currentPage != page) {
        m_currentPage = page;
        Q_EMIT currentPageChanged();
    }
    const auto index = static_cast<std::size_t>(page);
    const QString title = QCoreApplication::translate("Onboarding", onboarding::titles.at(index));
    const QString description = QCoreApplication::translate("Onboarding", onboarding::descriptions.at(index));
    if (m_pageTitle != title) {
        m_pageTitle = title;
        Q_EMIT pageTitleChanged();
    }
    if (m_pageDescription != description) {
        m_pageDescription = description;
        Q_EMIT pageDescriptionChanged();
    }
}

void Onboarding::buttonTapped(int tag)
{
    // A disabled button delivers no taps.
    if (m_finishing)
        return;
    if (tag == onboarding::nextButtonTag && m_scrollIndex < pageCount() - 1) {
        ++m_scrollIndex;
        Q_EMIT scrollIndexChanged();
        Q_EMIT buttonChanged();
        // The index is read when the call runs, so after two quick taps both calls ask for the
        // newer page.
        m_services.mainQueue.async([self = QPointer(this)] {
            if (Onboarding *onboarding = self.data())
                onboarding->scrollToPage(onboarding->m_scrollIndex);
        });
        return;
    }
    finish();
}

void Onboarding::swipe(int step)
{
    // From page 1, one press to the right targets 2, and another before the pager arrives targets
    // 3.
    const int target = m_swipeTarget.value_or(m_scrollIndex) + step;
    if (step == 0 || target < 0 || target >= pageCount())
        return;
    m_swipeTarget = target;
    scrollToPage(target);
}

void Onboarding::scrollToPage(int page)
{
    // Without a laid-out pager there is nowhere to scroll to; the index stays advanced.
    if (!m_layoutReady || !(m_viewportWidth > 0) || page < 0 || page >= pageCount())
        return;
    Q_EMIT scrollToPageRequested(page, true);
}

void Onboarding::finish()
{
    // Set before the signals, because the button's and indicator's getters read it; it also makes
    // buttonTapped() ignore further taps during the delay.
    m_finishing = true;
    Q_EMIT buttonChanged();
    Q_EMIT indicatorAnimatingChanged();
    // Calling an empty std::function would throw.
    if (m_services.askForReview)
        m_services.askForReview();
    m_services.mainQueue.asyncAfter(onboarding::finishDelay, [self = QPointer(this)] {
        if (self)
            self->finishIntro();
    });
}

void Onboarding::finishIntro()
{
    // Stored before the signal, so a directly connected receiver already finds it set.
    m_services.settings.setBool(true, keys::isIntro);
    Q_EMIT finished();
}

} // namespace corvella
