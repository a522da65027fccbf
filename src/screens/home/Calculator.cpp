#include "screens/home/Calculator.h"

#include "core/Locale.h"
#include "core/LocaleServices.h"
#include "core/Receipt.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "platform/AppServices.h"
#include "platform/CurrentTheme.h"
#include "platform/MainQueue.h"
#include "platform/PlatformServices.h"
#include "platform/Presenter.h"
#include "platform/QuickActions.h"
#include "platform/ReviewRequests.h"
#include "platform/UserNotifications.h"
#include "platform/Window.h"
#include "screens/home/CalculatorWordsInLanguage.h"
#include "screens/home/ScrollPosition.h"
#include "themes/ThemeAppearance.h"

#include <QDate>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace corvella {
namespace {

constexpr QChar leftToRightMark(0x200E);

QString fromEngine(const std::string &text)
{
    return QString::fromStdString(text);
}

// The slider's limit: "maxTip" percent as a fraction, in single precision
// like the slider itself (30 gives 0.3f).
double sliderMaximumFromStore(const SettingsStore &settings)
{
    return static_cast<double>(static_cast<float>(settings.integerForKey(keys::maxTip)) / 100.0F);
}

} // namespace

Calculator::Calculator(const PlatformServices &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_calculator(services.settings)
    , m_amount(m_calculator, services.mainQueue, this)
    , m_flowLayout(services.window.isWide())
{
    connect(&services.window, &Window::wideChanged, this, &Calculator::followWindowWidth);
    m_calculator.setWords(calculatorWordsInLanguage());
    m_calculator.setView(this);
    connect(&m_amount, &AmountEditor::recalculated, this, &Calculator::mirror);
    // The strip announces the row under its middle on every preparation;
    // the screen counts it once it is set up.
    m_flowLayout.setRowAnnouncer([this](int row) {
        if (m_followsStrip)
            splitPerson(row);
    });
    mirror();
}

Calculator::~Calculator()
{
    m_calculator.setView(nullptr);
}

void Calculator::prepare()
{
    m_services.settings.setBool(true, keys::isWelcom);
    onMainQueue([](Calculator &home) {
        if (!home.m_cardsShadowed) {
            home.m_cardsShadowed = true;
            Q_EMIT home.cardsShadowedChanged();
        }
    });
    m_calculator.restoreTip();
    m_amount.takeFocus();
    // Empties the amount to the symbol and calculates with the symbol and "0":
    // the clear button's own rule, so every result starts at 0.00.
    (void)m_amount.clear();
    reloadCarousel();
    m_followsStrip = true;
    scheduleReviewPrompt(m_services);
}

void Calculator::pageShowing()
{
    applyHomeTheme(m_services.theme.index());
    updateSliderMaximum();
}

void Calculator::pageShown()
{
    onMainQueue([](Calculator &home) {
        if (home.m_isHideKeyboard)
            home.m_isHideKeyboard = false;
        else
            home.m_amount.takeFocus();
    });
    m_appeared = true;
    requestNotificationPermission();
}

void Calculator::onMainQueue(std::function<void(Calculator &)> work)
{
    QPointer<Calculator> self(this);
    m_services.mainQueue.async([self, work = std::move(work)] {
        if (Calculator *home = self.data())
            work(*home);
    });
}

void Calculator::requestNotificationPermission()
{
    QPointer<Calculator> self(this);
    m_services.userNotifications.requestAuthorization([self](bool granted) {
        // The answer may come from anywhere; it is handled on the main queue.
        if (Calculator *home = self.data()) {
            home->onMainQueue([granted](Calculator &answered) {
                answered.m_services.appServices.logEvent(
                    QString::fromLatin1(granted ? notificationAllowEvent : notificationNotAllowEvent));
            });
        }
    });
}

void Calculator::openMenu()
{
    Q_EMIT menuRequested();
}

void Calculator::clearAll()
{
    m_calculator.clearCalculator();
    mirror();
    m_amount.reload();
    m_amount.takeFocus();
}

void Calculator::moveTipSlider(double value)
{
    m_calculator.tipSlider(static_cast<float>(value));
    mirror();
    m_amount.endEditing();
}

void Calculator::roundTotal(int direction)
{
    m_amount.endEditing();
    m_calculator.steperTip(static_cast<double>(m_calculator.tipIncrement() + (direction < 0 ? -1 : 1)));
    mirror();
}

void Calculator::roundShare(int direction)
{
    m_amount.endEditing();
    m_calculator.steperTotal(static_cast<double>(m_calculator.personIncrement() + (direction < 0 ? -1 : 1)));
    mirror();
}

QString Calculator::personText(int row) const
{
    return fromEngine(localeservices::wholeNumber(m_calculator.locale(), static_cast<std::int64_t>(row) + 1));
}

QString Calculator::sliderMaximumText() const
{
    return fromEngine(localeservices::percentText(m_calculator.locale(), std::llround(m_sliderMaximum * 100.0)));
}

double Calculator::sliderStep(double value, int delta) const
{
    const double percent = std::floor(value * 100.0 + 1e-6) + delta;
    const double maximumPercent = std::floor(m_sliderMaximum * 100.0 + 1e-6);
    if (percent < 0.0)
        return 0.0;
    if (percent >= maximumPercent)
        return m_sliderMaximum;
    return (percent + 0.5) / 100.0;
}

void Calculator::splitPerson(std::int64_t row)
{
    m_calculator.splitPerson(row);
    mirror();
}

void Calculator::hideKeyboard()
{
    m_isHideKeyboard = true;
    onMainQueue([](Calculator &home) { home.m_amount.endEditing(); });
    updateSliderMaximum();
    reloadCarousel();
}

void Calculator::handleQuickAction(const QString &type)
{
    if (!m_appeared)
        return;
    if (type == QLatin1String(quickactions::theme))
        Q_EMIT themePageRequested();
    else if (type == QLatin1String(quickactions::bugs) && m_services.composeFeedbackMail)
        m_services.composeFeedbackMail();
}

void Calculator::applyHomeTheme(long long themeIndex)
{
    const ThemeAppearance appearance = m_services.theme.appearance(themeIndex);
    if (!appearance.isThemed()) {
        m_look.applySurfaces(appearance);
        reloadCarousel();
        m_look.applyControls(appearance);
        return;
    }
    m_look.applyControls(appearance);
    // The gradient is laid over the view's final frame, after the current event.
    onMainQueue([themeIndex](Calculator &home) {
        home.m_look.applySurfaces(home.m_services.theme.appearance(themeIndex));
        home.reloadCarousel();
    });
}

void Calculator::shareReceipt(const QRectF &anchor)
{
    const auto date = localeservices::today();
    const auto text = receiptText(m_calculator, date, currentLocale(LocaleCategory::Time));
    if (!text)
        return;
    // The date as YYYY-MM-DD, so that saved receipts sort by date.
    const QDate day(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
        static_cast<int>(static_cast<unsigned>(date.day())));
    //: The name a saved receipt is offered under, before ".txt"; %1 is the receipt's date as 2026-12-16.
    const QString pattern = tr("Receipt %1");
    QString dateText = day.toString(Qt::ISODate);
    // In a name that reads from the right, the date would take the right-to-left
    // order of its surroundings and ".txt" would stand on the far side of it
    // ("txt.2026-12-16 إيصال"). A left-to-right mark in front of the date keeps
    // date and extension one run, "2026-12-16.txt", within the name itself, so
    // the name starts with its first word and still ends in ".txt".
    if (pattern.isRightToLeft())
        dateText.prepend(leftToRightMark);
    const QString fileName = pattern.arg(dateText);
    m_services.presenter.presentShareSheet(ShareContent { QString::fromStdString(*text), {}, anchor, fileName });
}

int Calculator::numberOfItems() const
{
    return static_cast<int>(std::clamp<std::int64_t>(m_services.settings.integerForKey(keys::maxPerson), 0, 1'000'000));
}

bool Calculator::isThemed() const
{
    // An index the catalogue does not have shows the plain look: dark numbers.
    return m_services.theme.isThemed();
}

bool Calculator::isPad() const
{
    return m_services.window.isWide();
}

void Calculator::followWindowWidth()
{
    const double oldPitch = m_flowLayout.itemSize().width + m_flowLayout.minimumLineSpacing();
    m_flowLayout.setPadItems(isPad());
    // The strip keeps its person in the middle before anything is redrawn.
    Q_EMIT stripPitchChanged(oldPitch);
    Q_EMIT padChanged();
}

CardLook Calculator::cardLook()
{
    return {};
}

void Calculator::setSliderValue(float value, bool animated)
{
    const auto newValue = static_cast<double>(value);
    const bool changed = newValue != m_sliderValue;
    m_sliderValue = newValue;
    Q_EMIT sliderSet(newValue, animated);
    if (changed)
        Q_EMIT sliderValueChanged();
}

void Calculator::scrollToFirstPerson()
{
    Q_EMIT scrollToItemRequested(0, static_cast<int>(ScrollPosition::Right), false);
}

void Calculator::mirror()
{
    // The results in the money locale's own digits (Arabic-Indic in ar_EG);
    // the amount field keeps what the keypad wrote.
    m_amount.sync();
    const Locale money = m_calculator.locale();
    const auto result
        = [&money](const std::string &text) { return fromEngine(localeservices::localDigits(money, text)); };
    Texts texts { result(m_calculator.lblTip()), result(m_calculator.lblTipAmount()),
        result(m_calculator.lblTotalBill()), result(m_calculator.lblTipPerson()),
        result(m_calculator.lblTotalAmount()) };
    const int persons = static_cast<int>(m_calculator.doublePerson());
    if (persons != m_persons) {
        m_persons = persons;
        Q_EMIT personsChanged();
    }
    if (texts == m_texts)
        return;
    m_texts = std::move(texts);
    Q_EMIT textsChanged();
}

void Calculator::updateSliderMaximum()
{
    const double maximum = sliderMaximumFromStore(m_services.settings);
    if (maximum == m_sliderMaximum)
        return;
    m_sliderMaximum = maximum;
    Q_EMIT sliderMaximumChanged();
}

void Calculator::reloadCarousel()
{
    Q_EMIT carouselReloaded();
}

} // namespace corvella
