/*
 * Recomputes the unit cost of each item of one stored invoice and writes the results back through
 * the caller's transaction. The invoice header is read once into a cost structure, then the items
 * are walked in sequence order. Each row is edited in memory, passed through the DIFAL, cost and
 * depreciation steps, and its outcome saved by item key. The DIFAL and depreciation steps run only
 * when a recalculation object has been registered.
 */
#include "src/xml_import/CustoMedioNotaImportada.h"

#include <functional>
#include <optional>

#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/invoice/CustoMedioItemEntrada.h"
#include "src/invoice_items/api/RecalculoCustoItem.h"
#include "src/records/invoice/RegistroItemEntrada.h"

namespace korva::xml {

namespace {

// Reads a null amount as 0, which suits the header totals that enter the calculation.
platform::Decimal Valor(platform::db::DataSet& d, const char* campo)
{
    const auto* f = d.FieldByName(QLatin1String(campo));
    return f->IsNull() ? platform::Decimal() : f->AsDecimal();
}

// Keeps null apart from 0, so a column left empty on the row is handed on as empty and not as a
// zero amount.
std::optional<platform::Decimal> Opcional(platform::db::DataSet& d, const char* campo)
{
    const auto* f = d.FieldByName(QLatin1String(campo));
    return f->IsNull() ? std::nullopt : std::optional<platform::Decimal>(f->AsDecimal());
}

}  // namespace

void AtualizaCustoMedioUnitario(platform::db::Transaction& transacao, qint64 sequencialNota)
{
    const auto nota = sql::Abre(QStringLiteral(R"SQL(SELECT SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR,
       CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_ENTRADA, TOTAL_PRODUTOS, DESCONTOS, DESPESAS_ACESSORIAS, FRETE
  FROM KORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)SQL"),
                                {{"SEQUENCIAL_NOTA_ENTRADA", sequencialNota}});
    // An unknown sequence number is not an error: the function returns without touching anything.
    if (nota->IsEmpty())
        return;
    registros::NotaCusto custo;
    custo.SequencialNotaEntrada = nota->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value();
    custo.CodigoEmpresa = nota->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
    custo.CodigoFornecedor = nota->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value();
    custo.CodigoCliente = nota->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value();
    custo.Categoria = nota->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->Value();
    custo.TotalProdutos = Valor(*nota, "TOTAL_PRODUTOS");
    custo.Descontos = Valor(*nota, "DESCONTOS");
    custo.DespesasAcessorias = Valor(*nota, "DESPESAS_ACESSORIAS");
    custo.Frete = Valor(*nota, "FRETE");

    // Edits stay in the query's cache: only the unit value goes back.
    const auto itens = sql::Abre(QStringLiteral(R"SQL(SELECT I.*, N.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA, N.DESCONTOS DESCONTOS_NOTA,
       N.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, N.FRETE FRETE_NOTA
  FROM KORVA_MAT.ITEM_ENTRADA I
  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA)SQL"),
                                 {{"SEQUENCIAL_NOTA_ENTRADA", sequencialNota}});
    // Has to be on before the first Edit, since the loop posts every row and those posts are meant
    // to stay in memory.
    itens->SetCachedUpdates(true);
    // As the item form's unit-value step: the DIFAL before the cost, the
    // depreciation base after it.
    itens_entrada::RecalculoCustoItem* recalculo = itens_entrada::RecalculoCustoItemRegistrado();
    // Stays an empty function when nothing is registered, and is passed on like that. The lambda
    // captures the item query by reference and therefore works on whichever row is current when it
    // is called.
    std::function<void()> difal;
    if (recalculo)
        difal = [&] { recalculo->RecalculaDifal(*itens); };
    for (itens->First(); !itens->Eof(); itens->Next()) {
        itens->Edit();
        // The result carries two values: Antes feeds the depreciation base just below, while
        // Depois is the unit value that gets stored.
        const auto resultado = registros::Valor_Unitario(*itens, custo, difal);
        if (recalculo)
            recalculo->AtualizaBaseDepreciacao(*itens, custo.Categoria, resultado.Antes);
        itens->Post();
        // Filled only after all steps have run, so the DIFAL and depreciation fields are taken as
        // those steps left them on the row.
        registros::CustoItemRecalculado recalculado;
        recalculado.valorUnitario = resultado.Depois;
        recalculado.formaCalculoDifal = itens->FieldByName(QStringLiteral("FORMA_CALCULO_DIFAL"))->AsString();
        recalculado.baseDiferencialAliquota = Opcional(*itens, "BASE_DIFERENCIAL_ALIQUOTA");
        recalculado.valorDiferencialAliquota = Opcional(*itens, "VALOR_DIFERENCIAL_ALIQUOTA");
        recalculado.valorBaseDepreciacaoBem = Opcional(*itens, "VALOR_BASE_DEPRECIACAO_BEM");
        // This is the write that reaches the item table. There is no commit here, so the caller
        // decides whether the new costs stay.
        registros::AtualizaCustoItemRecalculado(
            transacao, itens->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))->AsLargeInt(), recalculado);
    }
}

}  // namespace korva::xml
