/*
 * Checks that raw command numbers map to the report kind or export mode they select. A
 * neighbouring number in each range maps to std::nullopt.
 */
#include "presenters/CommandOutputs.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

TEST(CommandOutputs, ReportsMenuCommandsNameTheirReports) {
    EXPECT_EQ(reportOfCommand(891), ReportKind::NetWorth);
    EXPECT_EQ(reportOfCommand(895), ReportKind::Group);
    EXPECT_EQ(reportOfCommand(896), std::nullopt);
    EXPECT_EQ(reportOfCommand(897), ReportKind::IncomingEvents);
    EXPECT_EQ(reportOfCommand(899), ReportKind::AccountFlow);
}

TEST(CommandOutputs, TheExportChoosersCommandsNameTheirForms) {
    EXPECT_EQ(exportModeOfCommand(446), ExportMode::Tab);
    EXPECT_EQ(exportModeOfCommand(447), ExportMode::Comma);
    EXPECT_EQ(exportModeOfCommand(448), std::nullopt);
}

} // namespace
} // namespace azodiva
