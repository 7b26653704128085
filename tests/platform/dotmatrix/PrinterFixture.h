#pragma once

#include "platform/dotmatrix/MemorySink.h"
#include "platform/dotmatrix/ScriptedPrintDialogs.h"
#include "platform/dotmatrix/TRDprint.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace platform::dotmatrix::test {

// Hands every job to a MemorySink that outlives the component's sinks, and
// records the destination each job was meant for.
class ForwardingSink : public PrintSink {
public:
    ForwardingSink(MemorySink& target) : target_(target) {}
    void Send(const PrintJob& job) override { target_.Send(job); }

private:
    MemorySink& target_;
};

// A printer component with scripted dialogs whose jobs land in memory.
class PrinterFixture : public ::testing::Test {
protected:
    PrinterFixture()
        : dialogs(std::make_shared<ScriptedPrintDialogs>()),
          printer(dialogs, [this](const Destino& destino) -> std::unique_ptr<PrintSink> {
              destinations.push_back(destino);
              return std::make_unique<ForwardingSink>(sink);
          })
    {
    }

    std::shared_ptr<ScriptedPrintDialogs> dialogs;
    MemorySink sink;
    std::vector<Destino> destinations;
    TRDprint printer;
};

}  // namespace platform::dotmatrix::test
