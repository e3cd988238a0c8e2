/*
 * Keeps small named settings in one JSON object file under the user's configuration directory.
 * Each getter re-reads and parses the whole file, takes the last member with the key and converts
 * it, and gives no value on any failure. Each setter rewrites the whole file, with every other
 * member kept and the key moved to the end, through an atomic replace. One process-wide mutex
 * serialises file access, so setters in this process do not lose each other's keys. Other
 * processes are not excluded.
 */
#include "data/refresh/PreferenceStore.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "data/FileIO.hpp"
#include "domain/json/Json.hpp"

namespace corvane {

namespace {

// One read-modify-write of a settings file at a time in this process.
std::mutex& settingsMutex() {
    // Shared by every store and every file path in the process.
    static std::mutex mutex;
    return mutex;
}

std::filesystem::path userConfigDirectory() {
    // The XDG base directory rules: only an absolute XDG_CONFIG_HOME counts.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
            home = entry->pw_dir;
    }
    if (home != nullptr && home[0] == '/') return std::filesystem::path(home) / ".config";
    std::error_code ec;
    auto tmp = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path("/tmp") : tmp;
}

void copyValue(json::Writer& w, const json::Value& v) {
    switch (v.kind) {
        case json::Kind::null: w.null(); break;
        case json::Kind::boolean: w.boolean(v.boolean); break;
        // Numbers are copied as their raw text, so a value such as 1.10 or a 20-digit integer
        // keeps its exact spelling rather than passing through a double.
        case json::Kind::number: w.rawNumber(v.textView()); break;
        case json::Kind::string: w.string(v.textView()); break;
        case json::Kind::array:
            w.beginArray();
            for (std::uint32_t i = 0; i < v.size; ++i) copyValue(w, v.items[i]);
            w.endArray();
            break;
        case json::Kind::object:
            w.beginObject();
            for (std::uint32_t i = 0; i < v.size; ++i) {
                w.key(v.members[i].key);
                copyValue(w, v.members[i].value);
            }
            w.endObject();
            break;
    }
}

// The value stored under `key`, converted by `convert` (which gives no value for a foreign one).
// No value when the file or the key is missing or the file is not a JSON object. Never throws.
template <class Convert>
auto readMember(const std::filesystem::path& file, std::string_view key, Convert convert)
    -> decltype(convert(std::declval<const json::Value&>())) {
    // The catch-all also covers read failures, parse errors and anything convert throws.
    try {
        std::string text;
        {
            // The lock covers only the read; parsing happens outside it.
            const std::lock_guard lock(settingsMutex());
            text = readWholeFile(file);
        }
        const auto document = json::Document::parse(text);
        const json::Value& root = document.root();
        if (root.kind != json::Kind::object) return std::nullopt;
        // As when decoding records: the last member with the key counts.
        for (std::uint32_t i = root.size; i > 0; --i) {
            const json::Member& member = root.members[i - 1];
            if (member.key == key) return convert(member.value);
        }
        return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

// Rewrites the settings file with every member but `key` kept as it was and `key` last, its value
// written by `writeValue`.
void writeMember(const std::filesystem::path& file, std::string_view key,
                 const std::function<void(json::Writer&)>& writeValue) {
    // The lock spans both the read and the write. Otherwise two setters for different keys could
    // both read the old file, and the later write would drop the earlier key.
    const std::lock_guard lock(settingsMutex());
    json::Writer w(true);
    w.beginObject();
    // Only these two failures are absorbed. Anything else thrown while reading propagates, and
    // nothing is written.
    try {
        const std::string text = readWholeFile(file);
        const auto document = json::Document::parse(text);
        const json::Value& root = document.root();
        // A root that is not an object, an array for instance, is dropped along with its contents.
        if (root.kind == json::Kind::object) {
            for (std::uint32_t i = 0; i < root.size; ++i) {
                // Skips every copy of the key, so duplicates collapse into the single member
                // written last.
                if (root.members[i].key == key) continue;
                w.key(root.members[i].key);
                copyValue(w, root.members[i].value);
            }
        }
    } catch (const std::system_error&) {
        // No settings yet, or none readable: start afresh.
    } catch (const json::DecodingError&) {
        // Not JSON: replaced by a fresh object.
    }
    w.key(key);
    writeValue(w);
    w.endObject();
    std::string bytes = w.take();
    bytes.push_back('\n');

    std::error_code ec;
    // The error is discarded. A directory that already exists is not an error.
    std::filesystem::create_directories(file.parent_path(), ec);
    writeFileAtomically(file, bytes);
}

}  // namespace

std::filesystem::path PreferenceStore::standardFile() {
    return userConfigDirectory() / folderName / fileName;
}

std::optional<Instant> PreferenceStore::instant(std::string_view key) const {
    return readMember(file_, key, [](const json::Value& value) -> std::optional<Instant> {
        // Only a string that parseISO8601 accepts is returned. A number such as a Unix time gives
        // no value.
        if (value.kind != json::Kind::string) return std::nullopt;
        return parseISO8601(value.textView());
    });
}

void PreferenceStore::setInstant(std::string_view key, Instant value) const {
    // Written with formatISO8601, the counterpart of the parser instant() uses.
    writeMember(file_, key, [&](json::Writer& w) { w.string(formatISO8601(value)); });
}

std::optional<bool> PreferenceStore::boolean(std::string_view key) const {
    return readMember(file_, key, [](const json::Value& value) -> std::optional<bool> {
        if (value.kind != json::Kind::boolean) return std::nullopt;
        return value.boolean;
    });
}

void PreferenceStore::setBoolean(std::string_view key, bool value) const {
    writeMember(file_, key, [&](json::Writer& w) { w.boolean(value); });
}

std::optional<std::string> PreferenceStore::text(std::string_view key) const {
    return readMember(file_, key, [](const json::Value& value) -> std::optional<std::string> {
        if (value.kind != json::Kind::string) return std::nullopt;
        return std::string(value.textView());
    });
}

void PreferenceStore::setText(std::string_view key, std::string_view value) const {
    writeMember(file_, key, [&](json::Writer& w) { w.string(value); });
}

std::optional<std::vector<std::string>> PreferenceStore::texts(std::string_view key) const {
    return readMember(file_, key, [](const json::Value& value) -> std::optional<std::vector<std::string>> {
        if (value.kind != json::Kind::array) return std::nullopt;
        std::vector<std::string> values;
        for (std::uint32_t i = 0; i < value.size; ++i) {
            // One element that is not a string makes the whole value absent rather than returning
            // a shorter list.
            if (value.items[i].kind != json::Kind::string) return std::nullopt;
            values.emplace_back(value.items[i].textView());
        }
        return values;
    });
}

void PreferenceStore::setTexts(std::string_view key, const std::vector<std::string>& values) const {
    writeMember(file_, key, [&](json::Writer& w) {
        w.beginArray();
        for (const auto& value : values) w.string(value);
        w.endArray();
    });
}

}  // namespace corvane
