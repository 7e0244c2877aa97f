#pragma once

#include <QWidget>

class QLabel;

namespace azodiva {

/// A folder that shows graphs of the results: the Summary's four graphs or one graph folder.
/// The graph pane's painting belongs to the graphs; until it is there the folder names the
/// graph and the accounts it covers.
class GraphFolder : public QWidget {
    Q_OBJECT
public:
    explicit GraphFolder(QWidget* parent);

    /// The graph of the folder: its title, and for account graphs the accounts shown.
    void showGraph(const QString& title, const QStringList& accounts);

    QString title() const;

private:
    QLabel* m_title;
    QLabel* m_note;
};

} // namespace azodiva
