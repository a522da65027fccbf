/*
 * Moves the strip's cells between a map of the rows shown and a list of spares, so that scrolling
 * reuses items. assign() takes the spare put aside last and calls make() only when there is none;
 * keepOnly() fills the list. Callers check showing() before assign(), since a row already in the
 * map would not take the second cell, and configure the cell afterwards.
 */
#include "screens/home/ReusableCells.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace corvella {

ReusableCells::ReusableCells(QQuickItem *strip)
    : m_strip(strip)
{ }

ReusableCells::~ReusableCells()
{
    clear();
}

QQuickItem *ReusableCells::showing(int row) const
{
    const auto it = m_showing.find(row);
    return it != m_showing.end() ? it->second : nullptr;
}

QQuickItem *ReusableCells::assign(int row, QQmlComponent *delegate)
{
    QQuickItem *cell = nullptr;
    if (!m_spare.empty()) {
        cell = m_spare.back();
        m_spare.pop_back();
    } else {
        cell = make(delegate);
        if (!cell)
            return nullptr;
    }
    m_showing.emplace(row, cell);
    return cell;
}

QQuickItem *ReusableCells::make(QQmlComponent *delegate) const
{
    if (!delegate)
        return nullptr;
    QQmlContext *context = delegate->creationContext();
    if (!context)
        context = qmlContext(m_strip);
    QObject *made = delegate->create(context);
    auto *cell = qobject_cast<QQuickItem *>(made);
    if (!cell) {
        delete made;
        return nullptr;
    }
    // The script engine's garbage collector must not delete an item that the map or the spare list
    // still points to.
    QQmlEngine::setObjectOwnership(cell, QQmlEngine::CppOwnership);
    cell->setParentItem(m_strip);
    return cell;
}

void ReusableCells::keepOnly(const std::unordered_set<int> &rows)
{
    for (auto it = m_showing.begin(); it != m_showing.end();) {
        if (!rows.contains(it->first)) {
            it->second->setVisible(false);
            m_spare.push_back(it->second);
            // Erasing returns the next entry, so the loop advances by itself here.
            it = m_showing.erase(it);
        } else {
            ++it;
        }
    }
}

void ReusableCells::putAllAside()
{
    keepOnly({});
}

void ReusableCells::clear()
{
    for (auto &[row, cell] : m_showing)
        delete cell;
    for (QQuickItem *cell : m_spare)
        delete cell;
    m_showing.clear();
    m_spare.clear();
}

} // namespace corvella
