#include "src/settlement/VerificacaoDataMovimentoCheque.h"

#include "platform/ui/DialogService.h"
#include "src/settlement/SQLChequeIdentificado.h"
#include "src/settlement/U_DataMovimentoCheque.h"

namespace korva::liquidacao::credito {

bool VerificaDataMovimentoCheque(qint64 cheque, QDate& data, QObject* dono)
{
    try {
        const auto ultima = sql::UltimaDataMovimentoCheque(cheque);
        if (!ultima)
            return true;
        const QString formato = QStringLiteral("dd/MM/yyyy");
        while (!data.isValid() || data < *ultima) {
            const QString pergunta = QStringLiteral("A última data de movimentação deste cheque (")
                                     + ultima->toString(formato) + QStringLiteral(")\r")
                                     + QStringLiteral("é maior do que a data do crédito (")
                                     + data.toString(formato) + QStringLiteral(")\r")
                                     + QStringLiteral("Deseja informar uma data válida ?");
            if (platform::ui::MessageDlg(pergunta, platform::ui::mtConfirmation,
                                         {platform::ui::mbYes, platform::ui::mbNo})
                != platform::ui::mrYes)
                return false;
            TF_DataMovimentoCheque dialogo(dono);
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
