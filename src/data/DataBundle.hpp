#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace corvane {

// The data resource bundle is missing from the installation.
class BundleNotFound : public std::runtime_error {
public:
    BundleNotFound() : std::runtime_error("unable to find bundle named CorvaneCore_CorvaneData") {}
};

// The folder of JSON resources that ships with the program ("CorvaneCore_CorvaneData.bundle").
class DataBundle {
public:
    static constexpr std::string_view folderName = "CorvaneCore_CorvaneData.bundle";

    explicit DataBundle(std::filesystem::path directory) : directory_(std::move(directory)) {}

    // The shipped bundle, located once per process. The candidates, in order: the installed data
    // folder under the program's prefix, the build tree's data folder, the executable's own
    // folder; the first that exists wins. Throws BundleNotFound when none does.
    static const DataBundle& main();
    static std::vector<std::filesystem::path> candidateDirectories();

    const std::filesystem::path& directory() const { return directory_; }

    // The regular file "<name>.<extension>" at the top level of the bundle, if there is one.
    std::optional<std::filesystem::path> resource(std::string_view name, std::string_view extension = "json") const;

    friend bool operator==(const DataBundle&, const DataBundle&) = default;

private:
    std::filesystem::path directory_;
};

}  // namespace corvane
