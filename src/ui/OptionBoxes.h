#pragma once

#include <QObject>
#include <vector>

class QCheckBox;

namespace azodiva {

/// Check boxes of which at most one is checked: checking one clears the others, clearing the
/// checked one leaves none.
class OptionBoxes : public QObject {
    Q_OBJECT
public:
    OptionBoxes(std::vector<QCheckBox*> boxes, QObject* parent);

    /// 1-based number of the checked box; 0 for none.
    int checked() const;
    void check(int number);

private:
    std::vector<QCheckBox*> m_boxes;
};

} // namespace azodiva
