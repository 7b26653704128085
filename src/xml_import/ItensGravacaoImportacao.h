#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/db/MemTable.h"
#include "src/foundation/core/ICMSItemEntrada.h"
#include "src/xml_import/CargaImportacao.h"

namespace platform::db {
class Transaction;
}

namespace korva::xml {

using platform::Decimal;
using ValorOpcional = std::optional<platform::Decimal>;

// "Agrupar Qtde": the row's quantity is not added to the quantity of the
// other rows of its material. Any mark but an empty, "0", "N" or "False" one.
bool AgrupamentoMarcado(const QString& marca);

// An item row as the save reads it; the grouped rows the save writes have the
// same shape. Empty numbers read as 0, except where null is kept.
struct ItemGravacao {
    int idItem = 0;
    QString produtoPara, descricaoProdutoPara;
    QStringList descricoes;  // the supplier's descriptions of the rows grouped here
    bool agrupar = false;
    qint64 sequencialNotaSaida = 0;
    Decimal produtoQtde, produtoUnitario, produtoValor;
    Decimal quantidadeConvertida, quantidadeCompra;
    ValorOpcional fatorConversao, qtdeCxPc;
    QString unidadeMedida, unidadeMaterial, unidadeEstoque;
    Decimal codigoAlmoxarifado;
    int aplicacaoDireta = 0;
    QString cfopPara, icmsPara, ipiPara, cofinsPara;
    Decimal aliquotaIcms, reducaoIcms, aliquotaIcmsSt, aliquotaIpi, aliquotaPis, aliquotaCofins;
    Decimal baseCalculoIcms, valorIcms, baseCalculoIcmsSt, valorIcmsSt, baseCalculoIpi, valorIpi;
    Decimal baseCalculoPis, valorPis, baseCalculoCofins, valorCofins;
    Decimal descontoItem, valorFrete, despesasAcessorias;
    ValorOpcional idRegraIcms, idRegraIpi, idRegraPisCofins;
    ValorOpcional formatoIcmsStRetido, aliquotaIcmsStRetido, aliquotaRedIcmsStRetido;
    Decimal baseCalculoIcmsStRetido, valorIcmsStRetido;
};

// The rows of the item grid in the save's order: by material, remittance
// invoice, and unmarked rows before marked ones.
std::vector<ItemGravacao> LeItensGravacao(platform::db::MemTable& itens);

struct RegrasAgrupamento {
    bool cte = false;
    bool regrasAutomaticas = false;  // the automatic entry tax rules are on
    bool apontamentoRemessa = false;  // the items return remittances
    bool exigeQuantidade = true;      // rows must carry a converted quantity
};

// Raised for a group whose first row has no converted quantity.
class QuantidadeNaoInformada : public platform::Exception {
public:
    QuantidadeNaoInformada();
};

struct ItensAgrupados {
    std::vector<ItemGravacao> itens;
    Decimal almoxarifado;  // the warehouse taken last, for cost rows without one
};

// One row per material and remittance invoice: values, bases, taxes,
// discounts, expenses and freight added up; quantities added unless the row
// is marked; rates taken from the group's rows (a CT-e's from its first row).
ItensAgrupados AgrupaItens(const std::vector<ItemGravacao>& linhas, const RegrasAgrupamento& regras);

// What the tax situation tables say of a mapped situation; none when the
// situation is not registered.
struct SituacaoTributaria {
    int tipoTributacao = 0;
    bool substituicaoTributaria = false;
    bool aliquotaZero = false;
};

struct SituacoesItem {
    std::optional<SituacaoTributaria> ipi, icms, pisCofins;
};

SituacoesItem LeSituacoesItem(const QString& ipiPara, const QString& icmsPara, const QString& pisCofinsPara);

using ValorSql = std::variant<std::monostate, QString, qint64, platform::Decimal>;
using ColunasSql = std::vector<std::pair<QString, ValorSql>>;

// The value bound to a column; monostate when the column is not listed.
ValorSql ValorColuna(const ColunasSql& colunas, const QString& coluna);

struct ContextoItemEntrada {
    VersaoImportacao versao = VersaoImportacao::V3;
    bool cte = false;
    bool regrasAutomaticas = false;
    bool apontamentoRemessa = false;
    qint64 sequencialNota = 0;
    qint64 sequencialItem = 0;
    Decimal totalDocumento;
    Decimal quantidadeUnidade;  // older window: the quantity in the purchase unit
};

// The columns of the item row: quantities and values, the IPI, ICMS and
// PIS/COFINS credit decisions and their bases. The working row's bases and
// tax values are completed as the item is written.
ColunasSql MontaItemEntrada(ItemGravacao& item, const SituacoesItem& situacoes, const ContextoItemEntrada& contexto);

// With the automatic entry tax rules the item's ICMS follows the rule's rate
// and reduction: what the ICMS routine is given for a working row (its base,
// else the goods less their discount plus expenses and freight, reduced), and
// what it gives back into the row before the item is written.
korva::DadosICMSItemEntrada IcmsDaRegraAutomatica(const ItemGravacao& item, const SituacoesItem& situacoes,
                                                  const ContextoItemEntrada& contexto);
void TomaIcmsCalculado(ItemGravacao& item, const korva::DadosICMSItemEntrada& icms);

// Whether the columns give the item any tax credit.
bool ItemComCredito(const ColunasSql& colunas);

// Inserts the item row; the credit type and base of its CFOP and (newer
// window) the material's IPI-in-ICMS-base flag are read in the statement.
void InsereItemEntrada(platform::db::Transaction& transacao, const ColunasSql& colunas, VersaoImportacao versao);

// A CT-e item teaches its category how a component is taken in, unless a
// parameter for the description (any case) is already stored.
void GravaParametroCte(qint64 categoria, const QString& descricao, const ColunasSql& colunas);

}  // namespace korva::xml
