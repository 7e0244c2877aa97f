/*
 * Drives the calculator windows of a started main window the way a user would. It types into
 * fields by label, clicks buttons by accessible name and reads results back, while the fixture
 * records messages in its prompter and answers file dialogs from its chooser. Each test opens a
 * window with dispatchCommand or from an event dialog. It then checks refusals, computed values
 * and what the next opening remembers, as well as the files, graphs, tables and events a
 * calculator produces. Helpers reach controls through the presenter's form, so a label the form
 * does not know gives a null widget and a failed check rather than a crash.
 */
#include "ui/CalculatorWindows.h"

#include "PdfPrintDialogs.h"
#include "WindowFixture.h"
#include "calculators/TradeOffAnalysis.h"
#include "presenters/CommandId.h"
#include "presenters/FolderModel.h"
#include "presenters/dialogs/CalculatorDialogs.h"
#include "support/EventTexts.h"
#include "ui/AccountInformationDialog.h"
#include "ui/CalculatorGraphWindow.h"
#include "ui/CalculatorTableWindow.h"
#include "ui/EventEditing.h"
#include "ui/HelpWindow.h"
#include "ui/PresenterDialog.h"
#include "ui/PrintDialogs.h"
#include "ui/Printing.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <fstream>

namespace azodiva {
namespace {

class CalculatorWindowsTest : public test::WindowFixture {
protected:
    // Starts each test on a fresh copy of the example plan, with the main window shown and its
    // pending events processed before the test body runs.
    void SetUp() override {
        start(exampleCopy());
        window->show();
        settle();
    }

    CalculatorWindows& calculators() { return window->calculatorWindows(); }
    // shown returns the caption's window only while it is open: after reject it gives null, which
    // the tests use to check that a window closed.
    PresenterDialog* shown(const std::string& caption) { return calculators().openWindow(caption); }

