#pragma once

#include "platform/PrinterInfo.h"

#include <optional>

namespace azodiva {

/// The default printer's density; 600 dots per inch when no printer is installed. Asked once:
/// the print system can be slow to answer.
class QtPrinterInfo : public PrinterInfo {
public:
    DotsPerInch dotsPerInch() const override;

private:
    mutable std::optional<DotsPerInch> m_dpi;
};

} // namespace azodiva
