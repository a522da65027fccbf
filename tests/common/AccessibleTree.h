#pragma once

#include <QAccessible>
#include <QObject>
#include <QQuickItem>
#include <QString>

#include <functional>
#include <vector>

namespace corvella::testing {

// One element of the accessibility tree, as a screen reader meets it.
struct AccessibleNode
{
    QAccessible::Role role;
    QString name;
    bool invisible;
    QObject *object;
};

// Accessibility as it is while a screen reader runs: Qt Quick's controls give
// themselves roles only once it is switched on, so switch it on after the
// view is loaded. Offscreen there is no bridge to say so on its own.
class ScreenReaderOn
{
public:
    ScreenReaderOn() { QAccessible::setActive(true); }
    ~ScreenReaderOn() { QAccessible::setActive(false); }
    ScreenReaderOn(const ScreenReaderOn &) = delete;
    ScreenReaderOn &operator=(const ScreenReaderOn &) = delete;
};

// Every element below `root` (a window or an item), depth first, as the
// platform's bridge walks the tree.
inline std::vector<AccessibleNode> accessibleTree(QObject *root)
{
    std::vector<AccessibleNode> nodes;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *parent) {
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface *child = parent->child(i);
            if (!child)
                continue;
            nodes.push_back(
                { child->role(), child->text(QAccessible::Name), child->state().invisible != 0, child->object() });
            walk(child);
        }
    };
    if (QAccessibleInterface *top = QAccessible::queryAccessibleInterface(root))
        walk(top);
    return nodes;
}

// A container is named by what it holds; every other element needs a name.
inline bool needsName(QAccessible::Role role)
{
    return role != QAccessible::LayeredPane && role != QAccessible::Pane && role != QAccessible::Grouping;
}

// What a screen reader calls a popup (a dialog, a sheet): the name of the
// item that draws it, which is the dialog in the accessibility tree. Empty
// when that item is no dialog.
inline QString dialogName(QObject *popup)
{
    auto *content = popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
    QAccessibleInterface *dialog
        = content && content->parentItem() ? QAccessible::queryAccessibleInterface(content->parentItem()) : nullptr;
    return dialog && dialog->role() == QAccessible::Dialog ? dialog->text(QAccessible::Name) : QString();
}

} // namespace corvella::testing
