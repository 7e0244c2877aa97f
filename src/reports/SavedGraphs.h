#pragma once

#include "model/WorkingDirectory.h"
#include "platform/FileChooser.h"
#include "platform/Prompter.h"

#include <filesystem>

namespace azodiva {

/// "Save Graphs": copies the plot information file of the working directory to `target` as a
/// plot file, as far as its own counts say, and ends the copy with "Done". A file named like
/// the plot information file ("plotinf...") is never overwritten; another existing file only
/// when the user agrees. A year count outside 0..99 or an account count outside 0..50 stops the
/// copy after the lines read so far ("Problem saving graphs."). Returns 1 when the copy was
/// made or its problem reported after copying began, 0 when nothing was written.
int saveGraphs(const std::filesystem::path& target, const WorkingDirectory& dir,
               Prompter& prompter);

/// Commands 11 and 901: the "Save Graphs To a File" dialog, then saveGraphs. 0 when cancelled.
int saveGraphsAs(FileChooser& chooser, const WorkingDirectory& dir, Prompter& prompter);

} // namespace azodiva
