#pragma once

#include "presenters/PreferencesDialog.h"
#include "ui/PlanDialog.h"

#include <functional>
#include <optional>

class QCheckBox;
class QFont;
class QPushButton;

namespace azodiva {

/// "Preferences" over its presenter. The fonts are chosen with the desktop's font dialog; tests
/// replace it through `setFontChooser`.
class PreferencesWindow : public PlanDialog {
    Q_OBJECT
public:
    /// Asks for a font starting from `current` within `sizes`; nothing when cancelled.
    using FontChooser = std::function<std::optional<FontChoice>(
        const std::optional<FontChoice>& current, FontSizes sizes, QWidget* parent)>;

    PreferencesWindow(Scenario& scenario, LiveSettings& live, QWidget* parent);

    void setFontChooser(FontChooser chooser) { m_chooseFont = std::move(chooser); }
    QCheckBox* bandingBox() const { return m_banding; }
    QCheckBox* hideInformationBox() const { return m_hideInformation; }
    QCheckBox* defaultFontsBox() const { return m_defaultFonts; }
    QPushButton* folderFontButton() const { return m_folderFont; }
    QPushButton* valueFontButton() const { return m_valueFont; }

    void accept() override;

signals:
    /// A font was chosen: the folders that show it are to be built again.
    void fontsChanged();

private:
    void chooseFolderFont();
    void chooseValueFont();

    Scenario& m_scenario;
    LiveSettings& m_live;
    PreferencesDialog m_presenter;
    FontChooser m_chooseFont;
    QCheckBox* m_banding;
    QCheckBox* m_hideInformation;
    QCheckBox* m_defaultFonts;
    QPushButton* m_folderFont;
    QPushButton* m_valueFont;
};

/// The font a plan keeps for its folders or values, as a Qt font; nothing when it keeps none.
std::optional<QFont> planFont(const LogFont& font);

} // namespace azodiva
