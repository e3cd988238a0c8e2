// Loading the reference data of the statutory legacy, as the program does once per run (and once
// per `--jsonl` batch): the shipped CPI series and rate table, with and without refreshed copies
// in the data cache.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data/DataCachePaths.hpp"
#include "data/FileIO.hpp"
#include "intestacy/IntestacyDataPack.hpp"

namespace {

using corvane::DataBundle;
using corvane::IntestacyDataPack;

DataBundle benchBundle() {
#ifdef CORVANE_BUNDLE_DIR
    return DataBundle(CORVANE_BUNDLE_DIR);
#else
    return DataBundle::main();
#endif
}

// A private data home for the run, empty or holding copies of the shipped files.
class DataHome {
public:
    explicit DataHome(bool withCachedCopies) {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        ::setenv("XDG_DATA_HOME", path_.c_str(), 1);
        if (withCachedCopies) {
            const DataBundle bundle = benchBundle();
            std::filesystem::create_directories(corvane::DataCachePaths::cacheDirectory());
            corvane::writeFileAtomically(corvane::DataCachePaths::cachedCPIFile(),
                                         corvane::readWholeFile(*bundle.resource("nsw.cpi-quarterly")));
            corvane::writeFileAtomically(corvane::DataCachePaths::cachedRBAFile(),
                                         corvane::readWholeFile(*bundle.resource("nsw.rba-cash-rate")));
        }
    }
    ~DataHome() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        ::unsetenv("XDG_DATA_HOME");
    }

private:
    std::filesystem::path path_;
};

void BM_DataPackCachedOrBundled_NoCache(benchmark::State& state) {
    const DataHome home(false);
    const DataBundle bundle = benchBundle();
    for (auto _ : state)
        benchmark::DoNotOptimize(IntestacyDataPack::cachedOrBundled(bundle, corvane::DataCachePaths::cacheDirectory()));
}
BENCHMARK(BM_DataPackCachedOrBundled_NoCache)->Unit(benchmark::kMicrosecond);

// Both refreshed copies present and as new as the shipped files: four files read and decoded.
void BM_DataPackCachedOrBundled_WithCache(benchmark::State& state) {
    const DataHome home(true);
    const DataBundle bundle = benchBundle();
    for (auto _ : state)
        benchmark::DoNotOptimize(IntestacyDataPack::cachedOrBundled(bundle, corvane::DataCachePaths::cacheDirectory()));
}
BENCHMARK(BM_DataPackCachedOrBundled_WithCache)->Unit(benchmark::kMicrosecond);

void BM_DataPackBundled(benchmark::State& state) {
    const DataBundle bundle = benchBundle();
    for (auto _ : state) benchmark::DoNotOptimize(IntestacyDataPack::bundled(bundle));
}
BENCHMARK(BM_DataPackBundled)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
