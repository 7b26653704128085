// The boleto operations of the title detail's "Boleto" page and the
// credit-bureau boleto of its "Serasa/PEFIN" page.
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasQuery.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/AvisosFiscais.h"
#include "src/integrations/api/Notificacoes.h"
#include "src/printing/api/ImpressaoBoletos.h"
#include "src/receivables/PaginaBoleto.h"
#include "src/receivables/InconsistenciasTitulo.h"
#include "src/receivables/PaginaSerasa.h"
#include "src/receivables/RegrasBoletoTitulo.h"
#include "src/receivables/RegrasBoletoPagina.h"
#include "src/receivables/SQLBoletoTitulo.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "src/records/receivables/TituloReceber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include "platform/ui/data/DateEdit.h"
#include <QTemporaryDir>
#include <QToolButton>

namespace bol = korva::titulo_receber::boleto_pagina;
namespace sqlb = korva::titulo_receber::sql_boleto;
using platform::ui::MessageDlg;
using platform::ui::mbOK;
using platform::ui::mbYesNo;
using platform::ui::mrYes;

namespace {

// Gives an invalid QVariant both for a column the query does not have and for NULL, so callers
// convert without testing: a missing QTDE_BOLETOS gives 0 through toLongLong() and a missing
// NUMERO_CONTA an empty string.
QVariant Campo(const platform::db::Query& q, const char* nome)
{
    const platform::db::Field* f = q.FindField(nome);
    return (!f || f->IsNull()) ? QVariant() : f->Value();
}

void Mostra(const bol::Recusa& r) { MessageDlg(r.texto, r.tipo, {mbOK}); }

}  // namespace

// The key is 0 when the current row has no CHAVE or a NULL one.
qint64 TF_Titulo_Receber_Novo_Detalhe::ChaveTitulo() const
{
    return Campo(Titulo(), "CHAVE").toLongLong();
}

// Reopens the page's boleto query on the title before testing it, so the answer is current.
// Callers also rely on this side effect: btnEnviaClick reads the file name and the bytes from the
// rows opened here.
bool TF_Titulo_Receber_Novo_Detalhe::TemBoletoGerado()
{
    paginaBoleto->AbreBoletos(ChaveTitulo());
    return !paginaBoleto->qryTituloReceberBoleto.IsEmpty();
}

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick()
{
    // Cleared before anything else: with the flag still set, the btnNovoBoletoClick call below
    // would start the list's batch run instead of issuing for this title.
    ImpressaoBoletoPelaTelaTituloReceber = false;
    if (!paginaBoleto->b_Visualiza->isEnabled())
        return;
    if (!TemBoletoGerado()) {
        if (MessageDlg(QString::fromUtf8(bol::kPerguntaGerar), platform::ui::mtWarning, mbYesNo) == mrYes)
            btnNovoBoletoClick();
        // The click ends here whether or not a boleto was issued; showing it takes another click.
        return;
    }
    // A refusal comes as an exception, so nothing is printed after one.
    VerificaSituacaoNota(double(ChaveTitulo()));
    korva::impressao::OpcoesBoleto opcoes;
    opcoes.ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
    opcoes.Empresa = Campo(Titulo(), "CODIGO_EMPRESA").toDouble();
    korva::impressao::ImpressaoBoletosRegistrada().ImprimeBoletoGerado(opcoes, ChaveTitulo(), true);
}

QString TF_Titulo_Receber_Novo_Detalhe::PastaBoletosEnviados()
{
    // A folder of this process only, made on first use and kept for the
    // window's life, so that the notification can still read the file.
    if (!pastaEnvio_) {
        // QTemporaryDir replaces the XXXXXX with random characters and removes the folder with its
        // files when the object is destroyed, that is, with the window.
        pastaEnvio_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/korva-envio-XXXXXX"));
        if (!pastaEnvio_->isValid())
            throw platform::Exception(QStringLiteral("Não foi possível criar a pasta temporária do boleto."));
        // The boleto carries customer data, so only the owner may list, write or enter the folder.
        QFile::setPermissions(pastaEnvio_->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner);
    }
    return pastaEnvio_->path();
}