    // Maps a label to its widget in two steps: the presenter's form gives the control's id, and
    // the dialog gives the widget for that id; an unknown label gives null.
    static QWidget* control(PresenterDialog* dialog, const std::string& label) {
        const DialogControl* found = dialog->presenter().form().find(label);
        return found ? dialog->controlWidget(found->id) : nullptr;
    }
    // Returns the trimmed field text, or a placeholder naming the label when no line edit has it,
    // so a failed comparison shows which label was missing.
    static QString text(PresenterDialog* dialog, const std::string& label) {
        auto* edit = qobject_cast<QLineEdit*>(control(dialog, label));
        return edit ? edit->text().trimmed() : QString("<no field %1>").arg(label.c_str());
    }
    /// Types into a field as the user does: select all, type, leave.
    static void type(PresenterDialog* dialog, const std::string& label, const std::string& value) {
        auto* edit = qobject_cast<QLineEdit*>(control(dialog, label));
        ASSERT_NE(edit, nullptr) << label;
        // Focus and select-all make the typed keys replace the old text rather than add to it.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromStdString(value));
        // keyClicks never leaves the field, so editingFinished is sent by hand and whatever is
        // connected to leaving the field runs before the next step.
        emit edit->editingFinished();
    }
    // Finds a button by accessible name, not by its text, and only in parent's own top-level
    // window, so a same-named button in a child window such as the effective-rate dialog is
    // skipped. With several matches the last one wins; the button must be enabled, and events are
    // settled after the click.
    static void click(QWidget* parent, const QString& label) {
        QPushButton* found = nullptr;
        for (QPushButton* button : parent->findChildren<QPushButton*>())
            if (button->accessibleName() == label && button->window() == parent->window())
                found = button;
        ASSERT_NE(found, nullptr) << label.toStdString();
        ASSERT_TRUE(found->isEnabled()) << label.toStdString();
        found->click();
        settle();
    }
    // Returns the first visible child of the given type, or null; the tests close each window
    // before opening the next so that the first visible one is the window just opened.
    template <typename Window> Window* openOf() {
        for (Window* candidate : window->findChildren<Window*>())
            if (candidate->isVisible())
                return candidate;
        return nullptr;
    }
    // Creates the folder when needed and saves a grab of the widget as name.png in the folder the
    // build names.
    static void screenshot(QWidget* widget, const QString& name) {
        const QString folder = AZODIVA_SCREENSHOT_DIR;
        ASSERT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(widget->grab().save(folder + "/" + name + ".png"));
    }
    PresenterDialog* eventDialog() { return window->eventEditing().openWindow(); }
    // Slot of the first Mortgage event among those in use, or -1 when there is none; the tests
    // that use it assert the example plan holds one.
    int mortgageSlot() {
        for (int slot = 0; slot < session.scenario().eventsInUse; ++slot)
            if (session.scenario().events[slot].type == EventType::Mortgage)
                return slot;
        return -1;
    }
};

/// One calculator driven through its window: a refused entry, then a good calculation, then the
/// entries the next opening shows.
struct CalculatorCase {
    // Command passed to dispatchCommand; caption then finds the window it opened.
    int command;
    std::string caption;
    std::vector<std::pair<std::string, std::string>> refused; ///< typed before the refusal
    // Caption of the single message the refusal must give, and the label of the field that must
    // hold focus afterwards.
    std::string refusedCaption;
    std::string refusedField;
    // Entries typed over the refused ones before the second click of button.
    std::vector<std::pair<std::string, std::string>> good;
    std::string button;
    // Label of the field whose trimmed text must equal expected after the good calculation.
    std::string output;
    std::string expected;
    std::string remembered; ///< a field whose typed text the next opening shows
    std::string rememberedText;
};

TEST_F(CalculatorWindowsTest, EachCalculatorRefusesComputesAndRemembers) {
    // The expected results follow from the good entries. An additional monthly payment of 0 saves
    // $0.00, and taxing 100% of the return leaves the 1000 invested worth $1,000.00. The
    // remembered texts show the next opening formats 35.9 as 35.90 and 1000 as 1000.00, while the
    // mortgage amount comes back exactly as typed.
    const CalculatorCase cases[] = {
        {CmdMortgageCalculator,
         "Mortgage Calculator",
         {{"Rate %", "0"}},
         "RATE ERROR",
         "Rate %",
         {{"Amount", "250000"},
          {"Down Payment", "50000"},
          {"Rate %", "6.5"},
          {"No Of Years", "30"}},
         "Calculate",
         "Monthly Payment",
         "1264.14",
         "Amount",
         "250000"},
        {CmdInflationCalculator,
         "Inflation Calculator",
         {{"Start Age", "0"}},
         "Start Age Error!",
         "Start Age",
         {{"Start Age", "30.5"},
          {"End Age", "35.9"},
          {"Start Age Amount", "1000"},
          {"Inflation Rate %", "3"}},
         "Calculate",
         "Inflated Amount",
         "1159.27",
         "End Age",
         "35.90"},
        {CmdTaxesInflationInvestment,
         "Taxes, Inflation and Your Investment",
         {{"Amount invested", "0"}},
         "Amount Error!",
         "Amount invested",
         {{"Amount invested", "1000"},
          {"Number of years amount is invested", "10"},
          {"Effective yearly rate of return on investment %", "8"},
          {"Rate at which investment is taxed %", "100"}},
         "Calculate",
         "Worth",
         "$1,000.00",
         "Amount invested",
         "1000.00"},
        {CmdAcceleratedPayment,
         "Accelerated Mortgage Payment Analysis",
         {{"Loan Amount", "0"}},
         "Amount Error!",
         "Loan Amount",
         {{"Loan Amount", "200000"},
          {"Number of Years", "30"},
          {"Years Left", "30"},
          {"Rate %", "6"},
          {"Additional Monthly Payment", "0"}},
         "Calculate",
         "Savings",
         "$0.00",
         "Loan Amount",
         "200000.00"},
        {CmdEffectiveRate,
         "Calculate Effective Yearly Rate",
         {{"Nominal Rate %", "300"}},
         "Rate Error!",
         "Nominal Rate %",
         {{"Nominal Rate %", "12"}},
         "Calculate",
         "Effective Yearly Rate %",
         "12.0000",
         "",
         ""},
    };
    for (const CalculatorCase& c : cases) {
        // Clearing first makes the refusal the only message, so a count still at 1 after the
        // second click shows the good calculation added none.
        prompter.clear();
        window->dispatchCommand(c.command);
        PresenterDialog* dialog = shown(c.caption);
        ASSERT_NE(dialog, nullptr) << c.caption;
        for (const auto& [label, value] : c.refused)
            type(dialog, label, value);
        click(dialog, QString::fromStdString(c.button));
        ASSERT_EQ(prompter.messages().size(), 1u) << c.caption;
        EXPECT_EQ(prompter.messages()[0].caption, c.refusedCaption);
        EXPECT_EQ(dialog->focusWidget(), control(dialog, c.refusedField)) << c.caption;
        EXPECT_TRUE(dialog->isVisible());

        for (const auto& [label, value] : c.good)
            type(dialog, label, value);
        click(dialog, QString::fromStdString(c.button));
        EXPECT_EQ(prompter.messages().size(), 1u)
            << c.caption << ": " << prompter.messages().back().text;
        EXPECT_EQ(text(dialog, c.output).toStdString(), c.expected) << c.caption;
        // One window of each: the command again brings this one to the front.
        EXPECT_EQ(calculators().open(c.caption), dialog);
        // reject closes the window, and settle lets the close finish before shown is asked again.
        dialog->reject();
        settle();
        ASSERT_EQ(shown(c.caption), nullptr);
        // Only the effective-rate case has an empty remembered field, so it stops here.
        if (c.remembered.empty())
            continue;
        // open, unlike shown, opens the window again when none is open.
        PresenterDialog* again = calculators().open(c.caption);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(text(again, c.remembered).toStdString(), c.rememberedText) << c.caption;
        again->reject();
        settle();
    }
}

TEST_F(CalculatorWindowsTest, ControlsCarryTheirLabelsAndHelpOpensAtTheContext) {
    window->dispatchCommand(CmdRefinanceAnalysis);
    PresenterDialog* dialog = shown("Reridazav Analysis");
    ASSERT_NE(dialog, nullptr);
    settle();
    // Each control's accessible name must equal its form label, which the click helper's lookup by
    // accessible name depends on.
    for (const DialogControl& control : dialog->presenter().form().controls())
        EXPECT_EQ(dialog->controlWidget(control.id)->accessibleName().toStdString(), control.label);
    // Without a Mortgage event there is no event to create.
    EXPECT_FALSE(dialog->button(ReridazavDialog::CreateEvent)->isEnabled());
    click(dialog, "Help");
    EXPECT_TRUE(window->helpWindow()->isVisible());
    screenshot(dialog, "calculator-reridazav");
}

TEST_F(CalculatorWindowsTest, EveryCalculatorWindowLooksTidy) {
    for (int command : {CmdMortgageCalculator, CmdInflationCalculator, CmdTaxesInflationInvestment,
                        CmdAcceleratedPayment, CmdEffectiveRate, CmdTradeOff}) {
        window->dispatchCommand(command);
        // CmdTradeOff has no caption in this list, so the first visible PresenterDialog is taken;
        // closing each dialog at the end of its pass keeps that the window just opened.
        auto* dialog = openOf<PresenterDialog>();
        ASSERT_NE(dialog, nullptr) << command;
        settle();
        // Lower-cased title with each run of other characters turned into one dash, e.g.
        // "Trade-Off Analysis" becomes trade-off-analysis and "Taxes, Inflation and Your
        // Investment" becomes taxes-inflation-and-your-investment.
        QString name = dialog->windowTitle().toLower();
        name.replace(QRegularExpression("[^a-z]+"), "-");
        screenshot(dialog, "calculator-" + name);
        dialog->reject();
        settle();
    }
}

TEST_F(CalculatorWindowsTest, TradeOffStepsPeriodsGraphsAndKeepsItsInputs) {
    window->dispatchCommand(CmdTradeOff);
    PresenterDialog* dialog = shown("Trade-Off Analysis");
    ASSERT_NE(dialog, nullptr);
    type(dialog, "Option Name 1", "Rent");
    type(dialog, "Income per Period 1", "10");
    auto* periods = qobject_cast<QSpinBox*>(control(dialog, "No of Periods"));
    ASSERT_NE(periods, nullptr);
    EXPECT_EQ(periods->maximum(), 100);
    // With 10 income per period, 2 periods end at 20.00.
    periods->setValue(2);
    // The up-down control computes at once.
    EXPECT_EQ(text(dialog, "End Amount 1"), "20.00");

    // Two periods are too few to graph: the click gives one message and opens no graph window.
    click(dialog, "Graph");
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text, "Not enough periods.\nPlease try again.");
    EXPECT_EQ(openOf<CalculatorGraphWindow>(), nullptr);

