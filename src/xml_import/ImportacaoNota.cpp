/*
 * Carries an import from the received bytes to the rows the save needs. MontaImportacao must come
 * first, since it binds the document that CarregaImportacao then loads. The item and title rows
 * pass through in-memory tables, so an import without a window is read by the same code as one
 * with grids.
 */
#include "src/xml_import/ImportacaoNota.h"

#include "src/xml_import/TabelasImportacao.h"

namespace korva::xml {

// A null conversion factor leaves the field at its default instead of storing a zero factor. The
// cursor is not moved, so the caller chooses the row.
LinhaMemoriaImportacao LinhaMemoriaAtual(platform::db::MemTable& t)
{
    auto texto = [&t](const char* campo) { return t.FieldByName(QLatin1String(campo))->AsString(); };
    LinhaMemoriaImportacao l;
    l.produtoDe = texto("ProdutoDe");
    l.produtoPara = texto("ProdutoPara");
    l.descricaoProdutoPara = texto("DescricaoProdutoPara");
    l.unidadeMedida = texto("UnidadeMedida");
    if (const auto* fator = t.FieldByName(QStringLiteral("FatorConversao")); !fator->IsNull())
        l.fatorConversao = fator->AsDecimal();
    l.cfopDe = texto("CfopDe");
    l.cfopPara = texto("CfopPara");
    l.icmsDe = texto("IcmsDe");
    l.icmsPara = texto("IcmsPara");
    l.ipiDe = texto("IpiDe");
    l.ipiPara = texto("IpiPara");
    l.cofinsDe = texto("CofinsDe");
    l.cofinsPara = texto("CofinsPara");
    l.agrupar = AgrupamentoMarcado(texto("AgruparMaterial"));
    return l;
}

namespace {

// Leaves the table on the given index and past its last row; LeItensTabela puts the index back.
std::vector<LinhaMemoriaImportacao> LinhasNaOrdem(platform::db::MemTable& t, const QString& indice)
{
    t.SetIndexFieldNames(indice);
    std::vector<LinhaMemoriaImportacao> linhas;
    linhas.reserve(static_cast<size_t>(t.RecordCount()));
    for (t.First(); !t.Eof(); t.Next())
        linhas.push_back(LinhaMemoriaAtual(t));
    return linhas;
}

}  // namespace

// An already read document is reused only if its kind and its bytes both match what is being
// imported; otherwise the XML is read again. Any kind other than "NFE" is bound as a CT-e. The
// document type stays empty here, so NFe() answers false until the load has run.
ImportacaoNota MontaImportacao(const EntradaImportacao& entrada)
{
    ImportacaoNota importacao;
    importacao.versao = entrada.versao;
    importacao.codigoEmpresa = entrada.codigoEmpresa;
    importacao.ufEmpresa = entrada.ufEmpresa;
    importacao.especie = entrada.especie;
    importacao.codigoFornecedor = entrada.codigoFornecedor;
    importacao.xml = entrada.xml;
    const auto tipo = entrada.especie == QLatin1String("NFE") ? TipoDocumentoFiscal::NFe : TipoDocumentoFiscal::CTe;
    importacao.documento = entrada.lido && entrada.lido->Tipo() == tipo && entrada.lido->Bytes() == entrada.xml
        ? VinculaDocumento(*entrada.lido)
        : VinculaDocumento(entrada.xml, entrada.especie);
    importacao.cnpjEmitente = importacao.documento->cnpjEmitente;
    importacao.chaveAcesso = LeCabecalho(importacao.documento->documento).chaveAcesso;
    return importacao;
}

// Clears the mapping and the previous category before loading, so nothing from an earlier load
// survives if this one throws. The carregada flag is lowered and not raised again here; that is
// left to the caller.
void CarregaImportacao(ImportacaoNota& importacao, FonteDadosCarga& dados, FonteTitulosCarga& titulos,
                       EscolhaAdiantamentos& escolha)
{
    if (!importacao.documento)
        throw platform::Exception(QStringLiteral("O documento XML não foi carregado."));
    importacao.carregada = false;
    importacao.tipoDocumento =
        importacao.especie == QLatin1String("NFE") ? QStringLiteral("NFe") : QStringLiteral("CTe");
    importacao.mapeamento = {};
    importacao.categoria.anterior = 0;
    importacao.carga = CarregaDocumento(*importacao.documento,
                                        {importacao.versao, importacao.codigoEmpresa, importacao.codigoFornecedor, 0},
                                        dados, titulos, escolha);
    importacao.codigoFornecedor = importacao.carga.fornecedor.codigoFornecedor;
}

// The item rows are read between the two memory orders, while the table is still sorted by
// material. Changing the index would reorder a visible grid, so it is restored on the failure path
// too before the exception goes on.
void LeItensTabela(platform::db::MemTable& itens, GravacaoImportada& gravacao)
{
    const QString indice = itens.IndexFieldNames();
    try {
        gravacao.memoriaPorMaterial = LinhasNaOrdem(itens, QStringLiteral("ProdutoPara"));
        gravacao.itens = LeItensGravacao(itens);
        gravacao.memoriaAgrupada = LinhasNaOrdem(itens, QStringLiteral("ProdutoPara;AgruparMaterial"));
    } catch (...) {
        itens.SetIndexFieldNames(indice);
        throw;
    }
    itens.SetIndexFieldNames(indice);
}

// Replaces the two memory lists and the item rows; the other fields of the save are left alone.
void DefineItensMapeados(GravacaoImportada& gravacao, const std::vector<LinhaImportacao>& linhas)
{
    platform::db::MemTable itens;
    DefineTabelaItens(itens);
    PreencheItens(itens, linhas);
    LeItensTabela(itens, gravacao);
}

std::vector<TituloGravacao> TitulosDaCarga(const std::vector<TituloImportacao>& titulos)
{
    platform::db::MemTable tabela;
    DefineTabelaTitulos(tabela);
    PreencheTitulos(tabela, titulos);
    return LeTitulosGravacao(tabela);
}

}  // namespace korva::xml
