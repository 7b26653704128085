// The import's save: the checks that ask the user, the transaction around
// GravaImportacao and the closing.
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/core/Clock.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/VerificacoesFiscais.h"
#include "src/xml_import/ChecagensGravacaoImportacao.h"
#include "src/xml_import/GravacaoImportacao.h"
#include "src/xml_import/OrdensCompraImportacao.h"
#include "src/xml_import/RegistroNotaImportada.h"

using namespace korva::xml;
using platform::Decimal;
using platform::db::MemTable;

namespace {

// Saves the import from the window in stages: checks that may ask the user, checks inside the
// transaction, the write, and the steps after the commit. B_GravaClick starts it,
// GravaImportacaoDaJanela owns the transaction and GravaNotaImportada does the work inside it. The
// order matters: until the commit a refusal abandons the save, afterwards problems are just
// reported. The older window (V2) tends to show its refusals in a box and abort, the newer one to
// raise them. Both work on the shared imp_ and the memory tables, whose cursors, filters and
// indexes the checks move.
QString TextoCampo(MemTable& t, const char* campo) { return t.FieldByName(campo)->AsString(); }
Decimal ValorCampo(MemTable& t, const char* campo) { return t.FieldByName(campo)->AsDecimal(); }

// A row still being edited in a grid counts as typed.
void PostaEdicao(MemTable& t)
{
    // A table in browse state is left alone, as it has no pending row to post.
    if (t.State() == platform::db::DataSetState::Edit || t.State() == platform::db::DataSetState::Insert)
        t.Post();
}

// A missing edit, an empty text or an impossible date such as 31/02/2024 all give an invalid
// QDate; 05/03/2024 is read as 5 March.
QDate DataDoEdit(const QLineEdit* edit)
{
    return edit ? QDate::fromString(edit->text().trimmed(), QStringLiteral("dd/MM/yyyy")) : QDate();
}

}  // namespace

// The window closes just when the save returns; a refusal passes through as an exception and
// leaves it open for correction.
void TF_Nota_Entrada_DE_PARA_Produtos::B_GravaClick()
{
    const bool inconsistente = GravaImportacaoDaJanela();
    Close();
    // Unattended, the invoice is committed either way: the caller hears of the
    // inconsistencies, not of a failure.
    if (modoMultiCTe_ && inconsistente)
        throw EImportadaComInconsistencias();
}

