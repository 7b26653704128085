#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <optional>

// The rules of one conversion title (kind V) or promissory note (kind P) of
// a settlement: what a new one proposes and what refuses it.
namespace korva::liquidacao::conversao {

// The commitment field reads as a ledger account with the unified chart.
QString RotuloEmpenho(int planoContasUnificado);

// The species a new title of the kind takes: the company's conversion
// species for V, its promissory species for P; none for another letter.
std::optional<qint64> EspecieDoTipo(const QString& tipo, qint64 especieConversao, qint64 especiePromissoria);

// A new title proposes what the kind still misses.
platform::Decimal ValorQueFalta(const platform::Decimal& valorTipo, const platform::Decimal& totalRecebido);

// What the checks before a title is stored know of it.
struct FatosConversao {
    int planoContasUnificado = 0;
    bool empenhoVazio = true;
    bool empenhoDeReceita = false;  // its group is 'R' or 'I'
    QString ramoAtividade;           // of the title's company
    qint64 emitente = 0;             // 0 = none
    bool contaContabilValida = false;  // active financial commitment on a leaf account of the company
};

// The first refusal, in the order the checks run; none when it may be stored.
std::optional<QString> RecusaConversao(const FatosConversao& fatos);

// Entering the discount date with no discount clears it.
bool DataDescontoPermitida(const platform::Decimal& desconto);

}  // namespace korva::liquidacao::conversao
