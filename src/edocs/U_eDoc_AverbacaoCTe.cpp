// Cargo-insurance registration of the CT-e from the CT-e and trip pages,
// after sends, resolves and cancellations (rules in AverbacaoCTe).
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/AverbacaoCTe.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

namespace {

const QColor kPreto(Qt::black);
const QColor kVermelho(Qt::red);

}  // namespace

void TF_eDoc::btnAverbarSeguroClick()
{
    if (FSemControle) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! "
                                                "Processo sem Controle."),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    // Both buttons wait while the insurer is asked (a second click would register again).
    const bool registro = btnAverbarSeguro->isEnabled(), outro = btnAverbarSeguroManual->isEnabled();
    btnAverbarSeguro->setEnabled(false);
    btnAverbarSeguroManual->setEnabled(false);
    RichProgresso->clear();
    exibirLog(QStringLiteral("Iniciando processo de Averbação Seguro CTe..."), kPreto);
    try {
        averbarCTe(SelecaoCTeAverbacao());
    } catch (...) {
        // Dropped silently after the first log line, as the button always did.
    }
    btnAverbarSeguro->setEnabled(registro);
    btnAverbarSeguroManual->setEnabled(outro);
}

void TF_eDoc::averbarCTe(platform::db::Query& Lista)
{
    const korva::edoc::LogAverbacao log = [this](const QString& texto, const QColor& cor) { exibirLog(texto, cor); };
    try {
        if (Lista.Active() && !Lista.IsEmpty())
            consultarStatusServicoMantendoLog();
        korva::edoc::averbarListaCTe(Lista, log);
        korva::edoc::averbarListaCTe(selecionarCTeAverbacaoPendente(), log);
        RemarcaCTeAverbacao(Q_CTeSelecionado);
    } catch (const std::exception& erro) {
        try {
            RemarcaCTeAverbacao(Q_CTeSelecionado);
        } catch (...) {
        }
        exibirLog(korva::edoc::TextoDoErro(erro), kVermelho);
    }
}

// A successful status refresh clears the log; what the run logged before it
// (the button's first line, a send's or resolve's lines) stays in front.
void TF_eDoc::consultarStatusServicoMantendoLog()
{
    const QString antes = RichProgresso->toHtml();
    const bool havia = !RichProgresso->document()->isEmpty();
    consultarStatusServicoCTe();
    if (havia && RichProgresso->document()->isEmpty()) {
        RichProgresso->setHtml(antes);
        QTextCursor fim(RichProgresso->document());
        fim.movePosition(QTextCursor::End);
        RichProgresso->setTextCursor(fim);
    }
}

platform::db::Query& TF_eDoc::selecionarCTeAverbacaoPendente()
{
    korva::LimpaClausulaIn(1);
    for (const qint64 id_cte : korva::edoc::CTePendentesAverbacaoSeguro())
        korva::InsereClausulaIn(1, id_cte);
    return ReabreCTeSelecionado();
}

platform::db::Query& TF_eDoc::ReabreCTeSelecionado() { return abrirCTeSelecionado(); }

platform::db::Query& TF_eDoc::SelecaoCTeAverbacao() { return selecionarCTe(); }

void TF_eDoc::RemarcaCTeAverbacao(platform::db::Query& Lista) { marcarCTeSelecionados(Lista); }
