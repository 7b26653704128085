/*
 * Passes invoices and load lists from the document window to outside services: Supplier Pay,
 * Trafegus, trip monitoring, Safe Trace, carrier e-mail, dispatch files and the reclassification
 * webhook. Most routines open a query of candidates, walk its rows and report progress in the
 * window's log. How a failure travels differs and matters to callers: some loops log it and go on
 * with the next row, while pre-authorization, billing cancellation and the webhook raise it. The
 * load list queries take no parameters here, so BtnMonitoramentoClick records the ticked invoices
 * with selecionarNFe before sending.
 */
#include "src/edocs/U_eDoc.h"

#include "src/edocs/ClienteManager.h"
#include "src/edocs/expedicao/EnvioExpedicao.h"
#include "src/edocs/integracoes/EnvioTransportadora.h"
#include "src/edocs/integracoes/RegrasIntegracoes.h"
#include "src/edocs/integracoes/RegrasTransportadora.h"
#include "src/edocs/integracoes/SQLIntegracoes.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/integrations/api/MonitoramentoViagens.h"
#include "src/integrations/api/RemessaSafeTrace.h"
#include "src/integrations/api/ViagemMonitoramentoSoap.h"
#include "src/integrations/api/WebhookReclassificacao.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"

#include <QPushButton>

#include <QColor>

namespace {
// Log colours: black for a step under way, green for success, red for failure.
const QColor kPreto(Qt::black);
const QColor kVermelho(Qt::red);
const QColor kVerde(Qt::darkGreen);

using korva::edoc::integracoes::NumeroSemDecimais;
using korva::edoc::integracoes::SituacaoRomaneio;

// Reads the query's current row. The name of the "uses monitoring" column is a parameter because
// the Trafegus query and the monitoring query call it differently; the other three columns must
// exist under the same names in both.
SituacaoRomaneio LeSituacao(platform::db::Query& q, const char* utiliza)
{
    SituacaoRomaneio r;
    r.utilizaMonitoramento = q.FieldByName(utiliza)->AsInteger();
    r.notasPendentes = q.FieldByName("POSSUI_NOTA_PENDENTES")->AsInteger();
    r.notasAprovadas = q.FieldByName("POSSUI_NOTA_APROVADAS")->AsInteger();
    r.statusMonitoramento = q.FieldByName("STATUS_MONITORAMENTO")->AsString();
    return r;
}
}  // namespace

// The company the outside routines are given: the current document list's.
static double EmpresaDosDocumentos(TF_eDoc& janela)
{
    // Without a document query the window's own company is used. Otherwise the company is that of
    // the row the document list stands on, not one read from the load list being sent.
    platform::db::Query* q = janela.retornaQueryDocumento();
    if (!q)
        return janela.vCodigoEmpresa;
    return q->FieldByName("CODIGO_EMPRESA")->AsFloat();
}

// Works on the notes still without authorization (filter 0) and stops at the first failure. With
// three notes and an error on the second, the first has been handled, the second raises and the
// third is not tried.
void TF_eDoc::validarPreAutorizacoesSupplierPay()
{
    auto q = korva::sql::Abre(korva::edoc::integracoes::SQLSupplierPayClientes(), {{"FILTRAR_AUTORIZADA", 0}});
    for (q->First(); !q->Eof(); q->Next()) {
        exibirLog(QStringLiteral("Supplier Pay - Validando Pré-Autorizações...") + q->FieldByName("DOCUMENTO")->AsString(),
                  kPreto);
        try {
            korva::sql::Executa(korva::edoc::integracoes::SQLSupplierPayPreAutorizacao(),
                                {{"P_ID_NOTA_FISCAL", q->FieldByName("ID_NOTA_FISCAL")->Value()}});
        } catch (const std::exception& erro) {
            // Raised instead of logged, so the caller learns that pre-authorization failed and can
            // hold back the steps that follow.
            throw platform::Exception(korva::RetornaMensagemPkg(korva::edoc::TextoDoErro(erro)));
        }
        exibirLog(QString(), kVerde);
        exibirLog(QStringLiteral("Supplier Pay - Pré-Autorizações - Ok"), kVerde);
    }
}

