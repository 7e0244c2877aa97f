/*
 * Derives the list colours from a widget's palette, and applies them to a view's palette with
 * alternating rows switched on.
 */
#include "ui/ListColours.h"

#include "presenters/StartupSwitches.h"

#include <QAbstractItemView>
#include <QPalette>
#include <QWidget>

namespace azodiva {

ListColours ListColours::fromPalette(const QWidget& widget, bool lighter) {
    const QPalette palette = widget.palette();
    // The style's button face is the grey its scroll bars are drawn in.
    QColor banding = palette.color(QPalette::Button).darker(104);
    if (lighter) {
        const BandingRgb light = lighterBanding({banding.red(), banding.green(), banding.blue()});
        banding = QColor(light.red, light.green, light.blue);
    }
    return {banding, palette.color(QPalette::Active, QPalette::Highlight)};
}

void ListColours::applyTo(QAbstractItemView& view) const {
    QPalette palette = view.palette();
    palette.setColor(QPalette::AlternateBase, banding);
    // Inactive is set as well, so the selection keeps its colour when the view loses focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, selection);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    view.setPalette(palette);
    view.setAlternatingRowColors(true);
}

} // namespace azodiva