// Returns true when the invoice was saved but the register's close action refused it. A save that
// didn't happen leaves by exception, so the return value never means failure.
bool TF_Nota_Entrada_DE_PARA_Produtos::GravaImportacaoDaJanela()
{
    auto& banco = korva::BancoCompartilhado();
    const QString nNF = imp_.carga.cabecalho.numeroNota;
    const bool nfe = imp_.tipoDocumento == QLatin1String("NFe");

    // Stage 1: nothing is written yet and no transaction is open.
    if (CategoriaDigitada() != 0)
        imp_.categoria.codigo = CategoriaDigitada();
    // Zero stands for no category typed; in that case imp_ keeps the code it had.
    const qint64 categoria = CategoriaDigitada();
    const auto* edtContrato = findChild<QLineEdit*>(QStringLiteral("edtContrato"));
    DadosIniciaisGravacao iniciais;
    iniciais.numero = nNF;
    iniciais.hoje = platform::Clock::Today();
    iniciais.dataEntrada = DataEntrada();
    iniciais.dataEmissao = DataDoEdit(edt_DataEmi);
    iniciais.categoria = categoria;
    // isVisibleTo asks whether the group would show if the window did, so the rule also holds
    // while the window itself is hidden. The database is asked last, and only for a typed
    // category.
    iniciais.ordemCompraObrigatoria =
        GBOrdemCompra->isVisibleTo(this) && categoria != 0 && VerificaOrdemCompraObrigatoria(banco, categoria);
    iniciais.semOrdemCompra = RxMemoryOrdemCompra.IsEmpty();
    iniciais.contrato_despesa = imp_.categoria.contratoDespesa;
    // A missing edit or a text that isn't a number counts as contract 0.
    iniciais.contrato = edtContrato ? edtContrato->text().trimmed().toLongLong() : 0;
    iniciais.vencimentoContrato = DataDoEdit(findChild<QLineEdit*>(QStringLiteral("edtDataVencimento")));
    iniciais.ordem_compra_animais = imp_.categoria.ordemCompraAnimais;
    iniciais.semOrdemAnimais = RxMemoryOcAnimais.IsEmpty();
    iniciais.solicita_boletim_ocorrencia = imp_.categoria.solicitaBoletim;
    iniciais.semBoletim = RxMemoryBO.IsEmpty();
    const bool antiga = versao_ == VersaoImportacao::V2;
    iniciais.janelaAntiga = antiga;
    // The focus moves to the field at fault before the refusal is raised, since both ways out
    // below leave the method.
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
    // Asks for confirmation when the first visible sign, the current title row, names another
    // supplier than the import. Any answer but yes stops the save; without titles there is no
    // question.
    if (!antiga && !RxMTitulos.IsEmpty() && RxMTitulos.FieldByName("Fornecedor")->AsLargeInt() != imp_.codigoFornecedor
        && platform::ui::MessageDlg(PerguntaFornecedorTitulo(), platform::ui::mtConfirmation, platform::ui::mbYesNo)
               != platform::ui::mrYes)
        throw platform::Exception(nNF + QStringLiteral(" - Operação não realizada!"));
    if (!nfe && !antiga) {
        // Each referenced document is looked up by its access key, and the first refusal stops the
        // save while nothing has been written.
        for (RxMemoryDocRelacionados.First(); !RxMemoryDocRelacionados.Eof(); RxMemoryDocRelacionados.Next()) {
            const QString chave = TextoCampo(RxMemoryDocRelacionados, "chaveacesso");
            if (const auto recusa = RecusaDocumentoReferenciado(chave, SituacaoNotaPorChave(banco, chave, imp_.codigoEmpresa))) {
                platform::ui::MessageDlg(*recusa, platform::ui::mtError, {platform::ui::mbOK});
                platform::Abort();
            }
        }
    }
    // The same document twice would be two invoices for one purchase.
    if (const auto recusa =
            RecusaChaveDuplicada(banco, ChaveAcessoNotaImportada(imp_.carga.cabecalho.chaveAcesso), imp_.codigoEmpresa))
        throw platform::Exception(*recusa);

    qint64 sequencial = 0;
    bool inconsistente = false;
    // Whatever is thrown inside becomes one platform::Exception with the import's prefix, so
    // callers handle a single type. The commit is reached only if GravaNotaImportada returns
    // normally.
    try {
        platform::db::Transaction transacao(banco);
        sequencial = GravaNotaImportada(transacao);
        transacao.Commit();
        // Set after the commit, so the flag can't be true for a save that failed on the way.
        gravada_ = true;
    } catch (const platform::EAbort&) {
        // A check that showed its own box stops the save without a text of its own.
        throw platform::Exception(ErroImportacao(QStringLiteral("Operação abortada.")));
    } catch (const platform::Exception& e) {
        throw platform::Exception(ErroImportacao(e.Message()));
    } catch (const std::exception& e) {
        throw platform::Exception(ErroImportacao(QString::fromUtf8(e.what())));
    }

    // The invoice is committed: only now may the source file leave its folder.
    if (antiga && moverXML_) {
        // A failed move gives a warning and no more: the invoice is already committed, and an
        // exception here would make it look unsaved.
        try {
            moverXML_();
        } catch (const platform::Exception& e) {
            platform::ui::MessageDlg(e.Message(), platform::ui::mtWarning, {platform::ui::mbOK});
        }
    }

    RegistroNotaImportada* registro = RegistroNotasImportadas();
    // lista implies that registro isn't null, and the later uses of the pointer rely on it.
    const bool lista = registro && registro->ListaAberta();
    if (lista) {
        if (!modoMultiCTe_)
            MostraGerandoNota();
        // The register must stand on the new invoice before FechaNota and AbreNota, which take no
        // argument to say which one is meant.
        registro->PosicionaNota(imp_.codigoEmpresa, sequencial);
        // The close action's refusals leave the saved invoice open: they are reported, not undone.
        try {
            registro->FechaNota();
        } catch (...) {
            // Any exception counts, not just the platform's, so nothing thrown by the close action
            // can hide that the invoice was saved.
            inconsistente = true;
        }
        // The notice is created on first use, so it may still be null in an unattended run.
        if (pnlGerandoNota)
            pnlGerandoNota->hide();
    }
    // An unattended run shows no box; B_GravaClick reports the inconsistency to the caller by
    // exception.
    if (!modoMultiCTe_) {
        if (inconsistente)
            platform::ui::MessageBox(QStringLiteral("Documento ") + nNF + QStringLiteral(" - Importado com inconsistências!"),
                                     QStringLiteral("Atenção"), platform::ui::MB_OK | platform::ui::MB_ICONWARNING);
        else
            platform::ui::MessageBox(QStringLiteral("Documento ") + nNF + QStringLiteral(" - Dados Importados com sucesso."),
                                     QStringLiteral("Informação"), platform::ui::MB_OK | platform::ui::MB_ICONINFORMATION);
    }
    // The invoice is opened after the message is dismissed, and also when it was saved with
    // inconsistencies.
    if (lista)
        registro->AbreNota();
    return inconsistente;
}