// Bills the authorized notes (filter 1). A failure concerns its own note alone: the note's
// situation is changed, the error is logged in red and the loop moves on, so a normal return does
// not mean that every note was billed.
void TF_eDoc::enviarFaturamentoSupplierPay()
{
    auto q = korva::sql::Abre(korva::edoc::integracoes::SQLSupplierPayClientes(), {{"FILTRAR_AUTORIZADA", 1}});
    for (q->First(); !q->Eof(); q->Next()) {
        // Kept in a variable because the failure path needs the same id as the billing call.
        const QVariant id = q->FieldByName("ID_NOTA_FISCAL")->Value();
        exibirLog(QStringLiteral("Supplier Pay - Enviando Faturamento ...") + q->FieldByName("DOCUMENTO")->AsString(),
                  kPreto);
        try {
            korva::sql::Executa(korva::edoc::integracoes::SQLSupplierPayFaturamento(), {{"P_ID_NOTA_FISCAL", id}});
            exibirLog(QStringLiteral("Supplier Pay - Faturamento OK"), kVerde);
        } catch (const std::exception& erro) {
            // The billing error is turned into text before anything else is tried, so it is still
            // logged when the situation change below fails too.
            const QString texto = korva::RetornaMensagemPkg(korva::edoc::TextoDoErro(erro));
            // This call has its own try because an exception leaving a catch block would end the
            // whole loop, and the remaining notes would not be billed.
            try {
                setarSituacaoNFeProcessamento(id.toInt());
            } catch (const std::exception& falha) {
                exibirLog(korva::edoc::TextoDoErro(falha), kVermelho);
            }
            exibirLog(texto, kVermelho);
        }
    }
}

// Uses the same authorized notes as the billing step. A failed request is only logged: unlike in
// billing, the note's situation is left as it was, and the next note follows.
void TF_eDoc::solicitarBoletosSupplierPay()
{
    auto q = korva::sql::Abre(korva::edoc::integracoes::SQLSupplierPayClientes(), {{"FILTRAR_AUTORIZADA", 1}});
    for (q->First(); !q->Eof(); q->Next()) {
        exibirLog(QStringLiteral("Supplier Pay - Solicitando Boletos ...") + q->FieldByName("DOCUMENTO")->AsString(),
                  kPreto);
        try {
            korva::sql::Executa(korva::edoc::integracoes::SQLSupplierPayBoletos(),
                                {{"P_ID_NOTA_FISCAL", q->FieldByName("ID_NOTA_FISCAL")->Value()}});
            exibirLog(QStringLiteral("Supplier Pay - Boletos Ok"), kVerde);
        } catch (const std::exception& erro) {
            exibirLog(korva::RetornaMensagemPkg(korva::edoc::TextoDoErro(erro)), kVermelho);
        }
    }
}

// Does nothing for a note the cancellation query does not find, so it can be called for any
// invoice. When the cancellation fails, the note's situation is changed and the error is raised,
// which lets the caller stop its own cancelling.
void TF_eDoc::cancelarFaturamentoSupplierPay(int IdNota)
{
    if (!korva::sql::Existe(korva::edoc::integracoes::SQLSupplierNotaCancelamento(), {{"ID_NOTA_FISCAL", IdNota}}))
        return;
    exibirLog(QStringLiteral("Supplier Pay - Solicitando Cancelamento ..."), kPreto);
    try {
        // Declared inside the try so that on an error the transaction object is destroyed,
        // uncommitted, before the catch block runs. The situation change made there is therefore
        // not part of the failed transaction.
        platform::db::Transaction transacao(Data_Base());
        korva::sql::Executa(korva::edoc::integracoes::SQLSupplierPayCancelamento(), {{"P_ID_NOTA_FISCAL", IdNota}});
        transacao.Commit();
    } catch (const std::exception& erro) {
        const QString texto = korva::RetornaMensagemPkg(korva::edoc::TextoDoErro(erro));
        setarSituacaoNFeProcessamento(IdNota);
        throw platform::Exception(texto);
    }
    exibirLog(QStringLiteral("Supplier Pay - Cancelamento Ok"), kVerde);
}

