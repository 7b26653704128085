#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

// The titles-payable windows as the incoming-invoice windows use them: a
// title of the invoice looked up, changed, or made by hand, with the invoice
// window that asks. The frame registers the titles subsystem's here.
namespace korva::titulo_pagar {

// An incoming invoice whose window is adding a title to it.
struct NotaDoTitulo {
    QVariant sequencialNotaEntrada;
    QVariant codigoEmpresa;
    QVariant codigoFornecedor;
    QVariant codigoCliente;
    QVariant valorTotal;
    QString numeroNota;
    QVariant sequencialCategoriaEntrada;
    QString especie;
    QString razaoSocialFornecedor;
};

// An incoming-invoice window that adds or changes the titles of its invoice,
// as the titles see it. While it asks, the titles' rules and windows behave
// as under an invoice window.
class JanelaNotaEntrada {
public:
    virtual ~JanelaNotaEntrada() = default;
    // "Adiciona" while a title is being added, "Modifica" while one is changed.
    virtual QString Flag() const = 0;
    // "S" when the invoice window already chose the new title's due date.
    virtual QString InsereDataVencimentoTitulo() const = 0;
    // The invoice a new title takes its defaults from.
    virtual NotaDoTitulo Nota() const = 0;
};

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
    // The commitment of the invoice's supplier.
    QVariant codigoEmpenho;
    // Saved at once (setting "insere_titulo_automatico_nf") before the
    // title's detail window opens on it.
    bool gravaDireto = false;
    // Saved at once, it gets its cost row from the invoice's purchase orders.
    bool custoDasOrdens = false;
};

class TitulosPagarDaNota {
public:
    virtual ~TitulosPagarDaNota() = default;
    // The user may see the title in the titles list.
    virtual bool TituloVisivelNaLista(const QVariant& sequencialTitulo) = 0;
    // Makes the title and returns its key; saved at once only with a value above 0.
    virtual QVariant IncluiTituloManual(const TituloManualDaNota& titulo, JanelaNotaEntrada& janela) = 0;
    // Opens the title's detail window to change it, the invoice's title kept
    // read-only where the invoice is closed; false when the user may not see it.
    virtual bool AlteraTitulo(const QVariant& sequencialTitulo, bool notaFechada, JanelaNotaEntrada& janela) = 0;
};

namespace registro {
inline TitulosPagarDaNota* titulos = nullptr;
}

inline void RegistraTitulosPagarDaNota(TitulosPagarDaNota* titulos) { registro::titulos = titulos; }

// The titles the frame registered; raises when none were.
inline TitulosPagarDaNota& TitulosPagarDaNotaRegistrados()
{
    if (!registro::titulos)
        throw platform::Exception(QStringLiteral("Os títulos a pagar não estão disponíveis nesta instalação."));
    return *registro::titulos;
}

}  // namespace korva::titulo_pagar
