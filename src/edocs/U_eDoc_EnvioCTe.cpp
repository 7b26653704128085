// The CT-e and trip pages' Envia and Resolve, the dispatch by page, and the
// window's side of the CT-e situations and the cancellation records. The
// work itself is window-free (EnvioCTe, SituacoesCTe).
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/EnvioCTe.h"
#include "src/edocs/GeradorTX2CTe.h"
#include "src/edocs/SQLPaginasCTe.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QTabWidget>
#include <QTextEdit>

using korva::edoc::TRetornoManager;

namespace {

// Routes the window's Envia and Resolve to the page in front and runs the CT-e side of both. A
// send checks the selection, asks for the service status, posts the batch and then calls
// averbarCTe, while Resolve settles the CT-e one by one. Most methods are thin: they build a
// short-lived EnvioCTe or SituacoesCTe and pass the call on. The window keeps what those objects
// lack, such as the selection query, the log, the grid marks and the cancellation fields, and some
// calls update these fields before the database is written.
const QColor kPreto(Qt::black);
const QColor kVermelho(Qt::red);
const QColor kVerde(Qt::darkGreen);

}  // namespace

bool TF_eDoc::AbaCTeVisivel()
{
    // Envia and Resolve act on the CT-e page only while it is in front.
    QWidget* atual = PageControl1->currentWidget();
    return (atual == TabSheetCTe || atual == TabSheetViagem) && abaCTeAtiva();
}

// Makes a new EnvioCTe for each call, with the window's services passed in as callbacks. The
// lambdas capture this and the struct points at cliente_, so the returned object must not outlive
// the window. The emission form and the contingency reason are read when the callback runs, not
// when the object is built.
korva::edoc::EnvioCTe TF_eDoc::EnvioDeCTe()
{
    korva::edoc::AmbienteCTe a;
    a.banco = &Data_Base();
    a.cliente = &cliente_;
    a.log = [this](const QString& t, const QColor& cor) { exibirLog(t, cor); };
    a.formaEmissao = [this] { return retornaFormaEmissaoCTe(); };
    a.motivoContingencia = [this] { return retornaMotivoContingencia(); };
    a.numeracaoAutomatica = [this] { return consultarConfiguracaoManager(QStringLiteral("CTE")); };
    a.validarTagsCTe = [this](const QString& numero, double id_cte) { return validarTagsCTe(numero, id_cte); };
    a.descricaoSituacao = [this](const QString& s) { return descricaoSituacaoNFe(s); };
    return korva::edoc::EnvioCTe(std::move(a));
}

// The text and database are set once, while the SQL is still blank, but the query is closed and
// opened on every call. That rereads the current selection, and it also puts the cursor of the
// shared query back at the start for anyone holding a reference to it.
platform::db::Query& TF_eDoc::abrirCTeSelecionado()
{
    // The pages' one selection query (key 1), prepared with the CT-e pages.
    if (Q_CTeSelecionado.SQL().Text().trimmed().isEmpty()) {
        Q_CTeSelecionado.SetDatabase(&Data_Base());
        Q_CTeSelecionado.SQL().SetText(korva::edoc::SQLCTeSelecionado());
    }
    Q_CTeSelecionado.Close();
    Q_CTeSelecionado.Open();
    return Q_CTeSelecionado;
}

// The pages are tried in a fixed order: NFS-e, then CT-e or trip, and NF-e as the fallback when
// neither answers. A new document page needs its own test above the last two lines, or its
// documents would be sent as NF-e. resolverFacade keeps the same order.
void TF_eDoc::enviarFacade()
{
    if (abaNFSeAtiva()) {
        enviarNFSe(selecionarNFeMarcadas());
        return;
    }
    if (AbaCTeVisivel()) {
        enviarCTe(selecionarCTe());
        return;
    }
    selecionarNFe();
    enviarNFeFacade();
}

void TF_eDoc::resolverFacade()
{
    if (abaNFSeAtiva()) {
        resolverNFSe(selecionarNFeMarcadas());
        return;
    }
    if (AbaCTeVisivel()) {
        resolverCTe(selecionarCTe());
        return;
    }
    selecionarNFe();
    resolverNFeFacade();
}

TRetornoManager TF_eDoc::consultarDocumentoPorChave(const QString& Chave, double Id)
{
    return AbaCTeVisivel() ? consultarCTePorChave(Chave, Id) : consultarSituacaoNFe(Chave, Id);
}

// Reads Q_CTeSelecionado and not a list passed in, so that query must already hold the selection
// when this is called.
bool TF_eDoc::verificaSelecaoCTe(const QString& Operacao)
{
    // The trip page beside a romaneio: its CT-e need the trip's invoices authorised.
    const bool viagemDoRomaneio = PaginaVisivel(TabSheetViagem) && PageControl1->currentWidget() == TabSheetViagem
                                  && Q_VerificaFat_NFe_CTe.Active() && !Q_VerificaFat_NFe_CTe.IsEmpty();
    return EnvioDeCTe().verificaSelecaoCTe(Operacao, Q_CTeSelecionado, viagemDoRomaneio);
}

