/*
 * Loads fee schedules from the data bundle: load finds "<name>.json", reads it whole and hands the
 * text to decode, which parses JSON, decodes the schedule through JsonCoding and rejects one
 * without brackets, or a progressive one whose unit size is not above zero. A missing file becomes
 * LoadError::fileNotFound, and a json::DecodingError becomes decodingFailed.
 */
#include "data/BundledScheduleLoader.hpp"

#include <type_traits>

#include "data/FileIO.hpp"
#include "domain/json/Json.hpp"

namespace corvane {

BundledScheduleLoader::LoadError::LoadError(Case c, std::string resourceName, std::string description,
                                            const std::string& message)
    : std::runtime_error(message),
      case_(c),
      resourceName_(std::move(resourceName)),
      description_(std::move(description)) {}

BundledScheduleLoader::LoadError BundledScheduleLoader::LoadError::fileNotFound(std::string resourceName) {
    // The message names the file, e.g. "Fee schedule nsw.filing.2025.json not found in the data
    // bundle".
    const std::string message = "Fee schedule " + resourceName + ".json not found in the data bundle";
    return LoadError(Case::fileNotFound, std::move(resourceName), {}, message);
}

BundledScheduleLoader::LoadError BundledScheduleLoader::LoadError::decodingFailed(std::string resourceName,
                                                                                  std::string description) {
    const std::string message = "Fee schedule " + resourceName + ".json could not be read: " + description;
    return LoadError(Case::decodingFailed, std::move(resourceName), std::move(description), message);
}

BundledScheduleLoader::BundledScheduleLoader(std::optional<DataBundle> bundle)
    : bundle_(bundle ? std::move(*bundle) : DataBundle::main()) {}

template <class Schedule>
Schedule BundledScheduleLoader::decode(std::string_view text) {
    const json::Document document = json::Document::parse(text);
    const json::Node root(document.root(), nullptr, json::DateRule::fullDate);
    Schedule schedule = JsonCoding<Schedule>::decode(root);
    // A schedule the evaluator could not price is refused here rather than at pricing time.
    if (schedule.brackets.empty()) {
        throw json::DecodingError(json::DecodingError::Kind::dataCorrupted, "brackets",
                                  "A fee schedule needs at least one bracket.");
    }
    // Only progressive schedules carry a unit size, so this check is compiled for that type alone.
    if constexpr (std::is_same_v<Schedule, ProgressiveSchedule>) {
        if (schedule.unitSize.amount.signum() <= 0) {
            throw json::DecodingError(json::DecodingError::Kind::dataCorrupted, "unitSize",
                                      "The unit size must be above zero.");
        }
    }
    return schedule;
}

template <class Schedule>
Schedule BundledScheduleLoader::load(std::string_view name) const {
    const auto path = bundle_.resource(name, "json");
    if (!path) throw LoadError::fileNotFound(std::string(name));
    // Read errors raised here are outside the try block, so they leave as std::system_error, not
    // LoadError.
    const std::string bytes = readWholeFile(*path);
    try {
        return decode<Schedule>(bytes);
    } catch (const json::DecodingError& error) {
        // Only json::DecodingError is converted; its message becomes the description, and the
        // LoadError message puts the file name before it.
        throw LoadError::decodingFailed(std::string(name), error.what());
    }
}

ProgressiveSchedule BundledScheduleLoader::decodeProgressive(std::string_view text) {
    return decode<ProgressiveSchedule>(text);
}

SteppedSchedule BundledScheduleLoader::decodeStepped(std::string_view text) {
    return decode<SteppedSchedule>(text);
}

ProgressiveSchedule BundledScheduleLoader::loadProgressive(std::string_view name) const {
    return load<ProgressiveSchedule>(name);
}

SteppedSchedule BundledScheduleLoader::loadStepped(std::string_view name) const {
    return load<SteppedSchedule>(name);
}

}  // namespace corvane
