/*
 * Converts between the font dialog's point sizes and the pixel-height font records a plan stores,
 * and holds the Preferences dialog's state between opening and OK. The constructor reads the
 * opening boxes from the live settings and the plan, and derives the folder row spacing from the
 * stored folder font. Choosing a font writes it into the plan at once, and a folder font also
 * updates the remembered spacing. accept copies the boxes into both the live settings and the
 * plan's preferences, together with that spacing.
 */
#include "presenters/PreferencesDialog.h"

#include "model/FixedText.h"

#include <algorithm>
#include <cmath>

namespace azodiva {

namespace {

constexpr int kDotsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr std::int32_t kNormalWeight = 400;
constexpr std::int32_t kBoldWeight = 700;

} // namespace

// 12 points gives lround(12 * 96 / 72) = 16 pixels, stored as -16.
LogFont toLogFont(const FontChoice& font) {
    LogFont record{};
    // A negative height asks for the character height rather than the cell height.
    record.height = -static_cast<std::int32_t>(
        std::lround(static_cast<double>(font.pointSize) * kDotsPerInch / kPointsPerInch));
    record.weight = font.bold ? kBoldWeight : kNormalWeight;
    record.italic = font.italic ? 1 : 0;
    setFieldText(record.faceName, font.face);
    return record;
}

std::optional<FontChoice> fromLogFont(const LogFont& font) {
    const std::string_view face = fieldText(font.faceName);
    // An empty face or a zero height marks a record that was never set, so the caller can fall
    // back to no font.
    if (face.empty() || font.height == 0)
        return std::nullopt;
    // abs undoes the sign toLogFont gives: -16 pixels gives lround(16 * 72 / 96) = 12 points.
    const double pixels = std::abs(static_cast<double>(font.height));
    FontChoice choice;
    choice.face = face;
    choice.pointSize = static_cast<int>(std::lround(pixels * kPointsPerInch / kDotsPerInch));
    // Any weight from 700 up counts as bold.
    choice.bold = font.weight >= kBoldWeight;
    choice.italic = font.italic != 0;
    return choice;
}

float folderRowSpacing(int pointSize) {
    // 14 points gives 2.0, 13 gives 0.5, and 12 or fewer give no extra spacing.
    if (pointSize > 13)
        return 2.0f;
    if (pointSize > 12)
        return 0.5f;
    return 0;
}

PreferencesDialog::PreferencesDialog(const Scenario& scenario, const LiveSettings& live) {
    m_opening.banding = live.folderBanding;
    m_opening.hideInformationFolder = live.hideInformationFolder;
    m_opening.useDefaultFonts = scenario.preferences.useDefaultFonts != 0;
    const auto folderFont = fromLogFont(scenario.folderFont);
    // With no folder font stored, the spacing stays 0 until a folder font is chosen.
    m_rowSpacing = folderFont ? folderRowSpacing(folderFont->pointSize) : 0;
}

void PreferencesDialog::chooseValueFont(Scenario& scenario, const FontChoice& font) {
    scenario.valueFont = toLogFont(font);
    scenario.changed = true;
}

void PreferencesDialog::chooseFolderFont(Scenario& scenario, const FontChoice& font) {
    scenario.folderFont = toLogFont(font);
    m_rowSpacing = folderRowSpacing(font.pointSize);
    scenario.changed = true;
}

void PreferencesDialog::accept(Scenario& scenario, LiveSettings& live,
                               const PreferencesFields& fields) const {
    scenario.changed = true;
    live.folderBanding = fields.banding;
    live.hideInformationFolder = fields.hideInformationFolder;
    Preferences& preferences = scenario.preferences;
    preferences.folderBanding = fields.banding ? 1 : 0;
    preferences.hideInformationFolder = fields.hideInformationFolder ? 1 : 0;
    preferences.useDefaultFonts = fields.useDefaultFonts ? 1 : 0;
    // The default-fonts box also sets the folder font's default flag and zeroes the spacing, so a
    // remembered spacing is stored only with custom fonts.
    preferences.folderFontIsDefault = fields.useDefaultFonts ? 1 : 0;
    preferences.folderRowSpacing = fields.useDefaultFonts ? 0 : m_rowSpacing;
}

} // namespace azodiva
