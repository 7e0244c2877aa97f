#pragma once

#include "graphs/CompanionGraphFile.h"
#include "platform/FileChooser.h"
#include "platform/Prompter.h"

#include <QDialog>
#include <QImage>

class QPushButton;

namespace azodiva {

/// A calculator's graph in a resizable window of our own: the series of the graph file the
/// calculator wrote, drawn as lines, with OK and "Save Picture..." (a PNG of the graph as
/// shown).
class CalculatorGraphWindow : public QDialog {
    Q_OBJECT
public:
    CalculatorGraphWindow(const QString& caption, CompanionGraph graph, const QString& xTitle,
                          FileChooser& chooser, Prompter& prompter, QWidget* parent);

    const CompanionGraph& graph() const { return m_graph; }
    /// The graph drawn at `size` pixels.
    QImage picture(const QSize& size) const;
    QPushButton* saveButton() const { return m_save; }

private:
    void savePicture();

    CompanionGraph m_graph;
    QString m_xTitle;
    FileChooser& m_chooser;
    Prompter& m_prompter;
    QWidget* m_canvas;
    QPushButton* m_save;
};

} // namespace azodiva
