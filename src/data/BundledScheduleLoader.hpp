#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/DataBundle.hpp"
#include "domain/Schedules.hpp"

namespace corvane {

// Reads one fee schedule file ("<name>.json") from a data bundle.
class BundledScheduleLoader {
public:
    class LoadError : public std::runtime_error {
    public:
        enum class Case { fileNotFound, decodingFailed };
        static LoadError fileNotFound(std::string resourceName);
        static LoadError decodingFailed(std::string resourceName, std::string description);

        Case errorCase() const { return case_; }
        const std::string& resourceName() const { return resourceName_; }
        const std::string& description() const { return description_; }  // empty for fileNotFound

    private:
        LoadError(Case c, std::string resourceName, std::string description, const std::string& message);
        Case case_;
        std::string resourceName_;
        std::string description_;
    };

    // Without a bundle, the shipped one (which throws BundleNotFound when it is missing).
    explicit BundledScheduleLoader(std::optional<DataBundle> bundle = std::nullopt);

    const DataBundle& bundle() const { return bundle_; }

    // Throw LoadError; a file that exists but cannot be read throws std::system_error.
    ProgressiveSchedule loadProgressive(std::string_view name) const;
    SteppedSchedule loadStepped(std::string_view name) const;

    // The text of a schedule file, decoded and checked as the loaders do; throws
    // json::DecodingError.
    static ProgressiveSchedule decodeProgressive(std::string_view text);
    static SteppedSchedule decodeStepped(std::string_view text);

private:
    template <class Schedule>
    Schedule load(std::string_view name) const;
    template <class Schedule>
    static Schedule decode(std::string_view text);

    DataBundle bundle_;
};

}  // namespace corvane
