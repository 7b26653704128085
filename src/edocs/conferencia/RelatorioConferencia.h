#pragma once

#include "platform/db/Query.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"

#include <utility>
#include <vector>

// The A4 conference copy of NF-e read from the database alone, for checking
// an invoice before or without the manager's DANFE.
namespace korva::edoc::conferencia {

// Relatorio: one copy per invoice of KORVA.CLAUSULA_IN key 5 (ppDanfe),
// each starting on its own page with its own instalments (ppFatura) and
// items (ppItem), these in blocks that each fit a page.
class RelatorioConferencia {
public:
    // What the heading prints right of the issuer, under the number.
    enum class Cabecalho {
        // The e-document window's copy: the three lines ppLabel75-77.
        TresLinhas,
        // The NF-e text file's print: the issuer's CNPJ, the payment form
        // and the NF-e record id (cnpj_emitente, descricao_faturamento,
        // nota_saida of the header query), without the three lines.
        ArquivoTexto,
    };
    RelatorioConferencia();
    // The same copy over another header query with the columns of
    // DanfeConferencia (same parameters, its own selection list).
    RelatorioConferencia(const QString& ConsultaCabecalho, Cabecalho Tipo);
    RelatorioConferencia(const RelatorioConferencia&) = delete;
    RelatorioConferencia& operator=(const RelatorioConferencia&) = delete;

    // Reopens Q_DanfeConferencia on key 5 and lays the report out; false
    // when no invoice is there.
    bool Prepara();
    // Reopens Q_DanfeConferencia on key 5 alone: some invoice is there.
    bool TemNotas();
    // The three heading lines (ppLabel75-77) under the number: "Documento",
    // "para", "Conferência" unless set otherwise before Prepara; nothing for
    // the NF-e text file's print, which has none.
    void DefineCabecalho(const QString& Linha1, const QString& Linha2, const QString& Linha3);
    platform::report::Report& Relatorio() { return relatorio_; }
    platform::db::Query Q_DanfeConferencia, Q_DanfeConferenciaItem, Q_DanfeConferenciaFatura;

private:
    void MontaCabecalhoPagina(Cabecalho Tipo);
    void MontaCabecalhoGrupo();
    void MontaDetalhe();
    void MontaRodapeGrupo();
    void RelatorioBeforePrint();
    void ppDetailBand2BeforePrint();
    void ppGroupHeaderBand2BeforePrint();

    platform::report::DataSetReportSource fonte_;
    platform::report::Report relatorio_;
    platform::report::ImageElement* logotipo_ = nullptr;
    // The logo is read once per run (the Tag of the image).
    bool logotipoCarregado_ = false;
    std::vector<std::pair<QString, platform::report::Label*>> cabecalho_;
    platform::report::Label* ppLabel75_ = nullptr;
    platform::report::Label* ppLabel76_ = nullptr;
    platform::report::Label* ppLabel77_ = nullptr;
    std::vector<platform::report::Label*> colunasItens_;
    std::vector<platform::report::Label*> colunasFatura_;
};

}  // namespace korva::edoc::conferencia
