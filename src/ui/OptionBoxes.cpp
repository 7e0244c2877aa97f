/*
 * Keeps at most one of a group of check boxes checked, numbered from 1, with 0 meaning none.
 */
#include "ui/OptionBoxes.h"

#include <QCheckBox>

namespace azodiva {

OptionBoxes::OptionBoxes(std::vector<QCheckBox*> boxes, QObject* parent)
    : QObject(parent), m_boxes(std::move(boxes)) {
    for (QCheckBox* box : m_boxes)
        connect(box, &QCheckBox::toggled, this, [this, box](bool on) {
            // Clearing the other boxes fires their toggled(false), which returns here, so the
            // handlers do not recurse.
            if (!on)
                return;
            for (QCheckBox* other : m_boxes)
                if (other != box)
                    other->setChecked(false);
        });
}

int OptionBoxes::checked() const {
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        if (m_boxes[i]->isChecked())
            return static_cast<int>(i) + 1;
    return 0;
}

// A number outside 1 to the count of boxes clears them all.
void OptionBoxes::check(int number) {
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setChecked(static_cast<int>(i) + 1 == number);
}

} // namespace azodiva
