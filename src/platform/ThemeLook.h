#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

namespace corvella {

struct Paint;
struct ThemeAppearance;
class Gradient;

// One colour of a look as a view reads it: a role of the plain look, which
// the view resolves against the desktop's palette (Theme.resolve), or a
// fixed colour.
struct ThemePaint
{
    Q_GADGET
    Q_PROPERTY(bool semantic MEMBER semantic CONSTANT FINAL)
    // A SemanticColor; meaningful only when `semantic` holds.
    Q_PROPERTY(int role MEMBER role CONSTANT FINAL)
    Q_PROPERTY(QColor color MEMBER color CONSTANT FINAL)

public:
    bool semantic = false;
    int role = 0;
    QColor color;

    [[nodiscard]] static ThemePaint from(const Paint &paint);
    [[nodiscard]] bool operator==(const ThemePaint &) const = default;
};

// A linear gradient as GradientFill paints it: colours at stops from 0 to 1
// along an angle in degrees, measured clockwise from straight up toward
// where the colours run (90 runs left to right). Invalid: nothing to paint.
struct ThemeGradient
{
    Q_GADGET
    Q_PROPERTY(bool valid READ isValid CONSTANT FINAL)
    Q_PROPERTY(QList<QColor> colors MEMBER colors CONSTANT FINAL)
    Q_PROPERTY(QList<qreal> stops MEMBER stops CONSTANT FINAL)
    Q_PROPERTY(qreal angle MEMBER angle CONSTANT FINAL)

public:
    QList<QColor> colors;
    QList<qreal> stops;
    qreal angle = 0.0;

    [[nodiscard]] static ThemeGradient from(const Gradient &gradient);
    [[nodiscard]] bool isValid() const { return !colors.isEmpty() && colors.size() == stops.size(); }
    [[nodiscard]] bool operator==(const ThemeGradient &) const = default;
};

// The colours a screen is painted with, bound by its view. A screen applies
// the parts of an appearance in the order its painting asks for: the home
// screen recolours its controls at once and its surfaces a turn later; the
// side menu paints its background and then its rows. Each part announces a
// change only when something in it really changed.
class ThemeLook : public QObject
{
    Q_OBJECT
    // Surfaces: the screen's background, with the gradient over it when the
    // look has one, and the home screen's cards and slider track.
    Q_PROPERTY(bool themed READ isThemed NOTIFY surfacesChanged FINAL)
    Q_PROPERTY(corvella::ThemeGradient gradient READ gradient NOTIFY surfacesChanged FINAL)
    Q_PROPERTY(corvella::ThemePaint background READ background NOTIFY surfacesChanged FINAL)
    Q_PROPERTY(corvella::ThemePaint cards READ cards NOTIFY surfacesChanged FINAL)
    Q_PROPERTY(corvella::ThemePaint sliderTrack READ sliderTrack NOTIFY surfacesChanged FINAL)
    // Controls: labels, buttons, the amount field, the steppers, the strip's
    // numbers and the theme screen's bar.
    Q_PROPERTY(corvella::ThemePaint label READ label NOTIFY controlsChanged FINAL)
    Q_PROPERTY(corvella::ThemePaint buttonTint READ buttonTint NOTIFY controlsChanged FINAL)
    Q_PROPERTY(corvella::ThemePaint fieldText READ fieldText NOTIFY controlsChanged FINAL)
    Q_PROPERTY(corvella::ThemePaint clearButtonTint READ clearButtonTint NOTIFY controlsChanged FINAL)
    Q_PROPERTY(corvella::ThemePaint stepperBackground READ stepperBackground NOTIFY controlsChanged FINAL)
    Q_PROPERTY(corvella::ThemePaint stepperTint READ stepperTint NOTIFY controlsChanged FINAL)
    Q_PROPERTY(qreal stepperCornerRadius READ stepperCornerRadius NOTIFY controlsChanged FINAL)
    Q_PROPERTY(bool stepperClipped READ isStepperClipped NOTIFY controlsChanged FINAL)
    // Empty: the plain "-" and "+".
    Q_PROPERTY(QString stepperDecrementImage READ stepperDecrementImage NOTIFY controlsChanged FINAL)
    Q_PROPERTY(QString stepperIncrementImage READ stepperIncrementImage NOTIFY controlsChanged FINAL)
    Q_PROPERTY(corvella::ThemePaint personNumber READ personNumber NOTIFY controlsChanged FINAL)
    // The outline of white text where the gradient runs light (ThemedText).
    Q_PROPERTY(corvella::ThemePaint textHalo READ textHalo NOTIFY controlsChanged FINAL)
    Q_PROPERTY(corvella::ThemePaint barTitle READ barTitle NOTIFY controlsChanged FINAL)
    Q_PROPERTY(corvella::ThemePaint barTint READ barTint NOTIFY controlsChanged FINAL)
    // The side menu's rows.
    Q_PROPERTY(corvella::ThemePaint rowCard READ rowCard NOTIFY rowsChanged FINAL)
    Q_PROPERTY(corvella::ThemePaint rowTitle READ rowTitle NOTIFY rowsChanged FINAL)
    Q_PROPERTY(corvella::ThemePaint rowLimit READ rowLimit NOTIFY rowsChanged FINAL)
    Q_PROPERTY(corvella::ThemePaint rowSeparator READ rowSeparator NOTIFY rowsChanged FINAL)
    Q_PROPERTY(corvella::ThemePaint rowTextHalo READ rowTextHalo NOTIFY rowsChanged FINAL)

public:
    // Starts in the plain look.
    explicit ThemeLook(QObject *parent = nullptr);

