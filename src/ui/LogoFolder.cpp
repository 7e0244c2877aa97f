/*
 * Paints the splash picture on a white background as the largest centred square that fits above an
 * optional start panel. The panel holds a hint and three buttons. The buttons only re-emit as this
 * folder's signals, so the owner decides what each does. Once showStart hides the panel,
 * paintEvent gives the picture the full height.
 */
#include "ui/LogoFolder.h"

#include "ui/FolderButtons.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace azodiva {

LogoFolder::LogoFolder(QWidget* parent)
    : QWidget(parent), m_splash(":/splash.png"), m_start(new QWidget(this)) {
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);

    auto* hint = new QLabel("No plan is open yet. Start a new plan, open one you saved, or try "
                            "the example plan to see what the planner shows.",
                            m_start);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    auto* buttons = new FolderButtons(m_start);
    connect(buttons->add("New"), &QPushButton::clicked, this, &LogoFolder::newPlanRequested);
    connect(buttons->add("Open"), &QPushButton::clicked, this, &LogoFolder::openPlanRequested);
    connect(buttons->add("Open the example plan"), &QPushButton::clicked, this,
            &LogoFolder::examplePlanRequested);
    auto* startLayout = new QVBoxLayout(m_start);
    startLayout->addWidget(hint);
    startLayout->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    // The stretch pushes the start panel to the bottom and leaves the room above it for the
    // picture.
    layout->addStretch(1);
    layout->addWidget(m_start);
}

void LogoFolder::showStart(bool show) {
    m_start->setVisible(show);
}

void LogoFolder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture takes the room the row of ways to begin leaves.
    const int bottom = m_start->isVisible() ? m_start->geometry().top() : height();
    // Worked example: in an 800 by 600 folder with the panel starting at y 450, side is 450 and
    // the square sits at x 175, y 0.
    const int side = std::min(width(), bottom);
    const QRect square((width() - side) / 2, (bottom - side) / 2, side, side);
    painter.drawPixmap(square, m_splash);
}

} // namespace azodiva
