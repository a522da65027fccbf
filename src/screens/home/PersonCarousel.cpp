/*
 * Turns drags, flicks, wheel notches, keys and the calculator's requests into one number, the
 * horizontal content offset in m_state. Each change of it goes through applyState(), which hands
 * the state to the layout, has it prepared and asks for a polish; updatePolish() then places the
 * cells for the visible rectangle. Movements that end on a row go through animateTo(), whose ticks
 * come back in through setContentX(). Until the component is complete, has a calculator and has a
 * width, nothing reaches the layout.
 */
#include "screens/home/PersonCarousel.h"

#include "screens/home/Calculator.h"
#include "screens/home/ScrollPosition.h"
#include "screens/home/ZoomAndSnapFlowLayout.h"

#include <QEasingCurve>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace corvella {
namespace {

// The strip counts from the right in a right-to-left language (its view
// turns it round), so the keys and a sideways swipe turn round with it.
bool countsFromTheRight()
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}

// An offset beyond either end of the content: clamping it makes the layout tell its own limits.
constexpr double farAway = 1e12;

} // namespace

PersonCarousel::PersonCarousel(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, false);
    setFlag(ItemIsFocusScope, false);
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    // Cells half scrolled out, and the enlarged one, would otherwise draw over the strip's
    // neighbours.
    setClip(true);
    m_clock.start();
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    // Every tick is an ordinary scroll step, so the layout is prepared and the middle row
    // announced during a settle just as during a drag.
    connect(&m_animation, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { setContentX(value.toDouble()); });
    connect(&m_animation, &QVariantAnimation::stateChanged, this, [this] { Q_EMIT movingChanged(); });
}

PersonCarousel::~PersonCarousel()
{
    // Stopped while all members still exist, because the state change emits movingChanged and a
    // listener may read isMoving().
    m_animation.stop();
}

// Before completion the reload is left to componentComplete(), as the strip may still lack its
// size and delegate.
void PersonCarousel::setCalculator(Calculator *calculator)
{
    if (calculator == m_calculator)
        return;
    // A former calculator that lives on would otherwise keep scrolling and reloading this strip.
    if (m_calculator)
        disconnect(m_calculator, nullptr, this, nullptr);
    m_calculator = calculator;
    if (m_calculator) {
        connect(m_calculator, &Calculator::carouselReloaded, this, &PersonCarousel::reloadData);
        connect(m_calculator, &Calculator::scrollToItemRequested, this, &PersonCarousel::scrollToItem);
        connect(m_calculator, &Calculator::stripPitchChanged, this, &PersonCarousel::keepPlaceAcrossPitch);
    }
    Q_EMIT calculatorChanged();
    if (isComponentComplete())
        reloadData();
}

void PersonCarousel::setDelegate(QQmlComponent *delegate)
{
    if (delegate == m_delegate)
        return;
    // Existing cells came from the old delegate and can't be reused, so they are deleted; the
    // polish makes new ones.
    m_cells.clear();
    m_delegate = delegate;
    Q_EMIT delegateChanged();
    Q_EMIT cellCountChanged();
    polish();
}

// Null without a calculator, and also once the calculator has been destroyed, so callers check it
// on each use.
ZoomAndSnapFlowLayout *PersonCarousel::layout() const
{
    return m_calculator ? &m_calculator->flowLayout() : nullptr;
}

// A press that has not yet become a drag does not count as moving.
bool PersonCarousel::isMoving() const
{
    return m_drag.isDragging() || m_animation.state() == QAbstractAnimation::Running;
}

void PersonCarousel::componentComplete()
{
    QQuickItem::componentComplete();
    reloadData();
}

void PersonCarousel::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    // The row at rest stays at rest: a centred row's offset does not depend
    // on the width, only the insets do.
    m_state.frameSize = { newGeometry.width(), newGeometry.height() };
    m_state.boundsSize = m_state.frameSize;
    applyState();
}

