/*
 * Routes a run's output to the results list, the results file, the line, plot and export files,
 * and the in-memory tables. A run calls beginRun, then openResultsDestination and openLineFiles,
 * then the line and year writers, and finally finishRun, which closes every file and keeps the
 * first failed write. m_textOn, set by updateTextOn, decides whether result text goes anywhere. A
 * screen run sends lines to the list and records row tags and age lines; save and print runs write
 * them to the results file.
 */
#include "engine/ResultsStream.h"

#include "model/FixedText.h"
#include "text/FormatText.h"
#include "text/MoneyText.h"
#include "text/NumberText.h"

#include <cmath>
#include <cstdarg>
#include <string>

namespace azodiva {

namespace {

// Year summary columns print a value of magnitude below 1 as 0.
float shownValue(float value) {
    // A magnitude under 1, such as 0.4 or -0.75, shows as 0; 1.0 and larger print unchanged.
    return std::fabs(value) < 1.0f ? 0.0f : value;
}

} // namespace

ResultsStream::ResultsStream() : m_descriptionFile(*this) {
    // beginRun resets these only for a screen run with a results list, so the constructor gives
    // them their "no line" state before any such run.
    m_tables.firstLineOfAge.fill(-1);
}

void ResultsStream::beginRun(RunMode mode, const RunOutputs& outputs, bool eventsOnly) {
    finishRun();
    m_mode = mode;
    m_outputs = outputs;
    m_eventsOnly = eventsOnly;
    m_exportSeparator = outputs.exportSeparator;

    ResultTables& t = m_tables;
    t.years = {};
    t.yearCount = 0;
    t.accountValues = {};
    t.ages = {};
    t.accountNames = {};
    t.accountCount = 0;
    // Row tags and age lines describe the results list, so they are reset only when that list is
    // cleared; a save or print run leaves them matching the list last shown.
    if (mode == RunMode::Screen && outputs.resultsList) {
        outputs.resultsList->clear();
        t.firstLineOfAge.fill(-1);
        t.lineTags.fill(RunRowTag);
        t.rowCount = 0;
    }
    updateTextOn();
}

void ResultsStream::updateTextOn() {
    if (m_eventsOnly)
        m_textOn = false;
    else if (m_mode == RunMode::Screen)
        m_textOn = m_outputs.resultsList != nullptr;
    else
        m_textOn = m_resultsFile.isOpen();
}

bool ResultsStream::openResultsDestination(RunEnvironment& env) {
    if (m_mode == RunMode::Save) {
        if (m_outputs.resultsText) {
            m_resultsFile.attach(*m_outputs.resultsText, m_outputs.resultsTextName);
        } else {
            FileDialogRequest request;
            request.kind = FileDialogRequest::Kind::Save;
            request.title = "Save Results To A File";
            request.filters = {{"Result Files (*.SCH)", "*.SCH"}};
            request.defaultExtension = "sch";
            request.confirmOverwrite = true;
            const auto path = env.fileChooser.choose(request);
            if (!path)
                return false;
            // Written beside the chosen file and renamed over it at the end, so that a failed
            // run leaves an older file of that name as it was.
            if (!m_resultsFile.open(*path, TextFile::Replace::Beside)) {
                env.prompter.error("Cannot open " + path->string() + " (" +
                                       m_resultsFile.error().message() + ")",
                                   "FILE ERROR");
                return false;
            }
        }
    } else if (m_mode == RunMode::Print) {
        if (!m_resultsFile.open(env.workDir.file(kPrintCopy))) {
            env.prompter.error("Cannot open temporary print file", "FILE ERROR");
            return false;
        }
    }
    // Recomputed now that the results file may be open: a save or print run's text stays off until
    // here.
    updateTextOn();

    // The plot file opens only when working files are wanted and the run is not events only;
    // unlike a line file, failing to open it fails the whole setup.
    if (!m_eventsOnly && m_outputs.workingFiles &&
        !m_plotFile.open(env.workDir.file(PlotFile::kFileName))) {
        env.prompter.error("Cannot open plot file.", "FILE ERROR");
        return false;
    }
    if (!m_eventsOnly && m_outputs.exportStream)
        m_exportFile.attach(*m_outputs.exportStream, m_outputs.exportName);
    return true;
}

void ResultsStream::openLineFiles(RunEnvironment& env) {
    if (!m_outputs.workingFiles)
        return;
    struct LineFile {
        TextFile& file;
        std::string_view name;
        std::string_view shownName;
    };
    // The outgoing file has always been reported under its old name.
    const LineFile files[] = {{m_bigFile, kBigFile, kBigFile},
                              {m_outFile, kOutFile, "iofile.tmp"},
                              {m_inFile, kInFile, kInFile}};
    for (const LineFile& f : files) {
        // A line file that fails to open is reported and stays closed while the run goes on;
        // writeFlow and writeYearTotals test isOpen and skip it.
        if (!f.file.open(env.workDir.file(f.name)))
            env.prompter.error("Cannot open temporary print file -- " + std::string(f.shownName),
                               "FILE ERROR");
    }
}

bool ResultsStream::finishRun() {
    m_writeFailure.clear();
    auto finish = [this](TextFile& file) {
        // Only the first failure in closing order is kept: the results file, the three line files,
        // the plot file, then the export file. Every file is still closed.
        if (!file.close() && m_writeFailure.empty())
            m_writeFailure = fileFailure(file.name(), file.error());
    };
    finish(m_resultsFile);
    for (TextFile* file : {&m_bigFile, &m_inFile, &m_outFile}) {
        file->write("Dooone\n");
        finish(*file);
    }
    finish(m_plotFile.file());
    finish(m_exportFile);
    m_textOn = false;
    return m_writeFailure.empty();
}

void ResultsStream::addResultLine(std::string_view text, int tag) {
    if (!m_textOn)
        return;
    const bool marker = text.starts_with("??");
    const bool inRange = m_currentAge >= m_startAge;
    if (m_mode != RunMode::Screen) {
        if (marker)
            m_resultsFile.write("\n\n");
        // Lines from loop years before the start age are dropped in every mode, though a marker's
        // blank lines are still written.
        if (inRange) {
            m_resultsFile.write(text);
            m_resultsFile.write("\n");
        }
        return;
    }
    if (marker || !inRange || text.find("------") != std::string_view::npos)
        return;
    ResultTables& t = m_tables;
    // A dot among the first four characters marks a line that begins with an age, such as "65.0"
    // from the summary's "%-5.1f". The row that line lands on becomes that age's first line.
    if (text.substr(0, 4).find('.') != std::string_view::npos) {
        const int age = wholeAge(m_currentAge);
        if (age >= 0 && age <= kMaxAge)
            t.firstLineOfAge[static_cast<std::size_t>(age)] = t.rowCount;
    }
    // Tags are kept for the first kMaxTaggedRows rows only, but rowCount keeps counting so age
    // lines still point at the list's true rows.
    if (t.rowCount < kMaxTaggedRows)
        t.lineTags[static_cast<std::size_t>(t.rowCount)] = tag;
    ++t.rowCount;
    m_outputs.resultsList->addRow(text, tag);
}

void ResultsStream::printLine(int tag, const char* format, ...) {
    if (!m_textOn)
        return;
    m_line.clear();
    std::va_list args;
    va_start(args, format);
    appendFormatted(m_line, format, args);
    va_end(args);
    // The formatted line goes through addResultLine, so it meets the same marker, hyphen and
    // start-age filtering as any other line.
    addResultLine(m_line, tag);
}

int ResultsStream::DescriptionFile::addDescriptionLine(std::string_view text) {
    // Writes straight to the results file, bypassing textOn and the start-age filter; the return
    // value is always 0.
    m_stream.m_resultsFile.write(text);
    m_stream.m_resultsFile.write("\n");
    return 0;
}

void ResultsStream::writeFlowLine(TextFile& file, float age, const Account& account, float amount) {
    const std::string_view name = fieldText(account.name);
    file.print("%5.1f\t%.*s\t%13.2f\n", age, static_cast<int>(name.size()), name.data(), amount);
}

void ResultsStream::writeBigRecord(float age, std::string_view name, int code, float amount) {
    m_bigFile.print("%5.1f\t%.*s\t%d\t%13.2f\n", age, static_cast<int>(name.size()), name.data(),
                    code, amount);
}

void ResultsStream::writeSummaryLine(float age, const std::array<float, 7>& columns) {
    if (!m_textOn)
        return;
    std::string text[7];
    for (std::size_t i = 0; i < columns.size(); ++i)
        text[i] = money(shownValue(columns[i]));
    printLine(RunRowTag, "%-5.1f\t%15s\t%15s\t%15s\t%15s\t%15s\t%15s\t%15s", age, text[0].c_str(),
              text[1].c_str(), text[2].c_str(), text[3].c_str(), text[4].c_str(), text[5].c_str(),
              text[6].c_str());
}

void ResultsStream::writeYearTotals(const SimulationState& state, bool inPlotWindow) {
    // Years before the scenario's start age record nothing: no big-file lines, no plot line and no
    // table fields.
    if (state.currentAge < state.scenarioStartAge)
        return;
    const YearTallies& t = state.tallies;
    // Depreciation counts as outgoing by its magnitude. Example: depreciation -200, withdrawals
    // 1000, taxes 300, interest paid 100, penalties 0 and closing costs 50 give 1600 before
    // closing. That makes total outgoing 1650 and loan and mortgage payments 250.
    const float depreciation = std::fabs(t.depreciation);
    const float outgoingBeforeClosing =
        depreciation + t.withdrawals + t.taxes + t.interestPaid + t.penalties;
    YearFlows totals{};
    totals.totalIncoming = t.totalIncoming;
    totals.deposits = t.deposits;
    totals.taxableInterest = t.taxableInterest;
    totals.nonTaxableInterest = t.nonTaxableInterest;
    totals.totalOutgoing = outgoingBeforeClosing + t.closingCosts;
    totals.withdrawals = t.withdrawals;
    totals.taxes = t.taxes;
    totals.interestPaid = t.interestPaid;
    totals.penalties = t.penalties;
    totals.loansIncoming = t.loans;
    totals.equityIncoming = t.equitySales;
    totals.assetSalesIncoming = t.assetSales;
    totals.loanMortgagePayments = depreciation + t.closingCosts;

    if (inPlotWindow && m_bigFile.isOpen()) {
        const float age = state.currentAge;
        writeBigRecord(age, "Interest Earned", 2, t.taxableInterest + t.nonTaxableInterest);
        writeBigRecord(age, "Equity", 2, t.equitySales);
        writeBigRecord(age, "Appreciation", 2, t.assetSales + t.appreciation);
        writeBigRecord(age, "Taxes", 6, t.taxes);
        writeBigRecord(age, "Interest Paid", 6, t.interestPaid);
        writeBigRecord(age, "Penalties", 6, t.penalties);
    }
    if (inPlotWindow && m_plotFile.isOpen()) {
        YearFlows plotted = totals;
        // The plot counts appreciation with asset sales, while the table record keeps asset sales
        // alone.
        plotted.assetSalesIncoming = t.assetSales + t.appreciation;
        // A plan that starts without net worth leaves its closing costs out of the graph.
        if (state.initialNetWorth <= 0)
            plotted.totalOutgoing = outgoingBeforeClosing;
        m_plotFile.writeYearTotals(plotted);
    }

    // A run longer than kMaxYearRecords years keeps only its first records, though its later years
    // may already have written their plot and big-file lines above.
    if (state.yearIndex < 0 || state.yearIndex >= kMaxYearRecords)
        return;
    // Assigning through the YearFlows base overwrites only the flow fields and leaves the year's
    // start totals in the same record untouched.
    static_cast<YearFlows&>(m_tables.years[static_cast<std::size_t>(state.yearIndex)]) = totals;
}

} // namespace azodiva
