/*
 * Edits the three report titles, their use flags, and the banding, boxing and column options in
 * one dialog. The widgets are filled from the scenario and the live settings when the dialog is
 * built. Only OK writes them back, through store, and marks the scenario changed; Cancel closes
 * without storing. Fonts and Help go out as signals and do not close the dialog.
 */
#include "ui/ReportOptionsDialog.h"

#include "model/FixedText.h"
#include "presenters/PlannerSession.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace azodiva {

namespace {

// 39 characters both limit the title fields and set their minimum width, and store cuts each title
// to the same length.
constexpr int kTitleLength = 39;
constexpr int kHelpContext = 1559;

QCheckBox* checkBox(const QString& text, bool checked, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setAccessibleName(text);
    box->setChecked(checked);
    return box;
}

} // namespace

ReportOptionsDialog::ReportOptionsDialog(PlannerSession& session, QWidget* parent)
    : QDialog(parent), m_session(session) {
    setWindowTitle("Reports Options");
    const ReportTitles& titles = session.scenario().titles;
    const ReportOptions& options = session.live().report;
    auto* grid = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        const QString name = QString("Title %1").arg(i + 1);
        // A title counts as used only when its flag equals 1.
        m_use[std::size_t(i)] = checkBox(name, titles.useTitle[i] == 1, this);
        auto* edit =
            new QLineEdit(QString::fromStdString(std::string(fieldText(titles.title[i]))), this);
        edit->setMaxLength(kTitleLength);
        edit->setAccessibleName(name);
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kTitleLength);
        m_title[std::size_t(i)] = edit;
        grid->addWidget(m_use[std::size_t(i)], i, 0);
        grid->addWidget(edit, i, 1);
    }
    m_banding = checkBox("Use color banding on reports", options.banding, this);
    m_boxing = checkBox("Use rectangle boxing on reports", options.boxing, this);
    m_columns = checkBox("Use columns on reports", options.columns, this);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    auto* fonts = buttons->addButton("Fonts", QDialogButtonBox::ActionRole);
    // Accessible names drop any & mnemonic marker from the button text.
    for (QAbstractButton* b : buttons->buttons())
        b->setAccessibleName(b->text().remove('&'));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_banding);
    layout->addWidget(m_boxing);
    layout->addWidget(m_columns);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        store();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { emit helpRequested(kHelpContext); });
    connect(fonts, &QPushButton::clicked, this, &ReportOptionsDialog::fontRequested);
}

void ReportOptionsDialog::store() {
    ReportTitles& titles = m_session.scenario().titles;
    for (int i = 0; i < 3; ++i) {
        const bool use = m_use[std::size_t(i)]->isChecked();
        // The text of an unchecked title is not written, so the plan keeps its earlier text.
        titles.useTitle[i] = use ? 1 : 0;
        if (use)
            setFieldText(titles.title[i],
                         m_title[std::size_t(i)]->text().left(kTitleLength).toStdString());
    }
    // The braces fill ReportOptions by position: columns, then boxing, then banding. This is not
    // the order of the check boxes on screen.
    m_session.live().report = {m_columns->isChecked(), m_boxing->isChecked(),
                               m_banding->isChecked()};
    m_session.scenario().changed = true;
}

} // namespace azodiva
