#pragma once

#include <QPixmap>
#include <QWidget>

namespace azodiva {

/// The first folder until another is chosen: the program's picture, as large a square as the
/// folder allows, centred.
class LogoFolder : public QWidget {
    Q_OBJECT
public:
    explicit LogoFolder(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_splash;
};

} // namespace azodiva
