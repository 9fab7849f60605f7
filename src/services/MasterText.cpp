/*
 * Loads master tables from text files and splits them into rows and fields. loadTextMasta reads
 * each key's file and passes it through masterFileToText, which leaves a carriage return as the
 * only line end. parseMasterText relies on that when it cuts the text into rows, and parseRow
 * sorts each into plain text or a list.
 */
#include "src/services/MasterText.h"

#include <fstream>
#include <sstream>

namespace {

constexpr std::string_view kAt = "@";
constexpr std::string_view kWideAt = "\xEF\xBC\xA0";  // ＠

void replaceFirst(std::string& s, std::string_view what) {
    size_t i = s.find(what);
    if (i != std::string::npos) s.replace(i, what.size(), "\r");
}

MasterRow parseRow(std::string row) {
    // Runs after the rows are split, so the carriage return put in is a line break inside the text
    // and not a new row. Only the first sign of each kind is replaced: "a@b@c" keeps its second
    // "@".
    replaceFirst(row, kAt);
    replaceFirst(row, kWideAt);
    MasterRow r;
    if (row.find(',') == std::string::npos) {
        r.text = std::move(row);
        return r;
    }
    r.isList = true;
    size_t start = 0;
    while (start <= row.size()) {
        size_t end = row.find(',', start);
        if (end == std::string::npos) end = row.size();
        // Empty fields are dropped and later ones move up: "a,,b" gives two fields, with "b" at
        // index 1, and asText returns "a,b". A position is reliable only if no earlier field is
        // empty.
        if (end > start) r.fields.push_back(row.substr(start, end - start));
        start = end + 1;
    }
    return r;
}

}  // namespace

std::string MasterRow::asText() const {
    if (!isList) return text;
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ',';
        out += fields[i];
    }
    return out;
}

std::vector<std::string> MasterRow::asFields() const {
    return isList ? fields : std::vector<std::string>{text};
}

std::vector<MasterRow> parseMasterText(std::string_view text) {
    std::vector<MasterRow> rows;
    size_t start = 0;
    // With <= the last row is read without a closing line end; a text ending in one yields no
    // extra row, since empty rows are skipped.
    while (start <= text.size()) {
        size_t end = text.find('\r', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) rows.push_back(parseRow(std::string(text.substr(start, end - start))));
        start = end + 1;
    }
    return rows;
}

std::string masterFileToText(std::string_view fileText) {
    if (fileText.substr(0, 3) == "\xEF\xBB\xBF") fileText.remove_prefix(3);
    std::string out;
    out.reserve(fileText.size());
    for (size_t i = 0; i < fileText.size(); ++i) {
        char c = fileText[i];
        // Skips the first half of a CR LF pair, and the LF then becomes the carriage return:
        // "a\r\nb" turns into "a\rb". A lone carriage return is kept.
        if (c == '\r' && i + 1 < fileText.size() && fileText[i + 1] == '\n') continue;
        out += c == '\n' ? '\r' : c;
    }
    return out;
}

TextMasta loadTextMasta(const std::filesystem::path& dir, const std::vector<std::string>& keys) {
    TextMasta out;
    for (const std::string& key : keys) {
        std::filesystem::path file = dir / (key + ".txt");
        // Binary mode keeps the line ends as stored, so masterFileToText treats them alike on
        // every platform.
        std::ifstream in(file, std::ios::binary);
        // One missing table ends the whole load, so a caller never receives a partly filled map.
        if (!in)
            throw MasterTextError("master table '" + key + "' is missing: cannot read " +
                                  file.string());
        std::ostringstream text;
        text << in.rdbuf();
        if (in.bad())
            throw MasterTextError("master table '" + key + "' could not be read: " + file.string());
        out[key] = masterFileToText(text.str());
    }
    return out;
}
