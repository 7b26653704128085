/*
 * Lays out the in-memory tables that an import works on and moves rows between them and plain
 * structs. Each Define function goes through the shared Define helper, which rebuilds the table's
 * fields and opens it empty, so it has to run before the matching fill. The fill functions clear
 * their table, append one row per struct and finish on the first row, while AcrescentaOrdensCompra
 * only adds to what is there. Values pass through Texto, Numero and Inteiro, which leave a column
 * null when the source has nothing. Columns are found by name at run time, so a renamed column
 * must change in its definition and in the functions that fill or read it.
 */
#include "src/xml_import/TabelasImportacao.h"

#include "src/xml_import/ChecagensGradeImportacao.h"
#include "src/xml_import/TitulosImportacao.h"

#include <initializer_list>
#include <utility>

namespace korva::xml {

using platform::db::FieldType;
using platform::db::MemTable;

namespace {

// One column of a table definition. The size matters for text columns; numeric, integer and date
// entries leave it out and get 0.
struct Campo {
    const char* nome;
    FieldType tipo;
    int tamanho = 0;
};

// Closing and removing the old fields first lets the same table be defined again without doubling
// its columns. CreateDataSet comes last because it opens the table with the fields added so far.
void Define(MemTable& tabela, std::initializer_list<Campo> campos)
{
    tabela.Close();
    tabela.RemoveFields();
    for (const Campo& campo : campos)
        tabela.AddField(QString::fromLatin1(campo.nome), campo.tipo, campo.tamanho);
    tabela.CreateDataSet();
}

constexpr FieldType S = FieldType::String;
// Decimal columns hold codes and keys as well as amounts, for example Fornecedor and
// CodigoAlmoxarifado.
constexpr FieldType N = FieldType::BCD;
constexpr FieldType I = FieldType::Integer;

// An empty string leaves the field untouched, so in a freshly appended row the column stays null
// instead of holding an empty text.
void Texto(MemTable& t, const char* campo, const QString& valor)
{
    if (!valor.isEmpty())
        t.FieldByName(campo)->SetAsString(valor);
}

// Only a missing value is skipped. A zero is written as zero, which keeps "no value" and "0" apart
// in the table.
void Numero(MemTable& t, const char* campo, const Valor& valor)
{
    if (valor)
        t.FieldByName(campo)->SetAsDecimal(*valor);
}

// Follows the same rule as Numero for whole numbers: none stays null, 0 is stored.
void Inteiro(MemTable& t, const char* campo, std::optional<qint64> valor)
{
    if (valor)
        t.FieldByName(campo)->SetAsInteger(*valor);
}

}  // namespace

// PreencheItens fills these columns except NotaRemessa, SequencialNotaSaida, QtdeCxPc and
// AgruparMaterial, which are null after a fill.
void DefineTabelaItens(MemTable& t)
{
    Define(t, {{"ProdutoDe", S, 20}, {"ProdutoDescricao", S, 40}, {"ProdutoQtde", N}, {"ProdutoUnitario", N},
               {"ProdutoValor", N}, {"ProdutoValorLiquido", N}, {"UnidadeMedida", S, 20}, {"ProdutoPara", S, 20},
               {"DescricaoProdutoPara", S, 60}, {"NotaRemessa", I}, {"SequencialNotaSaida", I}, {"UnidadeMaterial", S, 20},
               {"QtdeCxPc", I}, {"QuantidadeCompra", N}, {"FatorConversao", N}, {"UnidadeEstoque", S, 20},
               {"QuantidadeConvertida", N}, {"AplicacaoDireta", I}, {"CodigoAlmoxarifado", N}, {"AgruparMaterial", S, 20},
               {"CfopDe", S, 20}, {"CfopPara", S, 20}, {"IcmsDe", S, 20}, {"IcmsPara", S, 20}, {"IpiDe", S, 20},
               {"IpiPara", S, 20}, {"CofinsDe", S, 20}, {"CofinsPara", S, 20}, {"ReducaoIcms", N}, {"AliquotaIcms", N},
               {"AliquotaIPI", N}, {"AliquotaPis", N}, {"AliquotaCofins", N}, {"BaseCalculoIcms", N}, {"ValorIcms", N},
               {"BaseCalculoIcmsST", N}, {"AliquotaIcmsST", N}, {"ValorIcmsST", N}, {"BaseCalculoIPI", N},
               {"ValorIPI", N}, {"BaseCalculoPIS", N}, {"ValorPIS", N}, {"BaseCalculoCofins", N}, {"ValorCofins", N},
               {"DescontoItem", N}, {"ValorFrete", N}, {"DespesasAcessorias", N}, {"id_item", I},
               {"id_parametro_imp_ent_ICMS", N}, {"id_parametro_imp_ent_IPI", N}, {"id_parametro_imp_ent_PISCOFINS", N},
               {"FORMATO_ICMS_ST_RETIDO", N}, {"BASE_CALCULO_ICMS_ST_RETIDO", N}, {"ALIQUOTA_ICMS_ST_RETIDO", N},
               {"VALOR_ICMS_ST_RETIDO", N}, {"ALIQUOTA_RED_ICMS_ST_RETIDO", N}});
}

// NumeroDuplicata is 7 characters wide, the length to which NumeroDuplicataTitulo cuts, so the two
// have to change together.
void DefineTabelaTitulos(MemTable& t)
{
    Define(t, {{"Fornecedor", N}, {"RazaoSocial", S, 100}, {"NumeroDuplicata", S, 7}, {"Valor", N}, {"Sequencial", I},
               {"DataVencimento", FieldType::Date}, {"Aprovado", I}, {"Adiantamento", I}, {"SequencialTitulo", N}});
    // The "Observação" column follows the row, however the row was added.
    t.Close();
    // Define has already opened the table, so it is closed again to take one more field and then
    // recreated below.
    t.AddCalcField(QStringLiteral("AdiantamentoDescricao"), S, 40);
    // A throwaway title carries just the row's advance flag, so the wording comes from
    // TituloImportacao itself and is not repeated here.
    t.OnCalcFields = [](platform::db::DataSet& d) {
        TituloImportacao titulo;
        titulo.adiantamento = d.FieldByName("Adiantamento")->AsInteger();
        d.FieldByName("AdiantamentoDescricao")->SetAsString(titulo.AdiantamentoDescricao());
    };
    t.CreateDataSet();
}

// DataEmissao and Valor are text here, unlike in the titles table, and keep the document's own
// notation. The spelling of sequencial_nota_enbtrada is the key PreencheDocumentos uses to reach
// the column.
void DefineTabelaDocumentos(MemTable& t)
{
    Define(t, {{"Nota", N}, {"DataEmissao", S, 100}, {"especie", S, 7}, {"serie", S, 19}, {"chaveacesso", S, 44},
               {"Mod", S, 20}, {"Valor", S, 20}, {"NotaEntradaNaoEncontrada", I}, {"sequencial_nota_enbtrada", N}});
}

// LeCustosGravacao reads this table back by these names when the invoice is saved.
void DefineTabelaDistribuicaoCusto(MemTable& t)
{
    Define(t, {{"CodigoContaContabil", N}, {"ContaContabil", S, 100}, {"CodigoObjetoCusto", S, 7}, {"ObjetoCusto", S, 19},
               {"Valor", N}, {"ProdutoPara", S, 20}, {"CodigoAlmoxarifado", N}, {"id_item", I}});
}

void DefineTabelaOrdensCompra(MemTable& t)
{
    Define(t, {{"NUMERO_ORDEM_COMPRA", S, 15}, {"ANO_ORDEM_COMPRA", N}, {"CODIGO_EMPENHO", N}, {"PRAZO_PAGAMENTO", S, 40}});
}

void DefineTabelaBoletins(MemTable& t)
{
    Define(t, {{"ID_BOLETIM_OCORRENCIA_DEV", N}, {"DATA", FieldType::DateTime}, {"SEQUENCIAL_PEDIDO", N},
               {"DESC_RECEPCAO_FISICA", S, 3}, {"NF", N}, {"TIPO_DEVOLUCAO", S, 8}});
}

void DefineTabelaOrdensAnimais(MemTable& t)
{
    Define(t, {{"ID_NOTA_ENTRADA_ORD_COMP_GADO", N}, {"SEQUENCIAL_NOTA_ENTRADA", N}, {"ID_ORDEM_COMPRA_GADO", N},
               {"PECUARISTA", S, 100}, {"PROPRIEDADE", S, 40}, {"VALOR_TOTAL", N}});
}

// Rows already in the table stay, and the new ones follow them. Only the number is set; year,
// commitment and payment term remain null.
void AcrescentaOrdensCompra(MemTable& t, const QStringList& numeros)
{
    for (const QString& numero : numeros) {
        t.Append();
        // Cut to the 15 characters the column was defined with.
        t.FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(numero.left(15));
        t.Post();
    }
}

// Rows keep the order of the vector. Any value a line lacks ends up as a null column, so later
// readers can tell it from a zero.
void PreencheItens(MemTable& t, const std::vector<LinhaImportacao>& linhas)
{
    t.EmptyTable();
    for (const LinhaImportacao& l : linhas) {
        t.Append();
        Texto(t, "ProdutoDe", l.produtoDe);
        Texto(t, "ProdutoDescricao", l.produtoDescricao);
        Inteiro(t, "id_item", l.idItem);
        Numero(t, "ProdutoQtde", l.produtoQtde);
        Numero(t, "ProdutoUnitario", l.produtoUnitario);
        Numero(t, "ProdutoValor", l.produtoValor);
        Numero(t, "ProdutoValorLiquido", l.produtoValorLiquido);
        Numero(t, "ValorFrete", l.valorFrete);
        Numero(t, "DescontoItem", l.descontoItem);
        Numero(t, "DespesasAcessorias", l.despesasAcessorias);
        Texto(t, "UnidadeMedida", l.unidadeMedida);
        Texto(t, "ProdutoPara", l.produtoPara);
        Texto(t, "DescricaoProdutoPara", l.descricaoProdutoPara);
        Texto(t, "UnidadeMaterial", l.unidadeMaterial);
        Texto(t, "UnidadeEstoque", l.unidadeEstoque);
        Numero(t, "FatorConversao", l.fatorConversao);
        // The factor found for the row gives its quantities, as a factor typed in the grid does.
        if (l.fatorConversao) {
            // Both quantities depend on the factor: without one they stay null even when
            // ProdutoQtde is known. With a factor but no quantity, Numero skips the purchase
            // quantity and the test below skips the converted one.
            Numero(t, "QuantidadeCompra", l.produtoQtde);
            if (l.produtoQtde)
                t.FieldByName("QuantidadeConvertida")->SetAsDecimal(QuantidadeConvertida(*l.fatorConversao, *l.produtoQtde));
        }
        Numero(t, "CodigoAlmoxarifado", l.codigoAlmoxarifado);
        Inteiro(t, "AplicacaoDireta", l.aplicacaoDireta);
        Texto(t, "CfopDe", l.cfopDe);
        Texto(t, "CfopPara", l.cfopPara);
        Texto(t, "IcmsDe", l.icmsDe);
        Texto(t, "IcmsPara", l.icmsPara);
        Texto(t, "IpiDe", l.ipiDe);
        Texto(t, "IpiPara", l.ipiPara);
        Texto(t, "CofinsDe", l.cofinsDe);
        Texto(t, "CofinsPara", l.cofinsPara);
        Numero(t, "AliquotaIcms", l.aliquotaIcms);
        Numero(t, "ReducaoIcms", l.reducaoIcms);
        Numero(t, "AliquotaIcmsST", l.aliquotaIcmsSt);
        Numero(t, "AliquotaIPI", l.aliquotaIpi);
        Numero(t, "AliquotaPis", l.aliquotaPis);
        Numero(t, "AliquotaCofins", l.aliquotaCofins);
        Numero(t, "BaseCalculoIcms", l.baseCalculoIcms);
        Numero(t, "BaseCalculoIcmsST", l.baseCalculoIcmsSt);
        Numero(t, "BaseCalculoIPI", l.baseCalculoIpi);
        Numero(t, "BaseCalculoPIS", l.baseCalculoPis);
        Numero(t, "BaseCalculoCofins", l.baseCalculoCofins);
        Numero(t, "ValorIcms", l.valorIcms);
        Numero(t, "ValorIcmsST", l.valorIcmsSt);
        Numero(t, "ValorIPI", l.valorIpi);
        Numero(t, "ValorPIS", l.valorPis);
        Numero(t, "ValorCofins", l.valorCofins);
        // The keys of the tax rules applied to the line, under column names that differ from the
        // struct's. PIS and COFINS have separate rates and values but share one rule key.
        Numero(t, "id_parametro_imp_ent_ICMS", l.idRegraIcms);
        Numero(t, "id_parametro_imp_ent_IPI", l.idRegraIpi);
        Numero(t, "id_parametro_imp_ent_PISCOFINS", l.idRegraPisCofins);
        Numero(t, "FORMATO_ICMS_ST_RETIDO", l.formatoIcmsStRetido);
        Numero(t, "ALIQUOTA_ICMS_ST_RETIDO", l.aliquotaIcmsStRetido);
        Numero(t, "BASE_CALCULO_ICMS_ST_RETIDO", l.baseCalculoIcmsStRetido);
        Numero(t, "ALIQUOTA_RED_ICMS_ST_RETIDO", l.aliquotaRedIcmsStRetido);
        Numero(t, "VALOR_ICMS_ST_RETIDO", l.valorIcmsStRetido);
        t.Post();
    }
    // Appending leaves the cursor on the last row, so it is moved back to the top.
    t.First();
}

// Writes the titles in vector order. LeTitulos is its counterpart and reads the same columns back.
void PreencheTitulos(MemTable& t, const std::vector<TituloImportacao>& titulos)
{
    t.EmptyTable();
    for (const TituloImportacao& titulo : titulos) {
        t.Append();
        t.FieldByName("Fornecedor")->SetAsInteger(titulo.fornecedor);
        Texto(t, "RazaoSocial", titulo.razaoSocial);
        // Cutting a number that was already cut changes nothing, so titles may arrive with either
        // form.
        Texto(t, "NumeroDuplicata", NumeroDuplicataTitulo(titulo.numeroDuplicata));
        Numero(t, "Valor", titulo.valor);
        t.FieldByName("Sequencial")->SetAsInteger(titulo.sequencial);
        // A title with no valid due date leaves the column null.
        if (titulo.dataVencimento.isValid())
            t.FieldByName("DataVencimento")->SetValue(titulo.dataVencimento);
        t.FieldByName("Aprovado")->SetAsInteger(titulo.aprovado);
        t.FieldByName("Adiantamento")->SetAsInteger(titulo.adiantamento);
        // Only an advance points to an existing title; for other rows the column stays null
        // whatever the struct holds.
        if (titulo.adiantamento == 1)
            t.FieldByName("SequencialTitulo")->SetAsInteger(titulo.sequencialTitulo);
        t.Post();
    }
    t.First();
}

// Walks the whole table through its own cursor. An empty table returns before the cursor or the
// controls are touched, so there is nothing to restore.
std::vector<TituloImportacao> LeTitulos(MemTable& t)
{
    std::vector<TituloImportacao> titulos;
    if (t.IsEmpty())
        return titulos;
    const int atual = t.RecNo();
    // Keeps bound grids from following the cursor through each row during the walk.
    t.DisableControls();
    for (t.First(); !t.Eof(); t.Next()) {
        // The reference is good only for this pass, since the next emplace_back may move the
        // vector's elements.
        TituloImportacao& titulo = titulos.emplace_back();
        titulo.fornecedor = t.FieldByName("Fornecedor")->AsLargeInt();
        titulo.razaoSocial = t.FieldByName("RazaoSocial")->AsString();
        titulo.numeroDuplicata = t.FieldByName("NumeroDuplicata")->AsString();
        // A null amount stays none, so a title without a value is not read back as one worth zero.
        if (!t.FieldByName("Valor")->IsNull())
            titulo.valor = t.FieldByName("Valor")->AsDecimal();
        titulo.sequencial = t.FieldByName("Sequencial")->AsLargeInt();
        titulo.dataVencimento = t.FieldByName("DataVencimento")->AsDateTime().date();
        titulo.aprovado = t.FieldByName("Aprovado")->AsInteger();
        titulo.adiantamento = t.FieldByName("Adiantamento")->AsInteger();
        titulo.sequencialTitulo = t.FieldByName("SequencialTitulo")->AsLargeInt();
    }
    // The old row is restored before the controls are enabled, so grids come back on the row the
    // user had selected.
    t.SetRecNo(atual);
    t.EnableControls();
    return titulos;
}

// Text that is empty leaves its column null, but the not-found flag and the entry key are written
// for each row, zero included.
void PreencheDocumentos(MemTable& t, const std::vector<DocumentoRelacionado>& documentos)
{
    t.EmptyTable();
    for (const DocumentoRelacionado& d : documentos) {
        t.Append();
        Texto(t, "Nota", d.nota);
        Texto(t, "DataEmissao", d.dataEmissao);
        Texto(t, "especie", d.especie);
        Texto(t, "serie", d.serie);
        Texto(t, "chaveacesso", d.chaveAcesso);
        Texto(t, "Mod", d.mod);
        Texto(t, "Valor", d.valor);
        t.FieldByName("NotaEntradaNaoEncontrada")->SetAsInteger(d.notaEntradaNaoEncontrada);
        t.FieldByName("sequencial_nota_enbtrada")->SetAsInteger(d.sequencialNotaEntrada);
        t.Post();
    }
    t.First();
}

}  // namespace korva::xml
