#pragma once

namespace corvella {

// What the calculator engine asks of the screen that shows it, beyond the
// texts it keeps (which the screen mirrors after every call).
class CalculatorView
{
public:
    virtual ~CalculatorView() = default;

    // Moves the tip slider; the value is the percentage divided by 100.
    virtual void setSliderValue(float value, bool animated) = 0;
    // Scrolls the person carousel back to its first item (one person), unanimated.
    virtual void scrollToFirstPerson() = 0;
};

} // namespace corvella