    // stepBy(2) takes the spin box from 2 to 4, so the end amount becomes 4 × 10 = 40.00.
    periods->stepBy(2);
    EXPECT_EQ(text(dialog, "End Amount 1"), "40.00");
    click(dialog, "Graph");
    // The Graph click leaves trade.tmp in the test folder.
    EXPECT_TRUE(std::filesystem::exists(dir.file("trade.tmp")));
    auto* graph = openOf<CalculatorGraphWindow>();
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(graph->graph().names.size(), 3u);
    EXPECT_EQ(graph->graph().names[0], "Rent");
    // Periods 0 to n + 1, the running amounts of each option.
    ASSERT_EQ(graph->graph().x.size(), 6u);
    // values[0] is the first option's series, and index 4 is period 4, where it reaches 4 × 10 =
    // 40.
    EXPECT_DOUBLE_EQ(graph->graph().values[0][4], 40.0);
    settle();
    screenshot(graph, "calculator-trade-off-graph");
    // The chooser answers the save dialog with trade.png; reading a non-null image back shows the
    // picture was written.
    chooser.script(dir.file("trade.png"));
    click(graph, "Save Picture...");
    QImage saved(QString::fromStdString(dir.file("trade.png").string()));
    EXPECT_FALSE(saved.isNull());
    graph->accept();
    settle();

