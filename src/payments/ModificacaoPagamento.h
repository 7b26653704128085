#pragma once

#include <QtGlobal>

class TF_Pagamento_Titulo_Novo;

namespace korva::pagamento {

// "&Modifica" of the paid-titles tab in the per-title detail: the window's
// Q_Pagamento_Titulo holds the paid title's row (values read-only), the
// detail's save writes only its four accounts and OBSERVACAO; the window's
// work-row text and update object come back afterwards. True when saved.
bool ModificaNoDetalhe(TF_Pagamento_Titulo_Novo& janela, qint64 movimento, qint64 titulo);

}  // namespace korva::pagamento
