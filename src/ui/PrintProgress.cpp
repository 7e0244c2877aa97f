/*
 * A modeless window that a print loop updates before each page. showPage sets the text, shows the
 * window on first use and runs pending events, so a click on Abort sets the flag the loop reads
 * back.
 */
#include "ui/PrintProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace azodiva {

PrintProgress::PrintProgress(QWidget* parent) : QDialog(parent), m_text(new QLabel(this)) {
    setWindowTitle("Abort...");
    setModal(false);
    auto* abort = new QPushButton("Abort", this);
    abort->setAccessibleName("Abort");
    m_text->setAccessibleName("Printing progress");
    // The minimum width fits the text for three-digit page numbers, so the window does not widen
    // as the count grows.
    m_text->setMinimumWidth(
        m_text->fontMetrics().horizontalAdvance("   Now printing Page 999 of 999.....     "));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(abort, 0, Qt::AlignHCenter);
    connect(abort, &QPushButton::clicked, this, [this] { m_aborted = true; });
}

bool PrintProgress::showPage(int page, int pageCount) {
    m_text->setText(QString::asprintf("   Now printing Page %d of %d.....", page, pageCount));
    if (!isVisible())
        show();
    QCoreApplication::processEvents();
    return !m_aborted;
}

} // namespace azodiva