    // OK closes the window and writes tradeinf.dat, whose first line is the first option's name,
    // while the session keeps the 4 periods.
    click(dialog, "OK");
    EXPECT_EQ(shown("Trade-Off Analysis"), nullptr);
    std::ifstream kept(dir.file("tradeinf.dat"));
    std::string firstName;
    std::getline(kept, firstName);
    EXPECT_EQ(firstName, "Rent");
    EXPECT_EQ(session.calculators().tradeOff.inputs().values[TradeOffInputs::kPeriods], 4.0f);
}

TEST_F(CalculatorWindowsTest, UseThisMortgageInPlanFillsANewMortgage) {
    window->dispatchCommand(CmdMortgageCalculator);
    PresenterDialog* calculator = shown("Mortgage Calculator");
    ASSERT_NE(calculator, nullptr);
    type(calculator, "Amount", "250000");
    type(calculator, "Down Payment", "50000");
    type(calculator, "Rate %", "6.5");
    click(calculator, "Calculate");
    // The count is taken here so the end can check the plan still holds as many events while the
    // Mortgage dialog is open.
    const int events = session.scenario().eventsInUse;
    // The calculator closes and a Mortgage dialog opens with amount, rate and payment carried
    // over, the payment shown as currency.
    click(calculator, "Use this mortgage in plan");
    EXPECT_EQ(shown("Mortgage Calculator"), nullptr);
    ASSERT_NE(eventDialog(), nullptr);
    EXPECT_EQ(eventDialog()->windowTitle(), "Mortgage");
    EXPECT_EQ(qobject_cast<QLineEdit*>(eventDialog()->widget("Amount"))->text(), "250000");
    EXPECT_EQ(qobject_cast<QLineEdit*>(eventDialog()->widget("Rate"))->text(), "6.5");
    EXPECT_EQ(qobject_cast<QLineEdit*>(eventDialog()->widget("Monthly Payment"))->text().trimmed(),
              "$1,264.14");
    EXPECT_EQ(session.scenario().eventsInUse, events);
}

TEST_F(CalculatorWindowsTest, UseThisEffectiveYearlyRateFillsTheTaxesRateOfReturn) {
    window->dispatchCommand(CmdTaxesInflationInvestment);
    PresenterDialog* taxes = shown("Taxes, Inflation and Your Investment");
    ASSERT_NE(taxes, nullptr);
    // click looks only in the taxes window, so this is its own button, and the rate calculator it
    // opens is a child of it.
    click(taxes, "Calculate Effective Yearly Rate");
    PresenterDialog* rate = shown("Calculate Effective Yearly Rate");
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->parentWidget(), taxes);
    type(rate, "Nominal Rate %", "12");
    // Monthly compounding of 12 gives (1 + 0.12 / 12)^12 − 1 = 12.6825 %.
    qobject_cast<QAbstractButton*>(control(rate, "Monthly"))->click();
    click(rate, "Use This Effective Yearly Rate");
    EXPECT_EQ(text(rate, "Effective Yearly Rate %"), "12.6825");
    // The dialog stays open; the caller's field has the rate.
    EXPECT_TRUE(rate->isVisible());
    EXPECT_EQ(text(taxes, "Effective yearly rate of return on investment %"), "12.6825");
    screenshot(rate, "calculator-effective-rate-for-taxes");
}

