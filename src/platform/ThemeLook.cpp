/*
 * Converts a theme's appearance into Qt values that views can bind to. Each of the three parts is
 * built whole, compared with the stored one, and stored and signalled only if it differs, so
 * reapplying the same look signals nothing.
 */
#include "platform/ThemeLook.h"

#include "core/SettingsKeys.h"
#include "themes/Gradient.h"
#include "themes/ThemeAppearance.h"
#include "themes/ThemeCatalogue.h"

namespace corvella {
namespace {

QColor toQColor(const Rgba &color)
{
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
        static_cast<float>(color.blue), static_cast<float>(color.alpha));
}

} // namespace

ThemePaint ThemePaint::from(const Paint &paint)
{
    ThemePaint converted;
    // A role leaves `color` at its default, so two paints with the same role compare equal
    // whatever fixed colour their sources carry.
    if (paint.role) {
        converted.semantic = true;
        converted.role = static_cast<int>(*paint.role);
    } else {
        converted.color = toQColor(paint.color);
    }
    return converted;
}

ThemeGradient ThemeGradient::from(const Gradient &gradient)
{
    ThemeGradient converted;
    for (const Rgba &color : gradient.colors())
        converted.colors.append(toQColor(color));
    // The gradient is valid only if this yields as many stops as there are colours: three colours
    // with two stops would count as nothing to paint.
    for (const double stop : gradient.effectiveStops())
        converted.stops.append(stop);
    converted.angle = gradient.angleDegrees();
    return converted;
}

ThemeLook::ThemeLook(QObject *parent)
    : QObject(parent)
{
    // Nothing can be connected during construction, so the signals raised here reach nobody; views
    // read the plain values when they bind.
    apply(themeAppearance(plainLookThemeIndex, std::string(keys::plainAccent)));
}

void ThemeLook::applySurfaces(const ThemeAppearance &appearance)
{
    // Without a gradient the default one has no colours, which makes isThemed() false.
    Surfaces surfaces { appearance.gradient ? ThemeGradient::from(appearance.gradient->gradient()) : ThemeGradient {},
        ThemePaint::from(appearance.background), ThemePaint::from(appearance.cards),
        ThemePaint::from(appearance.sliderTrack) };
    if (surfaces == m_surfaces)
        return;
    m_surfaces = std::move(surfaces);
    Q_EMIT surfacesChanged();
}

void ThemeLook::applyControls(const ThemeAppearance &appearance)
{
    const StepperLook &stepper = appearance.stepper;
    // The values fill Controls by position, so their order must match its fields. Most are of the
    // same type, and a swapped pair would still compile.
    Controls controls { ThemePaint::from(appearance.label), ThemePaint::from(appearance.buttonTint),
        ThemePaint::from(appearance.fieldText), ThemePaint::from(appearance.clearButtonTint),
        ThemePaint::from(stepper.background), ThemePaint::from(stepper.tint), stepper.cornerRadius,
        stepper.clipsToCorners, QString::fromStdString(stepper.decrementImage),
        QString::fromStdString(stepper.incrementImage), ThemePaint::from(appearance.personNumber),
        ThemePaint::from(appearance.textHalo), ThemePaint::from(appearance.barTitle),
        ThemePaint::from(appearance.barTint) };
    if (controls == m_controls)
        return;
    m_controls = std::move(controls);
    Q_EMIT controlsChanged();
}

void ThemeLook::applyRows(const ThemeAppearance &appearance)
{
    const MenuRowLook &row = appearance.menuRow;
    Rows rows { ThemePaint::from(row.card), ThemePaint::from(row.title), ThemePaint::from(row.limit),
        ThemePaint::from(row.separator), ThemePaint::from(row.textHalo) };
    if (rows == m_rows)
        return;
    m_rows = rows;
    Q_EMIT rowsChanged();
}

void ThemeLook::apply(const ThemeAppearance &appearance)
{
    // A handler run directly by surfacesChanged() still sees the old controls and rows, since
    // those are applied after it.
    applySurfaces(appearance);
    applyControls(appearance);
    applyRows(appearance);
}

} // namespace corvella
