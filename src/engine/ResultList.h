#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace azodiva {

/// The tags of the rows a run writes of its own; the lines an event writes carry its index.
enum RowTag : int {
    RunRowTag = -1,        ///< the run's own lines: headings, year lines, summaries
    RatesHeadingTag = 0,   ///< "Initial Rates:" and the section marker
    InitialRateTag = 7000, ///< the tax, inflation and appreciation rates
    AccountRateTag = 8000, ///< an account's or a group's rate
};

/// The rows of the Results folder as a screen run fills them. Abstract so that the window shows
/// them in its list while the command-line tool and tests keep them in memory.
class ResultList {
public:
    virtual ~ResultList() = default;
    /// Empties the list; a screen run calls it before its first row.
    virtual void clear() = 0;
    /// Appends one row. `tag` is the event index for event lines, else a RowTag.
    virtual void addRow(std::string_view text, int tag) = 0;
    /// The run has written its last row: the view may position itself and size its columns.
    virtual void runFinished() {}
};

/// A ResultList kept in memory.
class MemoryResultList : public ResultList {
public:
    struct Row {
        std::string text;
        int tag = RunRowTag;
    };

    void clear() override { m_rows.clear(); }
    void addRow(std::string_view text, int tag) override {
        m_rows.push_back({std::string(text), tag});
    }
    const std::vector<Row>& rows() const { return m_rows; }

private:
    std::vector<Row> m_rows;
};

} // namespace azodiva
