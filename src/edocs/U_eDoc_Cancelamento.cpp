// The Cancela button: by the page shown, the selection's checks, the
// question, the cancellation dialog and then the core once per document.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/DialogoCancelamentoAberto.h"
#include "src/edocs/RegrasCancelamento.h"
#include "src/edocs/U_eDocCancelamento.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <memory>

namespace regras = korva::edoc::cancelamento;

namespace {

// Runs a cancellation from the click to its outcome on one of three paths, chosen by the visible
// page: MDF-e, CT-e, and otherwise NF-e. A path takes the page's selection, has it checked, asks
// the user and hands the rows to a gerencia method. Those for NF-e and CT-e show the dialog
// modally, then go on only if cancelamento_nota has become true. That field, justificativa and
// TipoReimpressao are window state shared by the steps, so prepara must run before the dialog is
// shown.
const QColor kVermelho(Qt::red);

bool Confirma(const QString& Pergunta)
{
    return platform::ui::MessageDlg(Pergunta, platform::ui::mtConfirmation, {platform::ui::mbYes, platform::ui::mbNo})
           == platform::ui::mrYes;
}

// The buttons come back at the end of the action, whatever happened.
struct BotoesAoFim {
    explicit BotoesAoFim(TF_eDoc& Janela) : janela(Janela) {}
    ~BotoesAoFim() { janela.habilitaBotoes(true, false); }
    TF_eDoc& janela;
};

}  // namespace

