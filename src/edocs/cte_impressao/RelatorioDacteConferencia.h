#pragma once

#include "platform/db/Query.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"
#include "src/edocs/cte_impressao/SQLDacteConferencia.h"

#include <QList>

#include <utility>
#include <vector>

namespace platform::report {
class ImageElement;
class Label;
}  // namespace platform::report

// The DACTE conference: a check copy of each CT-e of a key list drawn from
// the database, one page per CT-e. Two layouts on the same data: the
// electronic CT-e (DacteConferencia, key 5) and the manual one (ppRCT, key 25).
namespace korva::edoc::cte_impressao {

enum class LayoutDacte { DacteConferencia, RCT };

class RelatorioDacteConferencia {
public:
    // contadorPaginas: the window's page counter, 1 added at every header
    // printed; whoever starts a preview sets it to 0 first.
    RelatorioDacteConferencia(LayoutDacte layout, int& contadorPaginas);
    RelatorioDacteConferencia(const RelatorioDacteConferencia&) = delete;
    RelatorioDacteConferencia& operator=(const RelatorioDacteConferencia&) = delete;

    // Reopens Q_DacteConferencia on the layout's key and lays the report
    // out; false when the key holds no CT-e.
    bool Prepara();
    platform::report::Report& Relatorio() { return relatorio_; }
    LayoutDacte Layout() const { return layout_; }
    // The logo image (ppImageDacte or ppImage4) and whether it was loaded
    // (its tag): loaded once for the life of the report.
    platform::report::ImageElement& Logotipo() { return *logotipo_; }
    bool LogotipoCarregado() const { return logotipoCarregado_; }

    platform::db::Query Q_DacteConferencia;

private:
    struct LinhaDocumento {
        platform::report::Label *tipo, *cpfEmitente, *descricao, *chave;
    };
    void MontaCabecalho();
    void MontaPartes();
    void MontaDocumentos();
    void MontaModal();
    void CarregaLogotipo();
    void ppHeaderBand1BeforePrint();
    void ppDetailBand6BeforePrint();
    void ppDetailBand4BeforePrint();
    void PreencheServicos();
    qint64 CTeAtual();

    LayoutDacte layout_;
    int& contador_;
    platform::report::DataSetReportSource fonte_;
    platform::report::Report relatorio_;
    platform::report::ImageElement* logotipo_ = nullptr;
    bool logotipoCarregado_ = false;
    platform::report::Label* ppLabelPagina = nullptr;
    std::vector<std::pair<QString, platform::report::Label*>> cabecalho_;
    platform::report::Label *servicoNomes_ = nullptr, *servicoValores_ = nullptr;
    std::vector<platform::report::Label*> colunasVeiculos_;
    std::vector<LinhaDocumento> linhasDocumento_;
    platform::report::Band* bandaDocumentos_ = nullptr;
    // Q_DocDacte and Q_ServicoDacte of the CT-e of the last header.
    QList<LinhaDocumentoDacte> documentos_;
    QList<LinhaServicoDacte> servicos_;
};

}  // namespace korva::edoc::cte_impressao
