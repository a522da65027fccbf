#pragma once

#include "core/CalculatorView.h"
#include "core/TipCalculator.h"
#include "platform/CardLook.h"
#include "platform/ThemeLook.h"
#include "screens/home/AmountEditor.h"
#include "screens/home/ZoomAndSnapFlowLayout.h"

#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>

namespace corvella {

struct PlatformServices;

// The calculator screen. Owns the engine, the amount field's editor and the
// person strip's layout, forwards every event of the view to the engine in
// the screen's order, and mirrors the engine's texts for the view (again
// after each of the editor's edits). Besides the arithmetic it asks for the
// amount field's focus, logs whether notifications are allowed on every
// appearance, and answers the side menu (hideKeyboard) and the home-screen
// quick actions (handleQuickAction). Talks to the world only through the
// ports, and asks for the menu and the theme page by its signals.
class Calculator final : public QObject, private CalculatorView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the calculator")

    // The amount field: its text, caret and focus, and every edit of it.
    Q_PROPERTY(corvella::AmountEditor *amount READ amount CONSTANT FINAL)
    // "Tip - 15%", the percentage in the money locale's form.
    Q_PROPERTY(QString tipLabel READ tipLabel NOTIFY textsChanged FINAL)
    // The results in the money locale's currency form.
    Q_PROPERTY(QString tipAmountText READ tipAmountText NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString totalText READ totalText NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString tipPerPersonText READ tipPerPersonText NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString totalPerPersonText READ totalPerPersonText NOTIFY textsChanged FINAL)
    Q_PROPERTY(double sliderValue READ sliderValue NOTIFY sliderValueChanged FINAL)
    Q_PROPERTY(double sliderMaximum READ sliderMaximum NOTIFY sliderMaximumChanged FINAL)
    // The slider's maximum as a percentage in the money locale's form ("30%", "30 %").
    Q_PROPERTY(QString sliderMaximumText READ sliderMaximumText NOTIFY sliderMaximumChanged FINAL)
    Q_PROPERTY(int numberOfItems READ numberOfItems NOTIFY carouselReloaded FINAL)
    // The strip's numbers are white: read from "BGColor" whenever the strip reloads.
    Q_PROPERTY(bool themed READ isThemed NOTIFY carouselReloaded FINAL)
    // The colours of the current theme.
    Q_PROPERTY(corvella::ThemeLook *look READ look CONSTANT FINAL)
    // The window is wide enough for the pad layout; follows it as it is resized.
    Q_PROPERTY(bool pad READ isPad NOTIFY padChanged FINAL)
    Q_PROPERTY(int persons READ persons NOTIFY personsChanged FINAL)
    Q_PROPERTY(bool cardsShadowed READ cardsShadowed NOTIFY cardsShadowedChanged FINAL)
    Q_PROPERTY(corvella::CardLook cardLook READ cardLook CONSTANT FINAL)

public:
    static constexpr auto notificationAllowEvent = "notification_allow";
    static constexpr auto notificationNotAllowEvent = "notification_not_allow";

    explicit Calculator(const PlatformServices &services, QObject *parent = nullptr);
    ~Calculator() override;

    // Sets the screen up before its page is made: the calculator counts as
    // seen ("isWelcom"), the tip is restored, the amount emptied and focused.
    void prepare();
    // The page is about to show (first, and again when the theme page
    // leaves it), and has shown.
    Q_INVOKABLE void pageShowing();
    Q_INVOKABLE void pageShown();

    // The menu button: the side panel slides in.
    Q_INVOKABLE void openMenu();
    // The Clear button: everything starts over but the stored tip, and the
    // amount field takes the focus.
    Q_INVOKABLE void clearAll();
    // Only the user's own slider moves come here.
    Q_INVOKABLE void moveTipSlider(double value);
    // The rounding buttons: `direction` -1 for "-", +1 for "+". The stepper
    // value handed on is the engine's memory moved by one, so the engine's
    // comparison always reads the direction of the button that was pressed.
    Q_INVOKABLE void roundTotal(int direction);
    Q_INVOKABLE void roundShare(int direction);

    // The number the person strip shows for `row`, in the money locale's
    // digits like the results.
    [[nodiscard]] QString personText(int row) const;
    // The slider value one whole percent along from `value`, for the arrow
    // keys: half a percent past the step, so the engine's truncation of the
    // single-precision value lands on the step itself.
    Q_INVOKABLE [[nodiscard]] double sliderStep(double value, int delta) const;

