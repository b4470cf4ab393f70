#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace vr {

// A typed per-user value: an integer or a text.
using SettingValue = std::variant<std::int32_t, std::string>;

// Where the settings live: the user's registry or config file in the program,
// a map in tests. Failures are silent: a value that cannot be read is absent.
// Names are relative to the "Settings" group unless they name a group of
// their own before a slash ("Recent File List/File1").
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<SettingValue> Read(const std::string& name) const = 0;
    virtual void Write(const std::string& name, const SettingValue& value) = 0;
};

class MemorySettingsStore : public SettingsStore {
public:
    std::optional<SettingValue> Read(const std::string& name) const override {
        const auto found = values.find(name);
        if (found == values.end())
            return std::nullopt;
        return found->second;
    }
    void Write(const std::string& name, const SettingValue& value) override {
        values[name] = value;
    }

    std::map<std::string, SettingValue> values;
};

} // namespace vr
