#pragma once
// The skill table: a comma-separated text resource, a header line and one row per level. Row k
// (from 0 after the header) gives every skill's value at level k and its price in coins of one
// colour. Columns: 0 a label; MERGELUCK 1-3, COLLECTRADIUS 4-6, SPEED 7-9, DROP_MULTIPLIER 10-12,
// each as price colour (CurrencyType number), price amount, value. Any other type falls back on
// columns 0-2. Numbers are read the same way whatever the device's language ('.' decimal point).
// Blank lines are skipped; a missing or unreadable cell reads as 0 and is reported.
#include "bank/CurrencyAmount.hpp"
#include "skills/SkillType.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace maz {

class SkillTable {
public:
    static constexpr const char* kResourcePath = "MAZ/Sections/Merge/Data/MAZ_skills";

    static SkillTable Parse(std::string_view text);

    // The lists of one skill, one entry per row. Cells that could not be read are 0 and each adds
    // one line to `problems` (when given).
    std::vector<CurrencyAmount> CostList(SkillType type, std::vector<std::string>* problems = nullptr) const;
    std::vector<float> ValueList(SkillType type, std::vector<std::string>* problems = nullptr) const;
    size_t rows() const { return _rows.size(); }

private:
    struct Row {
        int line; // in the file, from 1
        std::vector<std::string> cells;
    };
    std::vector<Row> _rows;
};

// Stateless: every call reads the resource afresh and logs one warning when cells were bad (or
// one error when the resource is missing, giving empty lists).
class Reader {
public:
    static SkillTable Read(const std::string& resourcePath = SkillTable::kResourcePath);
    std::vector<CurrencyAmount> LoadSkillCostList(SkillType type) const;
    std::vector<float> LoadSkillValueList(SkillType type) const;
};

class SkillCostList {
public:
    std::vector<CurrencyAmount> GetCostList(SkillType type) const { return _reader.LoadSkillCostList(type); }

private:
    Reader _reader;
};

class SkillValueList {
public:
    std::vector<float> GetValueList(SkillType type) const { return _reader.LoadSkillValueList(type); }

private:
    Reader _reader;
};

// One log line for a read that found bad cells ("" when none).
std::string SkillTableWarning(const std::string& resourcePath, const std::vector<std::string>& problems);

} // namespace maz
