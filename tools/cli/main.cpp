// corvella-cli: the calculator engine from a terminal, as its screen drives it.
#include "CommandLine.h"

#include "core/KeypadGate.h"
#include "core/Keystroke.h"
#include "core/LocaleServices.h"
#include "core/MemorySettingsBackend.h"
#include "core/NumberText.h"
#include "core/Receipt.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/TipCalculator.h"
#include "core/Utf16.h"

#include <array>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace corvella::cli {

namespace {

// Exit status for a command line that is turned down before the calculator runs. An exception ends
// with 1 in main, while a key refused during the replay or a receipt without an amount still ends
// with 0.
constexpr int badArguments = 2;
constexpr std::string_view programName = "corvella-cli";

// The keys of an amount as code points; malformed UTF-8 becomes U+FFFD,
// which no keypad has.
std::u32string keysOf(const std::string &text)
{
    const std::u16string units = utf16::fromUtf8(text);
    std::u32string keys;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        // A high surrogate and the unit after it make one key, so D83D DE00 gives 0x10000 + (0x3D
        // << 10) + 0x200 = 0x1F600. The second unit is not checked, so this counts on fromUtf8
        // producing proper pairs.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size()) {
            const char16_t low = units[++i];
            keys.push_back(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00U));
        } else {
            keys.push_back(unit);
        }
    }
    return keys;
}

std::string jsonString(std::string_view text)
{
    std::string result = "\"";
    for (const char c : text) {
        // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would
        // pass the < 0x20 test. The unsigned copy lets them through to the output unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (byte < 0x20) {
            std::array<char, 8> escaped {};
            std::snprintf(escaped.data(), escaped.size(), "\\u%04x", byte);
            result += escaped.data();
        } else {
            result += c;
        }
    }
    return result + "\"";
}

void printBlock(const TipCalculator &calculator)
{
    std::cout << "Amount:           " << calculator.txtAmount() << '\n'
              << "Tip:              " << calculator.lblTip() << '\n'
              << "Tip amount:       " << calculator.lblTipAmount() << '\n'
              << "Total bill:       " << calculator.lblTotalBill() << '\n'
              << "Tip per person:   " << calculator.lblTipPerson() << '\n'
              << "Total per person: " << calculator.lblTotalAmount() << '\n';
}

// The labels go out as quoted strings, exactly as the calculator words them. The last two values
// are bare JSON numbers, so a script can read them without parsing formatted text.
void printJson(const TipCalculator &calculator)
{
    std::cout << "{\"amount\": " << jsonString(calculator.txtAmount())
              << ", \"tipLabel\": " << jsonString(calculator.lblTip())
              << ", \"tipAmount\": " << jsonString(calculator.lblTipAmount())
              << ", \"totalBill\": " << jsonString(calculator.lblTotalBill())
              << ", \"tipPerson\": " << jsonString(calculator.lblTipPerson())
              << ", \"totalPerson\": " << jsonString(calculator.lblTotalAmount())
              << ", \"doubleTip\": " << numbertext::shortest(calculator.doubleTip())
              << ", \"doublePerson\": " << numbertext::shortest(calculator.doublePerson()) << "}\n";
}

// Writes to stderr, which keeps stdout for results, and hands back the status so that a caller can
// report and leave in one return statement.
int fail(const std::string &message)
{
    std::cerr << programName << ": " << message << '\n';
    return badArguments;
}

