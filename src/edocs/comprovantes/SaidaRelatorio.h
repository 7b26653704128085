#pragma once

class QObject;

namespace platform::report {
class Report;
}

// Where the window's own reports go: the preview ("Screen") or the default
// printer ("Printer"). Tests put one that keeps the report.
namespace korva::edoc::comprovantes {

class SaidaRelatorio {
public:
    virtual ~SaidaRelatorio() = default;
    virtual void Envia(platform::report::Report& Relatorio, bool Visualiza, QObject* Dono) = 0;
};

// TF_Preview on the screen; the default printer otherwise (none: an error).
SaidaRelatorio& SaidaPadrao();

}  // namespace korva::edoc::comprovantes
