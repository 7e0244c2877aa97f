#pragma once

#include <QDialog>

class QTextBrowser;

namespace azodiva {

/// The built-in help: short pages of our own, opened at a help context number. One window,
/// beside the main window; asking again brings it to the front at the new topic.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent);

    void showTopic(int context);
    /// The page on show, "contents.html" for example.
    QString currentPage() const;

private:
    QTextBrowser* m_browser;
};

} // namespace azodiva
