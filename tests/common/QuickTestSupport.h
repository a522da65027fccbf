#pragma once

#include "fakes/TestApplication.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickItem>
#include <QStringView>

namespace corvella::testing {

// Offscreen windows drawn by the software scene graph, as the screenshots
// are, and the application object they need.
inline void startOffscreenQuick()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    ensureApplication<QGuiApplication>();
}

// A dark desktop palette, for the plain look's dark colours.
inline QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x1E, 0x1E, 0x1E));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x12, 0x12, 0x12));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(0x2A, 0x2A, 0x2A));
    palette.setColor(QPalette::ButtonText, Qt::white);
    return palette;
}

// The first item named `name` under `root` (itself included), however deep;
// with `visibleOnly`, hidden items and everything under them are passed over.
inline QQuickItem *findItem(QQuickItem *root, QStringView name, bool visibleOnly = false)
{
    if (!root || (visibleOnly && !root->isVisible()))
        return nullptr;
    if (root->objectName() == name)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findItem(child, name, visibleOnly))
            return found;
    return nullptr;
}

// The text shown by the first visible item named `name` under `root`; empty
// when there is none.
inline QString shownText(QQuickItem *root, QStringView name)
{
    const QQuickItem *found = findItem(root, name, true);
    return found ? found->property("text").toString() : QString();
}

} // namespace corvella::testing