void TF_eDoc::enviarCTe(platform::db::Query& Lista)
{
    if (!verificaSelecaoCTe(QStringLiteral("E")))
        return;
    try {
        // An empty list skips the status request but still goes on to the batch call. The log is
        // cleared after the status request, so the batch starts on a blank log.
        if (!Lista.IsEmpty())
            consultarStatusServicoCTe();
        RichProgresso->clear();
        enviarLoteCTe(Lista);
        exibirLog(QString(), kPreto);
        averbarCTe(Lista);
    } catch (const platform::EAbort&) {
        marcarCTeSelecionados(Lista);
    } catch (const std::exception& erro) {
        marcarCTeSelecionados(Lista);
        exibirLog(korva::edoc::TextoDoErro(erro), kVermelho);
    }
}

TRetornoManager TF_eDoc::enviarLoteCTe(platform::db::Query& Lista)
{
    // Tests may give a fixed text; the window builds the real one.
    korva::edoc::GeradorTX2CTe gerador(Data_Base(), ContextoTX2DoCTe());
    // FonteCTe, when set, replaces the generator for the whole batch. The reference points either
    // at it or at the local gerador, so it is valid only inside this call.
    korva::edoc::FonteTX2CTe& fonte = FonteCTe ? *FonteCTe : gerador;
    // From 4.00 the CT-e go in the order the page's grid shows them.
    QStringList ordem;
    platform::db::Query& grade = PageControl1->currentWidget() == TabSheetViagem ? Q_Viagem : Q_Cte;
    if (grade.Active() && grade.FindField(QStringLiteral("NUMERO_DOCUMENTO"))) {
        // Walking the grid's own query moves the user's current row, so the bookmark brings it
        // back. If the query is closed or lacks NUMERO_DOCUMENTO, ordem stays empty and the batch
        // is sent without a page order.
        const auto marca = grade.GetBookmark();
        for (grade.First(); !grade.Eof(); grade.Next())
            ordem << grade.FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString();
        grade.GotoBookmark(marca);
    }
    // The version comes from the parameters when they are open and have the column; otherwise an
    // empty text is passed on.
    const QString versao = Q_Parametros.Active() && Q_Parametros.FindField(QStringLiteral("VERSAO_CTE_MODAL"))
                               ? Q_Parametros.FieldByName(QStringLiteral("VERSAO_CTE_MODAL"))->AsString()
                               : QString();
    return EnvioDeCTe().enviarLoteCTe(Lista, fonte, versao, ordem);
}

void TF_eDoc::resolverCTe(platform::db::Query& Lista)
{
    RichProgresso->clear();
    // Code 1 is the Normal form. The test comes before the selection check and before any request,
    // so in another form nothing is consulted or changed.
    if (retornaFormaEmissaoCTe().codigo != 1) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    if (!verificaSelecaoCTe(QStringLiteral("R")))
        return;
    try {
        if (!Lista.IsEmpty())
            consultarStatusServicoCTe();
        // One try surrounds the whole loop: an exception that escapes from one CT-e ends the pass,
        // leaves the later ones unresolved and skips averbarCTe.
        for (Lista.First(); !Lista.Eof(); Lista.Next()) {
            resolverCTePorChave(Lista.FieldByName(QStringLiteral("id_cte"))->AsFloat(),
                                Lista.FieldByName(QStringLiteral("chave_acesso"))->AsString());
            exibirLog(QString(), kPreto);
        }
        averbarCTe(Lista);
    } catch (const std::exception& erro) {
        marcarCTeSelecionados(Lista);
        exibirLog(korva::edoc::TextoDoErro(erro), kVermelho);
    }
}

TRetornoManager TF_eDoc::resolverCTePorChave(double IdCte, const QString& Chave)
{
    return EnvioDeCTe().resolverCTePorChave(IdCte, Chave);
}

TRetornoManager TF_eDoc::consultarCTePorChave(const QString& Chave, double Id)
{
    return EnvioDeCTe().consultarCTePorChave(Chave, Id);
}

void TF_eDoc::aplicarSituacaoCTe(const TRetornoManager& Retorno, bool Descartar)
{
    EnvioDeCTe().aplicarSituacaoCTe(Retorno, Descartar);
}

void TF_eDoc::exibirRetornoCTe(const TRetornoManager& Retorno)
{
    const korva::edoc::LinhaLog l = korva::edoc::exibirRetornoCTe(Retorno);
    exibirLog(l.texto, l.cor);
}

void TF_eDoc::descartarCTe(const QString& Chave) { EnvioDeCTe().descartarCTe(Chave); }