// Writes the stored boleto to a temporary file, fills the message tags from the title's row and
// opens the notification window with the file attached. Nothing is written or prepared until the
// user has confirmed.
void TF_Titulo_Receber_Novo_Detalhe::btnEnviaClick()
{
    if (!paginaBoleto->b_Envia->isEnabled())
        return;
    if (!TemBoletoGerado()) {
        if (MessageDlg(QString::fromUtf8(bol::kPerguntaGerar), platform::ui::mtWarning, mbYesNo) == mrYes)
            btnNovoBoletoClick();
        return;
    }
    if (MessageDlg(QString::fromUtf8(bol::kPerguntaNotificacao), platform::ui::mtConfirmation, mbYesNo) != mrYes)
        return;

    // Already opened on this title by TemBoletoGerado above. Only the first row is sent, even when
    // the title has several boletos.
    platform::db::Query& boletos = paginaBoleto->qryTituloReceberBoleto;
    boletos.First();
    const QString nome = bol::NomeArquivoBoleto(boletos.FieldByName("NOME_ARQUIVO")->AsString(), ChaveTitulo());
    const QString caminho = QDir(PastaBoletosEnviados()).filePath(nome);
    {
        // Written anew: a file left under the name is replaced, never followed.
        QFile::remove(caminho);
        // NewOnly makes open() fail if the name exists, so a second send of the same boleto
        // depends on the remove above. The inner block closes the file before the window measures
        // and attaches it, and flush() brings a full disk to light here rather than at the
        // destructor, which could not report it.
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            arquivo.write(boletos.FieldByName("BOLETO_IMPRESSO")->AsBytes()) < 0 || !arquivo.flush())
            throw platform::Exception(QStringLiteral("Não foi possível gravar o boleto em %1.").arg(caminho));
    }

    namespace ig = korva::integracoes;
    const platform::db::Query& t = Titulo();
    auto entidade = std::make_shared<ig::TEntidade>();
    entidade->idEntidade = Campo(t, "ID_ENTIDADE");
    // A NULL column becomes an empty string, so each tag carries text rather than an invalid
    // value.
    const auto tag = [&](const char* nomeTag, const QVariant& valor) {
        entidade->adicionarTag(QString::fromUtf8(nomeTag), valor.isNull() ? QVariant(QString()) : valor);
    };
    tag("<EMPRESA_CNPJ>", Campo(t, "EMPRESA_CNPJ"));
    tag("<EMPRESA_RAZAO_SOCIAL>", Campo(t, "EMPRESA_RAZAO_SOCIAL"));
    tag("<EMPRESA_ENDERECO>", Campo(t, "EMPRESA_ENDERECO"));
    tag("<EMPRESA_CEP>", Campo(t, "EMPRESA_CEP"));
    tag("<EMPRESA_UF>", Campo(t, "EMPRESA_UF"));
    tag("<EMPRESA_CIDADE>", Campo(t, "EMPRESA_CIDADE"));
    // The bare file name, without the folder, the same one the attachment carries below.
    tag("<LISTA_ANEXO>", nome);
    tag("<CLIENTE_CNPJ>", Campo(t, "CLIENTE_CNPJ"));
    tag("<CLIENTE_RAZAO_SOCIAL>", Campo(t, "RAZAO_SOCIAL_CLIENTE"));
    // These tags are added with empty text; no value is worked out for them here.
    for (const char* vazia : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
                              "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
                              "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>", "<DATA_REMESSA>",
                              "<CONTA_REMESSA>", "<AGENCIA_REMESSA>", "<CLIENTE_TITULOS_VENCIMENTO_DIA>"})
        tag(vazia, QString());
    tag("<RAZAO_SOCIAL_REPRESENTANTE>", Campo(t, "RAZAO_SOCIAL_REPRESENTANTE"));
    tag("<TITULO_NUMERO_NOTA>", Campo(t, "NOTA_SAIDA"));
    tag("<TITULO_DATA_VENCIMENTO>", Campo(t, "DATA_VENCIMENTO"));

    const QVariant empresa = Campo(t, "CODIGO_EMPRESA");
    auto janela = ig::ServicoNotificacoesRegistrado().CriaJanela();
    // The entity goes in keyed by its own id as text, the same id it holds in idEntidade.
    janela->gerenciarNotificacoes(1, QStringLiteral("KORVA_VEN.ENTIDADE"),
                                  {{entidade->idEntidade.toString(), entidade}}, empresa.toDouble(), true);
    ig::TAnexo anexo;
    anexo.caminhoArquivo = caminho;
    anexo.nomeArquivo = nome;
    anexo.tamanhoArquivo = janela->getTamanhoArquivoFormatado(caminho);
    janela->adicionarAnexo(anexo, 0);
    // Without a text for the company, subject and message stay as the window has them.
    if (const auto texto = sqlb::EmailBoletoDaEmpresa(empresa)) {
        janela->DefineAssunto(texto->assunto);
        janela->AcrescentaMensagem(texto->mensagem);
    }
    // Shown last, once the entity, the attachment and the text are in place.
    janela->Mostra();
}

