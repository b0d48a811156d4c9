// Environment variables of this process, set (or unset, for nullopt) for one scope.
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace krb {

class EnvironmentSet {
public:
    EnvironmentSet(std::initializer_list<std::pair<const char*, std::optional<std::string>>> values) {
        for (const auto& [name, value] : values) {
            const char* before = std::getenv(name);
            before_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            set(name, value);
        }
    }
    ~EnvironmentSet() {
        for (const auto& [name, value] : before_) set(name, value);
    }

private:
    static void set(const char* name, const std::optional<std::string>& value) {
#ifdef _WIN32  // where an empty value removes the variable
        ::_putenv_s(name, value ? value->c_str() : "");
#else
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
#endif
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> before_;
};

}  // namespace krb
