#include "ui/GraphFolder.h"

#include <QLabel>
#include <QVBoxLayout>

namespace azodiva {

GraphFolder::GraphFolder(QWidget* parent)
    : QWidget(parent), m_title(new QLabel(this)), m_note(new QLabel(this)) {
    setAutoFillBackground(true);
    QPalette background = palette();
    // A graph is drawn on white whatever the desktop's colours, so its text is dark.
    background.setColor(QPalette::Window, Qt::white);
    background.setColor(QPalette::WindowText, Qt::black);
    setPalette(background);
    QFont font = m_title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    m_title->setFont(font);
    m_title->setAlignment(Qt::AlignHCenter);
    m_note->setAlignment(Qt::AlignHCenter);
    m_note->setWordWrap(true);
    QPalette muted = m_note->palette();
    muted.setColor(QPalette::WindowText, QColor(96, 104, 116));
    m_note->setPalette(muted);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 0, 40, 0);
    layout->addStretch(2);
    layout->addWidget(m_title);
    layout->addSpacing(16);
    layout->addWidget(m_note);
    layout->addStretch(3);
}

void GraphFolder::showGraph(const QString& title, const QStringList& accounts) {
    m_title->setText(title);
    QString note = "This version of the planner does not draw graphs yet.\nSave Graphs in the "
                   "File menu keeps their data in a plot file.";
    if (!accounts.isEmpty())
        note = accounts.join(", ") + "\n\n" + note;
    m_note->setText(note);
}

QString GraphFolder::title() const {
    return m_title->text();
}

} // namespace azodiva
