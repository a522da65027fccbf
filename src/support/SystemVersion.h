#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvella {

// The system version as the feedback mail reports it: the leading decimal
// number of the version text, read in single precision (reading stops at a
// second point, so "16.4.1" is 16.4), written in the shortest form that reads
// back as the same value, with ".0" for whole numbers ("17" gives "17.0").
// A text that does not begin with a number, or whose number is too large
// for single precision, comes back unchanged rather than as a made-up 0.0.
[[nodiscard]] std::string reportedSystemVersion(std::string_view versionText);

// VERSION_ID of an os-release file (KEY=value lines, values optionally
// quoted with shell escapes); none when it is missing or empty.
[[nodiscard]] std::optional<std::string> osReleaseVersionId(std::string_view content);

} // namespace corvella
