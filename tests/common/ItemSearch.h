#pragma once

#include <QLatin1String>
#include <QQuickItem>

namespace corvella::testing {

// The first item named `name` under `root` in the visual tree, however deep:
// also the delegates of a view, which are not QObject children of it.
inline QQuickItem *findItem(QQuickItem *root, QLatin1String name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

} // namespace corvella::testing
