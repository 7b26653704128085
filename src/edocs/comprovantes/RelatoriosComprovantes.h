#pragma once

#include "platform/db/Query.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"

#include <QImage>
#include <QSet>

#include <vector>

// The window's two delivery documents on platform/report.
namespace korva::edoc::comprovantes {

// ppComprovante: one half A4 band per receipt page and copy ("1a. Via",
// "2a. Via") of the rows of Q_ComprovanteQuebra; each reads its item lines,
// the invoice's titles and, on the invoice's last page, its totals. The
// summary lists the traceability lots of the orders printed, or, without
// lots, the payment receipt when the company asks for it.
class RelatorioComprovante {
public:
    explicit RelatorioComprovante(int linhas);
    RelatorioComprovante(const RelatorioComprovante&) = delete;
    RelatorioComprovante& operator=(const RelatorioComprovante&) = delete;

    // Reopens Q_ComprovanteQuebra on the selection (key 1) and lays the report out.
    void Prepara();
    platform::report::Report& Relatorio() { return relatorio_; }
    platform::db::Query Q_ComprovanteQuebra, Q_Comprovante, Q_ComprovanteTitulos, Q_ComprovanteTotal,
        Q_ComprovanteRastreabilidade, Q_ParametrosVendas;

private:
    void MontaDetalhe();
    void MontaSumario();
    void AntesDoDetalhe();
    void AntesDoSumario();

    int linhas_;
    platform::report::DataSetReportSource fonte_;
    platform::report::Report relatorio_;
    platform::report::Label *via_ = nullptr, *pagina_ = nullptr, *nota_ = nullptr, *cliente_ = nullptr,
                            *pontilhado_ = nullptr, *titulos_ = nullptr, *rotuloItens_ = nullptr, *itens_ = nullptr,
                            *volumes_ = nullptr, *peso_ = nullptr, *valor_ = nullptr, *recibo_ = nullptr;
    std::vector<platform::report::Label*> linhasItens_;
    platform::report::Label *tituloRastreabilidade_ = nullptr, *rastreabilidade_ = nullptr,
                            *reciboPagamento_ = nullptr;
    platform::report::ImageElement* logotipo_ = nullptr;
    bool logotipoCarregado_ = false;
    QSet<qint64> pedidos_;
    qint64 empresa_ = 0;
};

// ppCanhotos: one line per invoice of key 13 with its access key as a bar code.
class RelatorioCanhotos {
public:
    // The stub list of the NF-e under key 13 (the default), or the rows of
    // another statement with the same columns.
    explicit RelatorioCanhotos(const QString& Sql = QString());
    RelatorioCanhotos(const RelatorioCanhotos&) = delete;
    RelatorioCanhotos& operator=(const RelatorioCanhotos&) = delete;

    // Reopens Q_Canhotos; false when it has no rows.
    bool Prepara();
    platform::report::Report& Relatorio() { return relatorio_; }
    platform::db::Query Q_Canhotos;

private:
    platform::report::DataSetReportSource fonte_;
    platform::report::Report relatorio_;
    platform::report::ImageElement* barras_ = nullptr;
    platform::report::Label* usuario_ = nullptr;
};

// ppVoucher: the credit voucher of the returns (option 'C') of an invoice
// whose incoming invoice's voucher is not used yet, one band each.
class RelatorioVoucher {
public:
    RelatorioVoucher();
    RelatorioVoucher(const RelatorioVoucher&) = delete;
    RelatorioVoucher& operator=(const RelatorioVoucher&) = delete;

    // Reopens QVoucher for the invoice; false when it has no rows.
    bool Prepara(const QVariant& IdNotaFiscal);
    platform::report::Report& Relatorio() { return relatorio_; }
    platform::db::Query QVoucher;

private:
    platform::report::DataSetReportSource fonte_;
    platform::report::Report relatorio_;
};

// Code 128 of an access key, drawn by zint; a null image when it cannot be drawn.
QImage BarrasChaveAcesso(const QString& chave);

}  // namespace korva::edoc::comprovantes