// Issues a boleto for the title shown or, when ImpressaoBoletoPelaTelaTituloReceber is set, hands
// over to EmiteBoletosDoLote for the ticked rows. The save comes first in both cases, even when
// the page's button is disabled.
void TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick()
{
    // Pending changes are saved first, and the title stays in edit.
    const auto estado = Titulo().State();
    // The checks below get only the title's key, so edits still held in the row would not reach
    // them. An edit state without a real change is not saved.
    if ((estado == platform::db::DataSetState::Edit || estado == platform::db::DataSetState::Insert) &&
        korva::RegistroAlterado(&Titulo())) {
        B_GravaClick();
        Titulo().Edit();
    }
    // The list's batch run works on its ticked rows, not on the page shown.
    if (!ImpressaoBoletoPelaTelaTituloReceber && !paginaBoleto->b_Atualizar->isEnabled())
        return;
    if (ImpressaoBoletoPelaTelaTituloReceber) {
        EmiteBoletosDoLote();
        return;
    }
    const QVariant chave = ChaveTitulo();
    VerificaSituacaoNota(chave.toDouble());
    // Both conditions are looked up before the refusal is chosen; the batch run tests the same two
    // but raises instead of showing a message.
    if (const auto recusa = bol::RecusaNovoBoleto(sqlb::TemRecebimento(chave), sqlb::ValorModificadoPorInstrucao(chave))) {
        Mostra(*recusa);
        return;
    }
    // The correspondent account takes precedence when there is one: with correspondent 7 and
    // current account 3 the check gets 7, with a NULL correspondent it gets 3.
    const QVariant correspondente = Campo(Titulo(), "SEQ_CONTA_CORRESPONDENTE");
    const double conta = correspondente.isNull() ? Campo(Titulo(), "SEQUENCIAL_CONTA_CORRENTE").toDouble()
                                                 : correspondente.toDouble();
    // The second argument is true here and false in the batch run, which records the refusal as an
    // inconsistency instead. A refusal ends the click without a message from this method.
    if (!korva::VerificaHomologacaoBoleto(Campo(Titulo(), "NUMERO_CONTA").toString(), true, conta,
                                          Campo(Titulo(), "ID_ESPECIE_COBRANCA").toDouble()))
        return;
    const bool habilitaValor =
        sqlb::ParametrosVendaDaEmpresa(Campo(Titulo(), "CODIGO_EMPRESA")).descontoAbatimentoBoleto;
    // EmissaoBoleto is a callable set from outside and may be empty; calling it empty would raise
    // a less readable error.
    if (!EmissaoBoleto)
        throw platform::Exception(QStringLiteral("A emissão de boletos não está disponível nesta instalação."));
    // The page is read again only when the callable reports true.
    if (EmissaoBoleto(*this, ChaveTitulo(), habilitaValor))
        paginaBoleto->AbreBoletos(ChaveTitulo());
}

