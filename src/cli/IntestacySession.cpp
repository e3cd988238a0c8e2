/*
 * Loads the intestacy reference data, turning each kind of load failure into status 1 with a
 * message, and writes validation errors as one JSON object.
 */
#include "cli/IntestacySession.hpp"

#include <exception>
#include <string>

#include "cli/CommandInputs.hpp"
#include "data/DataCachePaths.hpp"

namespace corvane::cli {

IntestacyDataPack loadDataPack(const Arguments& args) {
    const DataBundle bundle = bundleFrom(args);
    try {
        return IntestacyDataPack::cachedOrBundled(bundle, DataCachePaths::cacheDirectory());
    } catch (const CPILookupError&) {
        throw ExitError(1,
                        "Intestacy reference data unavailable: the CPI series (nsw.cpi-quarterly.json) is missing "
                        "from " +
                            bundle.directory().string());
    } catch (const InterestRateLookupError&) {
        throw ExitError(1,
                        "Intestacy reference data unavailable: the cash-rate table (nsw.rba-cash-rate.json) is "
                        "missing from " +
                            bundle.directory().string());
    } catch (const std::exception& error) {
        throw ExitError(1, std::string("Intestacy reference data unavailable: ") + error.what());
    }
}

// The single and batch runs both use this, so they report validation errors in the same shape.
void writeValidationErrors(json::Writer& w, const std::vector<ValidationError>& errors) {
    w.beginObject();
    w.field("validationErrors", errors);
    w.endObject();
}

}  // namespace corvane::cli
