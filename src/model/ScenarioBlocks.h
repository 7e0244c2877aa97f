#pragma once

// The blocks of a Scenario. Each record is the scenario file's bytes: little-endian, packed, with
// every offset checked below, so a load followed by a save reproduces every byte, reserved areas
// and the bytes after a text's terminating zero included.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace azodiva {

static_assert(std::endian::native == std::endian::little, "the file formats are little-endian");
static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4);

inline constexpr int kMaxAccounts = 50;
inline constexpr int kMaxEvents = 120;
inline constexpr int kEventSlots = 150;
inline constexpr int kMaxGroups = 10;
inline constexpr int kMaxBudgets = 5;
inline constexpr int kMaxBudgetItems = 30;
inline constexpr int kRmdTables = 3;
inline constexpr int kLifeExpectancyAges = 30;

enum AccountType : std::int16_t {
    Asset = 0,
    Equity = 1,
    InvestmentSavings = 2,
    RetirementSavings = 3,
    TaxFreeSavings = 4,
};
inline constexpr int kAccountTypeCount = 5;

#pragma pack(push, 1)

/// Block 1, 80 bytes.
///   0 i16 eventCount     2 f32 reserved        6 f32 initialInvestment  10 f32 initialTaxFree
///  14 f32 initialRetirement  18 f32 initialEquity  22 f32 initialAssets  26 f32 startAge
///  30 f32 endAge        34 i16 useBirthday    36 f32 inflationRate  40 f32 equityAppreciationRate
///  44 f32 assetDepreciationRate  48 f32 taxRate  52 f32 reserved  56 f32 investmentRate
///  60 f32 taxFreeRate   64 f32 retirementRate 68 f32 defaultPenaltyAge 72 f32 defaultPenaltyRate
///  76 i16 birthMonth    78 i16 birthDay
struct InitialValues {
    std::int16_t eventCount;
    float reserved2;
    float initialInvestment;
    float initialTaxFree;
    float initialRetirement;
    float initialEquity;
    float initialAssets;
    float startAge;
    float endAge;
    std::int16_t useBirthday;
    float inflationRate;
    float equityAppreciationRate;
    float assetDepreciationRate;
    float taxRate;
    float reserved52;
    float investmentRate;
    float taxFreeRate;
    float retirementRate;
    float defaultPenaltyAge;
    float defaultPenaltyRate;
    std::int16_t birthMonth;
    std::int16_t birthDay;
};

/// One account, 82 bytes.
///   0 c[30] name  30 c[4] accessOrder  34 f32 currentAmount  38 f32 currentRate
///  42 f32 initialAmount  46 f32 rate  50 i16 accountType  52 f32 randomMinRate
///  56 f32 randomMaxRate  60 i16 accountId  62 i16 penaltyApplies  64 f32 drawnRateMin
///  68 f32 drawnRateMax  72 f32 drawnRateSum  76 i16 drawnRateCount  78 i16 groupIndex  80 i16 slot
struct Account {
    char name[30];
    char accessOrder[4];
    float currentAmount;
    float currentRate;
    float initialAmount;
    float rate;
    std::int16_t accountType;
    float randomMinRate;
    float randomMaxRate;
    std::int16_t accountId;
    std::int16_t penaltyApplies;
    float drawnRateMin;
    float drawnRateMax;
    float drawnRateSum;
    std::int16_t drawnRateCount;
    std::int16_t groupIndex;
    std::int16_t slot;
};

/// Block 3, 4124 bytes.
///     0 i16 accountCount  2 Account[50]  4102 i32 nextAccountId  4106 f32 aaMinimumWithdrawal
///  4110 f32 aaStartAge  4114 4 reserved  4118 i16 rmdWithdrawalMethod  4120 2 reserved
///  4122 i16 aaMethod
struct AccountTable {
    std::int16_t accountCount;
    Account accounts[kMaxAccounts];
    std::int32_t nextAccountId;
    float aaMinimumWithdrawal;
    float aaStartAge;
    std::uint8_t reserved4114[4];
    std::int16_t rmdWithdrawalMethod;
    std::uint8_t reserved4120[2];
    std::int16_t aaMethod;
};

/// Block 4, 740 bytes: 0 c[21]x10 groupName, 210 f32x10 groupMinRate, 250 f32x10 groupMaxRate,
/// 290 450 reserved.
struct GroupTable {
    char groupName[kMaxGroups][21];
    float groupMinRate[kMaxGroups];
    float groupMaxRate[kMaxGroups];
    std::uint8_t reserved290[450];
};

/// Block 5, 246 bytes: 0 c[60]x3 titles, 180 i16x3 use flags, 186 60 reserved.
struct ReportTitles {
    char title[3][60];
    std::int16_t useTitle[3];
    std::uint8_t reserved186[60];
};

