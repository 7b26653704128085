/*
 * Takes one title from the user's choices to an issued boleto. The view and print buttons both end
 * in Emite, which checks the choices, copies them to the list window and then picks the web
 * service or the printing module by the remittance type of the title's account. NovoBoletoGerado
 * links printing and e-mailing: once the printing module has made a boleto, later clicks reuse it
 * instead of generating another. ImpressaoBoletoPelaTelaTituloReceber decides how a failure ends,
 * in a message box or in a recorded inconsistency and a closed window. The title key has to be set
 * before the window is shown, because FormShow and the queries read it.
 */
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/printing/api/ImpressaoBoletos.h"
#include "src/printing/api/ServicoBoletosWeb.h"
#include "src/receivables/BotaoOcupado.h"
#include "src/receivables/C_Global_Form7.h"
#include "src/receivables/InconsistenciasTitulo.h"
#include "src/receivables/RegrasBoletoTitulo.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include "ui_U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

TF_Titulo_Receber_Novo_Detalhe_Boleto* F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;

namespace {

namespace regras = korva::titulo_receber::boleto;
namespace impressao = korva::impressao;

void Avisa(const QString& texto, platform::ui::MsgDlgType tipo)
{
    platform::ui::MessageDlg(texto, tipo, {platform::ui::mbOK});
}

// Read-only edits and locked boxes take the button face, as the others do.
void PintaFundo(QWidget* controle, bool livre)
{
    QPalette paleta = controle->palette();
    // Freeing a control paints it white instead of restoring a saved colour, so the call can be
    // repeated in either direction. The Button role is left untouched and stays available as the
    // locked colour.
    paleta.setColor(QPalette::Base, livre ? QColor(Qt::white) : paleta.color(QPalette::Button));
    controle->setPalette(paleta);
}

}  // namespace

// Queries get their text and BeforeOpen handlers here, so whoever opens them later need not bind
// the title, date or option. The text of Q_ParametrosPlugBoleto is the exception: FormCreate
// supplies it.
TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto(QObject* owner) : TF_Print_Form5(owner)
{
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto"));
    SetCaption(QStringLiteral("Impressão Boleto"));
    // The generated Ui struct holds just pointers and may go out of scope; the widgets used later
    // are copied to members.
    Ui::TF_Titulo_Receber_Novo_Detalhe_Boleto ui;
    MontaCorpo(*this, ui);
    edtDataBase = ui.edtDataBase;
    mmJustificativa = ui.mmJustificativa;
    rdgValorDocumento = ui.rdgValorDocumento;
    opcoes_ = new QButtonGroup(this);
    // The button ids are the rule constants themselves, so checkedId() is directly the option
    // passed to the rules, the queries and the boleto parameters.
    opcoes_->addButton(ui.rbValorOriginal, regras::ValorOriginal);
    opcoes_->addButton(ui.rbValorEmAberto, regras::ValorEmAberto);
    opcoes_->addButton(ui.rbValorAtualizado, regras::ValorAtualizado);
    ui.rbValorOriginal->setChecked(true);
    B_Envia->setVisible(true);
    ToolButton1 = TCF_Global_Form7::AdicionaDivisor(*ToolBar1, QStringLiteral("ToolButton1"));
    platform::ui::On(B_Envia, &QToolButton::clicked, [this] { B_EnviaClick(); });
    // idClicked answers user clicks and not setChecked, so SetOpcaoValor can change the option
    // without moving the base date.
    platform::ui::On(opcoes_, &QButtonGroup::idClicked, [this](int) { rdgValorDocumentoClick(); });

    for (platform::db::Query* q : {&qryParametrosFinanceiro, &Q_Obs_Banco, &Q_SolicitaPlugBoleto, &Q_ParametrosPlugBoleto})
        q->SetDatabase(&Data_Base());
    qryParametrosFinanceiro.SQL().SetText(QStringLiteral(R"SQL(SELECT p.enviar_email_boleto
  FROM korva_fin.parametros p
  JOIN korva_fin.titulo_receber t ON t.codigo_empresa = p.codigo_empresa
 WHERE t.sequencial_titulo_receber = :sequencial_titulo_receber)SQL"));
    // The left join keeps the bank's row even when the account is null or unknown, and the CASE
    // then falls to the bank's text. With the account's flag at 1 its own text wins, even if that
    // text is null.
    Q_Obs_Banco.SQL().SetText(QStringLiteral(R"SQL(SELECT CASE WHEN c.utiliza_observacao_boleto = 1 THEN c.observacao_boleto
            ELSE b.observacao_boleto END AS observacao_boleto
  FROM korva_fin.banco b
  LEFT JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE
 WHERE b.codigo_banco = :BANCO)SQL"));
    Q_SolicitaPlugBoleto.SQL().SetText(QStringLiteral(R"SQL(SELECT sequencial_titulo_receber, valor, id_integracao_plugboleto
  FROM korva_fin.titulo_receber
 WHERE sequencial_titulo_receber = :TITULO_RECEBER)SQL"));
    // Date and option are read from the controls at each opening, so a reopen reflects what is on
    // screen. An empty date goes as a null value instead of an invalid timestamp.
    Q_ParametrosPlugBoleto.BeforeOpen = [this](platform::db::DataSet&) {
        const QDate base = DataBase();
        if (base.isValid())
            Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("DATA_BASE"))->SetAsDateTime(base.startOfDay());
        else
            Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("DATA_BASE"))->SetValue(QVariant());
        Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("OPCAO_VALOR"))->SetAsInteger(OpcaoValor());
    };
    Q_SolicitaPlugBoleto.BeforeOpen = [this](platform::db::DataSet&) {
        Q_SolicitaPlugBoleto.ParamByName(QStringLiteral("TITULO_RECEBER"))->SetAsInteger(SequencialTitulo);
    };
    // Bank and account come from the current row of Q_ParametrosPlugBoleto, which therefore has to
    // be open and on the right row before this query is opened.
    Q_Obs_Banco.BeforeOpen = [this](platform::db::DataSet&) {
        Q_Obs_Banco.ParamByName(QStringLiteral("BANCO"))->SetValue(Q_ParametrosPlugBoleto.FieldByName("CODIGO_BANCO")->Value());
        Q_Obs_Banco.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
            ->SetValue(Q_ParametrosPlugBoleto.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());
    };
    resize(430, 290);
}

