#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "domain/Decimal.hpp"
#include "domain/Instant.hpp"

namespace corvane {

// A table that cannot be used as it stands: the message names the row and column at fault.
class TableRefused : public std::runtime_error {
public:
    explicit TableRefused(const std::string& message) : std::runtime_error(message) {}
};

// One of the Reserve Bank's statistical tables as it publishes them in CSV: a title line, rows
// headed "Title", "Description", "Frequency", "Type", "Units", blank rows, "Source",
// "Publication date" and "Series ID", then one row per period with its date in the first column.
// Columns are known by their series ID; a blank cell is a missing figure (future periods are
// printed empty). Dates are read as DD/MM/YYYY or DD-Mon-YYYY.
class RBATable {
public:
    // One figure of a series: the row it is on (1-based, as a spreadsheet numbers them).
    struct Observation {
        std::size_t row = 0;
        Instant date;      // midnight UTC of the period's date
        Decimal value;     // the figure as printed
        std::string text;  // the cell's text, for its number of decimal places
    };

    // One series of the table.
    struct Series {
        std::string id;
        std::string title;
        std::string units;
        std::string column;                     // "B", "C", …
        std::vector<Observation> observations;  // in row order; blank cells left out
    };

    // Reads the CSV text (a UTF-8 byte-order mark is skipped). `name` is how messages refer to
    // the file. Throws TableRefused when the text is not CSV or has no "Series ID" row, or when a
    // period row has a date that cannot be read.
    static RBATable parse(std::string_view csv, std::string name);

    const std::string& name() const { return name_; }
    // The title line ("G1 CONSUMER PRICE INFLATION").
    const std::string& title() const { return title_; }
    // The "Publication date" row; no value when the table has none.
    const std::optional<Instant>& publicationDate() const { return publicationDate_; }
    bool hasSeries(std::string_view id) const;
    // The number of the "Series ID" row.
    std::size_t seriesRow() const { return seriesRow_; }
    // The series with that ID, its cells read as numbers. Throws TableRefused when the table has
    // no such series or a cell of it is not a number.
    Series series(std::string_view id) const;

private:
    struct Row {
        std::size_t number = 0;
        std::vector<std::string> cells;
    };
    std::string name_;
    std::string title_;
    std::optional<Instant> publicationDate_;
    std::vector<std::string> seriesIDs_;
    std::size_t seriesRow_ = 0;
    std::vector<Row> header_;  // the rows above "Series ID"
    std::vector<std::pair<Row, Instant>> periods_;
};

// The spreadsheet name of a 0-based column: 0 -> "A", 25 -> "Z", 26 -> "AA".
std::string spreadsheetColumn(std::size_t index);

}  // namespace corvane
