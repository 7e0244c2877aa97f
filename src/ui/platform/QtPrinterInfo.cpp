/*
 * Looks up the default printer's resolution on the first call and caches it in m_dpi. No printer,
 * or a resolution of zero or less, falls back to NoPrinter's density.
 */
#include "ui/platform/QtPrinterInfo.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace azodiva {

DotsPerInch QtPrinterInfo::dotsPerInch() const {
    if (!m_dpi) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            m_dpi = NoPrinter().dotsPerInch();
        } else {
            QPrinter printer(info, QPrinter::HighResolution);
            const int resolution = printer.resolution();
            m_dpi =
                resolution > 0 ? DotsPerInch{resolution, resolution} : NoPrinter().dotsPerInch();
        }
    }
    return *m_dpi;
}

} // namespace azodiva
