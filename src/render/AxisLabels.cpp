/*
 * Computes how many ticks or years apart axis labels go, widening the step while the plot has less
 * room than the labels need.
 */
#include "render/AxisLabels.h"

namespace azodiva {

int valueLabelStep(int plotHeight, int lineHeight) {
    int step = 1;
    for (int lines = 10; lines > 0 && plotHeight < lines * lineHeight; lines /= 2)
        ++step;
    return step;
}

int ageLabelStep(int plotWidth, int years, int charWidth) {
    int step = 1;
    for (int labels = years; labels > 0 && plotWidth < labels * charWidth * 3; labels /= 2)
        step += 2;
    return step;
}

} // namespace azodiva
