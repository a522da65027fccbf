#pragma once

#include <span>
#include <string>
#include <string_view>

namespace corvella {

// Turns a hardware identifier ("iPhone14,5") into the model's marketing name
// ("iPhone 13") for the feedback mail. Identifiers are matched exactly, case
// included; any other identifier, a desktop's maker and product ("LENOVO
// 20XW") or its processor architecture ("x86_64") among them, comes back
// unchanged: a desktop is never taken for a phone simulator.
[[nodiscard]] std::string modelNameForIdentifier(std::string_view identifier);

// Every non-zero byte of the machine field, in order: a zero byte is skipped,
// not taken as the end, so nothing after a stray zero is lost.
[[nodiscard]] std::string identifierFromMachineField(std::span<const char> machine);

} // namespace corvella
