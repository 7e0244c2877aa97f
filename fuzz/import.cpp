// Any bytes as an account report, tab- and comma-delimited, and the working lines read back.
#include "model/AccountImport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace azodiva;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto scenario = std::make_unique<Scenario>();
    newScenario(*scenario);
    // Accounts pile up across both formats and all three passes in one scenario.
    for (ImportFormat format : {ImportFormat::Tab, ImportFormat::Csv}) {
        const ImportConversion conversion = convertImportText(bytes, format);
        for (WorkingLinePass pass :
             {WorkingLinePass::NewAccounts, WorkingLinePass::Update, WorkingLinePass::Count}) {
            const WorkingLines lines = readWorkingLines(conversion.workingLines, pass);
            for (const ImportedAccountLine& line : lines.accounts) {
                // Stops adding once the table is full, so kMaxAccounts is never passed.
                if (scenario->accountCount() >= kMaxAccounts)
                    break;
                // The position is taken before the account is prepared and then given to
                // assignAccountId.
                const int position = scenario->accountCount();
                prepareImportedAccount(*scenario, line);
                assignAccountId(*scenario, position);
            }
        }
    }
    // The same bytes as a working file that something else wrote.
    std::vector<std::string> working;
    // The bound "at <= size" keeps a final empty piece: "a\nb" gives "a" and "b", and "a\n" gives
    // "a" and "". When find returns npos, min turns it into the size, so at goes past the end and
    // the loop stops.
    for (std::size_t at = 0; at <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        working.emplace_back(bytes.substr(at, end - at));
        at = end + 1;
    }
    for (WorkingLinePass pass :
         {WorkingLinePass::NewAccounts, WorkingLinePass::Update, WorkingLinePass::Count})
        readWorkingLines(working, pass);
    // Runs over every account added above.
    mergeSameNamedNeighbours(*scenario);
    return 0;
}
