#pragma once

#include <QPixmap>
#include <QWidget>

namespace azodiva {

/// The first folder until another is chosen: the program's picture, as large a square as the
/// folder allows, centred. While no plan is open, a row below it says how to begin.
class LogoFolder : public QWidget {
    Q_OBJECT
public:
    explicit LogoFolder(QWidget* parent);

    /// Shows or hides the row of ways to begin.
    void showStart(bool show);

signals:
    void newPlanRequested();
    void openPlanRequested();
    void examplePlanRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_splash;
    QWidget* m_start;
};

} // namespace azodiva