TEST_F(CalculatorWindowsTest, UseThisEffectiveYearlyRateFillsTheAccountRate) {
    window->dispatchCommand(CmdFundamentals);
    ASSERT_NE(eventDialog(), nullptr);
    auto* accounts = eventDialog()->findChild<QComboBox*>();
    ASSERT_NE(accounts, nullptr);
    accounts->setCurrentIndex(accounts->count() - 1);
    click(eventDialog(), "Press to change selected account's rate");
    // The Account Rate dialog is found by title among the main window's dialogs; the last visible
    // match is kept.
    QDialog* accountRate = nullptr;
    for (QDialog* candidate : window->findChildren<QDialog*>())
        if (candidate->windowTitle() == "Account Rate" && candidate->isVisible())
            accountRate = candidate;
    ASSERT_NE(accountRate, nullptr);
    click(accountRate, "Calculate Effective Yearly Rate");
    PresenterDialog* rate = shown("Calculate Effective Yearly Rate");
    ASSERT_NE(rate, nullptr);
    type(rate, "Nominal Rate %", "6");
    // Quarterly compounding of 6 gives (1 + 0.06 / 4)^4 − 1 ≈ 6.136 %, so the first four
    // characters are 6.13, and the whole field must match the calculator's own text.
    qobject_cast<QAbstractButton*>(control(rate, "Quarterly"))->click();
    click(rate, "Use This Effective Yearly Rate");
    auto* field = accountRate->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text().left(4), "6.13");
    EXPECT_EQ(field->text().trimmed(), text(rate, "Effective Yearly Rate %"));
}

TEST_F(CalculatorWindowsTest, UseThisEffectiveYearlyRateFillsTheAccountInformationRate) {
    window->dispatchCommand(CmdAddAccount);
    auto* account = openOf<AccountInformationDialog>();
    ASSERT_NE(account, nullptr);
    click(account, "Calculate Effective Yearly Rate");
    PresenterDialog* rate = shown("Calculate Effective Yearly Rate");
    ASSERT_NE(rate, nullptr);
    // With no compounding clicked, 5 comes back as 5.0000 in the account's Rate field.
    type(rate, "Nominal Rate %", "5");
    click(rate, "Use This Effective Yearly Rate");
    EXPECT_EQ(account->field(AccountInformation::Rate)->text().trimmed(), "5.0000");
}

