#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>

// Further titles payable made from one stored title: each a copy of it with
// its own key, number, due date and value, and a copy of its cost
// distribution adjusted to that value.
namespace korva::titulo_pagar {

// How the due dates follow each other (the order of the dialog's choices).
enum class PrazoParcelas { DataFixa = 0, DiaFixo = 1, ProjecaoDias = 2 };

struct PedidoParcelas {
    QVariant sequencialOrigem;
    // The source title's value.
    platform::Decimal valor;
    int quantidade = 0;
    PrazoParcelas prazo = PrazoParcelas::ProjecaoDias;
    QDate dataBase;
    int dias = 30;
    // Contract mode: the source is the first instalment of a contract worth
    // valorContrato; one title fewer is made and the last takes the rest.
    bool contrato = false;
    platform::Decimal valorContrato;
    // Forecast titles (origin 'P'), with a collection-place company and an
    // issue date of their own.
    bool previsao = false;
    QVariant empresaLocal;
    QDate emissao;
};

// The number of the i-th new title (from 1): "1234-1/3" gives "1234-2/3",
// "1234" gives "-1235", "NF10-A" gives "NF10-1" (in contract mode "NF10-2").
QString NumeroParcela(const QString& numeroOrigem, int i, bool contrato);

// The due date of the i-th new title (from 1).
QDate VencimentoParcela(PrazoParcelas prazo, const QDate& base, int i, int dias);

// The proposed instalment count of a contract: its total over the title's value, rounded.
int QuantidadeContrato(const platform::Decimal& valorContrato, const platform::Decimal& valor);

// What a run of the creation left.
struct ResultadoParcelas {
    // Key of the last title created; 0 when none was, or the run failed.
    qint64 ultimaChave = 0;
    // The invoice's rest given to the last title, when it was.
    std::optional<platform::Decimal> restoNota;
};

// Makes the titles. Before each one verificaRateio checks the source's
// distribution (it refuses by aborting). Each title commits with its cost
// rows; a refusal or error keeps the titles made before it. Refusals show
// their message and abort silently; database errors propagate. resultado is
// kept up to date as titles are made, so it is meaningful after a stop.
void GeraParcelas(const PedidoParcelas& pedido, const std::function<void()>& verificaRateio,
                  ResultadoParcelas& resultado);

}  // namespace korva::titulo_pagar