/// Block 6, 1938 bytes: per-slot account data, then the RMD options.
///     0 f32x50 penaltyAge   200 f32x50 penaltyRate   400 200 reserved   600 i16x50 aaMember
///   700 i16x50 firstWithdrawalAge   800 i16x50 rmdTableCode   900 i32 rmdStartAge (table 1)
///   904 8 reserved   912 f32 rmdPenaltyRate   916 i16 rmdTransferAccountId   918 120 reserved
///  1038 i16x50 x3 reserved per-slot arrays   1338 f32x30 x3 lifeExpectancy
///  1698 i32 rmdStartAge (table 2)  1702 i32 rmdStartAge (table 3)  1706 32 reserved
///  1738 c[32]x3 rmdTableDescription   1834 104 reserved
struct AccountExtras {
    float penaltyAge[kMaxAccounts];
    float penaltyRate[kMaxAccounts];
    std::uint8_t reserved400[200];
    std::int16_t aaMember[kMaxAccounts];
    std::int16_t firstWithdrawalAge[kMaxAccounts];
    std::int16_t rmdTableCode[kMaxAccounts];
    std::int32_t rmdStartAge1;
    std::uint8_t reserved904[8];
    float rmdPenaltyRate;
    std::int16_t rmdTransferAccountId;
    std::uint8_t reserved918[120];
    std::int16_t reservedSlots[3][kMaxAccounts];
    float lifeExpectancy[kRmdTables][kLifeExpectancyAges];
    std::int32_t rmdStartAge2;
    std::int32_t rmdStartAge3;
    std::uint8_t reserved1706[32];
    char rmdTableDescription[kRmdTables][32];
    std::uint8_t reserved1834[104];

    /// The start age of life-expectancy table 1, 2 or 3 (stored at three places in the block).
    std::int32_t rmdStartAge(int table) const {
        return table == 1 ? rmdStartAge1 : table == 2 ? rmdStartAge2 : rmdStartAge3;
    }
    void setRmdStartAge(int table, std::int32_t age) {
        (table == 1 ? rmdStartAge1 : table == 2 ? rmdStartAge2 : rmdStartAge3) = age;
    }
};

/// Blocks 7-9, 60 bytes each: a font description as the original platform stored it.
struct LogFont {
    std::int32_t height;
    std::int32_t width;
    std::int32_t escapement;
    std::int32_t orientation;
    std::int32_t weight;
    std::uint8_t italic;
    std::uint8_t underline;
    std::uint8_t strikeOut;
    std::uint8_t charSet;
    std::uint8_t outPrecision;
    std::uint8_t clipPrecision;
    std::uint8_t quality;
    std::uint8_t pitchAndFamily;
    char faceName[32];
};

/// Block 10, 152 bytes; also the whole content of the preferences file.
///   0 i32 windowLeft  4 i32 windowTop  8 i32 reportColumns  12 i32 folderBanding
///  16 i32 reportBanding  20 i32 hideInformationFolder  24 i32 reportBoxing
///  28 i32 useDefaultFonts  32 i32 folderFontIsDefault  36 i32 valueFontIsDefault
///  40 f32 folderRowSpacing  44 80 reserved  124 i32 windowWidth  128 i32 windowHeight
/// 132 i32x4 reportMargins (left, top, right, bottom; thousandths of an inch)
/// 148 i32 pageOrientation (1 portrait, 2 landscape)
struct Preferences {
    std::int32_t windowLeft;
    std::int32_t windowTop;
    std::int32_t reportColumns;
    std::int32_t folderBanding;
    std::int32_t reportBanding;
    std::int32_t hideInformationFolder;
    std::int32_t reportBoxing;
    std::int32_t useDefaultFonts;
    std::int32_t folderFontIsDefault;
    std::int32_t valueFontIsDefault;
    float folderRowSpacing;
    std::uint8_t reserved44[80];
    std::int32_t windowWidth;
    std::int32_t windowHeight;
    std::int32_t reportMargins[4];
    std::int32_t pageOrientation;
};

/// One budget, 1398 bytes; items are parallel arrays of 30.
///     0 c[30] name  30 i16 itemCount  32 i16 startAge  34 i16 endAge  36 c[21]x30 itemName
///   666 f32x30 itemYearlyAmount  786 f32x30 itemAmount  906 f32x30 itemWorkingAmount
///  1026 f32x30 itemInflationRate  1146 i16x30 itemMonthly  1206 120 reserved
///  1326 i16x30 itemTrack  1386 f32 yearlyTotal  1390 i32 budgetActive  1394 i32 withdrawAccountId
struct Budget {
    char name[30];
    std::int16_t itemCount;
    std::int16_t startAge;
    std::int16_t endAge;
    char itemName[kMaxBudgetItems][21];
    float itemYearlyAmount[kMaxBudgetItems];
    float itemAmount[kMaxBudgetItems];
    float itemWorkingAmount[kMaxBudgetItems];
    float itemInflationRate[kMaxBudgetItems];
    std::int16_t itemMonthly[kMaxBudgetItems];
    std::uint8_t reserved1206[120];
    std::int16_t itemTrack[kMaxBudgetItems];
    float yearlyTotal;
    std::int32_t budgetActive;
    std::int32_t withdrawAccountId;
};

/// Block 11, 6990 bytes.
struct BudgetTable {
    Budget budgets[kMaxBudgets];
};

#pragma pack(pop)

