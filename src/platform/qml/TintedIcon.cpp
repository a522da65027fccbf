/*
 * Keeps the bytes of an SVG file and draws them in one colour when the item paints. A new source
 * or colour drops the parsed renderer and asks for a repaint; renderer() then builds another from
 * the kept bytes, so a colour change does not read the file again.
 */
#include "platform/qml/TintedIcon.h"

#include <QFile>
#include <QPainter>
#include <QQmlContext>
#include <QSvgRenderer>

namespace corvella {
namespace {

// QFile opens resources under a ":" prefix, so qrc:/icons/a.svg becomes :/icons/a.svg.
QString localPath(const QUrl &url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

} // namespace

TintedIcon::TintedIcon(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

TintedIcon::~TintedIcon() = default;

void TintedIcon::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    // A relative address is read beside the file that declares the icon, as
    // an Image reads its source.
    const QQmlContext *context = qmlContext(this);
    QFile file(localPath(source.isRelative() && context ? context->resolvedUrl(source) : source));
    // A file that cannot be opened leaves the bytes empty; renderer() then returns null and
    // paint() draws nothing.
    m_svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    reload();
    Q_EMIT sourceChanged();
}

void TintedIcon::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    reload();
    Q_EMIT colorChanged();
}

bool TintedIcon::isValid() const
{
    const QSvgRenderer *drawing = renderer();
    return drawing && drawing->isValid();
}

void TintedIcon::reload()
{
    m_renderer.reset();
    update();
}

QSvgRenderer *TintedIcon::renderer() const
{
    if (!m_renderer && !m_svg.isEmpty()) {
        // The colour goes in opaque; its alpha is the painter's opacity.
        QByteArray tinted = m_svg;
        tinted.replace("currentColor", m_color.name(QColor::HexRgb).toLatin1());
        m_renderer = std::make_unique<QSvgRenderer>(tinted);
    }
    return m_renderer.get();
}

void TintedIcon::paint(QPainter *painter)
{
    // isValid() also builds the renderer if it is missing, so m_renderer is set when render() uses
    // it below.
    if (!isValid())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(static_cast<qreal>(m_color.alphaF()));
    m_renderer->render(painter, QRectF(0, 0, width(), height()));
}

} // namespace corvella
