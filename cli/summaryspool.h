#pragma once

#include "report/sheetpdf.h"

#include <cstdio>

namespace kestrova::cli {

// The summary's lines of a batch, a line a row, kept in an unnamed temporary
// file (OpenScratchFile) rather than in memory, so that a table of
// millions of rows takes no more memory than one of ten; read back from the
// start as often as the PDF needs them. A failure to keep or read them stops
// the run (UsageError).
class SummarySpool : public SummaryLineSource {
public:
    SummarySpool();
    SummarySpool(const SummarySpool&) = delete;
    SummarySpool& operator=(const SummarySpool&) = delete;
    ~SummarySpool() override;

    void add(const SummaryLine& line);
    void rewind() override;
    bool next(SummaryLine& line) override;

private:
    std::FILE* m_file = nullptr;
};

}  // namespace kestrova::cli
