// The print panel of companies without NF-e: the selected invoices in typing
// printed on pre-printed forms with their category's layout, and printed
// invoices cancelled in the database only.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/RegrasImpressaoFormulario.h"
#include "src/edocs/DialogoCancelamentoAberto.h"
#include "src/edocs/SQLCancelamento.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/printing/api/ImpressaoNotaFormulario.h"

#include <QGroupBox>
#include <QHash>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include <memory>

namespace formulario = korva::edoc::formulario;

namespace {

const QColor kVermelho(Qt::red);

void Aviso(const QString& Texto) { platform::ui::MessageDlg(Texto, platform::ui::mtWarning, {platform::ui::mbOK}); }
void Erro(const QString& Texto) { platform::ui::MessageDlg(Texto, platform::ui::mtError, {platform::ui::mbOK}); }

// Copies the ids out of the query so that the selection can be marked again later, whatever
// happens to the query meanwhile. A closed query gives an empty list; an open one is left on its
// first row.
QList<int> IdsDaLista(platform::db::Query& Lista)
{
    QList<int> ids;
    if (!Lista.Active())
        return ids;
    for (Lista.First(); !Lista.Eof(); Lista.Next())
        ids << int(Lista.FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger());
    Lista.First();
    return ids;
}

// The category's layout of the invoice (outgoing: the order category;
// incoming: the incoming-invoice category) and the category's name.
struct LayoutDaNota {
    // 0 means that there is no layout, whether the invoice was not found, its category is missing
    // or the category has none.
    qint64 idLayout = 0;
    QString descCategoria;
};

// Both category tables are joined by the same number and the document type chooses between them:
// for type '1' and category 7, the layout comes from categoria_pedido even if
// categoria_nota_entrada also has a 7. The left joins keep the invoice's row when no category
// matches.
LayoutDaNota LeLayoutDaNota(qint64 IdNota)
{
    platform::db::Query q(&Data_Base());
    q.SQL().SetText(QStringLiteral(R"SQL(
SELECT COALESCE(CASE WHEN n.tipo_documento = '1' THEN cp.id_layout_nota_fiscal ELSE ce.id_layout_nota_fiscal END, 0)
           AS id_layout_nota_fiscal,
       CASE WHEN n.tipo_documento = '1' THEN cp.descricao ELSE ce.descricao END AS desc_categoria
  FROM korva_nfe.nota_fiscal n
  LEFT JOIN korva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = n.categoria
  LEFT JOIN korva_mat.categoria_nota_entrada ce ON ce.sequencial_categoria_entrada = n.categoria
 WHERE n.id_nota_fiscal = :id_nota)SQL"));
    q.ParamByName(QStringLiteral("id_nota"))->SetAsInteger(IdNota);
    q.Open();
    LayoutDaNota l;
    if (!q.IsEmpty()) {
        l.idLayout = q.FieldByName(QStringLiteral("id_layout_nota_fiscal"))->AsLargeInt();
        l.descCategoria = q.FieldByName(QStringLiteral("desc_categoria"))->AsString();
    }
    return l;
}

}  // namespace

void TF_eDoc::btnImprimeNotaClick() { imprimirNotasFormulario(selecionarNFe()); }

// Collects the situations from Q_NFeSelecionada and lets the rule judge them together. Warnings
// and permission are separate results: each warning is shown, but only permitida decides whether
// printing goes on.
bool TF_eDoc::verificaSelecaoImpressao()
{
    QStringList situacoes;
    if (Q_NFeSelecionada.Active()) {
        for (Q_NFeSelecionada.First(); !Q_NFeSelecionada.Eof(); Q_NFeSelecionada.Next())
            situacoes << Q_NFeSelecionada.FieldByName(QStringLiteral("situacao"))->AsString();
        Q_NFeSelecionada.First();
    }
    const formulario::SelecaoImpressao r = formulario::VerificaSelecaoImpressao(situacoes);
    for (const QString& aviso : r.avisos)
        Aviso(aviso);
    return r.permitida;
}

void TF_eDoc::AtribuiPropriedadesImpressora()
{
    korva::impressao::ImpressaoNotaFormularioRegistrada().SetCustomForm(
        formulario::kNomeFormulario, formulario::kLarguraFormularioCm, formulario::kAlturaFormularioCm);
}

// Gives an empty text when no preferences row is loaded, and otherwise the stored name without
// surrounding spaces.
QString TF_eDoc::ImpressoraDaPreferencia()
{
    // The user's stored row, not the choice being edited in the window.
    if (!Q_UsuarioPreferencias.Active() || Q_UsuarioPreferencias.IsEmpty())
        return {};
    return Q_UsuarioPreferencias.FieldByName(QStringLiteral("IMPRESSORA"))->AsString().trimmed();
}

// Runs the whole print: checks the selection, has the number confirmed, then takes each invoice
// out of typing and prints it. Ids and numbers are copied beforehand, so the loop does not depend
// on the query's cursor.
void TF_eDoc::imprimirNotasFormulario(platform::db::Query& Lista)
{
    const QList<int> ids = IdsDaLista(Lista);
    QHash<int, QString> numeros;
    if (Lista.Active()) {
        for (Lista.First(); !Lista.Eof(); Lista.Next())
            numeros.insert(int(Lista.FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger()),
                           Lista.FieldByName(QStringLiteral("numero_documento"))->AsString());
        Lista.First();
    }
    // The panel waits while the forms print: a second click prints nothing twice.
    habilitaControlesImpressao(false, false);
    // Switched separately because habilitaControlesImpressao does not touch this button; every
    // exit below must therefore restore both.
    BtnImprimeFormulario->setEnabled(false);
    // Whatever happened, the selection is marked again; errors are not shown.
    try {
        if (!verificaSelecaoImpressao()) {
            marcarNFeSelecionadas(ids);
            habilitaControlesImpressao(true, false);
            BtnImprimeFormulario->setEnabled(true);
            return;
        }
        korva::impressao::ImpressaoNotaFormulario& impressao = korva::impressao::ImpressaoNotaFormularioRegistrada();
        // Only the first invoice's number is put up for confirmation, so the cursor has to be on
        // that row.
        Lista.First();
        if (!impressao.ConfirmaNumeroNota(Lista.FieldByName(QStringLiteral("numero_documento"))->AsFloat())) {
            marcarNFeSelecionadas(ids);
            habilitaControlesImpressao(true, false);
            BtnImprimeFormulario->setEnabled(true);
            return;
        }
        for (const int id : ids) {
            const LayoutDaNota layout = LeLayoutDaNota(id);
            // Tested before the situation changes, so an invoice without a layout stays in typing.
            // The break ends the run: with ids 10, 11 and 12 and no layout for 11, 10 is already
            // printed and 12 is not tried.
            if (layout.idLayout <= 0) {
                Erro(formulario::ErroLayoutNaoCadastrado(layout.descCategoria));
                break;
            }
            // Taken from typing before its form is printed, under the row's
            // lock: an invoice another clerk printed meanwhile is not printed
            // a second time, and a refused write prints nothing.
            setarSituacaoNotaImpressa(id, numeros.value(id));
            try {
                // The form is the page of one job: set again for each invoice,
                // and never left waiting when nothing prints.
                AtribuiPropriedadesImpressora();
                impressao.ImprimeNota(id, ImpressoraDaPreferencia());
            } catch (...) {
                // Undoes the change of situation for this invoice alone, then passes the error on,
                // which stops the loop. Invoices printed before it keep situation 'A'.
                voltarNotaDigitacao(id);
                throw;
            }
        }
    } catch (const std::exception& erro) {
        // Said in the log, so a stopped run is not taken for a finished one.
        exibirLog(QString(), kVermelho);
        exibirLog(korva::edoc::TextoDoErro(erro), kVermelho);
    }
    // Common end of a finished run, a missing layout and a logged failure.
    marcarNFeSelecionadas(ids);
    habilitaControlesImpressao(true, false);
    BtnImprimeFormulario->setEnabled(true);
}

// Moves an invoice from 'D' to 'A' with the old value in the WHERE clause, so the row count tells
// who got it. If two clerks print the same invoice, the first update changes one row and the
// second finds 'A', changes none and ends in an exception.
void TF_eDoc::setarSituacaoNotaImpressa(qint64 IdNota, const QString& Numero)
{
    int linhas = 0;
    try {
        platform::db::Transaction transacao(Data_Base());
        platform::db::Query q(&Data_Base());
        q.SQL().SetText(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'A' "
                                       "WHERE id_nota_fiscal = :id_nota AND situacao = 'D'"));
        q.ParamByName(QStringLiteral("id_nota"))->SetAsInteger(IdNota);
        q.ExecSQL();
        linhas = q.RowsAffected();
        // Committed before the form prints, which is why a failed print has to be undone by
        // voltarNotaDigitacao in a transaction of its own.
        transacao.Commit();
    } catch (const std::exception& e) {
        throw platform::Exception(formulario::ErroSituacaoImpressa(QString::fromUtf8(e.what())));
    }
    // Kept outside the try, otherwise the handler above would wrap this message as a database
    // error. The id stands in when the invoice has no number.
    if (linhas == 0)
        throw platform::Exception(formulario::AvisoOutroUsuarioImprimiu(Numero.isEmpty() ? QString::number(IdNota) : Numero));
}