void TF_eDoc::btnCancelaClick()
{
    validarDataFaturamentoRomaneio();
    if (FSemControle) {
        platform::ui::MessageDlg(regras::AvisoSemControle(), platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    cancelarFacade();
}

void TF_eDoc::cancelarFacade()
{
    // Declared first, so it is destroyed last: the buttons return after the dialog guard has gone,
    // and on a "No" to the question as well.
    const BotoesAoFim botoes(*this);
    // Wipes the answers of the previous run. With cancelamento_nota back to false, a dialog closed
    // without an answer makes the NF-e and CT-e gerencia methods return before touching a
    // document.
    const auto prepara = [this] {
        RichProgresso->clear();
        justificativa.clear();
        cancelamento_nota = false;
        habilitaBotoes(false, false);
    };
    const auto registraErro = [this](const std::exception& erro) {
        exibirLog(QString(), kVermelho);
        exibirLog(korva::edoc::TextoDoErro(erro), kVermelho);
    };
    // Gives an invalid QVariant when the page has no query or the query has no CODIGO_EMPRESA
    // column.
    const auto empresaDoDocumento = [this] {
        platform::db::Query* documentos = retornaQueryDocumento();
        platform::db::Field* f = documentos ? documentos->FindField(QStringLiteral("CODIGO_EMPRESA")) : nullptr;
        return f ? f->Value() : QVariant();
    };

    if (abaMDFeAtiva()) {
        platform::db::Query& lista = selecionarMDFe();
        verificaSelecaoCancelamentoMDFe(lista);
        if (!Confirma(regras::PerguntaCancelamentoMDFe()))
            return;
        try {
            AbreParametrosVendas(empresaDoDocumento());
            const DialogoCancelamentoAberto dialogo(*this);
            prepara();
            gerenciaCancelamentoMDFe(selecionarMDFe());
        } catch (const platform::EAbort&) {
            // An abort restores the marks silently. The general handler below would also write it
            // to the log in red.
            marcarMDFeSelecionados(lista);
        } catch (const std::exception& erro) {
            marcarMDFeSelecionados(lista);
            registraErro(erro);
        }
        return;
    }

    if (AbaCTeVisivel()) {
        platform::db::Query& lista = selecionarCTe();
        TipoReimpressao = verificaSelecaoCancelamentoCTe(lista);
        if (!Confirma(regras::PerguntaCancelamentoCTe()))
            return;
        {
            // Declared outside the try, unlike on the other two paths: the dialog guard is still
            // alive while the handlers restore the marks and log, and ends before the insurance
            // step.
            const DialogoCancelamentoAberto dialogo(*this);
            try {
                AbreParametrosVendas(empresaDoDocumento());
                prepara();
                gerenciaCancelamentoCTe(lista);
            } catch (const platform::EAbort&) {
                marcarCTeSelecionados(lista);
            } catch (const std::exception& erro) {
                marcarCTeSelecionados(lista);
                registraErro(erro);
            }
        }
        // The cargo insurance follows the cancellation, a failed one too.
        averbarCTe(selecionarCTe());
        return;
    }

    platform::db::Query& lista = selecionarNFe();
    TipoReimpressao = verificaSelecaoCancelamento(lista);
    lista.First();
    if (!Confirma(regras::PerguntaCancelamentoNFe()))
        return;
    // Ids are gathered before the dialog opens, so both handlers can restore the marks without
    // walking lista again.
    QList<int> ids;
    for (lista.First(); !lista.Eof(); lista.Next())
        ids << int(lista.FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger());
    lista.First();
    try {
        const DialogoCancelamentoAberto dialogo(*this);
        prepara();
        gerenciaCancelamento(lista);
        if (utilizaSistemaMonitoramento)
            cancelarViagemMonitoramento();
    } catch (const platform::EAbort&) {
        marcarNFeSelecionadas(ids);
        return;
    } catch (const std::exception& erro) {
        marcarNFeSelecionadas(ids);
        registraErro(erro);
        return;
    }
    // Reached only when nothing was thrown, since both handlers return.
    if (cancelamento_nota && PaginaVisivel(TabSheetNFe))
        GroupBoxCancelamento->setVisible(true);
}

void TF_eDoc::gerenciaCancelamento(platform::db::Query& Lista)
{
    // Reopens the parameters for the company code that Q_Parametros already carries as its
    // parameter.
    AbreParametrosVendas(Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    // Must outlive dialogo: DoJanela may place in it the owner of the dialog that the reference
    // points to.
    std::unique_ptr<DialogoCancelamentoAberto> proprio;
    TF_eDocCancelamento& dialogo = DialogoCancelamentoAberto::DoJanela(*this, proprio);
    // Prepara is told whether UtilizaNfe() is exactly 1, while the loop below tests for non-zero.
    // A value of 2 would give false here and still take the cancelarNFe branch.
    dialogo.Prepara(Lista, PaginaVisivel(TabSheetRomaneio), UtilizaNfe() == 1);
    dialogo.MemoJustificativaCancelamento->clear();
    dialogo.validaReimpressao(TipoReimpressao);
    // The modal result is ignored; cancelamento_nota alone tells whether to go on.
    dialogo.ShowModal();
    if (!cancelamento_nota)
        return;
    // With several reader-shipped documents each row keeps its own values.
    vVariosDocumentosComLeitor = dialogo.vVariosDocumentosComLeitor;
    QList<int> ids;
    // A document refused with a warning returns normally and the loop continues, but an exception
    // ends it. If the second of three fails, the first stays cancelled, the third is not tried,
    // and cancelarFacade restores the marks.
    for (Lista.First(); !Lista.Eof(); Lista.Next()) {
        const int id = int(Lista.FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger());
        ids << id;
        if (UtilizaNfe() != 0)
            cancelarNFe(Lista.FieldByName(QStringLiteral("chave_acesso"))->AsString(), id);
        else
            cancelarNotaImpressa(id);
    }
    marcarNFeSelecionadas(ids);
}

void TF_eDoc::gerenciaCancelamentoCTe(platform::db::Query& Lista)
{
    std::unique_ptr<DialogoCancelamentoAberto> proprio;
    TF_eDocCancelamento& dialogo = DialogoCancelamentoAberto::DoJanela(*this, proprio);
    dialogo.MemoJustificativaCancelamento->clear();
    dialogo.validaReimpressao(TipoReimpressao);
    dialogo.ShowModal();
    if (!cancelamento_nota)
        return;
    // Asked once, before the first CT-e, so an exception here leaves all the selected ones
    // untouched.
    consultarStatusServicoCTe();
    for (Lista.First(); !Lista.Eof(); Lista.Next())
        cancelarCTe(Lista.FieldByName(QStringLiteral("id_cte"))->AsFloat());
    marcarCTeSelecionados(Lista);
}
