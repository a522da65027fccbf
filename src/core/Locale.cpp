/*
 * Turns POSIX locale names and environment variables into the ICU names that Locale holds.
 * currentLocale picks a variable and hands its value to fromPosix, which normalises the name
 * without checking that ICU lists it. known goes through fromPosix too, but then rejects a name
 * whose language or region ICU does not know.
 */
#include "core/Locale.h"

#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace corvella {

namespace {

constexpr std::string_view fallbackName = "en_US";

// POSIX modifiers that name a script; any other modifier ("@euro") only
// repeats what the region already says and is dropped.
std::string scriptForModifier(std::string_view modifier)
{
    if (modifier == "latin")
        return "Latn";
    if (modifier == "cyrillic")
        return "Cyrl";
    if (modifier == "devanagari")
        return "Deva";
    return {};
}

const std::set<std::string> &availableNames()
{
    // Built on the first call and shared by later ones.
    static const std::set<std::string> names = [] {
        std::set<std::string> result;
        const int32_t count = uloc_countAvailable();
        for (int32_t i = 0; i < count; ++i)
            result.emplace(uloc_getAvailable(i));
        return result;
    }();
    return names;
}

// An empty variable counts as unset, so the caller moves on to the next one.
const char *environmentValue(const char *variable)
{
    const char *value = std::getenv(variable);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

} // namespace

Locale::Locale()
    : m_name(fallbackName)
{ }

Locale::Locale(std::string icuName)
    : m_name(std::move(icuName))
{ }

Locale Locale::fromPosix(std::string_view posixName)
{
    std::string_view modifier;
    // The modifier comes last in a POSIX name, so it is cut off first: "sr_RS.UTF-8@latin" gives
    // "latin", and dropping the codeset then leaves "sr_RS".
    if (const auto at = posixName.find('@'); at != std::string_view::npos) {
        modifier = posixName.substr(at + 1);
        posixName = posixName.substr(0, at);
    }
    if (const auto dot = posixName.find('.'); dot != std::string_view::npos)
        posixName = posixName.substr(0, dot);
    if (posixName.empty() || posixName == "C" || posixName == "POSIX")
        return Locale {};

    std::string name(posixName);
    std::replace(name.begin(), name.end(), '-', '_');
    if (const std::string script = scriptForModifier(modifier); !script.empty()) {
        const auto underscore = name.find('_');
        // The script belongs between language and region: "sr_RS" becomes "sr_Latn_RS", and a bare
        // "sr" becomes "sr_Latn".
        name.insert(underscore == std::string::npos ? name.size() : underscore, "_" + script);
    }
    const icu::Locale canonical = icu::Locale::createCanonical(name.c_str());
    if (canonical.isBogus() || std::string_view(canonical.getLanguage()).empty())
        return Locale {};
    return Locale { canonical.getName() };
}

std::optional<Locale> Locale::known(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    const std::string text(name);
    if (text == "C" || text == "POSIX")
        return Locale {};
    Locale locale = fromPosix(text);
    const auto &available = availableNames();
    if (available.contains(locale.name()))
        return locale;
    // A language ICU knows in a region it does not list for it (en_DE, de_US)
    // still formats with that language's data and the region's currency.
    const icu::Locale icu(locale.name().c_str());
    // The three-letter code is empty when the region is absent or unknown to ICU. "en_DE" gives
    // "DEU" and is accepted.
    if (available.contains(icu.getLanguage()) && std::string_view(icu.getISO3Country()).size() == 3)
        return locale;
    return std::nullopt;
}

Locale currentLocale(LocaleCategory category)
{
    // LC_ALL overrides the category's variable, which overrides LANG. With LC_ALL empty,
    // LC_TIME=de_DE and LANG=en_US, dates use de_DE, while money uses en_US if LC_MONETARY is
    // unset.
    const char *value = environmentValue("LC_ALL");
    if (value == nullptr)
        value = environmentValue(category == LocaleCategory::Money ? "LC_MONETARY" : "LC_TIME");
    if (value == nullptr)
        value = environmentValue("LANG");
    return value == nullptr ? Locale {} : Locale::fromPosix(value);
}

} // namespace corvella
