#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace corvella::cli {

// What corvella-cli was asked to do: set-up options (wherever they stood on
// the line) and the events to apply, in the order given.
struct TypeAmount
{
    std::string text;
};
struct ChoosePersons
{
    int persons;
};
struct MoveSlider
{
    float value;
};
enum class Direction { Up, Down };
struct RoundBill
{
    Direction direction;
};
struct RoundShare
{
    Direction direction;
};
struct Clear
{
};

using Event = std::variant<TypeAmount, ChoosePersons, MoveSlider, RoundBill, RoundShare, Clear>;

struct CommandLine
{
    std::optional<std::string> locale;
    std::optional<double> storedTip;
    std::optional<std::chrono::year_month_day> date;
    bool json = false;
    bool receipt = false;
    bool help = false;
    std::vector<Event> events;
};

// The parsed line, or the one-line reason it is not a valid one.
using ParseResult = std::variant<CommandLine, std::string>;

[[nodiscard]] ParseResult parseCommandLine(const std::vector<std::string> &arguments);

[[nodiscard]] std::string_view usage();

} // namespace corvella::cli
