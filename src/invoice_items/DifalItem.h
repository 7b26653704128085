#pragma once

#include "platform/core/Decimal.h"
#include "src/invoice_items/DadosNotaItem.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace platform::db {
class DataSet;
}

// DIFAL of an incoming item: how it is calculated (entry ICMS rule, NCM
// exception, supplier), its base and value computed by the database, and
// the split of an interstate operation's ICMS between the state where it
// starts and the state where it ends, with the poverty fund.
namespace korva::itens_entrada {

// The calculation form: the most specific entry ICMS rule in force (only
// while the automatic rules are on), else the NCM's exception, else the
// supplier's; "U" when none has one. A rule or an NCM exception without a
// form gives the empty text.
QString RetornaFormaCalculoDifal(const QString& Cst, const QString& UfOrigem, const QString& UfDestino,
                                 const QVariant& Fornecedor, const QVariant& Material, const QVariant& Categoria,
                                 int Natureza, int Enquadramento, const QVariant& IdClassificacaoFiscal,
                                 const QVariant& NaturezaOperacao, const QDate& DataEntrada);

// |rate − origin rate|.
platform::Decimal CalculaDiferencialAliquota(const platform::Decimal& Aliquota, const platform::Decimal& AliquotaOrigem);
platform::Decimal CalculaBaseDifal(const QString& Forma, const platform::Decimal& Valor,
                                   const platform::Decimal& Diferencial, const platform::Decimal& AliquotaOrigem,
                                   const platform::Decimal& AliquotaInterna, int LiberaBase,
                                   const platform::Decimal& BaseAtual);
platform::Decimal CalculaValorDifal(const QString& Forma, const platform::Decimal& Valor,
                                    const platform::Decimal& Diferencial, const platform::Decimal& AliquotaOrigem,
                                    const platform::Decimal& AliquotaInterna, const platform::Decimal& Base);

// The company ticks "DIF (+)" by itself for items with a rate difference.
bool MarcaDifalAutomatico(const QVariant& CodigoEmpresa);

// The DIFAL fields of one item record being edited.
class DifalItem {
public:
    DifalItem(platform::db::DataSet& item, DadosNotaItem nota);

    // The form for the item (the stored one when the invoice asks for an
    // occurrence report), written to FORMA_CALCULO_DIFAL.
    QString FormaCalculo();
    // Base and value from the ICMS base, when the item has a goods value.
    void CalculaDifalItem(bool LiberaBase);
    // Only with material, NCM, nature and CST filled.
    void RecalculaDifal(bool LiberaBase);
    // The rate difference from the internal and the origin rate, then "DIF (+)".
    void CalculaDiferencialAliquotaItem();
    void AtualizaCheckDifAliquota();
    // The split of the "DIFAL" tab. False when the ending state's rate is
    // missing (after the warning; the split is zeroed).
    bool CalculaPartilhaDifal();

private:
    bool PodeRecalcular() const;

    platform::db::DataSet& item_;
    DadosNotaItem nota_;
};

}  // namespace korva::itens_entrada