    void applySurfaces(const ThemeAppearance &appearance);
    void applyControls(const ThemeAppearance &appearance);
    void applyRows(const ThemeAppearance &appearance);
    void apply(const ThemeAppearance &appearance);

    [[nodiscard]] bool isThemed() const { return m_surfaces.gradient.isValid(); }
    [[nodiscard]] ThemeGradient gradient() const { return m_surfaces.gradient; }
    [[nodiscard]] ThemePaint background() const { return m_surfaces.background; }
    [[nodiscard]] ThemePaint cards() const { return m_surfaces.cards; }
    [[nodiscard]] ThemePaint sliderTrack() const { return m_surfaces.sliderTrack; }
    [[nodiscard]] ThemePaint label() const { return m_controls.label; }
    [[nodiscard]] ThemePaint buttonTint() const { return m_controls.buttonTint; }
    [[nodiscard]] ThemePaint fieldText() const { return m_controls.fieldText; }
    [[nodiscard]] ThemePaint clearButtonTint() const { return m_controls.clearButtonTint; }
    [[nodiscard]] ThemePaint stepperBackground() const { return m_controls.stepperBackground; }
    [[nodiscard]] ThemePaint stepperTint() const { return m_controls.stepperTint; }
    [[nodiscard]] qreal stepperCornerRadius() const { return m_controls.stepperCornerRadius; }
    [[nodiscard]] bool isStepperClipped() const { return m_controls.stepperClipped; }
    [[nodiscard]] QString stepperDecrementImage() const { return m_controls.stepperDecrementImage; }
    [[nodiscard]] QString stepperIncrementImage() const { return m_controls.stepperIncrementImage; }
    [[nodiscard]] ThemePaint personNumber() const { return m_controls.personNumber; }
    [[nodiscard]] ThemePaint textHalo() const { return m_controls.textHalo; }
    [[nodiscard]] ThemePaint barTitle() const { return m_controls.barTitle; }
    [[nodiscard]] ThemePaint barTint() const { return m_controls.barTint; }
    [[nodiscard]] ThemePaint rowCard() const { return m_rows.card; }
    [[nodiscard]] ThemePaint rowTitle() const { return m_rows.title; }
    [[nodiscard]] ThemePaint rowLimit() const { return m_rows.limit; }
    [[nodiscard]] ThemePaint rowSeparator() const { return m_rows.separator; }
    [[nodiscard]] ThemePaint rowTextHalo() const { return m_rows.textHalo; }

Q_SIGNALS:
    void surfacesChanged();
    void controlsChanged();
    void rowsChanged();

private:
    struct Surfaces
    {
        ThemeGradient gradient;
        ThemePaint background;
        ThemePaint cards;
        ThemePaint sliderTrack;
        bool operator==(const Surfaces &) const = default;
    };
    struct Controls
    {
        ThemePaint label;
        ThemePaint buttonTint;
        ThemePaint fieldText;
        ThemePaint clearButtonTint;
        ThemePaint stepperBackground;
        ThemePaint stepperTint;
        qreal stepperCornerRadius = 0.0;
        bool stepperClipped = false;
        QString stepperDecrementImage;
        QString stepperIncrementImage;
        ThemePaint personNumber;
        ThemePaint textHalo;
        ThemePaint barTitle;
        ThemePaint barTint;
        bool operator==(const Controls &) const = default;
    };
    struct Rows
    {
        ThemePaint card;
        ThemePaint title;
        ThemePaint limit;
        ThemePaint separator;
        ThemePaint textHalo;
        bool operator==(const Rows &) const = default;
    };

    Surfaces m_surfaces;
    Controls m_controls;
    Rows m_rows;
};

} // namespace corvella