void TF_eDoc::enviarIntegracaoTrafegus()
{
    auto q = korva::sql::Abre(korva::edoc::integracoes::SQLRomaneioEnvioMonitoramentoViagem());
    // Checked before the opening log line, so a run with no load lists leaves no trace in the log.
    if (q->IsEmpty())
        return;
    exibirLog(QStringLiteral("Iniciando Integração Trafegus"), kPreto);
    for (q->First(); !q->Eof(); q->Next()) {
        // The query returns candidates; EnviaTrafegus decides from the row's flags and status
        // whether this one goes. A skipped load list is not logged.
        if (!korva::edoc::integracoes::EnviaTrafegus(LeSituacao(*q, "UTILIZA_MONITORAMENTO_VIAGEM")))
            continue;
        const double romaneio = q->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
        // One try for each load list: an exception is logged with the load list's number and the
        // next one is still sent.
        try {
            exibirLog(QString(), kPreto);
            // The integration's window is created anew for each load list and worked by code.
            // Company and load list are set before FormShow, and the send button's handler is then
            // called directly. The outcome is read back from the window: vViagemFaturada tells
            // success from failure, and memoRetorno holds the text for either case.
            auto janela = korva::integracoes::ServicoMonitoramentoViagensRegistrado().CriaJanela();
            janela->SetCodigoEmpresa(EmpresaDosDocumentos(*this));
            janela->SetSequencialRomaneio(romaneio);
            janela->FormShow();
            janela->btn_EnviaClick();
            if (janela->vViagemFaturada()) {
                exibirLog(QStringLiteral("Envio da Integração da Viagem Concluída!"), kVerde);
                exibirLog(janela->memoRetorno(), kVerde);
            } else {
                exibirLog(QStringLiteral("Erro: ") + janela->memoRetorno(), kVermelho);
            }
        } catch (const std::exception& erro) {
            exibirLog(QStringLiteral("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: ") +
                          NumeroSemDecimais(romaneio) + QStringLiteral(". Erro: ") + korva::edoc::TextoDoErro(erro),
                      kVermelho);
        }
    }
}

void TF_eDoc::EnviarEmailTransportadora(platform::db::Query& Notas)
{
    // No NF-e selection (a send of another family): nothing to notify.
    if (!Notas.Active())
        return;
    // The rows are copied first, so the sending works on a fixed list and does not depend on where
    // the cursor of Notas stands.
    std::vector<korva::edoc::integracoes::NotaSelecionada> lista;
    for (Notas.First(); !Notas.Eof(); Notas.Next())
        lista.push_back({Notas.FieldByName("SITUACAO")->AsString(), Notas.FieldByName("ID_NOTA_FISCAL")->Value(),
                         Notas.FieldByName("CODIGO_EMPRESA")->Value()});
    // Notas belongs to the caller and has been moved by the loop. It is left on its last row, not
    // put back where it was.
    Notas.Last();
    korva::edoc::integracoes::EnvioEmailTransportadora envio([this](const QString& texto) { exibirLog(texto, kPreto); });
    envio.Envia(lista);
}

// The order of the invoice's row on the romaneio page (the page's current
// row when the invoice is not listed there); the grid keeps its row.
QString TF_eDoc::pedidoDaNotaNoRomaneio(qint64 IdNotaFiscal)
{
    platform::db::Query& q = Q_Romaneio;
    // A closed or empty page gives an empty order.
    if (!q.Active() || q.IsEmpty())
        return {};
    const auto marca = q.GetBookmark();
    // Controls are off while the cursor moves, so the grid does not jump to the found row. The
    // bookmark has to be restored before they are switched on again.
    q.DisableControls();
    // Read before Locate as the fallback. If the current row has order 10 and the invoice is on a
    // row with order 12, the result is 12; if the invoice is not found, it stays 10.
    QString pedido = q.FieldByName("SEQUENCIAL_PEDIDO")->AsString();
    if (q.Locate(QStringLiteral("ID_NOTA_FISCAL"), QVariant(qint64(IdNotaFiscal))))
        pedido = q.FieldByName("SEQUENCIAL_PEDIDO")->AsString();
    q.GotoBookmark(marca);
    q.EnableControls();
    return pedido;
}

