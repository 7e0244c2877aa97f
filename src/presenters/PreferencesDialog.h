#pragma once

#include "model/LiveSettings.h"
#include "model/Scenario.h"

#include <optional>
#include <string>

namespace azodiva {

/// A font as the desktop's font dialog gives it, in points.
struct FontChoice {
    std::string face;
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
};

/// The font record a plan keeps for a chosen font (heights in pixels at 96 dots per inch, as
/// the record's platform measured them).
LogFont toLogFont(const FontChoice& font);
/// The font a record describes; nothing for a record that was never set.
std::optional<FontChoice> fromLogFont(const LogFont& font);

/// The sizes the font dialog offers for each of the two fonts.
struct FontSizes {
    int min;
    int max;
};
inline constexpr FontSizes kValueFontSizes{8, 12};
inline constexpr FontSizes kFolderFontSizes{8, 14};

/// Extra row spacing of the folder lists for a folder font of `pointSize` points.
float folderRowSpacing(int pointSize);

/// The boxes of "Preferences".
struct PreferencesFields {
    bool banding = true;
    bool hideInformationFolder = false;
    bool useDefaultFonts = true;
};

/// "Preferences": the folders' banding, the information folder, and the folder and value fonts.
/// A chosen font is kept at once; the boxes are stored on OK.
class PreferencesDialog {
public:
    PreferencesDialog(const Scenario& scenario, const LiveSettings& live);

    const PreferencesFields& openingFields() const { return m_opening; }
    /// The two font buttons work only while the default fonts are not used.
    static bool fontButtonsEnabled(bool useDefaultFonts) { return !useDefaultFonts; }

    /// "Select Results Value Fonts" accepted.
    void chooseValueFont(Scenario& scenario, const FontChoice& font);
    /// "Select Scenario/Results Folder Fonts" accepted: the row spacing follows the size.
    void chooseFolderFont(Scenario& scenario, const FontChoice& font);

    /// OK.
    void accept(Scenario& scenario, LiveSettings& live, const PreferencesFields& fields) const;

private:
    PreferencesFields m_opening;
    float m_rowSpacing = 0;
};

} // namespace azodiva