// With items going from 35 to 50 points and 10 points between them, the pitch goes from 45 to 60:
// row 3 at offset 135 moves to 180. The offset is written directly, not through setContentX(): at
// row 0 it stays 0, and the early return there would leave the layout unprepared for the new item
// size.
void PersonCarousel::keepPlaceAcrossPitch(double oldPitch)
{
    ZoomAndSnapFlowLayout *flow = layout();
    if (!flow || oldPitch <= 0.0)
        return;
    // A row centred at rest lies one pitch per row along: scaled by the new
    // pitch, the same row (or the same point between two) stays in the
    // middle, and the preparation announces the person it had.
    const double scale = (flow->itemSize().width + flow->minimumLineSpacing()) / oldPitch;
    // Read before stopAnimation(), which ends the running state; the old animation must not go on
    // writing offsets of the old pitch.
    const bool settling = m_animation.state() == QAbstractAnimation::Running;
    const double target = m_animationTarget * scale;
    stopAnimation();
    m_state.contentOffset.x *= scale;
    // A drag under way measures from this offset, so it has to be scaled too or the next move
    // would jump.
    m_pressContentX *= scale;
    applyState();
    Q_EMIT contentXChanged();
    if (settling)
        animateTo(target);
}

// An unchanged offset is skipped only once the layout has a view state; until then even the
// initial 0 must pass. The value is not clamped here, the drag does that before calling.
void PersonCarousel::setContentX(double x)
{
    if (x == m_state.contentOffset.x && layout() && layout()->collectionView())
        return;
    m_state.contentOffset.x = x;
    applyState();
    Q_EMIT contentXChanged();
}

void PersonCarousel::applyState()
{
    ZoomAndSnapFlowLayout *flow = layout();
    if (!flow || !isComponentComplete() || width() <= 0.0)
        return;
    const Rect bounds { m_state.contentOffset, m_state.boundsSize };
    // Must come before prepareLayout(), which reads the insets' sizes and the middle row from this
    // state.
    flow->setCollectionView(m_state);
    if (flow->shouldInvalidateLayoutForBoundsChange(bounds))
        flow->prepareLayout();
    polish();
}

void PersonCarousel::reloadData()
{
    if (!isComponentComplete())
        return;
    const int items = m_calculator ? m_calculator->numberOfItems() : 0;
    const bool countChangedNow = items != m_state.numberOfItems;
    m_state.numberOfItems = items;
    // Every cell is configured afresh: the numbers and the theme's colour.
    m_cells.putAllAside();
    if (ZoomAndSnapFlowLayout *flow = layout(); flow && width() > 0.0) {
        // The layout needs the new item count before it is asked to clamp the offset.
        flow->setCollectionView(m_state);
        const bool settling = m_animation.state() == QAbstractAnimation::Running;
        stopAnimation();
        // With fewer items the offset may lie past the new last item.
        m_state.contentOffset = flow->clampedContentOffset(m_state.contentOffset);
        applyState();
        Q_EMIT contentXChanged();
        // A settle under way goes on to its target, within the new items; a
        // finger on the strip decides when it lets go.
        if (!m_drag.isPressed())
            animateTo(restingX(settling ? m_animationTarget : m_state.contentOffset.x));
    }
    if (countChangedNow)
        Q_EMIT countChanged();
    polish();
}

// Runs once before the next frame, however many scroll steps asked for it.
void PersonCarousel::updatePolish()
{
    ZoomAndSnapFlowLayout *flow = layout();
    if (!flow || !flow->collectionView() || !m_delegate)
        return;
    const Rect visible { m_state.contentOffset, m_state.frameSize };
    const auto attributes = flow->layoutAttributesForElementsInRect(visible);

    std::unordered_set<int> shown;
    shown.reserve(attributes.size());
    for (const auto &item : attributes)
        shown.insert(item.row);
    // Rows that left give up their cells before new rows ask for one. When rows 2 to 9 become 3 to
    // 10, the cell of row 2 serves row 10 and none is made.
    m_cells.keepOnly(shown);

    const int madeBefore = cellCount();
    for (const auto &item : attributes) {
        QQuickItem *cell = cellFor(item.row);
        if (!cell)
            return;
        // Frames are in content coordinates: an item at 180 with the offset at 135 stands 45
        // points from the strip's left edge.
        cell->setPosition({ item.frame.minX() - m_state.contentOffset.x, item.frame.minY() - m_state.contentOffset.y });
        cell->setSize({ item.frame.size.width, item.frame.size.height });
        cell->setTransformOrigin(QQuickItem::Center);
        // The layout scales x and y alike, so one factor is enough. At 1.9 a 35 point cell grows
        // by 15.75 on each side, past the 10 point gap, hence the stacking order below.
        cell->setScale(item.transform.x);
        cell->setZ(item.zIndex);
        cell->setVisible(true);
    }
    if (cellCount() != madeBefore)
        Q_EMIT cellCountChanged();
}

