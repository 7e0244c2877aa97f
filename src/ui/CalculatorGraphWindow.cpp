/*
 * Shows one companion graph in a resizable dialog and can save it as a PNG. The canvas asks the
 * window for a picture at its own current size on every paint, so the graph is redrawn to fit the
 * window. Saving renders the same picture at the canvas's size, encodes it in memory and writes it
 * with replaceFile, and a failed write is reported through the prompter.
 */
#include "ui/CalculatorGraphWindow.h"

#include "model/FileIo.h"
#include "render/CompanionGraphPainter.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace azodiva {

namespace {

/// The widget the graph is painted on, at whatever size the window gives it.
class GraphCanvas : public QWidget {
public:
    explicit GraphCanvas(CalculatorGraphWindow& window) : QWidget(&window), m_window(window) {
        setMinimumSize(480, 320);
        setAccessibleName(window.windowTitle());
    }

protected:
    // Each paint covers the whole widget with an image made at exactly the widget's size, starting
    // at its top-left corner.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, m_window.picture(size()));
    }

private:
    const CalculatorGraphWindow& m_window;
};

} // namespace

CalculatorGraphWindow::CalculatorGraphWindow(const QString& caption, CompanionGraph graph,
                                             const QString& xTitle, FileChooser& chooser,
                                             Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_graph(std::move(graph)), m_xTitle(xTitle), m_chooser(chooser),
      m_prompter(prompter) {
    setWindowTitle(caption);
    setSizeGripEnabled(true);
    m_canvas = new GraphCanvas(*this);
    auto* ok = new QPushButton("OK", this);
    m_save = new QPushButton("Save Picture...", this);
    ok->setAccessibleName("OK");
    m_save->setAccessibleName("Save Picture...");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_save, &QPushButton::clicked, this, &CalculatorGraphWindow::savePicture);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(m_save);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_canvas, 1);
    layout->addLayout(buttons);
    resize(820, 560);
}

QImage CalculatorGraphWindow::picture(const QSize& size) const {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // Both the window and the saved file use PaintTarget::Screen and the dialog's font, so the PNG
    // matches what is on show.
    paintCompanionGraph(painter, QRect(QPoint(0, 0), size), m_graph, m_xTitle, font(),
                        PaintTarget::Screen);
    return image;
}

void CalculatorGraphWindow::savePicture() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = "Save Picture";
    request.filters = {{"PNG Pictures (*.png)", "*.png"}};
    request.defaultExtension = "png";
    request.confirmOverwrite = true;
    // An empty result means no file was chosen, and nothing is written.
    const auto path = m_chooser.choose(request);
    if (!path)
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The saved picture has the canvas's current pixel size; a canvas of 800 by 500 gives an 800
    // by 500 PNG.
    picture(m_canvas->size()).save(&buffer, "PNG");
    // Written beside and renamed, so that a failed save leaves an older picture whole.
    if (!replaceFile(*path,
                     std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        m_prompter.error("The picture could not be saved as " + path->string() + ".", "FILE ERROR");
}

} // namespace azodiva
