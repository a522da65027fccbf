#pragma once

#include "core/SettingValue.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace corvella {

class SettingsBackend;

// The app's one key-value store, with the typed reads and writes the screens
// use. Typed reads of a missing key give false, 0 or nothing; a value of
// another kind is converted the way a plist-backed store would convert it.
// Safe to call from any thread: every call is serialised here.
class SettingsStore
{
public:
    explicit SettingsStore(std::shared_ptr<SettingsBackend> backend);

    [[nodiscard]] bool boolForKey(const std::string &key) const;
    [[nodiscard]] std::int64_t integerForKey(const std::string &key) const;
    [[nodiscard]] std::optional<std::string> stringForKey(const std::string &key) const;
    [[nodiscard]] std::optional<SettingValue> valueForKey(const std::string &key) const;
    // The stored value when it is a number (Integer or Double kind); nothing
    // for a missing key, a Boolean, a text or a value that is not finite.
    [[nodiscard]] std::optional<double> doubleForKey(const std::string &key) const;

    void setBool(bool value, const std::string &key);
    void setInteger(std::int64_t value, const std::string &key);
    void setDouble(double value, const std::string &key);
    void setObject(const SettingValue &value, const std::string &key);
    void setValue(const std::string &value, const std::string &key);

    [[nodiscard]] SettingsBackend &backend() const { return *m_backend; }

private:
    void write(const std::string &key, const SettingValue &value);

    mutable std::mutex m_mutex;
    std::shared_ptr<SettingsBackend> m_backend;
};

// Writes the launch defaults that are missing; never overwrites a stored value.
void seedLaunchDefaults(SettingsStore &store);

} // namespace corvella