TF_Titulo_Receber_Novo_Detalhe_Boleto::~TF_Titulo_Receber_Novo_Detalhe_Boleto()
{
    // Several instances can exist, such as the one EmiteBoletoTitulo creates, so the global is
    // cleared only when it points at this window.
    if (F_Titulo_Receber_Novo_Detalhe_Boleto == this)
        F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormCreate()
{
    TF_Print_Form5::FormCreate();
    NovoBoletoGerado = false;
    // Batch mode is off after creation; a caller that wants it sets the flag once this has run.
    ImpressaoBoletoPelaTelaTituloReceber = false;
    // The web service's data text comes with the boleto printing; without it
    // only the component road is open, and the web road says why.
    try {
        FSQLPlugBoleto = impressao::ServicoBoletosWebRegistrado().SqlDadosBoletoTitulos();
    } catch (const std::exception&) {
        // Empty text is the mark EmitePeloServicoWeb looks for to ask the service again, and there
        // an error goes on to Emite instead of being swallowed.
        FSQLPlugBoleto.clear();
    }
    Q_ParametrosPlugBoleto.SQL().SetText(FSQLPlugBoleto);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow()
{
    TF_Print_Form5::FormShow();
    edtDataBase->SetDate(Hoje());
    mmJustificativa->clear();
    SetOpcaoValor(regras::ValorOriginal);
    // Closed before the parameter changes, so that showing the window again reads the settings for
    // the current title.
    qryParametrosFinanceiro.Close();
    qryParametrosFinanceiro.ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetAsInteger(SequencialTitulo);
    qryParametrosFinanceiro.Open();
    // A title whose company has no parameter row counts as not allowed to e-mail, and the button
    // is then both hidden and disabled.
    const bool envia = !qryParametrosFinanceiro.IsEmpty() &&
                       qryParametrosFinanceiro.FieldByName("ENVIAR_EMAIL_BOLETO")->AsInteger() == 1;
    B_Envia->setEnabled(envia);
    B_Envia->setVisible(envia);
    TCF_Global_Form7::OrdenaToolBar({B_Visualiza, B_Imprime, B_Envia, ToolButton1, B_Sair});
}

// The key goes to two places that must agree: the member feeds the parameter-bound queries, while
// the web service's data text is given no title parameter here. Assigning SequencialTitulo
// directly would leave list 10 on the earlier title.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(qint64 vSequencialTitulo)
{
    SequencialTitulo = vSequencialTitulo;
    korva::LimpaClausulaIn(10);
    korva::InsereClausulaIn(10, vSequencialTitulo);
}

QDate TF_Titulo_Receber_Novo_Detalhe_Boleto::DataBase() const { return edtDataBase->Date(); }

// checkedId() is -1 when no button is checked; the max turns that into option 0.
int TF_Titulo_Receber_Novo_Detalhe_Boleto::OpcaoValor() const { return std::max(0, opcoes_->checkedId()); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto::SetOpcaoValor(int opcao)
{
    // An id without a button gives null here, and the present choice then stays.
    if (QAbstractButton* b = opcoes_->button(opcao))
        b->setChecked(true);
}

QDate TF_Titulo_Receber_Novo_Detalhe_Boleto::Hoje() const { return korva::RetornaDataServidor().date(); }

QDate TF_Titulo_Receber_Novo_Detalhe_Boleto::VencimentoOriginal() const
{
    // A null column value becomes an invalid QDate, which is handed to the date rules as it is.
    return korva::RetornaValorCampo(QStringLiteral("KORVA_FIN.TITULO_RECEBER"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"),
                                    QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), SequencialTitulo)
        .toDate();
}

// Locks or frees the base date and the value choice together, going back to the original value
// both ways. The read-only state set here is also what Emite tests to decide whether the choices
// are checked.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::TravaDataBase(bool travada)
{
    if (travada)
        edtDataBase->clear();
    else
        edtDataBase->SetDate(Hoje());
    edtDataBase->setReadOnly(travada);
    edtDataBase->setFocusPolicy(travada ? Qt::NoFocus : Qt::StrongFocus);
    PintaFundo(edtDataBase, !travada);
    SetOpcaoValor(regras::ValorOriginal);
    rdgValorDocumento->setEnabled(!travada);
}

// The argument is a lock despite the method's name: true locks. HabilitaDesabilitaComponentes has
// the opposite sense, negates it for the same helper and also covers the justification, which this
// method leaves alone.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar) { TravaDataBase(habilitar); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto::HabilitaDesabilitaComponentes(bool habilitar)
{
    TravaDataBase(!habilitar);
    mmJustificativa->setEnabled(habilitar);
    PintaFundo(mmJustificativa, habilitar);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick()
{
    // The other two options leave the date as the user last set it.
    if (OpcaoValor() == regras::ValorAtualizado)
        edtDataBase->SetDate(regras::DataBaseValorAtualizado(Hoje(), VencimentoOriginal()));
}

// The inner join means a title without an account yields no row, and the empty string returned
// then leads Emite to the printing module, as any type other than the web service's does.
QString TF_Titulo_Receber_Novo_Detalhe_Boleto::RetornaTipoRemessa(qint64 titulo) const
{
    platform::db::Query q(&Data_Base());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT c.tipo_remessa
  FROM korva_fin.titulo_receber t
  JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = t.sequencial_conta_corrente
 WHERE t.sequencial_titulo_receber = :titulo)SQL"));
    q.ParamByName(QStringLiteral("titulo"))->SetAsInteger(titulo);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName("TIPO_REMESSA")->AsString();
}

// Ends in one of three ways: a plain return, an exception carrying the refusal in batch mode, or a
// message box followed by a silent abort. Emite calls it inside its try block so that its handlers
// can tell these apart.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::ValidaDataBase() const
{
    if (OpcaoValor() != regras::ValorAtualizado)
        return;
    const QString recusa = regras::RecusaDataBase(OpcaoValor(), Hoje(), VencimentoOriginal(), DataBase());
    if (recusa.isEmpty())
        return;
    // A batch shows no box: the refusal is the title's inconsistency.
    if (ImpressaoBoletoPelaTelaTituloReceber)
        throw platform::Exception(recusa);
    Avisa(recusa, platform::ui::mtInformation);
    platform::Abort();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::ReabreConsultasPlugBoleto()
{
    // The order of the list matters: Q_Obs_Banco takes its parameters from the row of
    // Q_ParametrosPlugBoleto, which must be reopened first.
    for (platform::db::Query* q : {&Q_ParametrosPlugBoleto, &Q_Obs_Banco, &Q_SolicitaPlugBoleto}) {
        q->Close();
        q->Open();
    }
}

// Reads the boleto data afresh with the service's own text and leaves the cursor on the first row,
// which is why it is also run after bank numbers are assigned.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::RestauraConsultaPlugBoleto()
{
    Q_ParametrosPlugBoleto.Close();
    Q_ParametrosPlugBoleto.SQL().SetText(FSQLPlugBoleto);
    Q_ParametrosPlugBoleto.Open();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::GeraNossoNumero(qint64 titulo)
{
    // The routine commits the connection; its failure rolls back and stops
    // this boleto, so no title is registered with the bank number ".".
    platform::db::Transaction transacao(Data_Base());
    platform::db::Query bloco(&Data_Base());
    bloco.EndsWithCommit = true;
    bloco.SQL().SetText(QStringLiteral("CALL pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber)"));
    bloco.ParamByName(QStringLiteral("p_sequencial_titulo_receber"))->SetAsInteger(titulo);
    bloco.ExecSQL();
    transacao.Commit();
}

// Leaves the choices in the list window's fields. Emite calls it before issuing, so they are kept
// even when the issue then fails; without a list window there is nothing to do.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::GuardaEscolhasNaLista(Acao acao) const
{
    if (!F_Titulo_Receber_Novo)
        return;
    F_Titulo_Receber_Novo->ImprimeVisualiza = acao == Acao::Visualizar ? QStringLiteral("V") : QStringLiteral("I");
    F_Titulo_Receber_Novo->ImpressaoBoletoDataBase = DataBase();
    F_Titulo_Receber_Novo->ImpressaoBoletoJustificativa = mmJustificativa->toPlainText();
    F_Titulo_Receber_Novo->ImpressaoBoletoValorDocumento = OpcaoValor();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick() { Emite(Acao::Visualizar); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick() { Emite(Acao::Imprimir); }

// Shared road of view and print. The refusals before the try block leave the window open for
// correction, whereas failures inside it are either shown or, in a batch, recorded against the
// title.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::Emite(Acao acao)
{
    // The guard lives until the method ends, including every exit by exception.
    const BotaoOcupado ocupado(acao == Acao::Visualizar ? B_Visualiza : B_Imprime);
    if (acao == Acao::Visualizar)
        TF_Print_Form5::B_VisualizaClick();
    else
        TF_Print_Form5::B_ImprimeClick();
    // Cleared in a batch so that EmitePelaImpressao generates a boleto instead of taking its
    // reprint branch. Outside a batch the flag survives, and a second click reprints the boleto
    // already made.
    if (ImpressaoBoletoPelaTelaTituloReceber)
        NovoBoletoGerado = false;
    if (!edtDataBase->isReadOnly()) {
        const QString recusa = regras::RecusaEscolhas(DataBase(), mmJustificativa->toPlainText());
        if (!recusa.isEmpty()) {
            Avisa(recusa, platform::ui::mtWarning);
            if (ImpressaoBoletoPelaTelaTituloReceber)
                return;
            // This abort is raised outside the try block, so the handlers below do not see it.
            platform::Abort();
        }
    }
    GuardaEscolhasNaLista(acao);
    try {
        ValidaDataBase();
        if (regras::PeloServicoWeb(RetornaTipoRemessa(SequencialTitulo)))
            EmitePeloServicoWeb(acao);
        else
            EmitePelaImpressao(acao);
        // The value choice stays locked once a boleto is out, since a reprint of the stored one
        // does not take the option into account.
        rdgValorDocumento->setEnabled(false);
        if (ImpressaoBoletoPelaTelaTituloReceber) {
            LeDivergenciaHomologacao();
            if (acao == Acao::Visualizar)
                Close();
            else
                B_Sair->click();
        }
    } catch (const platform::EAbort& abortado) {
        // In a batch even a silent abort leaves the title's inconsistency.
        if (ImpressaoBoletoPelaTelaTituloReceber) {
            // This handler stands apart from the general one so that an abort, whose reason was
            // already shown, does not raise a second box in single mode.
            AposFalhaEmLote(abortado.Message());
            return;
        }
        throw;
    } catch (const std::exception& erro) {
        if (!ImpressaoBoletoPelaTelaTituloReceber) {
            Avisa(QString::fromUtf8(erro.what()), platform::ui::mtError);
            // The error has been shown, so what goes on to the caller is a silent abort.
            platform::Abort();
        }
        AposFalhaEmLote(QString::fromUtf8(erro.what()));
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::LeDivergenciaHomologacao()
{
    try {
        VDivergenciaHomologacao = impressao::DivergenciasHomologacaoRegistradas().ExisteDivergenciaHomologacao();
    } catch (const std::exception&) {
        // When the check is not registered or fails, the title counts as having no divergence, so
        // that this question cannot itself stop the issue.
        VDivergenciaHomologacao = false;
    }
    // A later title that passes does not hide an earlier one's divergence.
    if (F_Titulo_Receber_Novo_Detalhe && VDivergenciaHomologacao)
        F_Titulo_Receber_Novo_Detalhe->vErroHomologacao = true;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::AposFalhaEmLote(const QString& mensagem)
{
    FalhouNoLote = true;
    LeDivergenciaHomologacao();
    // An abort without text adds no inconsistency; FalhouNoLote still tells the batch that this
    // title failed.
    if (!mensagem.isEmpty())
        korva::titulo_receber::InsereInconsistencia(SequencialTitulo, mensagem);
    Close();
}

// The steps depend on each other: read the data, fill in missing bank numbers, register with the
// service, then ask for the print and show or print it. An exception at any step skips the rest
// and is handled in Emite.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::EmitePeloServicoWeb(Acao acao)
{
    impressao::ServicoBoletosWeb& servico = impressao::ServicoBoletosWebRegistrado();
    if (FSQLPlugBoleto.isEmpty()) {
        FSQLPlugBoleto = servico.SqlDadosBoletoTitulos();
        Q_ParametrosPlugBoleto.SQL().SetText(FSQLPlugBoleto);
    }
    ReabreConsultasPlugBoleto();
    RestauraConsultaPlugBoleto();
    // The first row decides whether numbers are needed, and the loop then covers every row; with
    // list 10 set by setSequencialTitulo that is a single title.
    if (!Q_ParametrosPlugBoleto.IsEmpty() && regras::PrecisaNossoNumero(Q_ParametrosPlugBoleto.FieldByName("NUMERO_TITULO_BANCO")->Value())) {
        for (Q_ParametrosPlugBoleto.First(); !Q_ParametrosPlugBoleto.Eof(); Q_ParametrosPlugBoleto.Next())
            GeraNossoNumero(Q_ParametrosPlugBoleto.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt());
        // Read again so that the numbers just assigned are in the data sent, and so that the
        // cursor, left at the end by the loop, is back on the first row.
        RestauraConsultaPlugBoleto();
    }
    // Reopened after the last data read, because its parameters come from that row. With no data
    // it stays closed and the service receives a null pointer in its place.
    Q_Obs_Banco.Close();
    if (!Q_ParametrosPlugBoleto.IsEmpty())
        Q_Obs_Banco.Open();
    servico.IncluirBoletosPlugBoleto(Q_ParametrosPlugBoleto, Q_Obs_Banco.Active() ? &Q_Obs_Banco : nullptr, nullptr);
    // Reopened after the registration so that id_integracao_plugboleto is the value stored by then
    // and not the one read at the start.
    Q_SolicitaPlugBoleto.Close();
    Q_SolicitaPlugBoleto.Open();
    servico.SolicitarImpressaoBoletosPlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("FINANCEIRO"),
                                                QStringLiteral("TITULOS_RECEBER"), mmJustificativa->toPlainText());
    servico.ImprimirBoletosPlugBoleto(Q_SolicitaPlugBoleto,
                                      acao == Acao::Visualizar ? QStringLiteral("Open") : QStringLiteral("Print"), nullptr,
                                      QString());
    // Reached only when all the service calls returned without an exception; the callback is
    // optional.
    if (AoGuardarBoleto)
        AoGuardarBoleto();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::EmitePelaImpressao(Acao acao)
{
    impressao::ImpressaoBoletos& impressao = impressao::ImpressaoBoletosRegistrada();
    impressao::OpcoesBoleto opcoes;
    opcoes.ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
    opcoes.Imprimir = acao == Acao::Visualizar ? 0 : 1;
    opcoes.Empresa = korva::RetornaValorCampo(QStringLiteral("KORVA_FIN.TITULO_RECEBER"), QStringLiteral("CODIGO_EMPRESA"),
                                              QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), SequencialTitulo)
                         .toDouble();
    // The boleto already made in this window is printed as stored, so the date, value and
    // justification on screen no longer count.
    if (NovoBoletoGerado) {
        impressao.ImprimeBoletoGerado(opcoes, SequencialTitulo, acao == Acao::Visualizar);
        return;
    }
    // No title key is set in these parameters; it is in selection list 10, put there by
    // setSequencialTitulo.
    impressao::ParametrosGeracao p;
    p.Origem = QStringLiteral("M");
    p.Operacao = acao == Acao::Visualizar ? QStringLiteral("V") : QStringLiteral("I");
    p.OpcaoValor = OpcaoValor();
    p.DataBase = DataBase();
    p.Justificativa = mmJustificativa->toPlainText();
    p.regerar = true;
    p.Enviar = true;
    p.SomenteLinhaDigitavel = false;
    // The answer is kept for the next click: true turns it into a reprint and lets B_EnviaClick go
    // straight to the notification.
    NovoBoletoGerado = impressao.GerarBoleto(opcoes, p);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick()
{
    // The method is public, so the check also holds for a call that does not come from the button.
    if (!B_Envia->isEnabled())
        return;
    const BotaoOcupado ocupado(B_Envia);
    impressao::ImpressaoBoletos& impressao = impressao::ImpressaoBoletosRegistrada();
    impressao::OpcoesBoleto opcoes;
    opcoes.ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
    opcoes.Empresa = korva::RetornaValorCampo(QStringLiteral("KORVA_FIN.TITULO_RECEBER"), QStringLiteral("CODIGO_EMPRESA"),
                                              QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), SequencialTitulo)
                         .toDouble();
    // With a boleto already made, only the notification is created and the choices are not checked
    // again.
    if (NovoBoletoGerado) {
        if (impressao.GerarNotificacaoEnvioBoleto(opcoes, SequencialTitulo, true))
            Avisa(regras::kNotificacaoGerada, platform::ui::mtInformation);
        else
            Avisa(regras::kNotificacaoRecusada, platform::ui::mtError);
        return;
    }
    // These checks hold even when the base date is locked.
    const QString recusa = regras::RecusaEscolhas(DataBase(), mmJustificativa->toPlainText(), true);
    if (!recusa.isEmpty()) {
        Avisa(recusa, platform::ui::mtWarning);
        platform::Abort();
    }
    impressao::ParametrosGeracao p;
    p.Origem = QStringLiteral("M");
    // Same parameters as in EmitePelaImpressao except for this letter, where viewing sends "V" and
    // printing "I".
    p.Operacao = QStringLiteral("N");
    p.OpcaoValor = OpcaoValor();
    p.DataBase = DataBase();
    p.Justificativa = mmJustificativa->toPlainText();
    p.regerar = true;
    p.Enviar = true;
    p.SomenteLinhaDigitavel = false;
    NovoBoletoGerado = impressao.GerarBoleto(opcoes, p);
    // When generation answers false, no notification is tried and no box is shown here. A
    // notification that fails after a fresh boleto has its own text, different from the refusal
    // used for an existing one.
    if (NovoBoletoGerado) {
        if (impressao.GerarNotificacaoEnvioBoleto(opcoes, SequencialTitulo, true))
            Avisa(regras::kNotificacaoGerada, platform::ui::mtInformation);
        else
            Avisa(regras::kFalhaNotificacao, platform::ui::mtError);
    }
}

// The title is set before ShowModal because FormShow queries by it, and the result is read before
// the unique_ptr destroys the window, which it does on an exception too.
bool EmiteBoletoTitulo(QObject* dono, qint64 titulo, bool travaValorDocumento, std::function<void()> aoGuardarBoleto)
{
    const std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto> janela(
        platform::ui::CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(dono));
    janela->AoGuardarBoleto = std::move(aoGuardarBoleto);
    janela->setSequencialTitulo(titulo);
    janela->habilitaOpcaoValorDocumento(travaValorDocumento);
    janela->ShowModal();
    return janela->getNovoBoletoGerado();
}
