// The import's save: checks, the transaction, the invoice header, the mapping
// memory and the closing.
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/core/Clock.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/VerificacoesFiscais.h"
#include "src/xml_import/CabecalhoNotaImportada.h"
#include "src/xml_import/ChecagensGravacaoImportacao.h"
#include "src/xml_import/MemoriaGravacaoImportacao.h"
#include "src/xml_import/OrdensCompraImportacao.h"
#include "src/xml_import/RegistroNotaImportada.h"

using namespace korva::xml;
using platform::Decimal;
using platform::db::MemTable;

namespace {

QString TextoCampo(MemTable& t, const char* campo) { return t.FieldByName(campo)->AsString(); }
Decimal ValorCampo(MemTable& t, const char* campo) { return t.FieldByName(campo)->AsDecimal(); }

// A row still being edited in a grid counts as typed.
void PostaEdicao(MemTable& t)
{
    if (t.State() == platform::db::DataSetState::Edit || t.State() == platform::db::DataSetState::Insert)
        t.Post();
}

LinhaMemoriaImportacao LinhaMemoria(MemTable& t)
{
    LinhaMemoriaImportacao l;
    l.produtoDe = TextoCampo(t, "ProdutoDe");
    l.produtoPara = TextoCampo(t, "ProdutoPara");
    l.descricaoProdutoPara = TextoCampo(t, "DescricaoProdutoPara");
    l.unidadeMedida = TextoCampo(t, "UnidadeMedida");
    if (!t.FieldByName("FatorConversao")->IsNull())
        l.fatorConversao = ValorCampo(t, "FatorConversao");
    l.cfopDe = TextoCampo(t, "CfopDe");
    l.cfopPara = TextoCampo(t, "CfopPara");
    l.icmsDe = TextoCampo(t, "IcmsDe");
    l.icmsPara = TextoCampo(t, "IcmsPara");
    l.ipiDe = TextoCampo(t, "IpiDe");
    l.ipiPara = TextoCampo(t, "IpiPara");
    l.cofinsDe = TextoCampo(t, "CofinsDe");
    l.cofinsPara = TextoCampo(t, "CofinsPara");
    l.agrupar = AgrupamentoMarcado(TextoCampo(t, "AgruparMaterial"));
    return l;
}

std::vector<LinhaMemoriaImportacao> LinhasNaOrdem(MemTable& t)
{
    std::vector<LinhaMemoriaImportacao> linhas;
    linhas.reserve(static_cast<size_t>(t.RecordCount()));
    for (t.First(); !t.Eof(); t.Next())
        linhas.push_back(LinhaMemoria(t));
    return linhas;
}

QDate DataDoEdit(const QLineEdit* edit)
{
    return edit ? QDate::fromString(edit->text().trimmed(), QStringLiteral("dd/MM/yyyy")) : QDate();
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos::B_GravaClick()
{
    auto& banco = korva::BancoCompartilhado();
    const QString nNF = carga.cabecalho.numeroNota;
    const bool nfe = TipoDocumento == QLatin1String("NFe");

    // Stage 1: nothing is written yet and no transaction is open.
    if (CategoriaDigitada() != 0)
        SeqCategoriaEntrada = CategoriaDigitada();
    const qint64 categoria = CategoriaDigitada();
    const auto* edtContrato = findChild<QLineEdit*>(QStringLiteral("edtContrato"));
    DadosIniciaisGravacao iniciais;
    iniciais.numero = nNF;
    iniciais.hoje = platform::Clock::Today();
    iniciais.dataEntrada = DataEntrada();
    iniciais.dataEmissao = DataDoEdit(edt_DataEmi);
    iniciais.categoria = categoria;
    iniciais.ordemCompraObrigatoria =
        GBOrdemCompra->isVisibleTo(this) && categoria != 0 && VerificaOrdemCompraObrigatoria(banco, categoria);
    iniciais.semOrdemCompra = RxMemoryOrdemCompra.IsEmpty();
    iniciais.contrato_despesa = contrato_despesa;
    iniciais.contrato = edtContrato ? edtContrato->text().trimmed().toLongLong() : 0;
    iniciais.vencimentoContrato = DataDoEdit(findChild<QLineEdit*>(QStringLiteral("edtDataVencimento")));
    iniciais.ordem_compra_animais = ordem_compra_animais;
    iniciais.semOrdemAnimais = RxMemoryOcAnimais.IsEmpty();
    iniciais.solicita_boletim_ocorrencia = solicita_boletim_ocorrencia;
    iniciais.semBoletim = RxMemoryBO.IsEmpty();
    const bool antiga = versao_ == VersaoImportacao::V2;
    iniciais.janelaAntiga = antiga;
    if (const auto recusa = ChecaDadosIniciais(iniciais)) {
        using Foco = RecusaGravacao::Foco;
        if (recusa->foco == Foco::DataEntrada)
            edt_Data->setFocus();
        else if (recusa->foco == Foco::DataEmissao)
            edt_DataEmi->setFocus();
        else if (recusa->foco == Foco::Categoria)
            edt_CategoriaEntrada->setFocus();
        if (!antiga)
            throw platform::Exception(recusa->texto);
        platform::ui::MessageBox(recusa->texto, QStringLiteral(".:: Informação ::."),
                                 platform::ui::MB_OK | platform::ui::MB_ICONINFORMATION);
        platform::Abort();
    }
    if (!antiga && !RxMTitulos.IsEmpty() && RxMTitulos.FieldByName("Fornecedor")->AsLargeInt() != codigo_fornecedor
        && platform::ui::MessageDlg(PerguntaFornecedorTitulo(), platform::ui::mtConfirmation, platform::ui::mbYesNo)
               != platform::ui::mrYes)
        throw platform::Exception(nNF + QStringLiteral(" - Operação não realizada!"));
    if (!nfe && !antiga) {
        for (RxMemoryDocRelacionados.First(); !RxMemoryDocRelacionados.Eof(); RxMemoryDocRelacionados.Next()) {
            const QString chave = TextoCampo(RxMemoryDocRelacionados, "chaveacesso");
            if (const auto recusa = RecusaDocumentoReferenciado(chave, SituacaoNotaPorChave(banco, chave, CodigoEmpresa))) {
                platform::ui::MessageDlg(*recusa, platform::ui::mtError, {platform::ui::mbOK});
                platform::Abort();
            }
        }
    }
    // The same document twice would be two invoices for one purchase.
    if (const auto recusa = RecusaChaveDuplicada(banco, ChaveAcessoNotaImportada(carga.cabecalho.chaveAcesso), CodigoEmpresa))
        throw platform::Exception(*recusa);

    qint64 sequencial = 0;
    bool inconsistente = false;
    try {
        platform::db::Transaction transacao(banco);
        sequencial = GravaNotaImportada(transacao);
        transacao.Commit();
    } catch (const platform::EAbort&) {
        // A check that showed its own box stops the save without a text of its own.
        throw platform::Exception(ErroImportacao(QStringLiteral("Operação abortada.")));
    } catch (const platform::Exception& e) {
        throw platform::Exception(ErroImportacao(e.Message()));
    } catch (const std::exception& e) {
        throw platform::Exception(ErroImportacao(QString::fromUtf8(e.what())));
    }

    // The invoice is committed: only now may the source file leave its folder.
    if (antiga && moverXML) {
        try {
            moverXML();
        } catch (const platform::Exception& e) {
            platform::ui::MessageDlg(e.Message(), platform::ui::mtWarning, {platform::ui::mbOK});
        }
    }

    RegistroNotaImportada* registro = RegistroNotasImportadas();
    const bool lista = registro && registro->ListaAberta();
    if (lista) {
        if (!ModoMultiCTe)
            MostraGerandoNota();
        registro->PosicionaNota(CodigoEmpresa, sequencial);
        // The close action's refusals leave the saved invoice open: they are reported, not undone.
        try {
            registro->FechaNota();
        } catch (...) {
            inconsistente = true;
        }
        if (pnlGerandoNota)
            pnlGerandoNota->hide();
    }
    if (!ModoMultiCTe) {
        if (inconsistente)
            platform::ui::MessageBox(QStringLiteral("Documento ") + nNF + QStringLiteral(" - Importado com inconsistências!"),
                                     QStringLiteral("Atenção"), platform::ui::MB_OK | platform::ui::MB_ICONWARNING);
        else
            platform::ui::MessageBox(QStringLiteral("Documento ") + nNF + QStringLiteral(" - Dados Importados com sucesso."),
                                     QStringLiteral("Informação"), platform::ui::MB_OK | platform::ui::MB_ICONINFORMATION);
    }
    if (lista)
        registro->AbreNota();
    Close();
    // Unattended, the invoice is committed either way: the caller hears of the
    // inconsistencies, not of a failure.
    if (ModoMultiCTe && inconsistente)
        throw EImportadaComInconsistencias();
}

QString TF_Nota_Entrada_DE_PARA_Produtos::ErroImportacao(const QString& causa) const
{
    return versao_ == VersaoImportacao::V2 ? QStringLiteral("Importação não realizada!\r\r") + causa
                                           : QStringLiteral("Erro ao importar nota ") + carga.cabecalho.numeroNota
                                                 + QStringLiteral(" - ") + causa;
}

qint64 TF_Nota_Entrada_DE_PARA_Produtos::GravaNotaImportada(platform::db::Transaction& transacao)
{
    auto& banco = korva::BancoCompartilhado();
    const QString nNF = carga.cabecalho.numeroNota;
    const bool nfe = TipoDocumento == QLatin1String("NFe");
    const qint64 categoria = CategoriaDigitada();
    const bool antiga = versao_ == VersaoImportacao::V2;

    // Stage 2: checks inside the transaction, before the first write.
    PostaEdicao(RxMemoryData);
    PostaEdicao(RxMDistribuicaoCusto);
    RxMemoryData.SetIndexFieldNames(QStringLiteral("ProdutoPara;AgruparMaterial"));
    std::vector<ItemAplicacaoDireta> itensAplicacao;
    RxMemoryData.DisableControls();
    try {
        for (RxMemoryData.First(); !RxMemoryData.Eof(); RxMemoryData.Next()) {
            const LinhaMemoriaImportacao linha = LinhaMemoria(RxMemoryData);
            if (const auto recusa = RecusaCamposPara(
                    nNF, {linha.agrupar, linha.produtoPara, linha.cfopPara, linha.icmsPara, linha.ipiPara, linha.cofinsPara})) {
                if (!antiga)
                    throw platform::Exception(*recusa);
                // The older window shows the refusal in a box and stops.
                const bool produto = linha.produtoPara.trimmed().isEmpty();
                platform::ui::MessageBox(*recusa, produto ? QStringLiteral("informação") : QStringLiteral("Informação"),
                                         platform::ui::MB_OK | platform::ui::MB_ICONINFORMATION);
                platform::Abort();
            }
            if (!linha.agrupar)
                ValidaDirecaoCFOP();
            if (antiga && !linha.agrupar && linha.cfopPara.trimmed().size() < 4) {
                platform::ui::MessageDlg(nNF + QStringLiteral(" - O Campo CFOP Para ") + linha.cfopPara
                                             + QStringLiteral(" não pode ser menor que 4 dígitos."),
                                         platform::ui::mtWarning, {platform::ui::mbOK});
                platform::Abort();
            }
            if (!antiga && vRealizaApontamentoRetornoNotaRemessa == 1
                && RxMemoryData.FieldByName("SequencialNotaSaida")->IsNull())
                throw platform::Exception(nNF + QStringLiteral(" - Existe campo Nota Remessa que deve ser informado."));
            itensAplicacao.push_back({linha.produtoPara, RxMemoryData.FieldByName("AplicacaoDireta")->AsInteger() == 1,
                                      ValorCampo(RxMemoryData, "ProdutoValorLiquido"), ValorCampo(RxMemoryData, "ValorIcmsST")});
        }
    } catch (...) {
        RxMemoryData.EnableControls();
        throw;
    }
    RxMemoryData.EnableControls();

    // The cost rows the listed orders, a Multi CT-e run and a freight category
    // bring; the older window has only the orders'.
    GeraRateioOrdemCompra();
    if (!antiga) {
        GeraRateioMultiCte();
        GeraRateioFrete();
    }

    std::vector<CustoMaterial> custos;
    const bool filtrado = RxMDistribuicaoCusto.Filtered();
    RxMDistribuicaoCusto.SetFiltered(false);
    for (RxMDistribuicaoCusto.First(); !RxMDistribuicaoCusto.Eof(); RxMDistribuicaoCusto.Next())
        custos.push_back({TextoCampo(RxMDistribuicaoCusto, "ProdutoPara"), ValorCampo(RxMDistribuicaoCusto, "Valor")});
    RxMDistribuicaoCusto.SetFiltered(filtrado);
    // The newer window raises its refusals; the older one shows them in a box and stops.
    const auto recusa = [&](const QString& texto, const QString& caixa, const QString& titulo,
                            unsigned icone = platform::ui::MB_ICONINFORMATION) {
        if (!antiga)
            throw platform::Exception(texto);
        platform::ui::MessageBox(caixa, titulo, platform::ui::MB_OK | icone);
        platform::Abort();
    };
    if (antiga) {
        if (const auto material = MaterialSemCustoAntigo(itensAplicacao, custos))
            recusa({}, QStringLiteral("Valor da Distribuição Financeira não confere com os itens da nota. Item:") + *material,
                   QStringLiteral("Atenção"), platform::ui::MB_ICONWARNING);
    } else if (const auto texto = RecusaAplicacaoDireta(nNF, itensAplicacao, custos)) {
        throw platform::Exception(*texto);
    }

    if (!RxMTitulos.IsEmpty()) {
        std::vector<Decimal> valores;
        for (RxMTitulos.First(); !RxMTitulos.Eof(); RxMTitulos.Next())
            valores.push_back(ValorCampo(RxMTitulos, "Valor"));
        if (!TitulosConferem(valores, carga.cabecalho.valorTotal, antiga ? 0 : 2))
            recusa(kRecusaTitulos, nNF + QStringLiteral(" - ") + kRecusaTitulos, QStringLiteral("Informação"));
    }

    const auto configuracao = LeConfiguracaoCategoria(banco, categoria);
    const bool devolucao = configuracao && configuracao->devolucao;
    PapelEntidade papel;
    try {
        papel = LePapelEntidade(banco, nNF, carga.fornecedor.idEntidade, devolucao);
    } catch (const platform::Exception& e) {
        recusa(e.Message(), e.Message(), QStringLiteral("Informação"));
    }
    if (!devolucao)
        codigo_fornecedor = papel.codigoFornecedor;
    const QString inativo =
        QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades!");
    if (korva::EntidadeAtiva(static_cast<double>(carga.fornecedor.idEntidade)) == 0)
        recusa(nNF + QStringLiteral(" - ") + inativo, inativo + QStringLiteral(" "), QStringLiteral("Atenção"),
               platform::ui::MB_ICONERROR);

    // Stage 3: the invoice and what hangs on it.
    RxMemoryData.SetIndexFieldNames(QStringLiteral("ProdutoPara"));
    const qint64 sequencial = korva::RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_NOTA_ENTRADA"));
    const CabecalhoDocumento& doc = carga.cabecalho;
    CabecalhoNotaImportada cabecalho;
    cabecalho.sequencialNotaEntrada = sequencial;
    cabecalho.codigoEmpresa = CodigoEmpresa;
    cabecalho.notaEntrada = doc.numeroNota;
    cabecalho.serie = doc.serie;
    cabecalho.especieDocumento = doc.especie;
    cabecalho.dataEmissao = DataDoEdit(edt_DataEmi);
    cabecalho.dataEntrada = DataEntrada();
    cabecalho.despesasAcessorias = doc.despesasAcessorias;
    cabecalho.valorTotal = doc.valorTotal;
    cabecalho.descontos = doc.descontos;
    cabecalho.totalProdutos = doc.totalProdutos;
    cabecalho.valorIpi = doc.valorIpiNota;
    cabecalho.frete = doc.valorFrete;
    cabecalho.substituicaoIcms = doc.substituicaoIcms;
    cabecalho.categoria = categoria;
    cabecalho.pesoBruto = doc.pesoBruto;
    cabecalho.pesoLiquido = doc.pesoLiquido;
    cabecalho.especieVolumes = doc.especieVolume;
    cabecalho.uf = carga.fornecedor.uf;
    cabecalho.placaVeiculo = doc.placaTransporte;
    cabecalho.ufPlaca = doc.ufTransportadora;
    cabecalho.chaveAcesso = doc.chaveAcesso;
    cabecalho.municipioOrigem = doc.municipioOrigem;
    cabecalho.municipioDestino = doc.municipioDestino;
    if (vIdModalidadeTransporte >= 1)
        cabecalho.idModalidadeTransporte = vIdModalidadeTransporte;
    if (contrato_despesa == 1) {
        if (const auto* edtContrato = findChild<QLineEdit*>(QStringLiteral("edtContrato")))
            cabecalho.idContrato = edtContrato->text().trimmed().toLongLong();
        cabecalho.vencimentoParcela = DataDoEdit(findChild<QLineEdit*>(QStringLiteral("edtDataVencimento")));
    }
    const QString modFrete = nfe && documento ? documento->documento.Informacoes().Texto("transp/modFrete") : QString();
    AjustaCabecalhoPorCategoria(cabecalho, {nfe, vCategoriaServico == 1, devolucao, modFrete}, doc.valorServico,
                                devolucao ? papel.codigoCliente : papel.codigoFornecedor);
    InsereCabecalhoNotaImportada(banco, cabecalho);
    verificaOrdemCompraDireta();

    if (ordem_compra_animais == 1) {
        try {
            for (RxMemoryOcAnimais.First(); !RxMemoryOcAnimais.Eof(); RxMemoryOcAnimais.Next())
                InsereOrdemCompraGado(banco, sequencial, RxMemoryOcAnimais.FieldByName("ID_ORDEM_COMPRA_GADO")->AsLargeInt());
        } catch (const platform::Exception& e) {
            throw platform::Exception(nNF + QStringLiteral(" - Operação não realizada! Problemas ao adicionar o Ordem de "
                                                           "Compra de Animais!")
                                      + e.Message());
        }
    }
    if (solicita_boletim_ocorrencia == 1 && !RxMemoryBO.IsEmpty()) {
        const bool marca = korva::sql::Valor(QStringLiteral("SELECT COALESCE(IMPRIME_NOTA_DEVOLUCAO, 0) FROM "
                                                            "KORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE "
                                                            "SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"),
                                             {{"CATEGORIA", categoria}})
                               .toInt()
            == 0;
        qint64 boletim = 0;
        try {
            for (RxMemoryBO.First(); !RxMemoryBO.Eof(); RxMemoryBO.Next()) {
                boletim = RxMemoryBO.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->AsLargeInt();
                VinculaBoletimNotaImportada(banco, sequencial, boletim, marca);
            }
            if (GBRegraFinanceira->isVisibleTo(this) && BoletimPedidoCartao(banco, sequencial))
                MarcaRegraFinanceiraReembolso(banco, sequencial);
        } catch (const platform::Exception& e) {
            DesvinculaBoletimNotaImportada(banco, boletim);
            throw platform::Exception(nNF + QStringLiteral(" - Operação não realizada! Problemas ao adicionar o B.O.!")
                                      + e.Message());
        }
    }

    const std::vector<LinhaMemoriaImportacao> porMaterial = LinhasNaOrdem(RxMemoryData);
    GravaCodigosFornecedor(banco, codigo_fornecedor, porMaterial);
    AgrupaItensGravacao(transacao);
    RxMemoryData.SetIndexFieldNames(QStringLiteral("ProdutoPara;AgruparMaterial"));
    GravaConversoesEDePara(banco, categoria, LinhasNaOrdem(RxMemoryData));
    GravaItensNota(transacao, sequencial);
    GravaCustosOrdensTitulos(transacao, sequencial);
    GravaDocumentosReferenciados(transacao, sequencial);
    AtualizaQuantidadeCaixasNota(banco, sequencial);
    // The whole text, with the invoice: most documents run past any fixed cut.
    GravaXMLNotaImportada(banco, sequencial, QString::fromUtf8(XMLDocument1));
    if (antiga)
        atualizaDadosCustoMedioUnitario(sequencial);
    return sequencial;
}
