/*
 * Shows help pages from the ":/help" resources in a non-modal text browser, with Back, Forward,
 * Contents and Close buttons above it. showTopic turns a context number into a page through
 * helpPage, loads it and brings this one window forward, so each request reuses it. currentPage
 * reads the loaded file's name back.
 */
#include "ui/HelpWindow.h"

#include "presenters/HelpTopics.h"
#include "text/ProgramName.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace azodiva {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), m_browser(new QTextBrowser(this)) {
    setWindowTitle(QString::fromUtf8(kProgramName) + " Help");
    setModal(false);
    resize(520, 440);
    // Page names from helpPage are resolved against this resource folder.
    m_browser->setSearchPaths({":/help"});
    m_browser->setOpenExternalLinks(true);

    auto* back = new QPushButton("Back", this);
    auto* forward = new QPushButton("Forward", this);
    auto* contents = new QPushButton("Contents", this);
    auto* close = new QPushButton("Close", this);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this, [this] { showTopic(HelpContents); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // These connections enable Back and Forward only while the history has somewhere to go. Both
    // start disabled because nothing is loaded yet.
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    back->setEnabled(false);
    forward->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
}

void HelpWindow::showTopic(int context) {
    m_browser->setSource(QUrl(QString::fromUtf8(helpPage(context).data(),
                                                static_cast<qsizetype>(helpPage(context).size()))));
    // Raising and activating also bring the window up when it is already open behind the main
    // window.
    show();
    raise();
    activateWindow();
}

QString HelpWindow::currentPage() const {
    return m_browser->source().fileName();
}

} // namespace azodiva
