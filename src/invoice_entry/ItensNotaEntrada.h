#pragma once

#include "src/invoice_items/api/FormularioItemEntrada.h"

#include <QList>
#include <QVariant>

#include <functional>

namespace platform::db {
class DataSet;
}

// The items of an incoming invoice as the detail keeps them: the defaults of
// a new item, the work after an item is saved, the ticks and the removal.
namespace korva::nota_entrada {

struct ContextoItens {
    QVariant sequencialNotaEntrada;
    QVariant sequencialCategoria;
    QVariant codigoEmpresa;
    QVariant codigoPaisNota;     // the header's country
    QVariant codigoPaisEmpresa;  // the configuration's
    int importacao = 0;          // the header's import flag
    int importada = 0;           // the header's IMPORTADA (written by the XML import)
    // The header's discount edit is disabled (items carry the discounts).
    bool descontoCabecalhoTravado = false;
    bool importacaoCat108 = false;
    // The newer detail leaves an item without material or values out of the
    // work after its post; the older one does that work after every post.
    bool exigeValoresItem = true;
};

// What the items' rules ask of the detail window.
struct AcoesItens {
    // Saves the header (the base save with its commit hook).
    std::function<void(platform::db::DataSet& cabecalho)> GravaCabecalho;
};

// The invoice's items (parameter sequencial_nota_entrada) with what the
// grid and the item form show of them: the supplier's product code (the one
// stored, else the highest the supplier has for the material), names and
// descriptions, header amounts, the bulletin's order, the books' exempt and
// other amounts and PIS/COFINS credit parts, the average cost. Columns the
// table also stores come first where the query gives their value.
QString SQLItensDaNota();

// The purchase-order items of every material on the orders the invoice
// (:SEQUENCIAL_NOTA_ENTRADA) delivers: the second level of the items grid.
QString SQLItensOrdemCompraDaNota();

// AfterInsert: the defaults of a new item, copying the nature of operation
// and ICMS CST of the invoice's item of highest key.
void PadroesNovoItem(platform::db::DataSet& item, const ContextoItens& contexto,
                     itens_entrada::FormularioItemEntrada& formulario);

// AfterEdit: a foreign invoice of a company outside country 5860 gets IPI
// CST "003" when it has none.
void PadroesItemEditado(platform::db::DataSet& item, const ContextoItens& contexto);

// AfterPost. Only an item whose post did not change the tick and, unless
// exigeValoresItem is off, with material and positive unit and goods values:
// the item is applied, the header takes the items' discounts and sums and its
// total and is saved, and the automatic tax lines are rebuilt, all in one
// transaction. Returns whether it ran.
bool AposGravarItem(platform::db::DataSet& itens, platform::db::DataSet& cabecalho, const ContextoItens& contexto,
                    itens_entrada::FormularioItemEntrada& formulario, const AcoesItens& acoes);

// "Selecionar Todos" (1) / "Desmarcar Todos" (0): every item's tick, posted
// with vSelecao set so that no item check runs; the cursor returns.
void MarcaItens(platform::db::DataSet& itens, int Valor, bool& vSelecao);
// The current item's tick turned over and posted without the item checks.
void AlternaMarcaItem(platform::db::DataSet& itens, bool& vSelecao);

// "Exclui registro": the ticked items. An XML-imported invoice refuses a
// partial removal. Every question comes first (No touches nothing); then the
// dependent rows, the items and, when none is left, the DIFAL titles go in
// one transaction. Returns whether anything was removed.
bool ExcluiItensSelecionados(platform::db::DataSet& itens, const ContextoItens& contexto,
                             itens_entrada::FormularioItemEntrada& formulario);

// The removal of the older items grid: `linhas` are the rows (1-based
// record numbers) the clerk chose, in the order they were marked; one row
// asks "Deseja excluir registro?", several "Deseja excluir todos os
// registros selecionados?". An XML-imported invoice refuses anything but all
// its items (warning, nothing else happens). On Yes every item's questions
// come first (a No removes nothing and rebuilds nothing); then, in one
// transaction, the dependent rows, the items, the DIFAL titles once none is
// left, the header's discount, sums and total, its save (acoes) and the
// automatic tax lines. A No to the first question still rebuilds the tax
// lines and the header's sums in one transaction. Returns whether items went.
bool ExcluiItensDaGrade(platform::db::DataSet& itens, const QList<int>& linhas, platform::db::DataSet& cabecalho,
                        const ContextoItens& contexto, itens_entrada::FormularioItemEntrada& formulario,
                        const AcoesItens& acoes);

// With GERAR_TITULO_PAGAR_DIFAL 1 for the company, deletes the invoice's
// titles payable of its DIFAL tax lines.
void ExcluiTitulosDifal(const QVariant& CodigoEmpresa, const QVariant& SequencialNotaEntrada);

// The entry date may no longer change once the cost system's start date
// (Data_Sistema_Custo_NE) is later than it.
bool DataEntradaBloqueada(const QVariant& DataSistemaCusto, const QVariant& DataEntrada);

// The invoice has an item whose product is a composition (by its packing
// list, or by rows of korva_ven.composicao).
bool ExistemItensCompostos(const QVariant& SequencialNotaEntrada);

// The unit cost of an imported invoice is computed again when its first
// item is taxed for IPI, ICMS (or under substitution) or PIS/COFINS (above
// zero), or when one of its tax situations is unknown.
bool RecalculaCustoUnitario(const platform::db::DataSet& primeiroItem);

}  // namespace korva::nota_entrada
