#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>

namespace corvella {

// The shadowed, rounded card look of the home screen's result cards, as a
// description the QML view applies (a shadow that the card does not clip).
struct CardLook
{
    Q_GADGET
    Q_PROPERTY(double shadowOpacity MEMBER shadowOpacity CONSTANT FINAL)
    Q_PROPERTY(double shadowRadius MEMBER shadowRadius CONSTANT FINAL)
    Q_PROPERTY(QPointF shadowOffset MEMBER shadowOffset CONSTANT FINAL)
    Q_PROPERTY(QColor shadowColor MEMBER shadowColor CONSTANT FINAL)
    Q_PROPERTY(double cornerRadius MEMBER cornerRadius CONSTANT FINAL)

public:
    double shadowOpacity = 0.3;
    double shadowRadius = 1.0;
    QPointF shadowOffset { 0.0, 1.0 };
    // The toolkit's dark gray: one third white.
    QColor shadowColor = QColor::fromRgbF(1.0F / 3.0F, 1.0F / 3.0F, 1.0F / 3.0F);
    double cornerRadius = 10.0;
};

} // namespace corvella
