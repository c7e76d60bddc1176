#include "skills/SkillTable.hpp"
#include "engine/platform/Log.hpp"
#include "engine/resources/Resources.hpp"
#include "skills/Skill.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

using namespace maz;

namespace {

// Sets a language that writes decimal commas for the test's length: the C++ global locale always
// (a comma numpunct), and the C locale too when the machine has such a locale installed.
struct DecimalCommaLocale {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
    };
    std::locale oldCpp;
    std::string oldC;
    bool cSet = false;
    DecimalCommaLocale() : oldCpp(std::locale::global(std::locale(std::locale::classic(), new Comma))) {
        oldC = std::setlocale(LC_ALL, nullptr);
        for (const char* name :
             {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "nl_NL.UTF-8"})
            if (std::setlocale(LC_ALL, name)) {
                cSet = std::localeconv()->decimal_point[0] == ',';
                break;
            }
    }
    ~DecimalCommaLocale() {
        std::setlocale(LC_ALL, oldC.c_str());
        std::locale::global(oldCpp);
    }
};

const char* kHeader = "Level,mlC,mlA,ml,crC,crA,cr,spC,spA,sp,dmC,dmA,dm\n";

TEST(SkillTable, ShippedTableReadsTheSameWithADecimalCommaLanguage) {
    DecimalCommaLocale comma;
    SkillTable t = Reader::Read();
    ASSERT_GE(t.rows(), 100u);
    std::vector<std::string> problems;
    for (SkillType type :
         {SkillType::SPEED, SkillType::COLLECTRADIUS, SkillType::DROP_MULTIPLIER, SkillType::MERGELUCK}) {
        auto values = t.ValueList(type, &problems);
        auto costs = t.CostList(type, &problems);
        SCOPED_TRACE(std::string(SkillTypeName(type)));
        // Rising values; the ten charged prices climb the colours GOLD .. SILVER.
        for (size_t k = 1; k < values.size(); ++k)
            EXPECT_GT(values[k], values[k - 1]) << k;
        for (int row = 1; row <= 10; ++row) {
            EXPECT_EQ(static_cast<int>(costs[static_cast<size_t>(row)].currencyType()), row);
            EXPECT_GT(costs[static_cast<size_t>(row)].amount(), 0);
        }
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_FLOAT_EQ(t.ValueList(SkillType::SPEED)[1], 0.063f);
    EXPECT_FLOAT_EQ(t.ValueList(SkillType::DROP_MULTIPLIER)[0], 1.0f);

    // A half written with a full stop is a half; a comma splits cells, so "0,5" is never a number.
    SkillTable small = SkillTable::Parse(std::string(kHeader) +
                                         "1,1,0,0.5,1,0,0.25,1,0,1.5,1,0,2\r\n2,1,3,7.75,2,4,1,3,5,2,4,6,3");
    EXPECT_FLOAT_EQ(small.ValueList(SkillType::MERGELUCK)[0], 0.5f);
    EXPECT_FLOAT_EQ(small.ValueList(SkillType::COLLECTRADIUS)[0], 0.25f);
    EXPECT_FLOAT_EQ(small.ValueList(SkillType::MERGELUCK)[1], 7.75f);
    CurrencyAmount c = small.CostList(SkillType::DROP_MULTIPLIER)[1];
    EXPECT_EQ(c.currencyType(), CurrencyType::GRASS);
    EXPECT_EQ(c.amount(), 6);
    // HEALTH has no columns: its prices come from columns 0-1 and its values from column 2.
    EXPECT_FLOAT_EQ(small.ValueList(SkillType::HEALTH)[1], 3.0f);
    EXPECT_EQ(small.CostList(SkillType::HEALTH)[1].amount(), 1);
}

TEST(SkillTable, ShortOrBrokenTablesReadSafely) {
    // Blank lines (and any line end) are skipped; a bad or missing cell is 0 and reported.
    SkillTable t = SkillTable::Parse(std::string(kHeader) + "1,1,0,0.5,1,0,0.2,1,0,0.1,1,0,1\n\n  \r\n"
                                                            "2,1,x,abc,1,99999,0.4,1,3\r"
                                                            "3,2,5,1.5,2,5,0.6,2,5,0.3,2,5,1.2\n");
    ASSERT_EQ(t.rows(), 3u);
    std::vector<std::string> problems;
    auto ml = t.ValueList(SkillType::MERGELUCK, &problems);
    EXPECT_EQ(ml, (std::vector<float>{0.5f, 0.0f, 1.5f}));
    EXPECT_EQ(t.CostList(SkillType::MERGELUCK, &problems)[1].amount(), 0);     // "x"
    EXPECT_EQ(t.CostList(SkillType::COLLECTRADIUS, &problems)[1].amount(), 0); // beyond 16 bits
    EXPECT_EQ(t.ValueList(SkillType::SPEED, &problems)[1], 0.0f);              // missing cell
    EXPECT_EQ(problems.size(), 4u);
    EXPECT_NE(SkillTableWarning("T", problems).find("line 5 column 3 \"abc\""), std::string::npos);

    // A short table clamps every lookup to its last row; an empty one reads 0 and sells nothing.
    Skill s(SkillType::SPEED, t.ValueList(SkillType::SPEED), t.CostList(SkillType::SPEED));
    s.SetCounters(50, 5);
    EXPECT_FLOAT_EQ(s.GetValue(), 0.3f);
    EXPECT_FLOAT_EQ(s.GetNextLevelValue(), 0.3f);
    EXPECT_EQ(s.GetUpgradeCost().amount(), 5);
    Skill empty(SkillType::SPEED, {}, {});
    EXPECT_EQ(empty.GetValue(), 0.0f);
    EXPECT_FALSE(empty.CanUpgrade());
    EXPECT_EQ(SkillTable::Parse("").rows(), 0u);
}

TEST(SkillCounters, PricesRepeatWithTheBarAndValuesFollowTheLevel) {
    std::vector<float> values;
    std::vector<CurrencyAmount> costs;
    for (int k = 0; k < 100; ++k) {
        values.push_back(static_cast<float>(k));
        costs.emplace_back(static_cast<CurrencyType>(k % 10 + 1), 100 + k);
    }
    Skill s(SkillType::SPEED, values, costs);
    EXPECT_EQ(s.GetValue(), 0.0f);
    EXPECT_EQ(s.GetUpgradeCost().amount(), 101); // row 1
    for (int i = 0; i < 10; ++i)
        s.Upgrade();
    EXPECT_EQ(s.level, 0);
    EXPECT_EQ(s.levelCounter, 10);
    EXPECT_EQ(s.GetValue(), 10.0f);
    EXPECT_EQ(s.GetUpgradeCost().amount(), 101);
    s.SetCounters(99, 9);
    EXPECT_EQ(s.GetNextLevelValue(), s.GetValue());
    EXPECT_FALSE(s.CanUpgrade());
    s.SetCounters(-4, 12);
    EXPECT_EQ(s.levelCounter, 0);
    EXPECT_EQ(s.level, 9);
}

} // namespace

namespace {
TEST(SkillTable, AMissingFileFallsBackToTheBuiltInCopy) {
    std::vector<std::string> errors;
    Log::SetQuiet(true);
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    const std::string root = Resources::Root();
    Resources::SetRoot(::testing::TempDir() + "no_assets_here");
    SkillTable t = Reader::Read();
    Resources::SetRoot(root);
    Log::SetSink({});
    Log::SetQuiet(false);
    EXPECT_EQ(t.rows(), 100u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("built-in"), std::string::npos);
}
} // namespace
