#pragma once

#include "host/host_api.h"
#include "platform/core/Exceptions.h"

class QObject;
class TPrintDialog;
namespace platform::db {
class DataSource;
}

// What the incoming-invoice lists (the older and the newer screen) reach of
// the printing: the print dialog before an invoice is printed on its
// pre-printed form, the routine the installation configured for that form,
// the single-invoice report and the materials receipt. Each list hands
// itself over as the invoice routines' declared list.
namespace korva::impressao {

// The calling list: the invoice routines' list (its dataset standing on the
// invoice, the rural property of the print) and what its print, report and
// receipt use of it.
class ListaNotasEntrada : public korva::host::InvoiceListForm {
public:
    virtual platform::db::DataSource& DS_Nota_Entrada() = 0;
    virtual void set_id_propriedade(double id) = 0;
    // Saves the invoice row as the list saves it (its checks, one
    // transaction); on a failure every cached change of the row is dropped
    // and the error goes on.
    virtual void GravaNota() = 0;
    // The list's dot-matrix printer component and print set-up.
    virtual platform::dotmatrix::TRDprint& RDprint() = 0;
    virtual TPrintDialog& PrintDialog1() = 0;
    // The list's window, owner of what it opens.
    virtual QObject* Janela() = 0;
};

class ImpressaoNotasEntrada {
public:
    virtual ~ImpressaoNotasEntrada() = default;
    // The print dialog on the list's invoice: true once the client, carrier
    // and rural property of the print are saved; false when cancelled.
    virtual bool ConfirmaImpressao(ListaNotasEntrada& Lista) = 0;
    // The print routine the configuration names (KORVA.CONFIG_KORVA's
    // IMPRIME_NOTA_ENTRADA) on the list's printer and invoice; a name no
    // print entry point has is told, nothing printed. The routine's silent
    // abort passes to the caller.
    virtual void ImprimeNaRotinaConfigurada(ListaNotasEntrada& Lista) = 0;
    // "Nota de Entrada": the single-invoice report's dialog, owned by the list.
    virtual void RelatorioNotaEntradaUnica(ListaNotasEntrada& Lista) = 0;
    // "Recibo Materiais", printed after the user's password is confirmed.
    virtual void ReciboMateriais(ListaNotasEntrada& Lista) = 0;
};

namespace registro {
inline ImpressaoNotasEntrada* impressaoNotasEntrada = nullptr;
}

inline void RegistraImpressaoNotasEntrada(ImpressaoNotasEntrada* i) { registro::impressaoNotasEntrada = i; }

inline ImpressaoNotasEntrada& ImpressaoNotasEntradaRegistrada()
{
    if (!registro::impressaoNotasEntrada)
        throw platform::Exception(
            QStringLiteral("A impressão das notas de entrada não está disponível nesta instalação."));
    return *registro::impressaoNotasEntrada;
}

}  // namespace korva::impressao
