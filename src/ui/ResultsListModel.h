#pragma once

#include "engine/ResultList.h"

#include <QAbstractListModel>
#include <string>
#include <vector>

namespace azodiva {

/// The Results folder's rows as screen runs write them: one row per result line, each with its
/// tag. Views draw only the rows on screen, so a run of thousands of lines costs no widgets.
class ResultsListModel : public QAbstractListModel, public ResultList {
    Q_OBJECT
public:
    /// The line's tag: the event index for event lines.
    static constexpr int TagRole = Qt::UserRole + 1;

    explicit ResultsListModel(QObject* parent);

    void clear() override;
    void addRow(std::string_view text, int tag) override;
    void runFinished() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    /// The text of a row; empty beyond the last.
    std::string_view rowText(int row) const;

signals:
    /// A run wrote its last row: the view may position itself.
    void runEnded();

private:
    struct Row {
        std::string text;
        int tag;
    };
    std::vector<Row> m_rows;
    // Rows a run has written but not yet shown: they are shown together when it ends.
    std::size_t m_shown = 0;
};

} // namespace azodiva