TEST_F(CalculatorWindowsTest, TheMortgageScheduleShowsResizesAndPrints) {
    // Opens the example plan's mortgage in the event editor; its Schedule button opens the table
    // window and leaves psched.tmp in the test folder.
    const int slot = mortgageSlot();
    ASSERT_GE(slot, 0);
    window->eventEditing().editEvent(slot);
    ASSERT_NE(eventDialog(), nullptr);
    click(eventDialog(), "Schedule");
    auto* schedule = openOf<CalculatorTableWindow>();
    ASSERT_NE(schedule, nullptr);
    EXPECT_EQ(schedule->windowTitle(), "Mortgage Schedule");
    QTableWidget* table = schedule->table();
    ASSERT_EQ(table->columnCount(), 10);
    EXPECT_EQ(table->horizontalHeaderItem(9)->text(), "Property Liability");
    EXPECT_GT(table->rowCount(), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.file("psched.tmp")));
    settle();
    screenshot(schedule, "calculator-mortgage-schedule");

    // The columns keep their shares of the width when the window is resized (33 and 90 of the
    // parts' sum, 787).
    schedule->resize(700, 400);
    settle();
    const int width = table->viewport()->width();
    // Integer division gives the expected share, and a tolerance of 1 pixel allows for rounding in
    // the table's own layout.
    EXPECT_NEAR(table->columnWidth(0), width * 33 / 787, 1);
    EXPECT_NEAR(table->columnWidth(9), width * 90 / 787, 1);

    // dialogs.out names the PDF file the Print click must produce; the dialogs are set on the
    // printing object before the click.
    test::PdfPrintDialogs dialogs;
    dialogs.out = dir.file("schedule.pdf");
    window->printing().setDialogs(dialogs);
    click(schedule, "Print");
    EXPECT_TRUE(std::filesystem::exists(dialogs.out));
}

TEST_F(CalculatorWindowsTest,
       RefinancingFromTheMortgageDialogShowsDetailsGraphsAndCreatesTheEvent) {
    const int slot = mortgageSlot();
    ASSERT_GE(slot, 0);
    const int events = session.scenario().eventsInUse;
    window->eventEditing().editEvent(slot);
    ASSERT_NE(eventDialog(), nullptr);
    click(eventDialog(), "Do Refinancing Analysis");
    PresenterDialog* analysis = shown("Reridazav Analysis");
    ASSERT_NE(analysis, nullptr);
    // Started from an existing mortgage, the analysis shows Amount 1 disabled.
    EXPECT_FALSE(control(analysis, "Amount 1")->isEnabled());
    // Five years after the mortgage starts, its start age truncated to whole years, e.g. a start
    // age of 40.7 gives 45.
    const int refinancingAge = static_cast<int>(session.scenario().events[slot].startAge) + 5;
    type(analysis, "Age at Refinancing", std::to_string(refinancingAge));
    type(analysis, "Rate % 2", "4");
    type(analysis, "No of Years 2", "30");
    type(analysis, "Effective Tax Rate %", "25");
    type(analysis, "Savings Rate %", "3");
    click(analysis, "Show Details");
    // Show Details must give no message; on failure the first one is printed.
    ASSERT_TRUE(prompter.messages().empty()) << prompter.messages().front().text;
    auto* details = openOf<CalculatorTableWindow>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->table()->horizontalHeaderItem(4)->text(), "+Diff. in Mon. Pay.");
    EXPECT_GT(details->table()->rowCount(), 2);
    settle();
    screenshot(details, "calculator-reridazav-details");
    // The details window's Graph leaves ref.tmp in the test folder and opens a graph with two
    // named lines.
    click(details, "Graph");
    auto* graph = openOf<CalculatorGraphWindow>();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(std::filesystem::exists(dir.file("ref.tmp")));
    ASSERT_EQ(graph->graph().names.size(), 2u);
    EXPECT_EQ(graph->graph().names[1], "Reridazavd Mortgage");
    EXPECT_GT(graph->graph().x.size(), 2u);
    settle();
    screenshot(graph, "calculator-reridazav-graph");
    graph->accept();
    details->accept();
    settle();

    // Creating the event adds one event and sets the old mortgage's sellAge to the age at
    // refinancing.
    click(analysis, "Create This Reridazav Event");
    EXPECT_EQ(session.scenario().eventsInUse, events + 1);
    const Event& existing = session.scenario().events[slot];
    EXPECT_EQ(existing.sellAge, static_cast<float>(refinancingAge));
    // The Mortgage dialog opened again, on the new mortgage.
    ASSERT_NE(eventDialog(), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(eventDialog()->widget("Description"))->text().left(3),
              "RF-");
}

} // namespace
} // namespace azodiva