// A form that did not print gives the invoice back to typing.
void TF_eDoc::voltarNotaDigitacao(qint64 IdNota)
{
    try {
        platform::db::Transaction transacao(Data_Base());
        platform::db::Query q(&Data_Base());
        // The condition on 'A' leaves alone an invoice whose situation has changed again in the
        // meantime.
        q.SQL().SetText(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'D' "
                                       "WHERE id_nota_fiscal = :id_nota AND situacao = 'A'"));
        q.ParamByName(QStringLiteral("id_nota"))->SetAsInteger(IdNota);
        q.ExecSQL();
        transacao.Commit();
    } catch (const std::exception& erro) {
        // Logged and not thrown, because the caller is already handling the print error and must
        // still pass that one on.
        exibirLog(korva::edoc::TextoDoErro(erro), kVermelho);
    }
}

// The second flag keeps the four document and receipt buttons usable while cancelling is off:
// (false, true) enables them and still disables BtnCancelaIntegral.
void TF_eDoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException)
{
    BtnCancelaIntegral->setEnabled(habilitar);
    btnDocumentos->setEnabled(habilitar || habilitarCasoException);
    btnComprovantes->setEnabled(habilitar || habilitarCasoException);
    btnDocumentosPy->setEnabled(habilitar || habilitarCasoException);
    btnComprovantePy->setEnabled(habilitar || habilitarCasoException);
    // This button also depends on the page being shown, so the rule is given whether the current
    // one is TabSheetRomaneio.
    BtnCancelaFormulario->setEnabled(
        formulario::HabilitaFormulario(habilitar, PageControl1->currentWidget() == TabSheetRomaneio));
}

