#pragma once

#include "platform/db/Query.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"
#include "src/payables/ReciboPagar.h"

#include <QDate>
#include <QString>
#include <QVariant>

// The six receipt layouts of titles payable, drawn from the titles of the
// session's list 0 (and, in transaction mode, lists 99 and 12).
namespace korva::titulo_pagar {

// The company block of a receipt (the issuer's header and the firm named in
// the declaration).
struct EmpresaRecibo {
    QString razaoSocial;
    QString filial;     // address and number
    QString endereco;   // city and postal code
    QString cidade;
    QString cidadeUf;
    QString fone;
    QString cgc;
    QString cgcFormatado;
    QString inscricao;
};
EmpresaRecibo LeEmpresaRecibo(const QVariant& codigoEmpresa);

struct ParametrosRecibo {
    LayoutRecibo layout = LayoutRecibo::A;
    // The payment date (C and D read the payments of that day); outside
    // 01/01/1970 to today + 3650 days it counts as none.
    QDate data;
    // 'N': every payment of the titles; 'S': those of the current transactions.
    QString listaValorLiquidado = QStringLiteral("N");
    EmpresaRecibo empresa;
    EmpresaRecibo firma;
};

// What one receipt row of layouts B to F prints besides its fields.
struct TextosRecibo {
    platform::Decimal valor;  // in figures, and in words
    QString frase;            // "referente ao pagamento ... do(s):"
    QStringList formas;       // payment descriptions (C, D) or lines (F)
    QStringList observacoes;  // C's observation box
};

class RelatorioReciboPagar {
public:
    explicit RelatorioReciboPagar(const ParametrosRecibo& parametros);
    ~RelatorioReciboPagar();
    RelatorioReciboPagar(const RelatorioReciboPagar&) = delete;
    RelatorioReciboPagar& operator=(const RelatorioReciboPagar&) = delete;

    platform::report::Report& Relatorio() { return relatorio_; }
    // The rows the report prints.
    platform::db::Query& Linhas() { return linhas_; }
    // What the current receipt row prints (layouts B to F).
    TextosRecibo TextosDaLinha();

private:
    void MontaLayoutA();
    void MontaVias(int copias, bool vencimentos);
    void MontaLayoutD();
    void MontaLayoutF();
    void CarregaLogotipo(platform::report::ImageElement& logotipo);

    ParametrosRecibo parametros_;
    platform::db::Query linhas_;
    platform::report::Report relatorio_;
    platform::report::DataSetReportSource fonte_;
    TextosRecibo atual_;
};

// The receipt date that counts: none outside 01/01/1970 to today + 3650 days.
QDate DataValidaRecibo(const QDate& data, const QDate& hoje);

}  // namespace korva::titulo_pagar