// Puts the cause behind the window's own prefix. For invoice 123 the newer window gives "Erro ao
// importar nota 123 - Operação abortada."; the older one omits the number.
QString TF_Nota_Entrada_DE_PARA_Produtos::ErroImportacao(const QString& causa) const
{
    return versao_ == VersaoImportacao::V2 ? QStringLiteral("Importação não realizada!\r\r") + causa
                                           : QStringLiteral("Erro ao importar nota ") + imp_.carga.cabecalho.numeroNota
                                                 + QStringLiteral(" - ") + causa;
}

// Runs the last checks and the write within the caller's transaction and returns the sequence
// number of the new entry invoice. It doesn't commit: a normal return tells the caller to do so,
// an exception prevents it.
qint64 TF_Nota_Entrada_DE_PARA_Produtos::GravaNotaImportada(platform::db::Transaction& transacao)
{
    auto& banco = korva::BancoCompartilhado();
    const QString nNF = imp_.carga.cabecalho.numeroNota;
    const qint64 categoria = CategoriaDigitada();
    const bool antiga = versao_ == VersaoImportacao::V2;

    // Stage 2: checks inside the transaction, before the first write.
    PostaEdicao(RxMemoryData);
    // Pending edits are posted before the rows are counted and read, or the last typed value would
    // be missing from the checks.
    PostaEdicao(RxMDistribuicaoCusto);
    if (const auto recusa = RecusaNotaSemItens(imp_, static_cast<std::size_t>(RxMemoryData.RecordCount()))) {
        edt_CategoriaEntrada->setFocus();
        if (!antiga)
            throw platform::Exception(*recusa);
        platform::ui::MessageBox(*recusa, QStringLiteral(".:: Informação ::."),
                                 platform::ui::MB_OK | platform::ui::MB_ICONINFORMATION);
        platform::Abort();
    }
    RxMemoryData.SetIndexFieldNames(QStringLiteral("ProdutoPara;AgruparMaterial"));
    std::vector<ItemAplicacaoDireta> itensAplicacao;
    // The grid is detached while the loop moves the cursor. The catch below reattaches it before
    // passing the refusal on, as otherwise the window would stay open with a frozen grid.
    RxMemoryData.DisableControls();
    try {
        for (RxMemoryData.First(); !RxMemoryData.Eof(); RxMemoryData.Next()) {
            const LinhaMemoriaImportacao linha = LinhaMemoriaAtual(RxMemoryData);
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
            // Grouped rows are spared the CFOP checks here and below.
            if (!linha.agrupar)
                ValidaDirecaoCFOP();
            // Counts characters after trimming: "510" stops the save, "5102" passes.
            if (antiga && !linha.agrupar && linha.cfopPara.trimmed().size() < 4) {
                platform::ui::MessageDlg(nNF + QStringLiteral(" - O Campo CFOP Para ") + linha.cfopPara
                                             + QStringLiteral(" não pode ser menor que 4 dígitos."),
                                         platform::ui::mtWarning, {platform::ui::mbOK});
                platform::Abort();
            }
            // The test is on the sequence number found by the NotaRemessa check, so a note that
            // was typed but not found counts as missing.
            if (!antiga && imp_.categoria.apontamentoRemessa == 1
                && RxMemoryData.FieldByName("SequencialNotaSaida")->IsNull())
                throw platform::Exception(nNF + QStringLiteral(" - Existe campo Nota Remessa que deve ser informado."));
            // Collected for every row, grouped ones included, because the comparison with the cost
            // rows comes after the loop, once the splits have been generated.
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
    // The grid may have left the filter on one material. It is lifted so that the costs of all
    // materials are read, then put back as it was.
    RxMDistribuicaoCusto.SetFiltered(false);
    for (RxMDistribuicaoCusto.First(); !RxMDistribuicaoCusto.Eof(); RxMDistribuicaoCusto.Next())
        custos.push_back({TextoCampo(RxMDistribuicaoCusto, "ProdutoPara"), ValorCampo(RxMDistribuicaoCusto, "Valor")});
    RxMDistribuicaoCusto.SetFiltered(filtrado);
    // The newer window raises its refusals; the older one shows them in a box and stops.
    const auto recusa = [&](const QString& texto, const QString& caixa, const QString& titulo,
                            unsigned icone = platform::ui::MB_ICONINFORMATION) {
        // The older window ignores texto and shows caixa, which is why its own call below can pass
        // an empty text. Neither branch returns.
        if (!antiga)
            throw platform::Exception(texto);
        platform::ui::MessageBox(caixa, titulo, platform::ui::MB_OK | icone);
        platform::Abort();
    };
    // The older window names one material whose cost doesn't match; the newer one gets a finished
    // text. Both compare the item rows with the cost rows gathered above.
    if (antiga) {
        if (const auto material = MaterialSemCustoAntigo(itensAplicacao, custos))
            recusa({}, QStringLiteral("Valor da Distribuição Financeira não confere com os itens da nota. Item:") + *material,
                   QStringLiteral("Atenção"), platform::ui::MB_ICONWARNING);
    } else if (const auto texto = RecusaAplicacaoDireta(nNF, itensAplicacao, custos)) {
        throw platform::Exception(*texto);
    }

    // Without titles nothing is compared with the invoice total.
    if (!RxMTitulos.IsEmpty()) {
        std::vector<Decimal> valores;
        for (RxMTitulos.First(); !RxMTitulos.Eof(); RxMTitulos.Next())
            valores.push_back(ValorCampo(RxMTitulos, "Valor"));
        if (!TitulosConferem(valores, imp_.carga.cabecalho.valorTotal, antiga ? 0 : 2))
            recusa(kRecusaTitulos, nNF + QStringLiteral(" - ") + kRecusaTitulos, QStringLiteral("Informação"));
    }

    const auto configuracao = LeConfiguracaoCategoria(banco, categoria);
    const bool devolucao = configuracao && configuracao->devolucao;
    PapelEntidade papel;
    try {
        // Reads the entity as supplier or as client, depending on whether the category is a
        // return. As recusa doesn't come back, papel is filled whenever the code below runs.
        papel = LePapelEntidade(banco, nNF, imp_.carga.fornecedor.idEntidade, devolucao);
    } catch (const platform::Exception& e) {
        recusa(e.Message(), e.Message(), QStringLiteral("Informação"));
    }
    // On a return the supplier code of the import stays as it was, and the client code is used
    // instead.
    if (!devolucao)
        imp_.codigoFornecedor = papel.codigoFornecedor;
    const QString inativo =
        QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades!");
    if (korva::EntidadeAtiva(imp_.carga.fornecedor.idEntidade) == 0)
        recusa(nNF + QStringLiteral(" - ") + inativo, inativo + QStringLiteral(" "), QStringLiteral("Atenção"),
               platform::ui::MB_ICONERROR);

    // Stage 3: the invoice and what hangs on it, written from the import.
    RxMemoryData.SetIndexFieldNames(QStringLiteral("ProdutoPara"));
    // Cleared first, so that a client code left by an earlier attempt with a return category
    // doesn't reach an ordinary invoice.
    imp_.gravacao.codigoCliente.reset();
    if (devolucao)
        imp_.gravacao.codigoCliente = papel.codigoCliente;
    // Must come before GravaImportacao, which receives imp_ and not the window's fields.
    AtualizaGravacao();
    btnVisualizaRegrasImpostos->setVisible(imp_.categoria.regrasAutomaticas);
    korva::xml::ResultadoGravacaoImportacao resultado;
    // The result comes back through the captured reference, as the wrapper is there for the
    // refusals raised during the write.
    ComRecusasDaJanela([&] { resultado = GravaImportacao(transacao, imp_); });
    const qint64 sequencial = resultado.sequencialNotaEntrada;
    verificaOrdemCompraDireta();
    // Restores the index the row checks used, since the write ran with the rows ordered by
    // material alone.
    RxMemoryData.SetIndexFieldNames(QStringLiteral("ProdutoPara;AgruparMaterial"));
    return sequencial;
}
