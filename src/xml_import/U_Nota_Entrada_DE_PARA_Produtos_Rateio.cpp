// The cost rows the import's save generates before it writes: from the listed
// purchase orders, for a Multi CT-e run and for a freight category.
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include "src/foundation/data/BancoCompartilhado.h"

using namespace korva::xml;
using platform::db::Field;

namespace {

// Keeps "no value" apart from zero: a null field gives nullopt, and AcrescentaLinhasCusto then
// leaves the warehouse of the cost row unset.
std::optional<platform::Decimal> Numero(const Field* campo)
{
    return campo->IsNull() ? std::nullopt : std::optional<platform::Decimal>(campo->AsDecimal());
}

}  // namespace

// Reads the row the cursor is on and does not move it; ItensRateio does the walking.
ItemRateioCusto TF_Nota_Entrada_DE_PARA_Produtos::ItemRateioAtual()
{
    auto valor = [this](const char* campo) { return RxMemoryData.FieldByName(campo)->AsDecimal(); };
    ItemRateioCusto item;
    item.idItem = RxMemoryData.FieldByName("id_item")->AsLargeInt();
    item.produtoPara = RxMemoryData.FieldByName("ProdutoPara")->AsString();
    item.codigoAlmoxarifado = Numero(RxMemoryData.FieldByName("CodigoAlmoxarifado"));
    item.aplicacaoDireta = RxMemoryData.FieldByName("AplicacaoDireta")->AsInteger() == 1;
    // These go in by position, so their order has to stay the one ItemRateioCusto expects.
    // Swapping two would still compile and would put amounts under the wrong heading.
    item.valores = {valor("ProdutoValor"), valor("DescontoItem"), valor("DespesasAcessorias"),
                    valor("ValorFrete"),   valor("ValorIPI"),     valor("VALOR_ICMS_ST_RETIDO")};
    item.produtoValorLiquido = valor("ProdutoValorLiquido");
    return item;
}

// Copies the items out so that the generators can work without moving the item grid again. An
// empty table returns early, as it has no current row to go back to.
std::vector<ItemRateioCusto> TF_Nota_Entrada_DE_PARA_Produtos::ItensRateio()
{
    std::vector<ItemRateioCusto> itens;
    if (RxMemoryData.IsEmpty())
        return itens;
    // The walk ends past the last row, so the record number is kept here to put the user back on
    // the same item.
    const int atual = RxMemoryData.RecNo();
    for (RxMemoryData.First(); !RxMemoryData.Eof(); RxMemoryData.Next())
        itens.push_back(ItemRateioAtual());
    RxMemoryData.SetRecNo(atual);
    return itens;
}