// Only a newly assigned cell is configured; one already showing the row keeps its values. That is
// why reloadData() puts all cells aside to refresh them.
QQuickItem *PersonCarousel::cellFor(int row)
{
    if (QQuickItem *cell = m_cells.showing(row))
        return cell;
    QQuickItem *cell = m_cells.assign(row, m_delegate);
    if (cell)
        configure(cell, row);
    return cell;
}

void PersonCarousel::configure(QQuickItem *cell, int row) const
{
    // Both properties are set on each assignment, because a reused cell still carries those of its
    // former row.
    cell->setProperty("number", m_calculator ? m_calculator->personText(row) : QString::number(row + 1));
    cell->setProperty("themed", m_calculator && m_calculator->isThemed());
}

double PersonCarousel::minimumX() const
{
    const ZoomAndSnapFlowLayout *flow = layout();
    return flow ? flow->clampedContentOffset({ -farAway, 0.0 }).x : 0.0;
}

double PersonCarousel::maximumX() const
{
    const ZoomAndSnapFlowLayout *flow = layout();
    return flow ? flow->clampedContentOffset({ farAway, 0.0 }).x : 0.0;
}

double PersonCarousel::clampX(double x) const
{
    // The inner max keeps the upper bound from falling below the lower one, for which std::clamp
    // is undefined.
    return std::clamp(x, minimumX(), std::max(minimumX(), maximumX()));
}

// Returns -1 without items or before the layout has a view state.
int PersonCarousel::restingRow() const
{
    const ZoomAndSnapFlowLayout *flow = layout();
    if (!flow || !flow->collectionView() || m_state.numberOfItems == 0)
        return -1;
    // During a settle the target counts, so quick key presses add up: from row 4, two steps
    // forward lead to 6 even if the first is still running.
    const double x = m_animation.state() == QAbstractAnimation::Running ? m_animationTarget : m_state.contentOffset.x;
    const double middle = x + m_state.frameSize.width * 0.5;
    const double pitch = flow->itemSize().width + flow->minimumLineSpacing();
    const Rect around { { middle - pitch, 0.0 }, { 2.0 * pitch, m_state.frameSize.height } };
    int nearest = -1;
    double best = std::numeric_limits<double>::max();
    // The base class version leaves out the zoom, which changes neither frames nor centres. One
    // pitch to each side of the middle is enough to find the nearest item.
    for (const auto &item : flow->FlowLayout::layoutAttributesForElementsInRect(around)) {
        const double distance = std::abs(item.center().x - middle);
        if (distance < best) {
            best = distance;
            nearest = item.row;
        }
    }
    return nearest;
}

void PersonCarousel::scrollToItem(int row, int position, bool animated)
{
    ZoomAndSnapFlowLayout *flow = layout();
    if (!flow || !flow->collectionView())
        return;
    const auto offset = flow->contentOffsetForItem(row, static_cast<ScrollPosition>(position));
    if (!offset)
        return;
    if (animated) {
        animateTo(offset->x);
    } else {
        // A running animation would overwrite the jump at its next tick.
        stopAnimation();
        setContentX(offset->x);
    }
}

// Stops at the ends: with 10 items, 5 steps from row 8 lead to row 9. The check for -1 also keeps
// an empty strip away from the clamp, whose upper bound would be -1.
void PersonCarousel::step(int persons)
{
    const int from = restingRow();
    if (from < 0)
        return;
    const int to = std::clamp(from + persons, 0, m_state.numberOfItems - 1);
    scrollToItem(to, static_cast<int>(ScrollPosition::CenteredHorizontally), true);
}

void PersonCarousel::animateTo(double x)
{
    m_animation.stop();
    // Set before the start, whose movingChanged may lead a listener to restingRow().
    m_animationTarget = x;
    const double distance = std::abs(x - m_state.contentOffset.x);
    if (distance < 0.01) {
        setContentX(x);
        return;
    }
    // Short hops settle quickly; long flicks take a little longer.
    const double extra = std::min(220.0, distance * 0.25);
    // One pitch of 45 points takes 260 + 11 = 271 ms; from 880 points on it stays at 480 ms.
    m_animation.setDuration(settleMilliseconds + static_cast<int>(extra));
    m_animation.setStartValue(m_state.contentOffset.x);
    m_animation.setEndValue(x);
    m_animation.start();
}

