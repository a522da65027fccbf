#pragma once

#include "core/CalculatorView.h"
#include "core/KeypadGate.h"
#include "core/Keystroke.h"
#include "core/LocaleServices.h"
#include "core/MemorySettingsBackend.h"
#include "core/SettingsStore.h"
#include "core/TestLocales.h"
#include "core/TipCalculator.h"
#include "core/Utf16.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corvella::testing {

// Records what the engine asks of its screen.
class RecordingView final : public CalculatorView
{
public:
    struct Slider
    {
        float value;
        bool animated;
        friend bool operator==(const Slider &, const Slider &) = default;
    };

    void setSliderValue(float value, bool animated) override { sliders.push_back({ value, animated }); }
    void scrollToFirstPerson() override { ++scrolls; }

    std::vector<Slider> sliders;
    int scrolls = 0;
};

// A calculator on an in-memory store under a fixed locale, with its screen.
struct Engine
{
    explicit Engine(Locale fixedLocale = Locale("en_US"))
        : locale(std::move(fixedLocale))
    {
        calculator.setView(&view);
    }

    // Types each key at the end of the field; '\b' is the delete key.
    void type(std::u32string_view keys)
    {
        for (const char32_t key : keys)
            static_cast<void>(key == U'\b' ? deleteAtEnd(calculator) : typeAtEnd(calculator, key));
    }

    // Pastes the text at the end of the field, through the keypad gate as a
    // whole; whether the field took it.
    bool paste(std::u16string_view text)
    {
        const auto handed = keypadgate::pass(text, locale);
        if (!handed)
            return false;
        const std::u16string field = utf16::fromUtf8(calculator.txtAmount());
        return calculator.shouldChangeAmount(field, field.size(), 0, *handed);
    }

    [[nodiscard]] std::string symbol() const { return localeservices::currencySymbol(locale); }

    std::shared_ptr<MemorySettingsBackend> backend = std::make_shared<MemorySettingsBackend>();
    SettingsStore store { backend };
    Locale locale;
    RecordingView view;
    TipCalculator calculator { store, [this] { return locale; } };
};

// Runs `check` on a freshly set-up calculator under each table locale ICU has.
template <class Check> void forEachTableLocale(Check check)
{
    for (const std::string_view name : tableLocales) {
        const auto locale = Locale::known(name);
        if (!locale)
            continue;
        SCOPED_TRACE(name);
        Engine engine(*locale);
        engine.calculator.setUp();
        check(engine);
    }
}

} // namespace corvella::testing