// Batch mode of "Atualizar" (the list's "&Boleto"): every ticked title of the
// list without a boleto, in the list's order. Per-title refusals become
// inconsistencies and the run goes on; receipts and a value changed by an
// instruction end the whole run. The issue window (the shared reference the
// list releases too) is shown for the first title and its choices replayed
// for the others; a window that failed on its title, whether it recorded the
// failure itself or raised, is discarded and the next title gets a new one.
void TF_Titulo_Receber_Novo_Detalhe::EmiteBoletosDoLote()
{
    namespace regras = korva::titulo_receber::boleto;
    // The list's own query, not a copy: Locate below moves the cursor of the window behind.
    platform::db::Query& q = lista_.Q_Titulo_Receber;
    // The pointer is nulled as well as deleted, because the loop creates a new window only when it
    // is null. Deleting a null pointer is harmless, so this can run at any time.
    const auto descartaJanela = [] {
        delete F_Titulo_Receber_Novo_Detalhe_Boleto;
        F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
    };
    q.DisableControls();
    // Runs at every way out, including the exceptions that end the whole run: the window is
    // released first, then the list's controls are enabled again. Without it such an exception
    // would leave the list frozen.
    struct FimDoLote {
        platform::db::Query& q;
        std::function<void()> descarta;
        ~FimDoLote()
        {
            descarta();
            q.EnableControls();
        }
    } fim{q, descartaJanela};
    const auto registra = [](qint64 chave, const QString& mensagem) {
        korva::titulo_receber::InsereInconsistencia(chave, mensagem);
    };
    // The keys first: whatever a title's issue does to the list's cursor,
    // every row is visited once, in order.
    QList<QVariant> chaves;
    // With the query closed the list of keys stays empty and the run does nothing.
    if (q.Active()) {
        const platform::db::Field& campoChave = *q.FieldByName("CHAVE");
        // Rows count from 1, so three records are read as 1, 2 and 3.
        for (int linha = 1; linha <= q.RecordCount(); ++linha)
            chaves.append(q.RecordValue(linha, campoChave));
    }
    for (const QVariant& chaveDaLinha : chaves) {
        // A row that is no longer in the list when its turn comes is skipped.
        if (!q.Locate(QStringLiteral("CHAVE"), chaveDaLinha))
            continue;
        // Tested when the row's turn comes, not when the keys were gathered. A NULL QTDE_BOLETOS
        // counts as 0. A ticked row with 2 boletos is skipped and keeps the inconsistencies it
        // already had.
        if (Campo(q, "CHECK").toString() != QLatin1String("1") || Campo(q, "QTDE_BOLETOS").toLongLong() != 0)
            continue;
        const qint64 chave = Campo(q, "CHAVE").toLongLong();
        // Earlier inconsistencies go first, so what remains for the title comes from this run.
        korva::titulo_receber::ApagaInconsistencias(chave);
        if (Campo(q, "TIPO_COBRANCA").toString() != QLatin1String("CO")) {
            registra(chave, regras::kSomenteCobranca);
            continue;
        }
        if (!Campo(q, "DATA_BAIXA").isNull()) {
            registra(chave, regras::kTituloLiquidado);
            continue;
        }
        // A failure is noted rather than acted on at once, so a title can collect more than one
        // inconsistency: a refused invoice and a missing account are both recorded. It also means
        // that the two tests that end the run are made on a title that has already failed.
        bool falhou = false;
        try {
            VerificaSituacaoNota(double(chave));
        } catch (const std::exception& erro) {
            registra(chave, QString::fromUtf8(erro.what()));
            falhou = true;
        }
        // These two end the whole run (the window goes with `fim`).
        if (sqlb::TemRecebimento(chave))
            throw platform::Exception(QString::fromUtf8(bol::kRecusaRecebimento));
        if (sqlb::ValorModificadoPorInstrucao(chave))
            throw platform::Exception(QString::fromUtf8(bol::kRecusaValorModificado));
        const QVariant correspondente = Campo(q, "SEQ_CONTA_CORRESPONDENTE");
        const double conta =
            correspondente.isNull() ? Campo(q, "SEQUENCIAL_CONTA_CORRENTE").toDouble() : correspondente.toDouble();
        // Looks at the title's own current account, even when a correspondent account is set:
        // correspondent 7 with a NULL current account still fails here, since NULL reads as 0.
        if (Campo(q, "SEQUENCIAL_CONTA_CORRENTE").toDouble() <= 0) {
            falhou = true;
            // Tells a missing account (false) from a refused homologation (true). Each such
            // failure overwrites it, so after the run it reflects the last one.
            vErroHomologacao = false;
            registra(chave, QStringLiteral("Não foi informado a Conta Corrente no Título a Receber!"));
        } else if (!korva::VerificaHomologacaoBoleto(Campo(q, "NUMERO_CONTA").toString(), false, conta,
                                                     Campo(q, "ID_ESPECIE_COBRANCA").toDouble())) {
            falhou = true;
            vErroHomologacao = true;
            registra(chave, bol::TextoSemHomologacao(sqlb::NumeroContaDoTitulo(chave),
                                                     Campo(q, "ID_ESPECIE_COBRANCA").toLongLong()));
        }
        // Only now is the title left out, after its checks have had the chance to record their
        // messages.
        if (falhou)
            continue;
        try {
            // One window serves successive titles; it is created for the first one and again after
            // a failure discarded it.
            if (!F_Titulo_Receber_Novo_Detalhe_Boleto)
                F_Titulo_Receber_Novo_Detalhe_Boleto = platform::ui::CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
            TF_Titulo_Receber_Novo_Detalhe_Boleto& janela = *F_Titulo_Receber_Novo_Detalhe_Boleto;
            janela.ImpressaoBoletoPelaTelaTituloReceber = true;
            // The batch flag and the key belong to the window, so they are set again for each
            // title before any of its handlers runs.
            janela.setSequencialTitulo(chave);
            if (vMostrouTelaImpressaoBoleto) {
                // The choices kept by the list are loaded into the window before the handler runs
                // on them.
                janela.edtDataBase->SetDate(lista_.ImpressaoBoletoDataBase);
                janela.mmJustificativa->setPlainText(lista_.ImpressaoBoletoJustificativa);
                janela.SetOpcaoValor(lista_.ImpressaoBoletoValorDocumento);
                // The handlers themselves, not the buttons' slots: what they
                // raise is this title's inconsistency.
                if (lista_.ImprimeVisualiza != QLatin1String("V"))
                    janela.B_ImprimeClick();
                else
                    janela.B_VisualizaClick();
                janela.B_SairClick();
            } else {
                // Set before the window opens: if ShowModal raises, the next title still takes the
                // replay branch, in a new window, with whatever choices the list holds.
                vMostrouTelaImpressaoBoleto = true;
                janela.HabilitaDesabilitaComponentes(lista_.BoletosNovos > 0);
                janela.ShowModal();
            }
            // A failure the window recorded itself leaves it closed: not reused.
            if (F_Titulo_Receber_Novo_Detalhe_Boleto && F_Titulo_Receber_Novo_Detalhe_Boleto->FalhouNoLote)
                descartaJanela();
        } catch (const std::exception& erro) {
            // A silent abort is this title's failure as well, recorded with its text.
            registra(chave, QString::fromUtf8(erro.what()));
            descartaJanela();
        }
    }
}

