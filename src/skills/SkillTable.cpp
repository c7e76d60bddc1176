/*
 * Reads the skill table text and turns its columns into the price and value lists a Skill is built
 * from. Reader::Read gets the text, from the resource or else the built-in copy, and Parse splits
 * it into rows of text cells. Conversion to numbers waits until CostList or ValueList asks for one
 * skill's columns. A bad cell becomes 0 but keeps its place, because the position in a list is the
 * level.
 */
#include "skills/SkillTable.hpp"

#include "engine/platform/Format.hpp"
#include "engine/platform/Log.hpp"
#include "engine/resources/EmbeddedAssets.hpp"
#include "engine/resources/Resources.hpp"

#include <limits>

namespace maz {

namespace {

struct Columns {
    int colour, amount, value;
};

Columns ColumnsOf(SkillType type) {
    switch (type) {
    case SkillType::MERGELUCK:
        return {1, 2, 3};
    case SkillType::COLLECTRADIUS:
        return {4, 5, 6};
    case SkillType::SPEED:
        return {7, 8, 9};
    case SkillType::DROP_MULTIPLIER:
        return {10, 11, 12};
    default:
        return {0, 1, 2};
    }
}

// A line holding nothing but commas, spaces and tabs, such as ",,,", counts as blank and adds no
// level.
bool Blank(std::string_view line) {
    for (char c : line)
        if (c != ' ' && c != '\t' && c != ',') return false;
    return true;
}

std::string Where(int line, int column, std::string_view cell) {
    return "line " + std::to_string(line) + " column " + std::to_string(column) + " \"" + std::string(cell) +
           "\"";
}

} // namespace

SkillTable SkillTable::Parse(std::string_view text) {
    SkillTable t;
    std::string_view all = text;
    // A UTF-8 byte order mark is dropped so that it does not become part of the first line.
    if (all.substr(0, 3) == "\xEF\xBB\xBF") all.remove_prefix(3);
    int lineNo = 0;
    bool header = true;
    while (!all.empty()) {
        size_t end = all.find_first_of("\r\n");
        std::string_view line = all.substr(0, end);
        if (end == std::string_view::npos) {
            all = {};
        } else {
            size_t next = end + 1;
            // Takes "\r\n" as one line end; a lone "\r" or "\n" also ends a line. Without this,
            // each "\r\n" would count as two lines and the reported line numbers would be wrong.
            if (all[end] == '\r' && next < all.size() && all[next] == '\n') ++next;
            all.remove_prefix(next);
        }
        // Counted before the header and blank lines are skipped, so reports match the file.
        ++lineNo;
        if (header) {
            header = false;
            continue;
        }
        if (Blank(line)) continue;
        Row row{lineNo, {}};
        size_t start = 0;
        while (true) {
            size_t comma = line.find(',', start);
            // Cells are copied into strings, so the table does not depend on the caller's text.
            // Empty cells are kept: "a,,b" gives three, which holds later columns in place. Quotes
            // have no special meaning, so a comma always splits.
            row.cells.emplace_back(
                line.substr(start, comma == std::string_view::npos ? comma : comma - start));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        t._rows.push_back(std::move(row));
    }
    return t;
}

std::vector<CurrencyAmount> SkillTable::CostList(SkillType type, std::vector<std::string>* problems) const {
    const Columns c = ColumnsOf(type);
    // A cell past the end of a short row is treated like an unreadable one. Numbers must also fit
    // 16 bits: 40000 is reported and read as 0.
    auto cell16 = [&](const Row& r, int col) {
        std::string_view s = static_cast<size_t>(col) < r.cells.size()
                                 ? std::string_view(r.cells[static_cast<size_t>(col)])
                                 : "";
        std::optional<int> v = Format::ParseInt(s);
        if (v && *v >= std::numeric_limits<int16_t>::min() && *v <= std::numeric_limits<int16_t>::max())
            return *v;
        if (problems) problems->push_back(Where(r.line, col, s));
        return 0;
    };
    std::vector<CurrencyAmount> out;
    out.reserve(_rows.size());
    for (const Row& r : _rows) {
        int colour = cell16(r, c.colour);
        int amount = cell16(r, c.amount);
        // The colour number is not checked against the known currencies here; SkillManager::CanBuy
        // does that before a sale.
        out.emplace_back(static_cast<CurrencyType>(colour), amount);
    }
    return out;
}

std::vector<float> SkillTable::ValueList(SkillType type, std::vector<std::string>* problems) const {
    const int col = ColumnsOf(type).value;
    std::vector<float> out;
    out.reserve(_rows.size());
    for (const Row& r : _rows) {
        std::string_view s = static_cast<size_t>(col) < r.cells.size()
                                 ? std::string_view(r.cells[static_cast<size_t>(col)])
                                 : "";
        std::optional<float> v = Format::ParseFloat(s);
        if (!v && problems) problems->push_back(Where(r.line, col, s));
        // The entry is added even for a bad cell; leaving it out would shift every later level
        // down by one.
        out.push_back(v.value_or(0.0f));
    }
    return out;
}

std::string SkillTableWarning(const std::string& resourcePath, const std::vector<std::string>& problems) {
    if (problems.empty()) return "";
    // Quotes only the first problem and gives the rest as a count, so a badly damaged table still
    // makes one line.
    return "skill table " + resourcePath + ": " + std::to_string(problems.size()) +
           (problems.size() == 1 ? " cell" : " cells") +
           " could not be read and count as 0 (first: " + problems.front() + ")";
}

SkillTable Reader::Read(const std::string& resourcePath) {
    std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (text) return SkillTable::Parse(*text);
    // The copy that shipped with the program, when there is one for this path.
    const std::string_view builtIn = EmbeddedAsset(resourcePath + ".csv");
    // Logged even when the built-in copy can stand in. With neither source, Parse gets empty text
    // and returns no rows, so the skills have empty price lists and CanUpgrade is false.
    Log::Error("skill table " + resourcePath + " is missing: " +
               (builtIn.empty() ? "the skills have no levels to buy" : "reading the built-in copy"));
    return SkillTable::Parse(builtIn);
}

// Each call parses the whole table for one list; SkillManager::Awake instead calls Read once and
// takes every list from that table.
std::vector<CurrencyAmount> Reader::LoadSkillCostList(SkillType type) const {
    std::vector<std::string> problems;
    auto list = Read().CostList(type, &problems);
    if (!problems.empty()) Log::Warning(SkillTableWarning(SkillTable::kResourcePath, problems));
    return list;
}

std::vector<float> Reader::LoadSkillValueList(SkillType type) const {
    std::vector<std::string> problems;
    auto list = Read().ValueList(type, &problems);
    if (!problems.empty()) Log::Warning(SkillTableWarning(SkillTable::kResourcePath, problems));
    return list;
}

} // namespace maz
