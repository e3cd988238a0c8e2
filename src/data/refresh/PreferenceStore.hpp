#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/Instant.hpp"

namespace corvane {

// The user's preferences: one small JSON object in a settings file, keyed by text. The program
// keeps a few date-times and switches there; keys it does not know are kept as they are when it
// writes. Every write replaces the file atomically.
class PreferenceStore {
public:
    // The application's reverse-DNS identifier, the prefix of its preference keys.
    static constexpr std::string_view applicationIdentifier = "au.com.corvane.calculator";
    static constexpr std::string_view folderName = "CorvaneCalculator";
    static constexpr std::string_view fileName = "preferences.json";

    explicit PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {}

    // $XDG_CONFIG_HOME (else ~/.config, else the temporary directory) + "CorvaneCalculator" +
    // "preferences.json". Computed on every call; nothing is created.
    static std::filesystem::path standardFile();
    static PreferenceStore standard() { return PreferenceStore(standardFile()); }

    const std::filesystem::path& file() const { return file_; }

    // The date-time stored under `key` (ISO 8601 text). No value when the file or the key is
    // missing, or when the file or the value cannot be read as one: a foreign value counts as
    // never set. Never throws.
    std::optional<Instant> instant(std::string_view key) const;

    // Stores `value` under `key`, creating the folder when needed. A settings file that is not a
    // JSON object is replaced. Throws std::system_error when the file cannot be written.
    void setInstant(std::string_view key, Instant value) const;

    // The switch stored under `key` (JSON true or false). No value when the file or the key is
    // missing or the value is anything else. Never throws.
    std::optional<bool> boolean(std::string_view key) const;

    // Stores `value` under `key`, as setInstant does.
    void setBoolean(std::string_view key, bool value) const;

    // The text stored under `key`. No value when the file or the key is missing or the value is
    // not a JSON string. Never throws.
    std::optional<std::string> text(std::string_view key) const;

    // Stores `value` under `key`, as setInstant does.
    void setText(std::string_view key, std::string_view value) const;

    // The list of texts stored under `key` (a JSON array of strings). No value when the file or
    // the key is missing or the value is anything else. Never throws.
    std::optional<std::vector<std::string>> texts(std::string_view key) const;

    // Stores `values` under `key`, as setInstant does.
    void setTexts(std::string_view key, const std::vector<std::string>& values) const;

private:
    std::filesystem::path file_;
};

}  // namespace corvane
