#pragma once

#include <string_view>

namespace azodiva::test {

/// An account report as a bank's export writes it: a byte-order mark, Windows line ends, a
/// heading, quoted fields, a name holding a comma, thousands separators, a negative in brackets
/// and a total line.
inline constexpr std::string_view kBankCsv = "\xEF\xBB\xBF"
                                             "Account,Type,Balance\r\n"
                                             "Checking,Bank,\"1,200.00\"\r\n"
                                             "\"Smith, John IRA\",Retirement,\"25,000.50\"\r\n"
                                             "Visa,Credit,(350.25)\r\n"
                                             "Savings,Bank,$80.00\r\n"
                                             "Total,,\"25,850.25\"\r\n";

/// A later tab-delimited report of two of the same accounts (names in other case) and one new.
inline constexpr std::string_view kUpdateTab = "Account\tBalance\n"
                                               "CHECKING\tBank\t1,500.00\n"
                                               "smith, john ira\t26,000.00\n"
                                               "Brokerage\t10,000.00\n"
                                               "Net Worth\t37,500.00\n";

} // namespace azodiva::test
