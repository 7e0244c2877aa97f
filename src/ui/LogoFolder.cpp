#include "ui/LogoFolder.h"

#include <QPainter>

namespace azodiva {

LogoFolder::LogoFolder(QWidget* parent) : QWidget(parent), m_splash(":/splash.png") {
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
}

void LogoFolder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int side = std::min(width(), height());
    const QRect square((width() - side) / 2, (height() - side) / 2, side, side);
    painter.drawPixmap(square, m_splash);
}

} // namespace azodiva
