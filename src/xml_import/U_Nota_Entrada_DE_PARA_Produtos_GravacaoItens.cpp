// The save's item rows, their costs, purchase-order links, titles and
// referenced documents.
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include "platform/core/Exceptions.h"
#include <QHash>
#include <QPushButton>
#include <QSet>

#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/xml_import/DocumentosReferenciadosGravacao.h"
#include "src/xml_import/TitulosGravacaoImportacao.h"

using namespace korva::xml;

namespace {

qint64 CategoriaGravacao(qint64 digitada, qint64 aplicada) { return digitada > 0 ? digitada : aplicada; }

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos::AgrupaItensGravacao(platform::db::Transaction&)
{
    const auto categoria =
        LeConfiguracaoCategoria(korva::BancoCompartilhado(), CategoriaGravacao(CategoriaDigitada(), SeqCategoriaEntrada));
    const bool devolucao = categoria && categoria->devolucao;
    const bool complemento = categoria && categoria->notaComplemento;
    RegrasAgrupamento regras;
    regras.cte = TipoDocumento == QLatin1String("CTe");
    regras.regrasAutomaticas = vImpostoEntradaAutomatico;
    regras.apontamentoRemessa = vRealizaApontamentoRetornoNotaRemessa == 1;
    // The older window exempts complementary invoices only.
    regras.exigeQuantidade = versao_ == VersaoImportacao::V3 ? !devolucao && !complemento : !complemento;
    btnVisualizaRegrasImpostos->setVisible(vImpostoEntradaAutomatico);
    try {
        RxMemoryDataAux = AgrupaItens(LeItensGravacao(RxMemoryData), regras);
    } catch (const QuantidadeNaoInformada& e) {
        RecusaValor(e.Message(), carga.cabecalho.numeroNota + QStringLiteral(" - ") + e.Message(),
                    QStringLiteral("Informação"));
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos::GravaItensNota(platform::db::Transaction&, qint64 sequencialNota)
{
    const bool cte = TipoDocumento == QLatin1String("CTe");
    const qint64 categoria = CategoriaGravacao(CategoriaDigitada(), SeqCategoriaEntrada);
    geraCustoMedio = false;
    // Items of one invoice share a few units and tax situations: each is read once.
    QSet<QString> unidadesValidas;
    QHash<QString, SituacoesItem> situacoesLidas;
    for (ItemGravacao& item : RxMemoryDataAux.itens) {
        ContextoItemEntrada contexto;
        contexto.versao = versao_;
        contexto.cte = cte;
        contexto.regrasAutomaticas = vImpostoEntradaAutomatico;
        contexto.apontamentoRemessa = vRealizaApontamentoRetornoNotaRemessa == 1;
        contexto.sequencialNota = sequencialNota;
        contexto.totalDocumento = carga.cabecalho.valorTotal;
        contexto.sequencialItem = korva::RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_ITEM_ENTRADA"));
        const platform::Decimal material = platform::Decimal::TryParse(item.produtoPara).value_or(platform::Decimal());
        if (!VerificaAlmoxarifadoMaterial(material, item.codigoAlmoxarifado))
            platform::Abort();
        try {
            if (!unidadesValidas.contains(item.unidadeMaterial)) {
                validaUnidadeMedida(item.unidadeMaterial);
                unidadesValidas.insert(item.unidadeMaterial);
            }
        } catch (const platform::EAbort&) {
            throw;
        } catch (const platform::Exception& e) {
            RecusaValor(e.Message(), carga.cabecalho.numeroNota + QStringLiteral(" - ") + e.Message(),
                        QStringLiteral("Informação"));
        }
        const QString chaveSituacoes = item.ipiPara + QLatin1Char('|') + item.icmsPara + QLatin1Char('|') + item.cofinsPara;
        auto situacoes = situacoesLidas.constFind(chaveSituacoes);
        if (situacoes == situacoesLidas.constEnd())
            situacoes = situacoesLidas.insert(chaveSituacoes, LeSituacoesItem(item.ipiPara, item.icmsPara, item.cofinsPara));
        if (versao_ == VersaoImportacao::V2)
            contexto.quantidadeUnidade =
                retornaQtd(item.produtoPara, item.produtoQtde, item.quantidadeConvertida, item.unidadeMaterial);
        const ColunasSql colunas =
            MontaItemEntrada(item, *situacoes, contexto);
        InsereItemEntrada(colunas, versao_);
        if (ItemComCredito(colunas))
            geraCustoMedio = true;
        if (cte)
            for (const QString& descricao : item.descricoes)
                GravaParametroCte(categoria, descricao, colunas);
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos::GravaCustosOrdensTitulos(platform::db::Transaction&, qint64 sequencialNota)
{
    GravaCustosItens(sequencialNota, LeCustosGravacao(RxMDistribuicaoCusto), RxMemoryDataAux.almoxarifado);
    GravaOrdensCompra(sequencialNota, OrdensCompraListadas(), DataEntrada());
    ContextoTitulos contexto;
    contexto.versao = versao_;
    contexto.sequencialNota = sequencialNota;
    contexto.numeroNota = carga.cabecalho.numeroNota;
    contexto.nNF = carga.cabecalho.numeroNota;
    contexto.totalNota = carga.cabecalho.valorTotal;
    contexto.codigoEmpresa = CodigoEmpresa;
    contexto.dataEntrada = DataEntrada();
    try {
        GravaTitulos(LeTitulosGravacao(RxMTitulos), contexto);
    } catch (const FornecedorTituloInativo&) {
        if (versao_ == VersaoImportacao::V3)
            throw;
        if (ModoMultiCTe)
            throw platform::Exception(FornecedorTituloInativo::TextoCaixa());
        platform::ui::MessageDlg(FornecedorTituloInativo::TextoCaixa(), platform::ui::mtError, platform::ui::mbOK);
        platform::Abort();
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos::GravaDocumentosReferenciados(platform::db::Transaction&, qint64 sequencialNota)
{
    const auto categoria =
        LeConfiguracaoCategoria(korva::BancoCompartilhado(), CategoriaGravacao(CategoriaDigitada(), SeqCategoriaEntrada));
    if (!categoria || !categoria->relacionarDocumentos)
        return;
    GravaDocumentosRelacionados(versao_, sequencialNota, CodigoEmpresa, LeDocumentosGravacao(RxMemoryDocRelacionados));
}