// Adds one posted row per generated line, after the rows already there. Optional codes and empty
// texts are skipped, so those fields stay unset.
void TF_Nota_Entrada_DE_PARA_Produtos::AcrescentaLinhasCusto(const std::vector<LinhaCustoImportacao>& linhas)
{
    for (const LinhaCustoImportacao& l : linhas) {
        RxMDistribuicaoCusto.Append();
        // Valor holds zero while the codes are being set, as setting them has effects of its own,
        // and gets its real amount just before the post.
        RxMDistribuicaoCusto.FieldByName("Valor")->SetAsDecimal(platform::Decimal());
        RxMDistribuicaoCusto.FieldByName("id_item")->SetAsInteger(l.idItem);
        RxMDistribuicaoCusto.FieldByName("ProdutoPara")->SetAsString(l.produtoPara);
        if (l.codigoAlmoxarifado)
            RxMDistribuicaoCusto.FieldByName("CodigoAlmoxarifado")->SetAsDecimal(*l.codigoAlmoxarifado);
        // Setting a code describes it (or refuses it); a description the
        // generator brings then takes its place.
        if (l.codigoContaContabil)
            RxMDistribuicaoCusto.FieldByName("CodigoContaContabil")->SetAsDecimal(*l.codigoContaContabil);
        // Must follow the code: written earlier, it would be overwritten by the description that
        // setting the code brings.
        if (!l.contaContabil.isEmpty())
            RxMDistribuicaoCusto.FieldByName("ContaContabil")->SetAsString(l.contaContabil);
        if (!l.codigoObjetoCusto.isEmpty())
            RxMDistribuicaoCusto.FieldByName("CodigoObjetoCusto")->SetAsString(l.codigoObjetoCusto);
        // Only the first 19 characters are kept, so a description of 25 loses its last 6.
        if (!l.objetoCusto.isEmpty())
            RxMDistribuicaoCusto.FieldByName("ObjetoCusto")->SetAsString(l.objetoCusto.left(19));
        RxMDistribuicaoCusto.FieldByName("Valor")->SetAsDecimal(l.valor);
        RxMDistribuicaoCusto.Post();
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos::GeraRateioOrdemCompra()
{
    // Reading the items scrolls them, which filters the cost rows again.
    const std::vector<ItemRateioCusto> itens = ItensRateio();
    // The filter has to be off before the emptiness test below. With it on, rows belonging to
    // another item would be hidden and the table could look empty when it is not.
    RxMDistribuicaoCusto.SetFiltered(false);
    const QStringList ordens = OrdensCompraListadas();
    // Existing cost rows, made by hand or otherwise, are left as they are and nothing is
    // generated.
    if (!RxMDistribuicaoCusto.IsEmpty() || ordens.isEmpty())
        return;
    for (ItemRateioCusto item : itens) {
        bool numero = false;
        // Only a product code that reads as a whole number can be matched to an order's material:
        // "00123" becomes 123, while an empty code or one with letters leaves numero false and the
        // item is skipped.
        const qint64 material = item.produtoPara.toLongLong(&numero);
        if (!item.aplicacaoDireta || !numero)
            continue;
        item.produtoPara = QString::number(material);  // the split's material
        AcrescentaLinhasCusto(RateioOrdemCompraItem(
            item, LeRateioOrdensCompra(korva::BancoCompartilhado(), ordens, material, imp_.categoria.ordemCompraDireta == 1), versao_ == VersaoImportacao::V3));
    }
    // The older window leaves the user on the account of the last row made.
    if (versao_ == VersaoImportacao::V2 && !RxMDistribuicaoCusto.IsEmpty())
        FocaContaDistribuicao();
}

// Does nothing outside a Multi CT-e run. Unlike the purchase order rows, these are added even when
// the cost table already has some.
void TF_Nota_Entrada_DE_PARA_Produtos::GeraRateioMultiCte()
{
    if (!modoMultiCTe_)
        return;
    const std::vector<ItemRateioCusto> itens = ItensRateio();
    // Comes after ItensRateio because reading the items turns the filter on again.
    RxMDistribuicaoCusto.SetFiltered(false);
    // When no account was given for the run, the rows are built from a default ContaMultiCte.
    const ContaMultiCte conta = imp_.multiCte.value_or(ContaMultiCte{});
    AcrescentaLinhasCusto(
        RateioMultiCte(itens, {conta.conta, conta.descricaoConta, conta.objetoCusto, conta.descricaoObjetoCusto}));
}

// Generates only when the category is found and marked as freight; otherwise it returns before
// touching the items or the filter.
void TF_Nota_Entrada_DE_PARA_Produtos::GeraRateioFrete()
{
    // A category code of zero or less means none was chosen, and the database is not asked.
    const std::optional<CategoriaFreteCusto> categoria =
        imp_.categoria.codigo > 0 ? LeCategoriaFreteCusto(korva::BancoCompartilhado(), imp_.categoria.codigo) : std::nullopt;
    if (!categoria || !categoria->frete)
        return;
    const std::vector<ItemRateioCusto> itens = ItensRateio();
    RxMDistribuicaoCusto.SetFiltered(false);
    // Stays empty when the category does not take its account from the referenced document, when
    // no document is listed or when its key is null. RateioFrete is still called with the empty
    // list.
    std::vector<ItemNotaReferenciada> referenciados;
    if (categoria->contaDocumentoReferenciado && !RxMemoryDocRelacionados.IsEmpty()) {
        // Reads the document the cursor is on, so one referenced invoice is used even if several
        // are listed. The field is found by name, and its spelling has to match the table's.
        const Field* nota = RxMemoryDocRelacionados.FieldByName("sequencial_nota_enbtrada");
        if (!nota->IsNull())
            referenciados = LeItensNotaReferenciada(korva::BancoCompartilhado(), nota->AsLargeInt(), imp_.codigoEmpresa);
    }
    AcrescentaLinhasCusto(RateioFrete(itens, *categoria, referenciados));
}