// Copies the selected notes and hands them to the sender with two callbacks: one writes to the
// window's log, red when the sender flags the text, and one looks up an invoice's order on the
// romaneio page. As in the e-mail routine, an inactive query means nothing to send.
void TF_eDoc::enviarArquivosExpedicao(platform::db::Query& Notas)
{
    if (!Notas.Active())
        return;
    std::vector<korva::edoc::expedicao::NotaExpedicao> lista;
    for (Notas.First(); !Notas.Eof(); Notas.Next())
        lista.push_back({Notas.FieldByName("ID_ENTIDADE_DEST")->AsFloat(), Notas.FieldByName("ID_NOTA_FISCAL")->AsFloat(),
                         Notas.FieldByName("CODIGO_EMPRESA")->AsFloat(),
                         Notas.FieldByName("NUMERO_DOCUMENTO")->AsString()});
    // Declared before envio, which is given it, and so destroyed after it.
    korva::edoc::expedicao::FormatadorBancoMemorizado formatador;
    korva::edoc::expedicao::EnvioArquivosExpedicao envio(
        [this](const QString& texto, bool vermelho) { exibirLog(texto, vermelho ? kVermelho : kPreto); }, formatador,
        [this](qint64 IdNotaFiscal) { return pedidoDaNotaNoRomaneio(IdNotaFiscal); });
    envio.Envia(lista);
}

// Sends the trip of each load list that EnviaMonitoramento accepts. Progress and results go to
// RichProgresso through the service's own log method; exceptions go through exibirLog.
void TF_eDoc::enviarViagemMonitoramento()
{
    auto q = korva::sql::Abre(korva::edoc::integracoes::SQLRomaneioEnvioXMLMonitoramento());
    for (q->First(); !q->Eof(); q->Next()) {
        if (!korva::edoc::integracoes::EnviaMonitoramento(LeSituacao(*q, "UTILIZA_SISTEMA_MONITORAMENTO")))
            continue;
        const double romaneio = q->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
        try {
            // Fetched inside the try, so a failure to obtain the service is also logged against
            // this load list instead of ending the loop.
            auto& servico = korva::integracoes::ServicoViagemMonitoramentoSoapRegistrado();
            servico.AdicionaLogRavex(RichProgresso, QString(), kPreto);
            servico.AdicionaLogRavex(RichProgresso,
                                     QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: ") +
                                         NumeroSemDecimais(romaneio),
                                     kPreto);
            const auto retorno = servico.EnviaViagemRavex(true, romaneio, EmpresaDosDocumentos(*this));
            // The service reports a refusal through its return value, not only by exception: an id
            // of 0 or below is an error, a positive one such as 15 is success. Mensagem carries
            // the text in both cases.
            if (retorno.IdRetorno <= 0) {
                servico.AdicionaLogRavex(RichProgresso, QStringLiteral("Erro: ") + retorno.Mensagem, kVermelho);
            } else {
                servico.AdicionaLogRavex(RichProgresso, QStringLiteral("Envio do XML Concluído!"), kVerde);
                servico.AdicionaLogRavex(RichProgresso, retorno.Mensagem, kVerde);
            }
        } catch (const std::exception& erro) {
            exibirLog(QStringLiteral("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: ") +
                          NumeroSemDecimais(romaneio) + QStringLiteral(". Erro: ") + korva::edoc::TextoDoErro(erro),
                      kVermelho);
        }
    }
}

