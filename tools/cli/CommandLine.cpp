/*
 * Turns the arguments of corvella-cli into a CommandLine or a one-line error text. The parser
 * walks the arguments once: set-up options go into fields of the result, while amounts and actions
 * are appended to one event list, which keeps their order. Small helpers turn option text into
 * numbers, dates and directions and return no value when the text does not fit, and the parser
 * then words the message. The first error ends the parsing. Nothing is applied to a calculator
 * here.
 */
#include "CommandLine.h"

#include "core/NumberText.h"

#include <charconv>
#include <cmath>

namespace corvella::cli {

namespace {

// The limits are also spelled out in the usage text and in the error messages below, so a change
// here must be made there too.
constexpr int maxPersons = 1000;
constexpr double maxStoredTip = 100.0;

constexpr std::string_view usageText
    = "usage: corvella-cli [--locale NAME] [--tip P] [--date YYYY-MM-DD] [--json | --receipt]\n"
      "                    [AMOUNT] [--persons N] [--slider V] [--round-bill up|down]\n"
      "                    [--round-share up|down] [--clear] ...\n"
      "\n"
      "Drives one fresh calculator as its screen would, then applies the events in\n"
      "the order given and prints the result.\n"
      "\n"
      "set-up options (applied first, wherever they stand):\n"
      "  --locale NAME          a locale ICU knows (default: the user's own)\n"
      "  --tip P                the stored tip percentage restored at start, 0 to 100\n"
      "  --date YYYY-MM-DD      the receipt's date (default: today)\n"
      "  --json                 print one JSON object\n"
      "  --receipt              print the receipt text\n"
      "events:\n"
      "  AMOUNT                 typed key by key on the amount keypad (at most one)\n"
      "  --persons N            the person carousel at N, 1 to 1000\n"
      "  --slider V             the tip slider at V, 0 to 1\n"
      "  --round-bill up|down   one press of the stepper that rounds the total bill\n"
      "  --round-share up|down  one press of the stepper that rounds the share per person\n"
      "  --clear                the Clear button\n";

// Accepts the text only if the number uses all of it: "12a" and "2.5" stop early, an empty text
// has no digits, and a value too large for int reports an error. std::from_chars also takes no
// leading blank or plus sign.
std::optional<int> wholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::chrono::year_month_day> calendarDate(std::string_view text)
{
    // The fixed length and dash positions must be checked first, because they make the substr
    // calls below valid and limit month and day to two characters.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = wholeNumber(text.substr(0, 4));
    const auto month = wholeNumber(text.substr(5, 2));
    const auto day = wholeNumber(text.substr(8, 2));
    // Month and day are checked for values below 1 before the casts to unsigned, where a negative
    // number would turn into a huge one.
    if (!year || !month || !day || *month < 1 || *day < 1)
        return std::nullopt;
    const std::chrono::year_month_day date { std::chrono::year { *year },
        std::chrono::month { static_cast<unsigned>(*month) }, std::chrono::day { static_cast<unsigned>(*day) } };
    // Catches days that the month does not have: 2023-02-29 is refused, 2024-02-29 is accepted.
    return date.ok() ? std::optional(date) : std::nullopt;
}

std::optional<double> numberWithin(std::string_view text, double low, double high)
{
    const auto value = numbertext::parseDouble(text);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return value;
}

std::optional<Direction> direction(std::string_view text)
{
    if (text == "up")
        return Direction::Up;
    if (text == "down")
        return Direction::Down;
    return std::nullopt;
}

std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

} // namespace

std::string_view usage()
{
    return usageText;
}

// Repeating --locale, --tip or --date replaces the earlier value, while repeated events are all
// kept. Asking for help does not end the loop, so a bad argument after --help is still reported.
ParseResult parseCommandLine(const std::vector<std::string> &arguments)
{
    CommandLine line;
    bool haveAmount = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        // A lone dash and an empty argument count as amounts, and their text is not checked here.
        // A negative number such as "-5" starts with a dash and is therefore treated as an option.
        if (argument.empty() || argument.front() != '-' || argument == "-") {
            if (haveAmount)
                return "more than one amount: " + quoted(argument);
            haveAmount = true;
            line.events.emplace_back(TypeAmount { std::string(argument) });
            continue;
        }

        std::string_view name = argument;
        std::optional<std::string_view> inlineValue;
        // Splits at the first equals sign, so any later one stays in the value: "--locale=a=b" has
        // the value "a=b".
        if (const auto equals = argument.find('='); equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            inlineValue = argument.substr(equals + 1);
        }
        // Returns the error text, or no value on success, so the branches below can hand their
        // result to the common check at the end of the loop.
        const auto flag = [&](bool &target) -> std::optional<std::string> {
            if (inlineValue)
                return std::string(name) + " takes no value";
            target = true;
            return std::nullopt;
        };
        // The option's value, from "--name=value" or the next argument.
        const auto value = [&]() -> std::optional<std::string_view> {
            // An inline value is used even when it is empty, so "--persons=" does not take the
            // next argument but fails as a number.
            if (inlineValue)
                return inlineValue;
            if (i + 1 >= arguments.size())
                return std::nullopt;
            // Moves the loop's own index on, so the value is not read again as an argument. It is
            // taken even if it starts with a dash: "--locale --json" sets the locale to "--json".
            return std::string_view(arguments[++i]);
        };

        std::optional<std::string> error;
        if (name == "--json") {
            error = flag(line.json);
        } else if (name == "--receipt") {
            error = flag(line.receipt);
        } else if (name == "--help" || name == "-h") {
            error = flag(line.help);
        } else if (name == "--clear") {
            // There is no field to set for this option; the call only serves to refuse a value as
            // in "--clear=1". The event added next does no harm then, because the error returned
            // below discards the whole line.
            bool unused = false;
            error = flag(unused);
            line.events.emplace_back(Clear {});
        } else if (name == "--locale" || name == "--tip" || name == "--date" || name == "--persons"
            || name == "--slider" || name == "--round-bill" || name == "--round-share") {
            const auto text = value();
            if (!text)
                return std::string(name) + " needs a value";
            if (name == "--locale") {
                if (text->empty())
                    return "--locale needs a locale name";
                line.locale = std::string(*text);
            } else if (name == "--tip") {
                line.storedTip = numberWithin(*text, 0.0, maxStoredTip);
                if (!line.storedTip)
                    return "--tip must be a number from 0 to 100, not " + quoted(*text);
            } else if (name == "--date") {
                line.date = calendarDate(*text);
                if (!line.date)
                    return "--date must be a date as YYYY-MM-DD, not " + quoted(*text);
            } else if (name == "--persons") {
                const auto persons = wholeNumber(*text);
                if (!persons || *persons < 1 || *persons > maxPersons)
                    return "--persons must be a whole number from 1 to 1000, not " + quoted(*text);
                line.events.emplace_back(ChoosePersons { *persons });
            } else if (name == "--slider") {
                const auto slider = numberWithin(*text, 0.0, 1.0);
                if (!slider)
                    return "--slider must be a number from 0 to 1, not " + quoted(*text);
                // The range is checked on the double, before it is narrowed to the float that the
                // event holds.
                line.events.emplace_back(MoveSlider { static_cast<float>(*slider) });
            } else {
                const auto toward = direction(*text);
                if (!toward)
                    return std::string(name) + " must be up or down, not " + quoted(*text);
                if (name == "--round-bill")
                    line.events.emplace_back(RoundBill { *toward });
                else
                    line.events.emplace_back(RoundShare { *toward });
            }
        } else {
            return "unknown option " + quoted(name);
        }
        if (error)
            return *error;
    }
    // Checked after the loop because the two options may stand in either order with other
    // arguments between them.
    if (line.json && line.receipt)
        return "--json and --receipt cannot be combined";
    return line;
}

} // namespace corvella::cli
