/*
 * Ties one memo to the row given to Abre: the text is read when the panel opens and written back
 * when the memo loses the focus. id_ links the two steps, and 0 both empties the memo and turns
 * the writing off.
 */
#include "src/settlement/PainelObservacaoCancelamento.h"

#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/settlement/TransacaoLiquidacao.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <exception>

namespace korva::liquidacao {

PainelObservacaoCancelamento::PainelObservacaoCancelamento(QWidget* parent) : QWidget(parent)
{
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("mmObservacao"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo_);
    platform::ui::OnEvent(memo_, QEvent::FocusOut, [this](QEvent&) {
        mmObservacaoExit();
        // False lets the memo go on to handle the focus change itself.
        return false;
    });
}

void PainelObservacaoCancelamento::Abre(qint64 idTransacaoTipoBaixa)
{
    id_ = idTransacaoTipoBaixa;
    memo_->setPlainText(
        id_ ? korva::sql::Valor(QStringLiteral("SELECT observacao FROM korva_fin.transacao_tipo_baixa "
                                               "WHERE id_transacao_tipo_baixa = :ID"),
                                {{"ID", id_}})
                  .toString()
            : QString());
}

void PainelObservacaoCancelamento::mmObservacaoExit()
{
    if (!id_)
        return;
    // This runs inside Qt's event delivery, which an exception must not leave, so a failed write
    // ends in a message here.
    try {
        platform::db::Transaction transacao(BancoCompartilhado());
        // Written on each exit, whether or not the text changed.
        registros::liquidacao::GravaObservacaoTipoBaixa(transacao, id_, memo_->toPlainText());
        transacao.Commit();
    } catch (const std::exception& e) {
        platform::ui::MessageDlg(QString::fromUtf8(e.what()), platform::ui::mtError, {platform::ui::mbOK});
    }
}

}  // namespace korva::liquidacao
