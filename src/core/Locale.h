#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvella {

// A locale as ICU names it ("de_DE", "sr_Latn_RS"). A plain value: every
// locale-dependent function of the core takes one explicitly, so a caller (or a
// test) can run the same rule under any locale without touching the process.
class Locale
{
public:
    // The fallback wherever the user has no locale of their own ("C", "POSIX").
    Locale();
    explicit Locale(std::string icuName);

    // Turns a C library name ("de_DE.UTF-8@euro", "sr_RS@latin", "C") into the
    // ICU name of the same locale; "C", "POSIX" and empty give en_US.
    [[nodiscard]] static Locale fromPosix(std::string_view posixName);

    // The locale named, in POSIX or ICU spelling, when ICU has data for it.
    [[nodiscard]] static std::optional<Locale> known(std::string_view name);

    [[nodiscard]] const std::string &name() const { return m_name; }

    friend bool operator==(const Locale &, const Locale &) = default;

private:
    std::string m_name;
};

// Which of the user's locale settings a value follows, as the C library picks
// them: LC_ALL, else the category's own variable, else LANG.
enum class LocaleCategory { Money, Time };

[[nodiscard]] Locale currentLocale(LocaleCategory category);

} // namespace corvella
