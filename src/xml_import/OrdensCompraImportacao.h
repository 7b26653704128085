#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>
#include <optional>

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "src/xml_import/PesquisasImportacao.h"

namespace korva::xml {

// The open purchase orders the issuer's supplier group may deliver to the
// company: approved and sent, not written off, with approved items still to
// receive; values in the order's index at the entry date (an index worth 0
// or unknown counts as 1). The chosen row gives its "Documento".
ConsultaPesquisa ConsultaOrdensAbertas(const QString& cnpjEmitente, qint64 codigoEmpresa, const QDate& dataEntrada);

// An order row of the import: year, number, account and payment terms.
struct OrdemCompraImportacao {
    platform::Decimal ano;
    QString numero;
    std::optional<platform::Decimal> codigoEmpenho;
    QString prazoPagamento;  // the quoted condition, else the order's own terms; 40 characters
};

// The order of the key "year/number"; none when there is no such order.
std::optional<OrdemCompraImportacao> LeOrdemCompra(platform::db::Database& banco, const QString& chave);

// The document number of the order written "year/number" (characters 1 to 4
// and 6 on); empty when there is no such order.
QString RetornaNumeroOrdem(platform::db::Database& banco, const QString& ordem);

// The older window's order list merged with the orders its items name, each
// order once.
QStringList ConsolidaOrdens(const QStringList& lista, const QStringList& numerosDosItens);

// The category requires a purchase order (its flag is exactly 1).
bool VerificaOrdemCompraObrigatoria(platform::db::Database& banco, qint64 categoria);

// Whether a listed order of the supplier came from a purchase request of
// direct application for the material.
bool SolicitacaoAplicacaoDireta(platform::db::Database& banco, const QStringList& ordens, qint64 codigoMaterial,
                                qint64 codigoFornecedor);

// One share of a direct-application material's cost among the accounts and
// cost objects of the listed orders' requests.
struct RateioOrdemCompra {
    QString codigoEmpenho, descricaoEmpenho;
    std::optional<platform::Decimal> codigoObjetoCusto;  // only above 0
    QString descricaoObjetoCusto;
    platform::Decimal rateio;  // share of the material's order total
};
// Direct orders carry their split in the items' own cost rows.
std::vector<RateioOrdemCompra> LeRateioOrdensCompra(platform::db::Database& banco, const QStringList& ordens,
                                                    qint64 codigoMaterial, bool ordemDireta = false);

// The values of an item row a share is taken of.
struct ValoresItemRateio {
    platform::Decimal produto, desconto, despesas, frete, ipi, icmsStRetido;
};
// Each term's share rounded to cents (halves to even) before the sum; the
// older window leaves IPI and retained ICMS-ST out.
platform::Decimal ValorRateado(const platform::Decimal& rateio, const ValoresItemRateio& valores, bool versaoNova);

// Whether a bulletin of the incoming invoice belongs to a sales order
// collected by card.
bool BoletimPedidoCartao(platform::db::Database& banco, qint64 sequencialNotaEntrada);

}  // namespace korva::xml