void PersonCarousel::stopAnimation()
{
    m_animation.stop();
}

// Clamped first so that the snap searches within the content, and again so that its answer stays
// there. At a pitch of 45, a proposed 100 rests at 90, row 2, not at 135. The velocity is left
// empty, as settle() has already turned it into distance.
double PersonCarousel::restingX(double proposedX) const
{
    ZoomAndSnapFlowLayout *flow = layout();
    if (!flow || !flow->collectionView())
        return proposedX;
    const Point target
        = flow->targetContentOffsetForProposedContentOffset({ clampX(proposedX), m_state.contentOffset.y }, {});
    return clampX(target.x);
}

void PersonCarousel::settle(double velocity)
{
    if (!layout() || !layout()->collectionView())
        return;
    // From offset 90, a flick at 1000 points per second proposes 90 + 99 = 189, which rests at 180
    // with a pitch of 45.
    animateTo(restingX(m_state.contentOffset.x + velocity * flickTravelSeconds));
}

void PersonCarousel::mousePressEvent(QMouseEvent *event)
{
    stopAnimation();
    m_drag.press(event->position().x(), m_clock.elapsed());
    // Drags are computed from this offset and not added up move by move, so clamping at an end
    // leaves no lasting shift between pointer and content.
    m_pressContentX = m_state.contentOffset.x;
    // The keyboard focus stays where it is (the amount field, mostly): the
    // strip takes it by Tab only, for its arrow keys.
    event->accept();
}

void PersonCarousel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_drag.isPressed())
        return;
    if (m_drag.move(event->position().x(), m_clock.elapsed())) {
        // Keeps a surrounding flickable from taking over the drag once it has begun.
        setKeepMouseGrab(true);
        Q_EMIT movingChanged();
    }
    if (m_drag.isDragging())
        setContentX(clampX(m_pressContentX - m_drag.travel()));
    event->accept();
}

void PersonCarousel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_drag.isPressed())
        return;
    setKeepMouseGrab(false);
    // Read before the release ends the drag; a mere tap owes no movingChanged.
    const bool wasDragging = m_drag.isDragging();
    // The content moves against the pointer.
    const double velocity = -m_drag.release(m_clock.elapsed());
    if (wasDragging)
        Q_EMIT movingChanged();
    // A tap selects nothing, but a press stops a settling strip: whatever it
    // caught, the strip comes to rest with a number in the middle.
    settle(velocity);
    event->accept();
}

// The grab was taken away in mid-press: no flick is assumed, and the strip settles from where it
// is.
void PersonCarousel::mouseUngrabEvent()
{
    if (!m_drag.isPressed())
        return;
    const bool wasDragging = m_drag.isDragging();
    m_drag.cancel();
    if (wasDragging)
        Q_EMIT movingChanged();
    settle(0.0);
}

void PersonCarousel::wheelEvent(QWheelEvent *event)
{
    const QPoint angle = event->angleDelta();
    // A sideways swipe follows the strip's direction.
    const int sideways = countsFromTheRight() ? angle.x() : -angle.x();
    const int delta = std::abs(angle.x()) > std::abs(angle.y()) ? sideways : -angle.y();
    // Fine-grained wheels send parts of a notch: four events of 30 make one step, and 150 makes
    // one step with 30 kept. Turning back first uses up what was kept.
    m_wheelRemainder += delta;
    const int notches = m_wheelRemainder / wheelNotch;
    if (notches != 0) {
        m_wheelRemainder -= notches * wheelNotch;
        step(notches);
    }
    event->accept();
}

void PersonCarousel::keyPressEvent(QKeyEvent *event)
{
    // The arrow that points to the higher numbers.
    const int forward = countsFromTheRight() ? -1 : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        step(-forward);
        break;
    case Qt::Key_Right:
        step(forward);
        break;
    case Qt::Key_Home:
        scrollToItem(0, static_cast<int>(ScrollPosition::CenteredHorizontally), true);
        break;
    case Qt::Key_End:
        scrollToItem(m_state.numberOfItems - 1, static_cast<int>(ScrollPosition::CenteredHorizontally), true);
        break;
    default:
        // Other keys go to the base class and are not accepted here, so a parent item can still
        // handle them.
        QQuickItem::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace corvella