// Shared by the substitute and complementary buttons. It gathers the title's situation, lets
// DecideConversao judge it and, if allowed, runs the dialog and reads the title again.
void TF_Titulo_Receber_Novo_Detalhe::AbreBoletoNovo(bool substituto)
{
    const auto tipo = substituto ? bol::TipoBoletoNovo::Substituto : bol::TipoBoletoNovo::Complementar;
    const QVariant chave = ChaveTitulo();
    bol::SituacaoConversao s;
    // Tested alone first: without a boleto the refusal is shown before the invoice check and the
    // other lookups are made.
    s.temBoleto = TemBoletoGerado();
    if (const auto recusa = bol::RecusaSemBoletoGerado(s)) {
        Mostra(*recusa);
        return;
    }
    VerificaSituacaoNota(chave.toDouble());
    s.originadoDeBoleto = sqlb::OriginadoDeBoleto(chave);
    // Looked up only for a title that did not originate from a boleto; otherwise it stays 0.
    s.possuiRetiradaBanco = s.originadoDeBoleto ? 0 : sqlb::PossuiRetiradaBanco(chave);
    s.temRecebimento = sqlb::TemRecebimento(chave);
    const platform::db::Field* atualizado = Titulo().FindField("VALOR_ATUALIZADO");
    // A missing or NULL updated value goes in as a default Decimal.
    s.valorAtualizado = (!atualizado || atualizado->IsNull()) ? platform::Decimal() : atualizado->AsDecimal();
    s.instrucaoCancelamento = sqlb::ParametrosVendaDaEmpresa(Campo(Titulo(), "CODIGO_EMPRESA")).codigoInstrucaoCancelamento;
    const bol::Decisao d = bol::DecideConversao(tipo, s);
    // The three outcomes are tested in this order because Abort raises: a message that comes with
    // an abort has to be shown before it.
    if (d.recusa)
        Mostra(*d.recusa);
    if (d.abortaSemMensagem)
        platform::Abort();
    if (!d.abreDialogo)
        return;

    // The dialog wrote the origin off in the database: the row is read again
    // as stored (a save of the row as it was read would reopen the title).
    const auto reabre = [this] {
        AtualizaTituloReceber();
        FormShow();
    };
    // The title is read again on failure too, since the dialog may have written before it raised.
    // The dialog lives inside this block, so it is destroyed before reabre runs on either path.
    try {
        auto* dialogo = platform::ui::CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(this);
        std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar> dono(dialogo);
        dialogo->SetCaption(bol::TituloDialogo(tipo));
        dialogo->v_origem_processo = bol::OrigemProcesso(tipo);
        // The origin is loaded by its key, not copied from the row on screen.
        dialogo->Origem = korva::titulo_receber::boleto_complementar::LeTituloOrigem(chave);
        dialogo->EmissaoBoleto = EmissaoBoleto;
        dialogo->plano_contas_unificado = plano_contas_unificado;
        // The dialog calls back into this window for the check; the captured pointer holds because
        // the dialog is modal and dies before this method returns.
        dialogo->VerificaContaContabil = [this](const QString& conta) { VerificaContaContabil(conta); };
        dialogo->ShowModal();
    } catch (...) {
        reabre();
        throw;
    }
    reabre();
}

void TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoletoClick() { AbreBoletoNovo(true); }

void TF_Titulo_Receber_Novo_Detalhe::btnComplementarClick() { AbreBoletoNovo(false); }

// Prints the credit-bureau boleto of the selected item. The database function produces a temporary
// title, the boleto run works on it, and the title is removed again on success and on failure; the
// page is reopened in both cases.
void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoSerasaClick()
{
    if (!paginaSerasa->btnVisualizaBoletoSerasa->isEnabled())
        return;
    platform::db::Query& item = paginaSerasa->Q_BoletoSerasa;
    if (const auto recusa = bol::RecusaRemessaAberta(Campo(item, "data_fechamento"), Campo(item, "usuario_fechamento"),
                                                     Campo(item, "numero_remessa"))) {
        MessageDlg(*recusa, platform::ui::mtError, {mbOK});
        // Abort raises an exception, so nothing below runs after the message.
        platform::Abort();
    }
    const qint64 idItem = Campo(item, "id_serasa_pefin_item").toLongLong();
    const QDate dataBase = Campo(item, "data_base").toDate();
    korva::registros::TitulosReceber titulos(Data_Base());
    // Declared outside the try so that the handler can tell whether a temporary title was made:
    // still null means there is nothing to remove.
    QVariant gerado;
    try {
        platform::db::Transaction transacao(Data_Base());
        gerado = korva::sql::Valor(
            QStringLiteral("SELECT pkg_serasa_pefin_item.gera_boleto_pefin(CAST(:p_id_serasa_pefin_item AS numeric))"),
            {{"p_id_serasa_pefin_item", idItem}});
        // Emptied first, so that the generated title is the only key in list 10.
        korva::LimpaClausulaIn(10);
        korva::InsereClausulaIn(10, gerado);
        korva::impressao::OpcoesBoleto opcoes;
        opcoes.ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
        opcoes.ID_SERASA_PEFIN_ITEM = double(idItem);
        opcoes.Imprimir = 0;
        opcoes.Faturamento = 0;
        opcoes.Empresa = Campo(Titulo(), "CODIGO_EMPRESA").toDouble();
        korva::impressao::ParametrosGeracao p;
        p.Origem = QStringLiteral("M");
        p.Operacao = QStringLiteral("N");
        p.OpcaoValor = 0;
        p.DataBase = dataBase;
        p.regerar = true;
        p.Enviar = true;
        p.SomenteLinhaDigitavel = false;
        korva::impressao::ImpressaoBoletosRegistrada().GerarBoleto(opcoes, p);
        // Deletes the temporary title if it can still be read, then frees the item from it, and
        // commits both together. The transaction is a parameter because the one opened above may
        // no longer be active.
        const auto desfazTemporario = [&](platform::db::Transaction& t) {
            if (const auto temporario = titulos.Le(gerado.toLongLong()))
                titulos.Exclui(t, *temporario);
            titulos.LiberaTituloGeradoSerasa(t, idItem);
            t.Commit();
        };
        // Still active means the run left the transaction open, and the commit inside the cleanup
        // then covers the title's creation as well as its removal.
        if (transacao.Active()) {
            desfazTemporario(transacao);
        } else {
            // The boleto run committed the connection (its bank-number block
            // does): the boleto is kept on the item and the temporary title
            // goes in a transaction of its own.
            platform::db::Transaction limpeza(Data_Base());
            desfazTemporario(limpeza);
        }
    } catch (...) {
        // The boleto run may have committed the connection on its way (its
        // bank-number block does): the temporary title is removed again here,
        // so none outlives the failure.
        if (!gerado.isNull()) {
            // An error in the cleanup is swallowed so that the throw below passes on the original
            // one. By this point transacao has been destroyed, so limpeza starts on its own.
            try {
                platform::db::Transaction limpeza(Data_Base());
                if (const auto temporario = titulos.Le(gerado.toLongLong()))
                    titulos.Exclui(limpeza, *temporario);
                titulos.LiberaTituloGeradoSerasa(limpeza, idItem);
                limpeza.Commit();
            } catch (...) {
            }
        }
        paginaSerasa->Abre(ChaveTitulo());
        throw;
    }
    paginaSerasa->Abre(ChaveTitulo());
}
