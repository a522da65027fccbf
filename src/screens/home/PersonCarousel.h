#pragma once

#include "screens/home/CollectionViewState.h"
#include "screens/home/DragTracker.h"
#include "screens/home/ReusableCells.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;

namespace corvella {

class Calculator;
class ZoomAndSnapFlowLayout;

// The person strip: a horizontal scroll view that places its cells where the
// home screen's ZoomAndSnapFlowLayout says. Every scroll step updates the
// layout's view state and prepares it (which announces the row under the
// middle), and cells are placed, scaled and stacked from the attributes of
// the visible rectangle only; cells that leave it are kept for reuse.
// Drags and flicks decelerate fast and come to rest where the layout's target
// offset says; each wheel notch and each arrow key moves one person. Taps
// select nothing. Whatever ends a movement (a release, a press that stops a
// settle, a reload), the strip rests with a number exactly in the middle.
// Pointer use never takes the keyboard focus; Tab does.
class PersonCarousel : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(corvella::Calculator *calculator READ calculator WRITE setCalculator NOTIFY calculatorChanged FINAL)
    // Makes a cell; it gets the properties `number` (text) and `themed` (bool).
    Q_PROPERTY(QQmlComponent *delegate READ delegate WRITE setDelegate NOTIFY delegateChanged FINAL)
    Q_PROPERTY(double contentX READ contentX WRITE setContentX NOTIFY contentXChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    Q_PROPERTY(bool moving READ isMoving NOTIFY movingChanged FINAL)
    // Cells made so far (visible or kept for reuse).
    Q_PROPERTY(int cellCount READ cellCount NOTIFY cellCountChanged FINAL)

public:
    // How far a flick carries: the fast deceleration of a phone's scroll
    // view, 0.99 of the speed kept per millisecond, so the flick travels
    // velocity x 0.99 / 0.01 / 1000 seconds.
    static constexpr double flickTravelSeconds = 0.099;
    static constexpr int settleMilliseconds = 260;
    static constexpr int wheelNotch = 120;

    explicit PersonCarousel(QQuickItem *parent = nullptr);
    ~PersonCarousel() override;

    [[nodiscard]] Calculator *calculator() const { return m_calculator; }
    void setCalculator(Calculator *calculator);
    [[nodiscard]] QQmlComponent *delegate() const { return m_delegate; }
    void setDelegate(QQmlComponent *delegate);
    [[nodiscard]] double contentX() const { return m_state.contentOffset.x; }
    // One scroll step: the layout is prepared at once (announcing the row
    // under the middle) and the cells follow in the next polish.
    void setContentX(double x);
    [[nodiscard]] int count() const { return m_state.numberOfItems; }
    [[nodiscard]] bool isMoving() const;
    [[nodiscard]] int cellCount() const { return m_cells.count(); }

    // `position` is a ScrollPosition.
    Q_INVOKABLE void scrollToItem(int row, int position, bool animated);
    // Moves `persons` items along from the one at rest (or on its way there).
    Q_INVOKABLE void step(int persons);
    Q_INVOKABLE void reloadData();
    // The row nearest the middle: where the strip rests or will rest.
    Q_INVOKABLE [[nodiscard]] int restingRow() const;

Q_SIGNALS:
    void calculatorChanged();
    void delegateChanged();
    void contentXChanged();
    void countChanged();
    void movingChanged();
    void cellCountChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    void componentComplete() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    [[nodiscard]] ZoomAndSnapFlowLayout *layout() const;
    // The items grew or shrank (the layout changed with the window's width).
    void keepPlaceAcrossPitch(double oldPitch);
    void applyState();
    void animateTo(double x);
    void stopAnimation();
    // Comes to rest where the layout says a scroll at `velocity` (points per
    // second along the content) would.
    void settle(double velocity);
    // Where a scroll proposed to end at `proposedX` rests: a number centred.
    [[nodiscard]] double restingX(double proposedX) const;
    [[nodiscard]] double minimumX() const;
    [[nodiscard]] double maximumX() const;
    [[nodiscard]] double clampX(double x) const;
    [[nodiscard]] QQuickItem *cellFor(int row);
    void configure(QQuickItem *cell, int row) const;

    QPointer<Calculator> m_calculator;
    QPointer<QQmlComponent> m_delegate;
    CollectionViewState m_state;
    ReusableCells m_cells { this };
    QVariantAnimation m_animation;
    double m_animationTarget = 0.0;
    DragTracker m_drag;
    double m_pressContentX = 0.0;
    QElapsedTimer m_clock;
    int m_wheelRemainder = 0;
};

} // namespace corvella