// Checks the selection, asks the user and hands the invoices to gerenciaCancelamento. An abort
// ends it silently; another failure marks the selection again and is logged.
void TF_eDoc::cancelarImpressao(int pImprime)
{
    platform::db::Query& lista = selecionarNFe();
    QList<int> ids;
    try {
        TipoReimpressao = verificaSelecaoCancelamento(lista);
        ids = IdsDaLista(lista);
        if (platform::ui::MessageDlg(formulario::PerguntaCancelamento(), platform::ui::mtConfirmation,
                                     {platform::ui::mbYes, platform::ui::mbNo})
            == platform::ui::mrYes) {
            // The dialog object lives until the end of this block, so it is there for the whole of
            // gerenciaCancelamento.
            DialogoCancelamentoAberto dialogo(*this);
            (*dialogo).imprime = pImprime;
            // Cleared for each run, so that a justification or a decision from an earlier
            // cancellation does not carry over.
            justificativa.clear();
            cancelamento_nota = false;
            habilitaControlesImpressao(false, false);
            gerenciaCancelamento(selecionarNFe());
        }
        if (cancelamento_nota && PaginaVisivel(TabSheetNFe)) {
            GroupBoxCancelamento->setVisible(true);
            GroupBoxCancelamento->setFixedHeight(50);
        }
    } catch (const platform::EAbort&) {
    } catch (const std::exception& erro) {
        marcarNFeSelecionadas(ids);
        exibirLog(QString(), kVermelho);
        exibirLog(korva::edoc::TextoDoErro(erro), kVermelho);
    }
    habilitaControlesImpressao(true, false);
}

// Reads the situation with FOR UPDATE, which holds the row until the transaction ends. The caller
// must therefore have one open, or the answer could be outdated before it is used. A missing
// invoice gives false.
bool TF_eDoc::notaImpressaTravada(qint64 IdNotaFiscal)
{
    platform::db::Query q(&Data_Base());
    q.SQL().SetText(QStringLiteral("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = :id_nota FOR UPDATE"));
    q.ParamByName(QStringLiteral("id_nota"))->SetAsInteger(IdNotaFiscal);
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("situacao"))->AsString() == u"A";
}

// Cancels one printed invoice in the database. The situation is tested twice: first without a
// lock, to turn away unsuitable invoices early, and again under the lock just before writing.
void TF_eDoc::cancelarNotaImpressa(qint64 IdNotaFiscal)
{
    Q_cancelamento.Close();
    Q_cancelamento.SetDatabase(&Data_Base());
    Q_cancelamento.SQL().SetText(korva::edoc::cancelamento::SQLCancelamentoNFe());
    Q_cancelamento.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetValue(IdNotaFiscal);
    Q_cancelamento.Open();
    if (Q_cancelamento.IsEmpty() || Q_cancelamento.FieldByName(QStringLiteral("SITUACAO"))->AsString() != u"A") {
        Aviso(formulario::AvisoSomenteImpressa());
        return;
    }
    UltimaMensagemCancelamento.clear();
    // Without the decision to cancel, the method ends before any transaction is opened.
    if (!cancelamento_nota)
        return;
    // Joins the caller's transaction when one is open.
    platform::db::Transaction transacao(Data_Base());
    // Read again under the row's lock: another clerk may have cancelled it
    // since the selection was read.
    if (!notaImpressaTravada(IdNotaFiscal)) {
        // Rolled back before the warning, so the row is not kept locked while the message waits
        // for an answer.
        transacao.Rollback();
        Aviso(formulario::AvisoSomenteImpressa());
        return;
    }
    try {
        cancelarNFeBanco(IdNotaFiscal, Q_cancelamento.FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE"))->AsDateTime());
        transacao.Commit();
    } catch (const std::exception& erro) {
        const QString texto = korva::edoc::TextoDoErro(erro);
        // Country code 5860 gets an additional message box; the exception below is thrown for
        // every country.
        if (korva::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860)
            Erro(formulario::ErroCancelamentoPais5860());
        transacao.Rollback();
        // Thrown after the rollback, with the text saved beforehand, so the caller receives the
        // original reason.
        throw platform::Exception(texto);
    }
}
