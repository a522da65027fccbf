#pragma once

#include "core/SettingsBackend.h"

#include <map>

namespace corvella {

// Keeps values in memory only: for tests, the command-line tool and the
// screenshot mode, where nothing must reach the user's real settings.
class MemorySettingsBackend final : public SettingsBackend
{
public:
    [[nodiscard]] std::optional<SettingValue> value(const std::string &key) const override
    {
        if (auto it = m_values.find(key); it != m_values.end())
            return it->second;
        return std::nullopt;
    }

    void setValue(const std::string &key, const SettingValue &value) override { m_values[key] = value; }

    [[nodiscard]] std::vector<std::string> keys() const override
    {
        std::vector<std::string> result;
        result.reserve(m_values.size());
        for (const auto &entry : m_values)
            result.push_back(entry.first);
        return result;
    }

private:
    std::map<std::string, SettingValue> m_values;
};

} // namespace corvella
