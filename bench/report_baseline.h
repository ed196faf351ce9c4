#pragma once
// The least a program has to do to write the season report's files: the same bytes, the numbers
// of the plain rows and every cell of the difference matrix formatted anew by std::to_chars from
// integers, each file written to a temporary file and renamed over its target. What is text in
// the report (its head and foot, the names, the extended rows' field texts) is taken as the
// report wrote it.

#include <cstdint>
#include <string>
#include <vector>

#include "app/application.h"

namespace zolta::bench {

class ReportBaseline {
public:
    // Taken from the report the window has just written (its files), and from a walk over the
    // matches for the numbers of its rows and the matrix's values.
    static ReportBaseline capture(app::Application& app, bool extended);

    // The files as the baseline composes them; the extended one is empty without the extended
    // report.
    std::string plainBytes() const;
    std::string extendedBytes() const;
    // Whether they are exactly the bytes of the report's files.
    bool matchesReport() const {
        return plainBytes() == m_plainFile && extendedBytes() == m_extendedFile;
    }

    // Composes the files and writes them beside the report's own.
    void write() const;

private:
    // One row of the plain report as numbers, with the texts it shows.
    struct PlainRow {
        int number = 0;
        std::string name;        // as the report escaped it
        std::string tournament;  // the abbreviation, code page bytes
        bool underlined = false;
        std::int64_t price = 0;
        std::int64_t forecast = 0;
        std::int64_t real = 0;
        std::int64_t coefficientThousandths = 0;
    };

    std::string m_plainFile;
    std::string m_plainHead;  // up to the first row
    std::string m_plainFoot;  // from the end of the table
    std::vector<PlainRow> m_rows;

    std::string m_extendedFile;
    std::string m_extendedRows;  // the extended file up to its matrix
    std::vector<std::string> m_rowNames;
    std::vector<double> m_cells;  // row by row
};

}  // namespace zolta::bench
