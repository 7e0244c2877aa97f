#pragma once

#include "model/WorkingDirectory.h"
#include "render/PrintSettings.h"

#include <QPainter>

namespace azodiva {

/// Paints the pages of the results schedule ("page%d" of the working directory): page 0 is
/// the title page, page p the file "page<p>": the description's text, then the year rows of
/// the account table under their banded heading.
class SchedulePagePainter {
public:
    SchedulePagePainter(const PrintSettings& settings, WorkingDirectory dir);

    /// Paints page `page` of `pageCount` numbered pages. False when its file cannot be read.
    bool paint(QPainter& painter, int page, int pageCount) const;

private:
    void paintTitlePage(QPainter& painter) const;
    bool paintNumberedPage(QPainter& painter, int page, int pageCount) const;

    const PrintSettings& m_settings;
    WorkingDirectory m_dir;
};

} // namespace azodiva
