/*
 * Asks the user first, then sends one invoice's divergences to analysis or takes them back, in a
 * transaction on the shared database. The window is reached only through TelaAnalise, which
 * supplies the invoice key and is refreshed after the commit. A "no" to the question returns false
 * before anything is read or written.
 */
#include "src/invoice_entry/AnaliseNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/invoice/RegistroNotaEntrada.h"
#include "src/records/tabela/ComandoRegistro.h"

using namespace platform::ui;

namespace korva::nota_entrada {

bool AlternaAnalise(TelaAnalise& Tela, bool Enviar)
{
    const QVariant chave = Tela.ChaveNota();
    if (Enviar) {
        if (MessageDlg(QStringLiteral("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?"),
                       mtConfirmation, {mbYes, mbNo})
            != mrYes)
            return false;
        platform::db::Transaction transacao(BancoCompartilhado());
        registros::EnviaParaAnalise(transacao, registros::InteiroDe(chave).value_or(0));
        transacao.Commit();
    } else {
        if (MessageDlg(QStringLiteral("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para "
                                      "Análise?"),
                       mtConfirmation, {mbYes, mbNo})
            != mrYes)
            return false;
        // NVL turns an empty SITUACAO into ' ', which differs from 'P', so a divergence without a
        // situation also blocks the undo. A bare comparison with NULL would not match it.
        const bool emResolucao =
            !korva::sql::Valor(QStringLiteral("SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA "
                                          "= :CHAVE AND NVL(SITUACAO, ' ') <> 'P' LIMIT 1"),
                           {{"CHAVE", chave}})
                 .isNull();
        if (emResolucao) {
            MessageDlg(QStringLiteral("É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos "
                                      "antes de Desfazer o Envio!"),
                       mtError, {mbOK});
            // Abort does not return, so the transaction below is not opened.
            platform::Abort();
        }
        platform::db::Transaction transacao(BancoCompartilhado());
        registros::DesfazEnvioParaAnalise(transacao, registros::InteiroDe(chave).value_or(0));
        transacao.Commit();
    }
    // The header is read again before the switches, so they act on a window that already shows the
    // new situation. Both take the negated flag: sending passes false, undoing passes true.
    Tela.RecarregaCabecalho();
    Tela.HabilitaTelaAnalise(!Enviar);
    Tela.AtivaDesativaTela(!Enviar);
    return true;
}

}  // namespace korva::nota_entrada
