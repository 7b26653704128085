#pragma once

#include "platform/dotmatrix/PrintSink.h"

#include <vector>

namespace platform::dotmatrix {

// Keeps the jobs it receives; for tests.
class MemorySink : public PrintSink {
public:
    void Send(const PrintJob& job) override { jobs_.push_back(job); }

    const std::vector<PrintJob>& Jobs() const { return jobs_; }

private:
    std::vector<PrintJob> jobs_;
};

}  // namespace platform::dotmatrix
