/*
 * Repeats question and date dialog until the cheque's date is accepted or the user gives up.
 */
#include "src/settlement/VerificacaoDataMovimentoCheque.h"

#include "platform/ui/DialogService.h"
#include "src/settlement/RegrasDialogosIdentificacaoCredito.h"
#include "src/settlement/SQLChequeIdentificado.h"
#include "src/settlement/U_DataMovimentoCheque.h"

namespace korva::liquidacao::credito {

bool VerificaDataMovimentoCheque(qint64 cheque, QDate& data, QObject* dono)
{
    try {
        const auto ultima = sql::UltimaDataMovimentoCheque(cheque);
        // A cheque without an earlier movement has nothing to compare with, so the date is
        // accepted as it came.
        if (!ultima)
            return true;
        while (!data.isValid() || !DataMovimentoChequeAceita(data, ultima)) {
            if (platform::ui::MessageDlg(PerguntaDataMovimentoCheque(*ultima, data), platform::ui::mtConfirmation,
                                         {platform::ui::mbYes, platform::ui::mbNo})
                != platform::ui::mrYes)
                return false;
            TF_DataMovimentoCheque dialogo(dono);
            // The dialog starts from the current date and its answer is tested again by the loop.
            // After a later No, data keeps the last date entered.
            dialogo.Data = data;
            dialogo.ShowModal();
            data = dialogo.Data;
        }
        return true;
    } catch (...) {
        return false;  // any failure of the check refuses the date
    }
}

}  // namespace korva::liquidacao::credito
