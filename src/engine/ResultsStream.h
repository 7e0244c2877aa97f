#pragma once

#include "engine/DescriptionSink.h"
#include "engine/PlotFile.h"
#include "engine/ResultList.h"
#include "engine/ResultTables.h"
#include "engine/SimulationState.h"
#include "engine/TextFile.h"
#include "model/WorkingDirectory.h"
#include "platform/FileChooser.h"
#include "platform/Prompter.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace azodiva {

/// Where a run's outputs go. With no list, no results stream, no working files and no export,
/// a screen run formats no text and touches no file.
struct RunOutputs {
    /// The results list of a screen run.
    ResultList* resultsList = nullptr;
    /// A save run writes its results text here instead of asking for a file.
    std::ostream* resultsText = nullptr;
    /// How a message about a failed write names `resultsText`.
    std::string resultsTextName = "standard output";
    /// "bigfile.tmp", "infile.tmp", "outfile.tmp" and the plot file.
    bool workingFiles = true;
    /// An export file opened by its caller, with the heading already written, and its name.
    std::ostream* exportStream = nullptr;
    std::string exportName;
    /// '\t' for the tab-delimited export, ',' for the comma-delimited one.
    char exportSeparator = '\t';
    /// The plan's file as the plot file's "File: " line names it.
    std::string scenarioFileName;
};

/// What a run asks of its surroundings.
struct RunEnvironment {
    Prompter& prompter;
    FileChooser& fileChooser;
    const Clock& clock;
    WorkingDirectory workDir;
};

/// Everything a run writes: the results text (list, results file or print copy), the line files,
/// the plot file, the export file and the in-memory tables. Writers check `textOn` (or a file's
/// `isOpen`) before they format, so outputs that are off cost nothing.
class ResultsStream {
public:
    static constexpr std::string_view kPrintCopy = "ptmpsch.dat";
    static constexpr std::string_view kBigFile = "bigfile.tmp";
    static constexpr std::string_view kInFile = "infile.tmp";
    static constexpr std::string_view kOutFile = "outfile.tmp";

    ResultsStream();

    /// Closes whatever the last run left open and resets the tables for a new run.
    void beginRun(RunMode mode, const RunOutputs& outputs, bool eventsOnly);
    /// Opens the results file (save: the user's choice; print: the print copy) and, unless
    /// events only, the plot file. Reports a file that cannot be opened; false then, or when
    /// the save dialog was cancelled.
    bool openResultsDestination(RunEnvironment& env);
    /// Opens the three line files; one that cannot be opened is reported and left out.
    void openLineFiles(RunEnvironment& env);
    /// Ends the line files with their end markers and closes every file of the run. False when
    /// a write to any of them failed; `writeFailure` then names the first and the reason.
    bool finishRun();
    const std::string& writeFailure() const { return m_writeFailure; }

    /// The age of the lines being written: a loop year before the start age writes no text.
    void setAges(float currentAge, float startAge) {
        m_currentAge = currentAge;
        m_startAge = startAge;
    }
    /// The events-only switch for the description lines of a results file.
    bool eventsOnly() const { return m_eventsOnly; }

    /// Whether result lines go anywhere; check it before formatting one.
    bool textOn() const { return m_textOn; }
    /// The engine's line sink: to the results list (no hyphen lines, no "??" line, first lines
    /// of each age and row tags kept) or to the results file.
    void addResultLine(std::string_view text, int tag);
    [[gnu::format(printf, 3, 4)]] void printLine(int tag, const char* format, ...);
    /// The results file as a sink for the event descriptions that head it.
    DescriptionSink& descriptionFile() { return m_descriptionFile; }

    TextFile& bigFile() { return m_bigFile; }
    TextFile& inFile() { return m_inFile; }
    TextFile& outFile() { return m_outFile; }
    PlotFile& plotFile() { return m_plotFile; }
    TextFile& exportFile() { return m_exportFile; }
    char exportSeparator() const { return m_exportSeparator; }

    /// "%5.1f\t%s\t%13.2f\n" to "infile.tmp" or "outfile.tmp": money that entered or left an
    /// account.
    static void writeFlow(TextFile& file, float age, const Account& account, float amount) {
        // Checked here, inline: a silent run passes every move of money through it.
        if (file.isOpen())
            writeFlowLine(file, age, account, amount);
    }
    /// "%5.1f\t%s\t%d\t%13.2f\n" to "bigfile.tmp": code 2 incoming, 6 outgoing.
    void writeBigRecord(float age, std::string_view name, int code, float amount);

    /// The year summary line of the results text: age and the seven money columns.
    void writeSummaryLine(float age, const std::array<float, 7>& columns);
    /// The year's tallies: six "bigfile.tmp" lines and the end of the plot line (inside the plot
    /// window), and fields 7-19 of the year's record.
    void writeYearTotals(const SimulationState& state, bool inPlotWindow);

    ResultTables& tables() { return m_tables; }
    const ResultTables& tables() const { return m_tables; }

private:
    class DescriptionFile : public DescriptionSink {
    public:
        explicit DescriptionFile(ResultsStream& stream) : m_stream(stream) {}
        int addDescriptionLine(std::string_view text) override;

    private:
        ResultsStream& m_stream;
    };

    void updateTextOn();
    static void writeFlowLine(TextFile& file, float age, const Account& account, float amount);

    RunMode m_mode = RunMode::Screen;
    RunOutputs m_outputs;
    bool m_eventsOnly = false;
    bool m_textOn = false;
    float m_currentAge = 0;
    float m_startAge = 0;
    TextFile m_resultsFile;
    std::string m_writeFailure;
    DescriptionFile m_descriptionFile;
    TextFile m_bigFile;
    TextFile m_inFile;
    TextFile m_outFile;
    PlotFile m_plotFile;
    TextFile m_exportFile;
    char m_exportSeparator = '\t';
    /// The line printLine formats into, kept so that its capacity is reused.
    std::string m_line;
    ResultTables m_tables;
};

} // namespace azodiva
