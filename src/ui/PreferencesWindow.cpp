/*
 * Preferences dialog. Its three check boxes start from the presenter's opening fields, and OK
 * hands their states to the presenter. The two font buttons open a font chooser and pass the
 * choice to the presenter at once, emitting fontsChanged. The font buttons are enabled or disabled
 * by the presenter's rule, following the "Use default fonts" box.
 */
#include "ui/PreferencesWindow.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace azodiva {

namespace {

// The box's text doubles as its screen-reader name.
QCheckBox* box(const QString& text, bool checked, QWidget* parent) {
    auto* check = withLabel(new QCheckBox(text, parent), text);
    check->setChecked(checked);
    return check;
}

QFont toQFont(const FontChoice& choice) {
    QFont font(QString::fromStdString(choice.face), choice.pointSize);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    return font;
}

/// The desktop's font dialog, its size held within `sizes`.
std::optional<FontChoice> desktopFontDialog(const std::optional<FontChoice>& current,
                                            FontSizes sizes, QWidget* parent) {
    bool ok = false;
    // Without a stored font, the chooser starts from the parent's font.
    const QFont start = current ? toQFont(*current) : parent->font();
    const QFont font =
        QFontDialog::getFont(&ok, start, parent, "Select Font",
                             QFontDialog::ScalableFonts | QFontDialog::NonScalableFonts);
    if (!ok)
        return std::nullopt;
    // A font sized in pixels reports pointSize -1 and so takes sizes.min. A size above sizes.max,
    // such as 72, is lowered to sizes.max.
    const int size =
        std::clamp(font.pointSize() > 0 ? font.pointSize() : sizes.min, sizes.min, sizes.max);
    return FontChoice{font.family().toStdString(), size, font.bold(), font.italic()};
}

} // namespace

// Returns no font when the stored LogFont cannot be converted, so the caller keeps its own font.
std::optional<QFont> planFont(const LogFont& font) {
    const auto choice = fromLogFont(font);
    if (!choice)
        return std::nullopt;
    return toQFont(*choice);
}

PreferencesWindow::PreferencesWindow(Scenario& scenario, LiveSettings& live, QWidget* parent)
    : PlanDialog("Preferences", 1572, parent), m_scenario(scenario), m_live(live),
      m_presenter(scenario, live), m_chooseFont(desktopFontDialog) {
    const PreferencesFields& opening = m_presenter.openingFields();
    m_banding = box("Use color banding on accounts and schedules", opening.banding, this);
    m_hideInformation =
        box("Do not show Brightwater Software Folder", opening.hideInformationFolder, this);
    m_defaultFonts = box("Use default fonts", opening.useDefaultFonts, this);
    m_folderFont = withLabel(new QPushButton("Select Scenario/Results Folder Fonts", this),
                             "Select Scenario/Results Folder Fonts");
    m_valueFont = withLabel(new QPushButton("Select Results Value Fonts", this),
                            "Select Results Value Fonts");
    // Applied once with the opening value, then again on every toggle of the "Use default fonts"
    // box.
    const auto enableFonts = [this](bool useDefaults) {
        const bool enabled = PreferencesDialog::fontButtonsEnabled(useDefaults);
        m_folderFont->setEnabled(enabled);
        m_valueFont->setEnabled(enabled);
    };
    enableFonts(opening.useDefaultFonts);
    connect(m_defaultFonts, &QCheckBox::toggled, this, enableFonts);
    connect(m_folderFont, &QPushButton::clicked, this, &PreferencesWindow::chooseFolderFont);
    connect(m_valueFont, &QPushButton::clicked, this, &PreferencesWindow::chooseValueFont);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget :
         {static_cast<QWidget*>(m_banding), static_cast<QWidget*>(m_hideInformation),
          static_cast<QWidget*>(m_defaultFonts), static_cast<QWidget*>(m_folderFont),
          static_cast<QWidget*>(m_valueFont)})
        layout->addWidget(widget);
    // Standard OK, Cancel and Help buttons; Help carries context 1572.
    layout->addWidget(buttonRow());
}

void PreferencesWindow::chooseFolderFont() {
    // A dismissed chooser changes nothing and emits no signal.
    if (const auto font =
            m_chooseFont(fromLogFont(m_scenario.folderFont), kFolderFontSizes, this)) {
        m_presenter.chooseFolderFont(m_scenario, *font);
        emit fontsChanged();
    }
}

void PreferencesWindow::chooseValueFont() {
    if (const auto font = m_chooseFont(fromLogFont(m_scenario.valueFont), kValueFontSizes, this)) {
        m_presenter.chooseValueFont(m_scenario, *font);
        emit fontsChanged();
    }
}

// The presenter receives the three box states before the dialog closes with QDialog::accept().
void PreferencesWindow::accept() {
    m_presenter.accept(
        m_scenario, m_live,
        {m_banding->isChecked(), m_hideInformation->isChecked(), m_defaultFonts->isChecked()});
    QDialog::accept();
}

} // namespace azodiva
