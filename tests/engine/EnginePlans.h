#pragma once

#include "engine/SimulationRun.h"
#include "model/FixedText.h"
#include "model/Scenario.h"
#include "platform/FixedClock.h"
#include "platform/ScriptedFileChooser.h"
#include "platform/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace azodiva::test {

/// A small plan built in code: a new scenario with accounts and events added one by one.
class Plan {
public:
    Plan() : m_scenario(std::make_unique<Scenario>()) { newScenario(*m_scenario); }

    Scenario& scenario() { return *m_scenario; }
    Scenario* operator->() { return m_scenario.get(); }

    /// Adds an account; returns its position.
    int addAccount(std::string_view name, AccountType type, float amount, float rate,
                   std::string_view accessOrder = " ") {
        Scenario& s = *m_scenario;
        const int position = s.accountCount();
        Account& account = s.accountTable.accounts[position];
        setFieldText(account.name, name);
        setFieldText(account.accessOrder, accessOrder);
        account.accountType = type;
        account.initialAmount = amount;
        account.rate = rate;
        assignAccountId(s, position);
        recomputeInitialTotals(s);
        return position;
    }
    Account& account(int position) { return m_scenario->accountTable.accounts[position]; }
    /// A balance by value: the records are packed, and a check must not bind a reference to
    /// one of their fields.
    float balance(int position) const {
        return m_scenario->accountTable.accounts[position].currentAmount;
    }
    std::int16_t idOf(int position) { return account(position).accountId; }
    /// Early withdrawals from the account before `age` pay `rate` % of penalty.
    void penalize(int position, float age, float rate) {
        Account& a = account(position);
        a.penaltyApplies = 1;
        m_scenario->extras.penaltyAge[a.slot] = age;
        m_scenario->extras.penaltyRate[a.slot] = rate;
    }

    Event& addEvent(EventType type, float startAge, std::string_view description) {
        Scenario& s = *m_scenario;
        Event& event = s.events[s.eventsInUse++];
        clearEvent(event);
        event.type = type;
        event.startAge = startAge;
        event.endAge = startAge;
        setFieldText(event.description, description);
        return event;
    }

    void setAges(float start, float end) {
        m_scenario->initial.startAge = start;
        m_scenario->initial.endAge = end;
    }

private:
    std::unique_ptr<Scenario> m_scenario;
};

/// A SimulationRun over a plan with everything it asks of its surroundings scripted: a fixed
/// clock (5 March 2024, 3:07:09 PM), a temporary working folder, recorded messages.
class RunHarness {
public:
    explicit RunHarness(Scenario& scenario, std::uint32_t seed = 1)
        : random(seed),
          run(scenario, random,
              RunEnvironment{prompter, chooser, clock, WorkingDirectory(dir.path())}) {
        run.outputs().scenarioFileName = "plan.ret";
    }

    /// A screen run into the in-memory list; returns the rows' texts.
    std::vector<std::string> screenRun() {
        run.outputs().resultsList = &list;
        run.runSimulation(RunMode::Screen);
        std::vector<std::string> rows;
        for (const auto& row : list.rows())
            rows.push_back(row.text);
        return rows;
    }
    /// A save run into "results.sch" of the working folder; returns the file's text.
    std::string saveRun() {
        chooser.script(dir.file("results.sch"));
        run.runSimulation(RunMode::Save);
        return dir.read("results.sch");
    }

    TempDir dir;
    ScriptedPrompter prompter;
    ScriptedFileChooser chooser;
    FixedClock clock{LocalDateTime{2024, 3, 5, 15, 7, 9}, 1709651229};
    RandomGenerator random;
    MemoryResultList list;
    SimulationRun run;
};

/// The parts of a run (sourcing, year end) over a plan, outside a whole run: a screen run's
/// list receives the lines, and "outfile.tmp" and "infile.tmp" go to a temporary folder.
class PartsHarness {
public:
    explicit PartsHarness(Scenario& scenario)
        : context{scenario, state, switches, out, random, loanSchedules} {
        RunOutputs outputs;
        outputs.resultsList = &list;
        outputs.workingFiles = false;
        out.beginRun(RunMode::Screen, outputs, false);
        out.inFile().open(dir.file("infile.tmp"));
        out.outFile().open(dir.file("outfile.tmp"));
        out.bigFile().open(dir.file("bigfile.tmp"));
        state.currentTaxRate = scenario.initial.taxRate;
        state.yearIndex = 0;
        state.keepAccounts(scenario);
        setAge(scenario.initial.startAge);
        for (int i = 0; i < scenario.accountCount(); ++i) {
            const Account& account = scenario.accountTable.accounts[i];
            state.typeTotal[static_cast<std::size_t>(account.accountType)] += account.currentAmount;
        }
    }
    void setAge(float age) {
        state.currentAge = age;
        state.scenarioStartAge =
            static_cast<float>(static_cast<int>(context.scenario.initial.startAge));
        out.setAges(age, state.scenarioStartAge);
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> texts;
        for (const auto& row : list.rows())
            texts.push_back(row.text);
        return texts;
    }
    /// The text of a line file so far.
    std::string file(std::string_view name) {
        out.inFile().close();
        out.outFile().close();
        out.bigFile().close();
        return dir.read(name);
    }

    TempDir dir;
    SimulationState state;
    RunSwitches switches;
    ResultsStream out;
    RandomGenerator random{1};
    std::array<AmortizationSchedule, kEventSlots> loanSchedules{};
    MemoryResultList list;
    RunContext context;
};

inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline int countLines(const std::vector<std::string>& lines, std::string_view part) {
    int n = 0;
    for (const auto& line : lines)
        n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
}

} // namespace azodiva::test
