#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QVariant>

#include <optional>

// The titles-payable windows as the incoming-invoice windows use them: a
// title of the invoice looked up, changed, or made by hand. The invoice
// window registers itself (RegistraJanelaNota) around these calls.
namespace korva::titulo_pagar {

// A title made by hand for an invoice, with the defaults the invoice chose.
struct TituloManualDaNota {
    QVariant sequencialNotaEntrada;
    QVariant codigoEmpresa;
    QVariant codigoEmpresaLocal;
    QVariant codigoFornecedor;
    QVariant codigoIndice;
    QVariant descricaoIndice;
    QVariant numeroTitulo;
    QDate emissao;
    QDate vencimento;
    platform::Decimal valor;
    // A percentage discount until a date (the invoice's commercial agreement).
    std::optional<platform::Decimal> taxaDesconto;
    QDate dataDesconto;
    // Saved at once (setting "insere_titulo_automatico_nf"); otherwise the
    // title's detail window opens on it.
    bool gravaDireto = false;
};

// The user may see the title in the titles list.
bool TituloVisivelNaLista(const QVariant& sequencialTitulo);
// Makes the title and returns its key; saved at once only with a value above 0.
QVariant IncluiTituloManualDaNota(const TituloManualDaNota& titulo);
// Opens the title's detail window to change it, the invoice's title kept
// read-only where the invoice is closed; false when the user may not see it.
bool AlteraTituloDaNota(const QVariant& sequencialTitulo, bool notaFechada);

}  // namespace korva::titulo_pagar