std::string describeKey(char32_t key)
{
    std::u16string units;
    // Reverses the pairing in keysOf: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give
    // D83D and whose low ten bits 0x200 give DE00.
    if (key >= 0x10000) {
        units.push_back(static_cast<char16_t>(0xD800 + ((key - 0x10000) >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + ((key - 0x10000) & 0x3FF)));
    } else {
        units.push_back(static_cast<char16_t>(key));
    }
    return "'" + utf16::toUtf8(units) + "'";
}

int run(const std::vector<std::string> &arguments)
{
    const ParseResult parsed = parseCommandLine(arguments);
    if (const auto *error = std::get_if<std::string>(&parsed))
        return fail(*error);
    const auto &line = std::get<CommandLine>(parsed);
    if (line.help) {
        std::cout << usage();
        return 0;
    }

    // Money and dates may follow different locales by default, but a locale named on the command
    // line replaces both. The money locale governs the keypad and the calculator, the date locale
    // only the receipt.
    Locale moneyLocale = currentLocale(LocaleCategory::Money);
    Locale dateLocale = currentLocale(LocaleCategory::Time);
    if (line.locale) {
        const auto known = Locale::known(*line.locale);
        if (!known)
            return fail("unknown locale '" + *line.locale + "'");
        moneyLocale = dateLocale = *known;
    }

    // Refuse an amount the keypad cannot type before anything is printed.
    for (const Event &event : line.events) {
        // Amounts from all events are checked here, so a bad key in the last one stops the run
        // before the first is typed.
        if (const auto *amount = std::get_if<TypeAmount>(&event)) {
            for (const char32_t key : keysOf(amount->text)) {
                if (!keypadgate::pass(key, moneyLocale))
                    return fail("the amount keypad has no key " + describeKey(key));
            }
        }
    }

    SettingsStore store(std::make_shared<MemorySettingsBackend>());
    // Must come before the calculator is built on the store, so that the tip is already there
    // whenever it is first read.
    if (line.storedTip)
        store.setDouble(*line.storedTip, keys::tipValue);
    // The lambda holds its own copy of the locale, so it doesn't depend on the local variable.
    TipCalculator calculator(store, [moneyLocale] { return moneyLocale; });
    calculator.setUp();
    calculator.splitPerson(0); // the carousel's first layout

    // Events act on one calculator and build on each other's state, so they are replayed in their
    // stored order.
    for (const Event &event : line.events) {
        std::visit(
            [&](const auto &step) {
                using Step = std::decay_t<decltype(step)>;
                // Each event type compiles only its own branch, since the members differ. The
                // final else takes whatever is left, so a new event type without a branch would
                // clear the calculator.
                if constexpr (std::is_same_v<Step, TypeAmount>) {
                    for (const char32_t key : keysOf(step.text)) {
                        // A refused key is reported and skipped, and the keys after it are still
                        // typed.
                        if (typeAtEnd(calculator, key) != Keystroke::Accepted)
                            std::cerr << programName << ": the amount field refused the key " << describeKey(key)
                                      << '\n';
                    }
                } else if constexpr (std::is_same_v<Step, ChoosePersons>) {
                    // The calculator counts from zero: four persons is index 3.
                    calculator.splitPerson(step.persons - 1);
                } else if constexpr (std::is_same_v<Step, MoveSlider>) {
                    calculator.tipSlider(step.value);
                } else if constexpr (std::is_same_v<Step, RoundBill>) {
                    // The stepper takes the new position, not a change. From 2, up passes 3 and
                    // down passes 1, and reading the current value each time lets repeated steps
                    // add up.
                    const auto next = calculator.tipIncrement() + (step.direction == Direction::Up ? 1 : -1);
                    calculator.steperTip(static_cast<double>(next));
                } else if constexpr (std::is_same_v<Step, RoundShare>) {
                    const auto next = calculator.personIncrement() + (step.direction == Direction::Up ? 1 : -1);
                    calculator.steperTotal(static_cast<double>(next));
                } else {
                    calculator.clearCalculator();
                }
            },
            event);
    }

    // A receipt takes precedence over JSON when both are requested.
    if (line.receipt) {
        const auto date = line.date.value_or(localeservices::today());
        if (const auto text = receiptText(calculator, date, dateLocale))
            std::cout << *text << '\n';
        else
            std::cerr << programName << ": no amount typed, so there is no receipt\n";
    } else if (line.json) {
        printJson(calculator);
    } else {
        printBlock(calculator);
    }
    return 0;
}

} // namespace

} // namespace corvella::cli

int main(int argc, char **argv)
{
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        return corvella::cli::run(arguments);
    } catch (const std::exception &error) {
        std::cerr << "corvella-cli: " << error.what() << '\n';
        return 1;
    }
}
