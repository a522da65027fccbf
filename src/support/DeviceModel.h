#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace corvella {

// Turns a hardware identifier ("iPhone14,5") into the model's marketing name
// ("iPhone 13") for the feedback mail. Identifiers are matched exactly, case
// included; unknown ones come back unchanged. Simulator identifiers answer
// "Simulator " and the simulated device, named by an environment variable.
using EnvironmentLookup = std::function<std::optional<std::string>(const char *name)>;

// Reads the process environment.
[[nodiscard]] std::optional<std::string> processEnvironment(const char *name);

[[nodiscard]] std::string modelNameForIdentifier(std::string_view identifier,
                                                 const EnvironmentLookup &environment = processEnvironment);

// Every non-zero byte of the machine field, in order: a zero byte is skipped,
// not taken as the end, so nothing after a stray zero is lost.
[[nodiscard]] std::string identifierFromMachineField(std::span<const char> machine);

// The identifier of the machine this process runs on, from uname.
[[nodiscard]] std::string machineIdentifier();

// The model name of this machine, worked out once per process; later calls
// return the same text even when the environment has changed since.
[[nodiscard]] const std::string &deviceModelName();

} // namespace corvella