static_assert(sizeof(InitialValues) == 80);
static_assert(offsetof(InitialValues, initialInvestment) == 6);
static_assert(offsetof(InitialValues, initialAssets) == 22);
static_assert(offsetof(InitialValues, startAge) == 26);
static_assert(offsetof(InitialValues, useBirthday) == 34);
static_assert(offsetof(InitialValues, inflationRate) == 36);
static_assert(offsetof(InitialValues, taxRate) == 48);
static_assert(offsetof(InitialValues, reserved52) == 52);
static_assert(offsetof(InitialValues, investmentRate) == 56);
static_assert(offsetof(InitialValues, defaultPenaltyAge) == 68);
static_assert(offsetof(InitialValues, birthMonth) == 76);
static_assert(offsetof(InitialValues, birthDay) == 78);

static_assert(sizeof(Account) == 82);
static_assert(offsetof(Account, accessOrder) == 30);
static_assert(offsetof(Account, currentAmount) == 34);
static_assert(offsetof(Account, initialAmount) == 42);
static_assert(offsetof(Account, accountType) == 50);
static_assert(offsetof(Account, randomMinRate) == 52);
static_assert(offsetof(Account, accountId) == 60);
static_assert(offsetof(Account, penaltyApplies) == 62);
static_assert(offsetof(Account, drawnRateMin) == 64);
static_assert(offsetof(Account, drawnRateCount) == 76);
static_assert(offsetof(Account, groupIndex) == 78);
static_assert(offsetof(Account, slot) == 80);

static_assert(sizeof(AccountTable) == 4124);
static_assert(offsetof(AccountTable, accounts) == 2);
static_assert(offsetof(AccountTable, nextAccountId) == 4102);
static_assert(offsetof(AccountTable, aaMinimumWithdrawal) == 4106);
static_assert(offsetof(AccountTable, aaStartAge) == 4110);
static_assert(offsetof(AccountTable, rmdWithdrawalMethod) == 4118);
static_assert(offsetof(AccountTable, aaMethod) == 4122);

static_assert(sizeof(GroupTable) == 740);
static_assert(offsetof(GroupTable, groupMinRate) == 210);
static_assert(offsetof(GroupTable, groupMaxRate) == 250);
static_assert(offsetof(GroupTable, reserved290) == 290);

static_assert(sizeof(ReportTitles) == 246);
static_assert(offsetof(ReportTitles, useTitle) == 180);
static_assert(offsetof(ReportTitles, reserved186) == 186);

static_assert(sizeof(AccountExtras) == 1938);
static_assert(offsetof(AccountExtras, penaltyRate) == 200);
static_assert(offsetof(AccountExtras, reserved400) == 400);
static_assert(offsetof(AccountExtras, aaMember) == 600);
static_assert(offsetof(AccountExtras, firstWithdrawalAge) == 700);
static_assert(offsetof(AccountExtras, rmdTableCode) == 800);
static_assert(offsetof(AccountExtras, rmdStartAge1) == 900);
static_assert(offsetof(AccountExtras, rmdPenaltyRate) == 912);
static_assert(offsetof(AccountExtras, rmdTransferAccountId) == 916);
static_assert(offsetof(AccountExtras, reservedSlots) == 1038);
static_assert(offsetof(AccountExtras, lifeExpectancy) == 1338);
static_assert(offsetof(AccountExtras, rmdStartAge2) == 1698);
static_assert(offsetof(AccountExtras, rmdStartAge3) == 1702);
static_assert(offsetof(AccountExtras, reserved1706) == 1706);
static_assert(offsetof(AccountExtras, rmdTableDescription) == 1738);
static_assert(offsetof(AccountExtras, reserved1834) == 1834);

static_assert(sizeof(LogFont) == 60);
static_assert(offsetof(LogFont, italic) == 20);
static_assert(offsetof(LogFont, faceName) == 28);

static_assert(sizeof(Preferences) == 152);
static_assert(offsetof(Preferences, folderRowSpacing) == 40);
static_assert(offsetof(Preferences, reserved44) == 44);
static_assert(offsetof(Preferences, windowWidth) == 124);
static_assert(offsetof(Preferences, windowHeight) == 128);
static_assert(offsetof(Preferences, reportMargins) == 132);
static_assert(offsetof(Preferences, pageOrientation) == 148);

static_assert(sizeof(Budget) == 1398);
static_assert(offsetof(Budget, itemCount) == 30);
static_assert(offsetof(Budget, itemName) == 36);
static_assert(offsetof(Budget, itemYearlyAmount) == 666);
static_assert(offsetof(Budget, itemAmount) == 786);
static_assert(offsetof(Budget, itemWorkingAmount) == 906);
static_assert(offsetof(Budget, itemInflationRate) == 1026);
static_assert(offsetof(Budget, itemMonthly) == 1146);
static_assert(offsetof(Budget, reserved1206) == 1206);
static_assert(offsetof(Budget, itemTrack) == 1326);
static_assert(offsetof(Budget, yearlyTotal) == 1386);
static_assert(offsetof(Budget, budgetActive) == 1390);
static_assert(offsetof(Budget, withdrawAccountId) == 1394);
static_assert(sizeof(BudgetTable) == 6990);

} // namespace azodiva