void TF_eDoc::setarSituacaoCTeProcessamento(double IdCte)
{
    korva::edoc::SituacoesCTe(Data_Base()).setarSituacaoCTeProcessamento(IdCte);
}

void TF_eDoc::setarSituacaoCTeDigitacao(double IdCte)
{
    korva::edoc::SituacoesCTe(Data_Base()).setarSituacaoCTeDigitacao(IdCte);
}

// Reopening the page's query shows the new situations but loses the marks, so they are set again
// from the ids in Lista. The ids are collected before the reopening. Callers use this inside their
// own error handlers, so a failure here is only logged and cannot hide the error being handled.
void TF_eDoc::marcarCTeSelecionados(platform::db::Query& Lista)
{
    try {
        QList<QVariant> ids;
        for (Lista.First(); !Lista.Eof(); Lista.Next())
            ids << Lista.FieldByName(QStringLiteral("id_cte"))->Value();
        // The CT-e or trip page's own list: beside a romaneio the window's
        // first document list is the romaneio's, which has no CT-e.
        platform::db::Query* q = abaCTeAtiva() ? &PaginaCTeAtiva() : retornaQueryDocumento();
        // Only a page of CT-e rows is marked again.
        if (!q || !q->FindField(QStringLiteral("ID_CTE")))
            return;
        q->Close();
        q->Open();
        for (const QVariant& id : ids) {
            // A document that no longer appears on the reopened page is passed over, and the
            // remaining ids are still marked.
            if (!q->Locate(QStringLiteral("ID_CTE"), id) || !q->FindField(QStringLiteral("SEL")))
                continue;
            q->Edit();
            q->FieldByName(QStringLiteral("SEL"))->SetAsInteger(1);
            q->Post();
        }
    } catch (const std::exception& erro) {
        exibirLog(korva::edoc::TextoDoErro(erro), kPreto);
    }
}

QString TF_eDoc::validaRetornoCancelamentoCTe(const QString& retorno, double id_cte)
{
    const korva::edoc::RetornoCancelamento r =
        korva::edoc::LeRetornoCancelamento(retorno, cliente_.Delimitador());
    // Kept before the database write, so the message is available even if recording the
    // cancellation fails. The reply is read here for its message and status, and the raw text goes
    // on to SituacoesCTe.
    UltimaMensagemCancelamento = r.mensagem;
    korva::edoc::SituacoesCTe(Data_Base())
        .validaRetornoCancelamentoCTe(retorno, id_cte, justificativa, cliente_.Delimitador());
    exibirLog(QString(), kPreto);
    exibirLog(r.mensagem, kVerde);
    return r.status;
}

void TF_eDoc::setarSituacaoCTeCancelado(double id_cte, const QString& chave_acesso, const QString& tipo)
{
    EnvioDeCTe().setarSituacaoCTeCancelado(id_cte, chave_acesso, tipo);
}

void TF_eDoc::cancelarCTeBanco(double IdCte, const QString& Data)
{
    korva::edoc::SituacoesCTe s(Data_Base());
    // The field takes the justification that SituacoesCTe returns before the cancellation is
    // written, so later readers of justificativa see the same text. cancelarNFeBanco does this
    // too.
    justificativa = s.justificativaCancelamentoCTe(IdCte, justificativa);
    s.cancelarCTeBanco(IdCte, Data);
}

void TF_eDoc::cancelarNFeBanco(qint64 IdNota, const QDateTime& Data)
{
    korva::edoc::SituacoesCTe s(Data_Base());
    justificativa = s.justificativaCancelamentoNFe(IdNota, justificativa);
    korva::edoc::DadosCancelamentoNFe d;
    d.justificativa = justificativa;
    d.motivo = motivo;
    d.reimprime = reimprime;
    d.id_recepcao_produto = id_recepcao_produto;
    d.sequencial_pedido_destino = sequencial_pedido_destino;
    // The selected invoice's receipt and order ids are filled in only when the query is open and
    // has a row. Otherwise those two members keep the struct's initial values, while the window's
    // own ids are passed either way.
    if (Q_NFeSelecionada.Active() && !Q_NFeSelecionada.IsEmpty()) {
        d.id_recepcao_produto_selecionada = Q_NFeSelecionada.FieldByName(QStringLiteral("id_recepcao_produto"))->AsLargeInt();
        d.sequencial_pedido_destino_selecionado =
            Q_NFeSelecionada.FieldByName(QStringLiteral("sequencial_pedido_destino"))->AsLargeInt();
    }
    d.variosDocumentosComLeitor = vVariosDocumentosComLeitor;
    s.cancelarNFeBanco(IdNota, Data, d);
}

bool TF_eDoc::cteComTituloRecebido(double IdCte)
{
    return korva::edoc::SituacoesCTe(Data_Base()).cteComTituloRecebido(IdCte);
}
