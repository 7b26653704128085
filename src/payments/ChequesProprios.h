#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QObject>

class TF_Pagamento_Titulo_Novo;
class TF_Pagamento_Titulo_Novo_Baixa;

namespace korva::pagamento {

// The own cheques of one payment split into several (write-off dialog, own
// cheques with LIQUIDA_VARIOS_CHEQUES 1 and species "CHE"): "Valor Cheque"
// decides between one cheque and a split, the split rebuilds the session's
// rows of korva_fin.temp_pag_cheques, the grid edits them and "&OK" checks
// their sum. Lives as long as its dialog.
class ChequesProprios : public QObject {
public:
    ChequesProprios(TF_Pagamento_Titulo_Novo_Baixa& dialogo, TF_Pagamento_Titulo_Novo& janela);

    platform::db::Query Q_Cheques;
    platform::db::DataSource DS_Cheques{&Q_Cheques};
    platform::db::UpdateSQL upd_Cheques;

    void EdtValorExit();
    void ValidaCheques();
    void RateiaCheques();
    bool ConfereTotalCheques();

private:
    bool PreDatado() const;
    void Q_ChequesBeforePost();

    TF_Pagamento_Titulo_Novo_Baixa& dialogo_;
    TF_Pagamento_Titulo_Novo& janela_;
};

// Fills the write-off dialog's own-cheque call points (ValidaCheques,
// ConfereTotalCheques) and the exit of "Valor Cheque"; the session's earlier
// split is dropped.
void LigaChequesProprios(TF_Pagamento_Titulo_Novo_Baixa& dialogo, TF_Pagamento_Titulo_Novo& janela);

}  // namespace korva::pagamento