// Starts from the same query as the sending; CancelaMonitoramento, in place of EnviaMonitoramento,
// picks the rows to cancel.
void TF_eDoc::cancelarViagemMonitoramento()
{
    auto q = korva::sql::Abre(korva::edoc::integracoes::SQLRomaneioEnvioXMLMonitoramento());
    for (q->First(); !q->Eof(); q->Next()) {
        if (!korva::edoc::integracoes::CancelaMonitoramento(LeSituacao(*q, "UTILIZA_SISTEMA_MONITORAMENTO")))
            continue;
        const double romaneio = q->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
        try {
            auto& servico = korva::integracoes::ServicoViagemMonitoramentoSoapRegistrado();
            servico.AdicionaLogRavex(RichProgresso, QString(), kPreto);
            servico.AdicionaLogRavex(RichProgresso, QStringLiteral("Iniciando o cancelamento da Integração da Viagem..."),
                                     kPreto);
            // The cancellation is addressed by the protocol number in the row, with the load list
            // number passed along as text without decimals.
            const auto retorno =
                servico.CancelaViagemRavex(q->FieldByName("PROTOCOLO_ENVIO_MONI")->AsInteger(),
                                           NumeroSemDecimais(romaneio), QString(), true, EmpresaDosDocumentos(*this));
            if (retorno.IdRetorno <= 0) {
                servico.AdicionaLogRavex(RichProgresso, QStringLiteral("Erro: ") + retorno.Mensagem, kVermelho);
            } else {
                servico.AdicionaLogRavex(RichProgresso, QStringLiteral("Integração Viagem Cancelada! ") + retorno.Mensagem,
                                         kVerde);
                servico.AdicionaLogRavex(RichProgresso, retorno.Mensagem, kVerde);
            }
        } catch (const std::exception& erro) {
            exibirLog(QStringLiteral("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: ") +
                          NumeroSemDecimais(romaneio) + QStringLiteral(". Erro: ") + korva::edoc::TextoDoErro(erro),
                      kVermelho);
        }
    }
}

// Unlike the monitoring routines, it applies no further test to the rows: each load list the query
// returns is sent.
void TF_eDoc::enviarRomaneioSafeTrace()
{
    auto q = korva::sql::Abre(korva::edoc::integracoes::SQLRomaneioXMLSafeTrace());
    for (q->First(); !q->Eof(); q->Next()) {
        const double romaneio = q->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
        try {
            auto& remessa = korva::integracoes::RemessaSafeTraceRegistrada();
            remessa.AdicionaLogSafeTrace(RichProgresso, QString(), kPreto);
            remessa.AdicionaLogSafeTrace(RichProgresso,
                                         QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: ") +
                                             NumeroSemDecimais(romaneio),
                                         kPreto);
            QString mensagem;
            remessa.EnviaRomaneioSafeTrace(mensagem, true, romaneio, EmpresaDosDocumentos(*this));
            remessa.AdicionaLogSafeTrace(RichProgresso, QStringLiteral("Envio do XML Concluído!"), kVerde);
        } catch (const std::exception&) {
            // A load list that fails is left for its own notice; the next one follows.
        }
    }
}

void TF_eDoc::BtnMonitoramentoClick()
{
    // Guards against the handler being called while the button is off, which is also its state
    // during a running send.
    if (!btnMonitoramento->isEnabled())
        return;
    if (platform::ui::MessageDlg(QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"),
                                 platform::ui::mtConfirmation, platform::ui::mbYesNo)
        != platform::ui::mrYes)
        return;
    // Off while the trips go: a second click (the log lets events through)
    // would send them again.
    btnMonitoramento->setEnabled(false);
    // The exception must not leave the handler: the button is switched on again only after this
    // block, and would otherwise stay off.
    try {
        // The load lists of the invoices ticked now (key 1).
        selecionarNFe();
        enviarViagemMonitoramento();
    } catch (const std::exception& erro) {
        exibirLog(korva::edoc::TextoDoErro(erro), kVermelho);
    }
    btnMonitoramento->setEnabled(true);
}

// Returns silently unless the load list has a lot item and the webhook resource is enabled. The id
// arrives as text and is converted to a number for the first test, but is posted unchanged.
void TF_eDoc::enviarReclassificacaoRomaneio(const QString& AId_Reclassificacao, const QString& AOperacao)
{
    try {
        if (!romaneioPossuiItemLote(AId_Reclassificacao.toDouble())
            || !korva::RecursoIntegracaoHabilitado(QStringLiteral("MarvessaWebhooks"),
                                                   QString::fromLatin1(korva::integracoes::kRecursoReclassificacao)))
            return;
        const QString retorno = korva::integracoes::WebhookReclassificacaoRegistrado().Post_Reclassificacao(
            AId_Reclassificacao, AOperacao, QStringLiteral("N"), QStringLiteral("FAT"));
        // Any reply other than exactly "OK" is an error text. It is thrown inside the try on
        // purpose of form: the catch below adds the prefix, so callers get the same kind of
        // message for a refused post and for a failed connection.
        if (retorno != u"OK")
            throw platform::Exception(retorno);
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Erro ao comunicar com o WebHooks \r") + korva::edoc::TextoDoErro(erro));
    }
}
