/*
 * Turns one imported document into a complete entry invoice inside the caller's transaction.
 * GravaImportacao leads: it refuses duplicates and documents with unmapped items, draws the
 * invoice's sequence, inserts the header and then writes links, items, costs, orders, titles,
 * referenced documents and the XML under that sequence. The other functions are its steps; they
 * read the ImportacaoNota without changing it, and the grouped items pass from the grouping to the
 * item insert and on to the costs. Failures leave as exceptions, and nothing here commits or rolls
 * back, so ending the transaction is up to the caller.
 */
#include "src/xml_import/GravacaoImportacao.h"

#include <QHash>
#include <QSet>

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/ICMSItemEntradaBanco.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/records/invoice/RegistroNotaEntrada.h"
#include "src/records/invoice/VinculosNotaEntrada.h"
#include "src/xml_import/ChecagensGradeImportacao.h"
#include "src/xml_import/ChecagensGravacaoImportacao.h"
#include "src/xml_import/CustoMedioNotaImportada.h"
#include "src/xml_import/DocumentosReferenciadosGravacao.h"
#include "src/xml_import/MemoriaMapeamentoBanco.h"
#include "src/xml_import/OrdensCompraImportacao.h"

namespace korva::xml {

using platform::Decimal;

namespace {

// Weights are texts of the document: a point-decimal number, empty as 0.
Decimal NumeroDoTexto(const QString& texto)
{
    // Text of blanks only counts as empty too. The point is the decimal mark: 12.500 means twelve
    // and a half.
    return texto.trimmed().isEmpty() ? Decimal() : Decimal::Parse(texto.trimmed());
}

void GravaOrdensAnimais(platform::db::Transaction& transacao, const ImportacaoNota& importacao, qint64 sequencial)
{
    // Orders chosen in the window count only while the category asks for them; otherwise the list
    // is ignored.
    if (importacao.categoria.ordemCompraAnimais != 1)
        return;
    try {
        for (const qint64 ordem : importacao.gravacao.ordensAnimais)
            registros::InsereOrdemCompraGadoNota(transacao, sequencial, ordem);
    } catch (const platform::Exception& e) {
        // The new exception names the document first and ends with the original message, so the
        // cause isn't lost by replacing it.
        throw platform::Exception(importacao.Numero()
                                  + QStringLiteral(" - Operação não realizada! Problemas ao adicionar o Ordem de "
                                                   "Compra de Animais!")
                                  + e.Message());
    }
}

void GravaBoletins(platform::db::Transaction& transacao, const ImportacaoNota& importacao, qint64 sequencial)
{
    const GravacaoImportada& g = importacao.gravacao;
    if (importacao.categoria.solicitaBoletim != 1 || g.boletins.empty())
        return;
    auto& banco = korva::BancoCompartilhado();
    // The links are marked when IMPRIME_NOTA_DEVOLUCAO is 0 or null, and not marked when it has
    // another value.
    const bool marca = korva::sql::Valor(QStringLiteral("SELECT COALESCE(IMPRIME_NOTA_DEVOLUCAO, 0) FROM "
                                                        "KORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE "
                                                        "SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"),
                                         {{"CATEGORIA", g.categoria}})
                           .toInt()
        == 0;
    // Declared outside the try so that the handler knows which bulletin was being linked when the
    // failure came.
    qint64 boletim = 0;
    try {
        for (const qint64 id : g.boletins) {
            boletim = id;
            VinculaBoletimNotaImportada(banco, sequencial, boletim, marca);
        }
        // The question is put by invoice, so it has to wait until all the bulletins are linked. If
        // it fails, boletim still holds the last one linked.
        if (g.regraFinanceira && BoletimPedidoCartao(banco, sequencial))
            registros::MarcaRegraFinanceiraReembolso(transacao, sequencial);
    } catch (const platform::Exception& e) {
        // The rollback undoes the link in any case: a detach that fails too
        // must not hide why the bulletin was refused.
        try {
            DesvinculaBoletimNotaImportada(banco, boletim);
        } catch (const platform::Exception&) {
        }
        throw platform::Exception(importacao.Numero()
                                  + QStringLiteral(" - Operação não realizada! Problemas ao adicionar o B.O.!")
                                  + e.Message());
    }
}

}  // namespace

qint64 CategoriaDaGravacao(const ImportacaoNota& importacao)
{
    // The category chosen for the save wins; with none chosen (0) the one loaded with the import
    // applies, so 0 and a loaded 12 give 12.
    return importacao.gravacao.categoria > 0 ? importacao.gravacao.categoria : importacao.categoria.codigo;
}

// Brings together the document's own totals, the dates and category chosen for the save and the
// supplier's state. The adjustment by category must stay last, because it works on the header
// already filled.
CabecalhoNotaImportada CabecalhoDaImportacao(const ImportacaoNota& importacao, qint64 sequencial,
                                             const std::optional<ConfiguracaoCategoria>& configuracao)
{
    const CabecalhoDocumento& doc = importacao.carga.cabecalho;
    const GravacaoImportada& g = importacao.gravacao;
    // A category without configuration is treated as not being a return.
    const bool devolucao = configuracao && configuracao->devolucao;
    CabecalhoNotaImportada c;
    c.sequencialNotaEntrada = sequencial;
    c.codigoEmpresa = importacao.codigoEmpresa;
    c.notaEntrada = doc.numeroNota;
    c.serie = doc.serie;
    // The kind is derived from the document's, while modelo keeps the document's own text
    // unchanged.
    c.especie = EspecieNotaImportada(doc.especie);
    c.modelo = doc.especie;
    c.dataEmissao = g.dataEmissao;
    c.dataEntrada = g.dataEntrada;
    c.despesasAcessorias = doc.despesasAcessorias;
    c.valorTotal = doc.valorTotal;
    c.descontos = doc.descontos;
    c.totalProdutos = doc.totalProdutos;
    c.valorIpi = doc.valorIpiNota;
    c.frete = doc.valorFrete;
    c.substituicaoIcms = doc.substituicaoIcms;
    c.categoria = g.categoria;
    c.pesoBruto = NumeroDoTexto(doc.pesoBruto);
    c.pesoLiquido = NumeroDoTexto(doc.pesoLiquido);
    c.especieVolumes = doc.especieVolume;
    c.uf = importacao.carga.fornecedor.uf;
    c.placaVeiculo = doc.placaTransporte;
    c.ufPlaca = doc.ufTransportadora;
    // GravaImportacao passes the key through the same function before its duplicate check, so the
    // key stored here and the key searched for there have the same form. Changing only one of them
    // would let a duplicate through.
    c.chaveAcesso = ChaveAcessoNotaImportada(doc.chaveAcesso);
    c.municipioOrigem = doc.municipioOrigem;
    c.municipioDestino = doc.municipioDestino;
    // Below 1 no transport mode was set, and the header keeps its default.
    if (importacao.categoria.idModalidadeTransporte >= 1)
        c.idModalidadeTransporte = importacao.categoria.idModalidadeTransporte;
    if (importacao.categoria.contratoDespesa == 1) {
        // Contract data is taken only for categories of contract expense; 0 stands for no contract
        // chosen.
        c.idContrato = g.contrato.value_or(0);
        c.vencimentoParcela = g.vencimentoContrato;
    }
    const bool nfe = importacao.NFe();
    // The freight mode is read from the XML itself, so it is empty for other document types and
    // when no parsed document is at hand.
    const QString modFrete =
        nfe && importacao.documento ? importacao.documento->documento.Informacoes().Texto("transp/modFrete") : QString();
    // In a return the other party is a customer, so the customer's code goes in, or 0 when none
    // was chosen; otherwise it is the supplier's code.
    AjustaCabecalhoPorCategoria(c, {nfe, importacao.categoria.servicos == 1, devolucao, modFrete}, doc.valorServico,
                                devolucao ? g.codigoCliente.value_or(0) : importacao.codigoFornecedor);
    return c;
}

ItensAgrupados AgrupaItensImportacao(const ImportacaoNota& importacao)
{
    // Without a configuration both flags below are false, so a quantity is required.
    const auto categoria = LeConfiguracaoCategoria(korva::BancoCompartilhado(), CategoriaDaGravacao(importacao));
    const bool devolucao = categoria && categoria->devolucao;
    const bool complemento = categoria && categoria->notaComplemento;
    RegrasAgrupamento regras;
    regras.cte = importacao.tipoDocumento == QLatin1String("CTe");
    regras.regrasAutomaticas = importacao.categoria.regrasAutomaticas;
    regras.apontamentoRemessa = importacao.categoria.apontamentoRemessa == 1;
    // The older window exempts complementary invoices only.
    regras.exigeQuantidade = importacao.versao == VersaoImportacao::V3 ? !devolucao && !complemento : !complemento;
    return AgrupaItens(importacao.gravacao.itens, regras);
}

// Returns true when at least one item carries credit. The items are taken by non-const reference
// because the calculated ICMS is written back into them before the insert.
bool GravaItensImportacao(platform::db::Transaction& transacao, const ImportacaoNota& importacao, qint64 sequencial,
                          ItensAgrupados& itens)
{
    auto& banco = korva::BancoCompartilhado();
    const bool cte = importacao.tipoDocumento == QLatin1String("CTe");
    const qint64 categoria = CategoriaDaGravacao(importacao);
    bool credito = false;
    // Items of one invoice share a few units and tax situations: each is read once.
    QSet<QString> unidadesValidas;
    QHash<QString, SituacoesItem> situacoesLidas;
    for (ItemGravacao& item : itens.itens) {
        ContextoItemEntrada contexto;
        contexto.versao = importacao.versao;
        contexto.cte = cte;
        contexto.regrasAutomaticas = importacao.categoria.regrasAutomaticas;
        contexto.apontamentoRemessa = importacao.categoria.apontamentoRemessa == 1;
        contexto.sequencialNota = sequencial;
        contexto.totalDocumento = importacao.carga.cabecalho.valorTotal;
        contexto.sequencialItem = korva::RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_ITEM_ENTRADA"));
        // A target material that isn't a number becomes 0 and goes through the warehouse check
        // like any other, instead of failing here.
        const Decimal material = Decimal::TryParse(item.produtoPara).value_or(Decimal());
        if (!MaterialNoAlmoxarifado(banco, material, item.codigoAlmoxarifado))
            throw AlmoxarifadoNaoPermitido(MensagemAlmoxarifadoNaoPermitido(item.codigoAlmoxarifado, material));
        if (!unidadesValidas.contains(item.unidadeMaterial)) {
            try {
                ValidaUnidadeMedida(banco, item.unidadeMaterial);
            } catch (const platform::EAbort&) {
                // Caught ahead of the general handler so that an abort passes through as it is and
                // isn't turned into a refused unit.
                throw;
            } catch (const platform::Exception& e) {
                throw UnidadeRecusada(e.Message());
            }
            // Remembered only after the check has passed, so the set never holds a refused unit.
            unidadesValidas.insert(item.unidadeMaterial);
        }
        // The separator keeps different combinations apart: 1 and 23 give 1|23, 12 and 3 give
        // 12|3, where plain joining would give 123 for both.
        const QString chaveSituacoes = item.ipiPara + QLatin1Char('|') + item.icmsPara + QLatin1Char('|') + item.cofinsPara;
        // The iterator serves this item only, as a later insert into the hash may invalidate it.
        auto situacoes = situacoesLidas.constFind(chaveSituacoes);
        if (situacoes == situacoesLidas.constEnd())
            situacoes = situacoesLidas.insert(chaveSituacoes, LeSituacoesItem(item.ipiPara, item.icmsPara, item.cofinsPara));
        // The calculated ICMS must be back in the item before MontaItemEntrada builds the columns
        // from it; the other way round, the row would keep the values from before the calculation.
        if (contexto.regrasAutomaticas) {
            DadosICMSItemEntrada icms = IcmsDaRegraAutomatica(item, *situacoes, contexto);
            korva::CalculaICMSItemEntrada(icms);
            TomaIcmsCalculado(item, icms);
        }
        // Has to be set before the columns are built, as they are made from the context. For V3 it
        // stays at its default.
        if (importacao.versao == VersaoImportacao::V2)
            contexto.quantidadeUnidade = RetornaQtd(banco, importacao.categoria.calculaQuantidade, item.produtoPara,
                                                    item.produtoQtde, item.quantidadeConvertida, item.unidadeMaterial);
        const ColunasSql colunas = MontaItemEntrada(item, *situacoes, contexto);
        InsereItemEntrada(transacao, colunas, importacao.versao);
        // Once set it stays set, so a later item without credit doesn't clear it.
        if (ItemComCredito(colunas))
            credito = true;
        // In a CT-e one item can stand for several descriptions; each is stored with the same
        // columns under the category.
        if (cte)
            for (const QString& descricao : item.descricoes)
                GravaParametroCte(categoria, descricao, colunas);
    }
    return credito;
}

// Runs after the items. almoxarifadoPadrao is the warehouse that came out of grouping them, and
// the returned numbers are those GravaTitulos gives for the titles written.
std::vector<qint64> GravaCustosOrdensTitulosImportacao(platform::db::Transaction& transacao,
                                                      const ImportacaoNota& importacao, qint64 sequencial,
                                                      const Decimal& almoxarifadoPadrao)
{
    const GravacaoImportada& g = importacao.gravacao;
    GravaCustosItens(transacao, sequencial, g.custos, almoxarifadoPadrao);
    GravaOrdensCompra(transacao, sequencial, g.ordensCompra, g.dataEntrada);
    ContextoTitulos contexto;
    contexto.versao = importacao.versao;
    contexto.sequencialNota = sequencial;
    contexto.numeroNota = importacao.Numero();
    contexto.nNF = importacao.Numero();
    contexto.totalNota = importacao.carga.cabecalho.valorTotal;
    contexto.codigoEmpresa = importacao.codigoEmpresa;
    contexto.dataEntrada = g.dataEntrada;
    return GravaTitulos(transacao, g.titulos, contexto);
}

void GravaDocumentosReferenciadosImportacao(platform::db::Transaction& transacao, const ImportacaoNota& importacao,
                                            qint64 sequencial)
{
    const auto categoria = LeConfiguracaoCategoria(korva::BancoCompartilhado(), CategoriaDaGravacao(importacao));
    // Neither a missing configuration nor a category that doesn't relate documents is an error:
    // the documents in the grid are just not stored.
    if (!categoria || !categoria->relacionarDocumentos)
        return;
    GravaDocumentosRelacionados(transacao, importacao.versao, sequencial, importacao.codigoEmpresa, importacao.gravacao.documentos);
}

// An empty answer means the save may go on. With 3 lines in the document and 0 mapped the save is
// refused; with 0 in both, or with no parsed document, it passes. The document is tested for
// presence before its lines are counted, since it may be absent.
std::optional<QString> RecusaNotaSemItens(const ImportacaoNota& importacao, std::size_t linhasMapeadas)
{
    // A document with products never becomes an invoice without items.
    if (linhasMapeadas > 0 || !importacao.documento || LinhasDoDocumento(*importacao.documento) == 0)
        return std::nullopt;
    return QStringLiteral("Documento ") + importacao.Numero()
           + QStringLiteral(" - Os itens da nota não foram mapeados. Informe a categoria de entrada e confira os itens "
                            "antes de importar.");
}

// Several steps get the shared connection instead of the transaction, yet work on the invoice just
// inserted. The transaction must therefore run on that same connection, or they wouldn't see the
// new rows and a rollback wouldn't undo theirs.
ResultadoGravacaoImportacao GravaImportacao(platform::db::Transaction& transacao, const ImportacaoNota& importacao)
{
    auto& banco = korva::BancoCompartilhado();
    const GravacaoImportada& g = importacao.gravacao;
    // Checked again inside the transaction: a save that did not come through
    // the window's checks must not make a second invoice of one document.
    if (const auto recusa = RecusaChaveDuplicada(banco, ChaveAcessoNotaImportada(importacao.carga.cabecalho.chaveAcesso),
                                                 importacao.codigoEmpresa))
        throw platform::Exception(*recusa);
    if (const auto recusa = RecusaNotaSemItens(importacao, g.itens.size()))
        throw platform::Exception(*recusa);
    ResultadoGravacaoImportacao resultado;
    // Drawn before anything is written, because the header and the rows that hang on it carry this
    // number.
    const qint64 sequencial = korva::RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_NOTA_ENTRADA"));
    resultado.sequencialNotaEntrada = sequencial;
    // The header goes in first, as the links, items and titles that follow refer to it.
    registros::InsereNotaImportada(transacao,
                                   CabecalhoDaImportacao(importacao, sequencial, LeConfiguracaoCategoria(banco, g.categoria)));
    GravaOrdensAnimais(transacao, importacao, sequencial);
    GravaBoletins(transacao, importacao, sequencial);

    GravaCodigosFornecedor(banco, importacao.codigoFornecedor, g.memoriaPorMaterial);
    // Kept in a variable because two steps need it: the items are inserted from it, and its
    // warehouse is the default for the costs.
    ItensAgrupados itens = AgrupaItensImportacao(importacao);
    // A missing unit conversion is created for V2, while V3 refuses it, which ends the save with
    // an exception.
    GravaConversoesEDePara(banco, g.categoria, g.memoriaAgrupada,
                           importacao.versao == VersaoImportacao::V2 ? ConversaoFaltante::Cria
                                                                     : ConversaoFaltante::Recusa);
    // Despite its name at this point, the flag says whether an item has credit; the caller
    // receives it for either version.
    resultado.custoMedio = GravaItensImportacao(transacao, importacao, sequencial, itens);
    resultado.titulos = GravaCustosOrdensTitulosImportacao(transacao, importacao, sequencial, itens.almoxarifado);
    GravaDocumentosReferenciadosImportacao(transacao, importacao, sequencial);
    AtualizaQuantidadeCaixasNota(banco, sequencial);
    // The whole text, with the invoice: most documents run past any fixed cut.
    registros::GravaArquivoXml(transacao, sequencial, QString::fromUtf8(importacao.xml));
    // Left to the end, when items and costs are stored. Both conditions are needed: V2 without a
    // credit item, and V3 in every case, skip the update here.
    if (importacao.versao == VersaoImportacao::V2 && resultado.custoMedio)
        AtualizaCustoMedioUnitario(transacao, sequencial);
    return resultado;
}

}  // namespace korva::xml
