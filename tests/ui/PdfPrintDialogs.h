#pragma once

#include "ui/PrintDialogs.h"

#include <QPrinter>
#include <filesystem>

namespace azodiva::test {

/// Prints into the PDF file `out` instead of asking.
class PdfPrintDialogs : public PrintDialogs {
public:
    bool choosePrinter(QPrinter& printer, int, QWidget*) override {
        printer.setOutputFileName(QString::fromStdString(out.string()));
        printer.setOutputFormat(QPrinter::PdfFormat);
        return true;
    }
    bool pageSetup(QPrinter&, QWidget*) override { return true; }
    std::filesystem::path out;
};

} // namespace azodiva::test
