#pragma once
// The season report with its difference matrix gathered the literal way, restoring both matches
// of every cell, which the quick way is compared with.

#include <optional>
#include <vector>

#include "reports/report_handlers.h"

namespace zolta::test_support {

class CellByCellReports final : public reports::ReportHandlers {
public:
    using ReportHandlers::ReportHandlers;

private:
    // Never a vector read once: the matrix is walked cell by cell.
    std::optional<std::vector<reports::ComparisonVector>> vectorsReadOnce(
        int, const WalkedMatches&) override {
        return std::nullopt;
    }
};

}  // namespace zolta::test_support
