#pragma once

namespace azodiva {

struct DotsPerInch {
    int x = 600;
    int y = 600;
};

/// What the scenario file needs to know of the current printer: its density, to turn the stored
/// margins into device units. Abstract so that the window asks the real printer and everything
/// else uses a fixed density.
class PrinterInfo {
public:
    virtual ~PrinterInfo() = default;
    virtual DotsPerInch dotsPerInch() const = 0;
};

/// The density used when no printer is installed.
class NoPrinter : public PrinterInfo {
public:
    DotsPerInch dotsPerInch() const override { return {}; }
};

} // namespace azodiva
