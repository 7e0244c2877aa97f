#pragma once

#include <array>

namespace azodiva {

/// Report options of the report-options dialog.
struct ReportOptions {
    bool columns = false;
    bool boxing = false;
    bool banding = false;
};

/// The print setup: margins in thousandths of an inch and in printer dots.
struct PrintSetup {
    static constexpr std::array<int, 4> kDefaultMargins{1000, 1000, 500, 1000};
    std::array<int, 4> margins = kDefaultMargins; // left, top, right, bottom
    std::array<int, 4> deviceMargins{};
    int orientation = 1; // 1 portrait, 2 landscape
};

struct WindowPlacement {
    int left = 10;
    int top = 10;
    int width = 600;
    int height = 500;
};

/// The settings of the running program that the scenario and preferences files carry: copied
/// into the Preferences block when it is written and taken from it when it is read.
struct LiveSettings {
    WindowPlacement window;
    ReportOptions report;
    PrintSetup print;
    bool folderBanding = true;
    bool hideInformationFolder = false;
};

} // namespace azodiva
