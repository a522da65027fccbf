#pragma once

#include <QMetaProperty>
#include <QObject>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QStringList>
#include <QVariant>
#include <QtQuickTest/quicktest.h>

#include <cmath>

namespace corvella::testing {

namespace settled {

[[nodiscard]] inline QString describe(const QObject *object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(object->objectName());
    for (const QObject *up = object->parent(); up; up = up->parent())
        if (!up->objectName().isEmpty()) {
            name += QStringLiteral(" in \"%1\"").arg(up->objectName());
            break;
        }
    return name;
}

[[nodiscard]] inline bool sameValue(const QVariant &now, const QVariant &target)
{
    bool numbers = false;
    const double a = now.toDouble(&numbers);
    bool targetNumber = false;
    const double b = target.toDouble(&targetNumber);
    if (numbers && targetNumber)
        return std::abs(a - b) < 1e-6;
    return now == target;
}

inline void collect(QObject *object, QStringList &moving)
{
    const auto flag = [object](const char *name) { return object->property(name).toBool(); };
    if (object->inherits("QQuickAbstractAnimation")) {
        // An endless animation (a caret's blink) never ends: it is part of
        // the resting screen.
        if (flag("running") && object->property("loops").toInt() != -1)
            moving << describe(object) + QStringLiteral(" running");
    } else if (object->inherits("QQuickTransition")) {
        if (flag("running"))
            moving << describe(object) + QStringLiteral(" running");
    } else if (object->inherits("QQuickBehavior")) {
        // A Behavior runs its animation out of sight; it has ended when its
        // property holds the value the Behavior was last asked for.
        const QVariant target = object->property("targetValue");
        const auto property = object->property("targetProperty").value<QQmlProperty>();
        if (flag("enabled") && target.isValid() && property.isValid() && !sameValue(property.read(), target))
            moving << describe(object) + QStringLiteral(" on %1").arg(property.name());
    } else if (object->inherits("QQuickStackView")) {
        if (flag("busy"))
            moving << describe(object) + QStringLiteral(" busy");
    } else if (object->inherits("QQuickLoader")) {
        if (object->property("status").toInt() == 2) // Loader.Loading
            moving << describe(object) + QStringLiteral(" loading");
    }
    // A view scrolling, a carousel snapping, a drawer still sliding.
    if (const int moves = object->metaObject()->indexOfProperty("moving"); moves >= 0 && flag("moving"))
        moving << describe(object) + QStringLiteral(" moving");
    const auto children = object->children();
    for (QObject *child : children)
        collect(child, moving);
}

} // namespace settled

// What in `window` is still on its way to where it rests: an animation or a
// transition running, a Behavior short of its value, a view or a carousel
// moving, a StackView busy, a Loader loading, an item waiting for its
// layout (polish). Empty once the screen stands still, so a test waits for
// that instead of sleeping for as long as an animation is thought to last.
[[nodiscard]] inline QStringList stillMoving(QQuickWindow *window)
{
    QStringList moving;
    settled::collect(window, moving);
    if (QQuickTest::qIsPolishScheduled(window))
        moving << QStringLiteral("a layout waiting for its polish");
    return moving;
}

} // namespace corvella::testing
