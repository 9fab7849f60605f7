#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The game's master data as text: one table per key, rows separated by carriage returns.
using TextMasta = std::map<std::string, std::string>;

// One parsed row: a plain text, or (when the row held a comma) its non-empty fields.
struct MasterRow {
    bool isList = false;
    std::string text;
    std::vector<std::string> fields;

    // The row as a text: a list joined again with ",".
    std::string asText() const;
    // The row as a list: a plain text becomes a list of that one field.
    std::vector<std::string> asFields() const;
};

// Splits a table's text into rows at carriage returns, skipping empty rows. In each row the
// first "@" and then the first "＠" become carriage returns; a row holding "," is split into
// fields with the empty ones dropped.
std::vector<MasterRow> parseMasterText(std::string_view text);

// A text file's line ends (\r\n and \n) turned into carriage returns, a UTF-8 BOM dropped.
std::string masterFileToText(std::string_view fileText);

struct MasterTextError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads <dir>/<key>.txt for every key. Throws MasterTextError naming the key of a file that is
// missing or unreadable.
TextMasta loadTextMasta(const std::filesystem::path& dir, const std::vector<std::string>& keys);