    // The person strip's row under its middle: the bill is split row + 1 ways.
    void splitPerson(std::int64_t row);
    // The side menu is about to act: the keyboard goes down after the current
    // event, the next appearance leaves the focus alone, and the limits are
    // read again.
    void hideKeyboard();
    // A home-screen quick action: "theme" asks for the theme page, "bugs"
    // composes the feedback mail; any other type does nothing.
    // A screen that has not yet appeared ignores it.
    void handleQuickAction(const QString &type);
    // Paints the screen in a stored theme. The plain look is painted at
    // once; a theme recolours the controls at once and paints the background,
    // the cards and the slider's track after the current event, with the
    // accent stored at that time.
    void applyHomeTheme(long long themeIndex);
    // The share button: builds the receipt and hands it to the share sheet.
    // `anchor` is the button in window coordinates (the share sheet's popover
    // points at it on a pad).
    Q_INVOKABLE void shareReceipt(const QRectF &anchor = {});

    [[nodiscard]] AmountEditor *amount() { return &m_amount; }
    [[nodiscard]] QString tipLabel() const { return m_texts.tipLabel; }
    [[nodiscard]] QString tipAmountText() const { return m_texts.tipAmount; }
    [[nodiscard]] QString totalText() const { return m_texts.total; }
    [[nodiscard]] QString tipPerPersonText() const { return m_texts.tipPerPerson; }
    [[nodiscard]] QString totalPerPersonText() const { return m_texts.totalPerPerson; }
    [[nodiscard]] double sliderValue() const { return m_sliderValue; }
    [[nodiscard]] double sliderMaximum() const { return m_sliderMaximum; }
    [[nodiscard]] QString sliderMaximumText() const;
    [[nodiscard]] int numberOfItems() const;
    [[nodiscard]] bool isThemed() const;
    [[nodiscard]] ThemeLook *look() { return &m_look; }
    [[nodiscard]] bool isPad() const;
    [[nodiscard]] int persons() const { return m_persons; }
    [[nodiscard]] bool cardsShadowed() const { return m_cardsShadowed; }
    [[nodiscard]] static CardLook cardLook();
    [[nodiscard]] bool isHideKeyboard() const { return m_isHideKeyboard; }

    [[nodiscard]] const TipCalculator &calculator() const { return m_calculator; }
    [[nodiscard]] ZoomAndSnapFlowLayout &flowLayout() { return m_flowLayout; }

Q_SIGNALS:
    // The person asked for the side menu (the menu button).
    void menuRequested();
    // The theme page is wanted (a quick action); the navigation shows one at a time.
    void themePageRequested();
    void textsChanged();
    void personsChanged();
    // The screen moved the slider; the user's own moves are not reported.
    void sliderSet(double value, bool animated);
    void sliderValueChanged();
    void sliderMaximumChanged();
    // The strip must ask for its items again (and for the cells' look).
    void carouselReloaded();
    // The strip's items changed size with the layout; `oldPitch` was the
    // distance from one item to the next before. Sent before padChanged.
    void stripPitchChanged(double oldPitch);
    void padChanged();
    // `position` is a ScrollPosition.
    void scrollToItemRequested(int row, int position, bool animated);
    void cardsShadowedChanged();

private:
    void followWindowWidth();
    struct Texts
    {
        QString tipLabel;
        QString tipAmount;
        QString total;
        QString tipPerPerson;
        QString totalPerPerson;
        bool operator==(const Texts &) const = default;
    };

    void setSliderValue(float value, bool animated) override;
    void scrollToFirstPerson() override;

    void mirror();
    void updateSliderMaximum();
    void reloadCarousel();
    // Runs `work` after the current event, unless the screen is gone by then.
    void onMainQueue(std::function<void(Calculator &)> work);
    void requestNotificationPermission();

    const PlatformServices &m_services;
    TipCalculator m_calculator;
    AmountEditor m_amount;
    ZoomAndSnapFlowLayout m_flowLayout;
    Texts m_texts;
    int m_persons = 1;
    bool m_isHideKeyboard = false;
    // Quick actions reach the screen from its first appearance on.
    bool m_appeared = false;
    // The strip's rows count from the end of the set-up on.
    bool m_followsStrip = false;
    bool m_cardsShadowed = false;
    double m_sliderValue = 0.15;
    double m_sliderMaximum = 0.3;
    ThemeLook m_look;
};

} // namespace corvella
