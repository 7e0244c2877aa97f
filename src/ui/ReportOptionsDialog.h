#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;

namespace azodiva {

class PlannerSession;

/// "Reports Options": the three titles that replace the printouts' file, date and time lines,
/// and the banding, boxing and column rules of the printed reports. OK stores them in the plan.
class ReportOptionsDialog : public QDialog {
    Q_OBJECT
public:
    ReportOptionsDialog(PlannerSession& session, QWidget* parent);

    QCheckBox* titleBox(int i) const { return m_use[std::size_t(i)]; }
    QLineEdit* titleEdit(int i) const { return m_title[std::size_t(i)]; }
    QCheckBox* bandingBox() const { return m_banding; }
    QCheckBox* boxingBox() const { return m_boxing; }
    QCheckBox* columnsBox() const { return m_columns; }

signals:
    void helpRequested(int context);
    void fontRequested();

private:
    void store();

    PlannerSession& m_session;
    std::array<QCheckBox*, 3> m_use{};
    std::array<QLineEdit*, 3> m_title{};
    QCheckBox* m_banding;
    QCheckBox* m_boxing;
    QCheckBox* m_columns;
};

} // namespace azodiva
