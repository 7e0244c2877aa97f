/*
 * Installs on a view's viewport an event filter that calls a callback on each resize. The filter
 * is the viewport's child, so it lives and dies with it.
 */
#include "ui/ViewportResize.h"

#include <QAbstractScrollArea>
#include <QEvent>

namespace azodiva {

namespace {

class ViewportResizeFilter : public QObject {
public:
    ViewportResizeFilter(QObject* viewport, std::function<void()> resized)
        : QObject(viewport), m_resized(std::move(resized)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            m_resized();
        // Returning false lets the resize go on to the viewport as usual.
        return false;
    }

private:
    std::function<void()> m_resized;
};

} // namespace

void whenViewportResizes(QAbstractScrollArea& view, std::function<void()> resized) {
    QWidget* viewport = view.viewport();
    viewport->installEventFilter(new ViewportResizeFilter(viewport, std::move(resized)));
}

} // namespace azodiva
