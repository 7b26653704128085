#pragma once

#include "platform/core/Decimal.h"

#include <QDate>

// What a title identified against a credit is received for: the surcharges
// and discounts the company's financial parameters ask for, and the net
// (the updated value from the credit's window, the parameters' net from the
// identification by title).
namespace korva::liquidacao::credito {

// The receipt flags of korva_fin.parametros (on when 1).
struct ParametrosRecebimento {
    bool multa1 = false, mora1 = false, multa2 = false, mora2 = false;
    bool descontoAte1 = false, abatimento1 = false, descontoAte2 = false, abatimento2 = false;
};

// The title at the identification date.
struct TituloAValorar {
    platform::Decimal aberto, atualizado, multa, mora, abatimento;
    platform::Decimal percentualDesconto;  // of the open value
    QDate dataDesconto;                    // null: no discount
    int diasAtraso = 0;
};

struct ValoresRecebimento {
    platform::Decimal bruto, acrescimo1, acrescimo2, desconto1, desconto2, liquido;
};

// Late: fine and interest into the surcharges their flags name; a discount
// date on or after the credit date: the percentage into the discounts their
// flags name; the rebate likewise. What the updated value differs from the
// result goes to surcharge 1 (above) or discount 1 (below), so the net is
// the updated value. Amounts in cents.
ValoresRecebimento ValoresDoTitulo(const TituloAValorar& t, const ParametrosRecebimento& p, const QDate& dataCredito);

// The same shares for the identification by title or cheque, whose credits
// must reach the net of the parameters (G: open value plus their surcharges
// less their discounts), not the updated value.
ValoresRecebimento ValoresDoTituloPorCreditos(const TituloAValorar& t, const ParametrosRecebimento& p,
                                              const QDate& dataBase);

}  // namespace korva::liquidacao::credito

#include <QString>
#include <optional>

namespace korva::liquidacao::credito {

// A key typed under "Chave": a whole number, or none (the title or cheque
// is then not found, never a conversion error).
std::optional<qint64> ChaveDigitada(const QString& texto);

}  // namespace korva::liquidacao::credito

namespace korva::liquidacao::credito {

// Whose titles the title lookup offers: for an advance, the customer typed
// (none: everybody's); otherwise the client of the first identification when
// there is one (none: everybody's).
std::optional<qint64> ClienteDaPesquisaTitulos(bool adiantamento, const std::optional<qint64>& clienteDigitado,
                                               qint64 clientePrimeiraIdentificacao);

}  // namespace korva::liquidacao::credito

namespace korva::liquidacao::credito {

// How the titles tab's search text names a title ("&Critério").
enum class CriterioTitulo { Chave = 0, Numero = 1, CodigoBarras = 2 };

// The bank's own title number inside a bar code: `tamanho` characters from
// `posicao` (1-based); none when the code is too short or the bank has no
// such settings.
std::optional<QString> NumeroTituloBancoNoCodigo(const QString& codigoBarras, int posicao, int tamanho);

// The lookup column that answers each criterion ("Chave", "Número Título",
// "Número Título Banco").
int ColunaDaPesquisaPeloCriterio(CriterioTitulo criterio);

}  // namespace korva::liquidacao::credito
