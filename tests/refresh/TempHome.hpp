#pragma once

// A throw-away home for one test: XDG_DATA_HOME (the data cache) and XDG_CONFIG_HOME (the
// preferences) point into a fresh temporary folder until the object goes away.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/TestSupport.hpp"

namespace corvane::testing {

class TempHome {
public:
    TempHome() {
        set("XDG_DATA_HOME", (root() / "share").string());
        set("XDG_CONFIG_HOME", (root() / "config").string());
    }

    ~TempHome() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }

    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& root() const { return folder_.path(); }

    // Sets (or, with no value, unsets) an environment variable until the home goes away.
    void set(const std::string& name, std::optional<std::string> value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

private:
    TemporaryFolder folder_;  // removed after the variables are restored
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace corvane::testing
