#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <functional>
#include <vector>

// The placeholders of a boleto observation ("<numero nota>", "<valor multa>",
// ...) replaced by the title's values, in a fixed order. A routine that fails
// leaves the text as it was handed to it and the next one goes on.
namespace korva::impressao {

// What routines 1 to 3 read of the title; the database by default.
class FonteObservacao {
public:
    virtual ~FonteObservacao() = default;
    // The number of the first invoice (order) linked to the title; empty when none.
    virtual QString NumeroNota(qint64 sequencialTitulo) = 0;
    virtual QString NumeroPedido(qint64 sequencialTitulo) = 0;
    // The title's client and representative codes; empty when it is not found.
    virtual QString CodigoCliente(qint64 sequencialTitulo) = 0;
    virtual QString CodigoAgente(qint64 sequencialTitulo) = 0;
};

FonteObservacao& FonteObservacaoBanco();

// The title row's values the placeholders take.
struct ValoresObservacao {
    qint64 sequencialTitulo = 0;
    int gerarObsPadraoVariaveis = 0;  // 1: sentences for the rebate and the protest days
    int opcaoValor = 0;
    platform::Decimal descontoAbatimento, valorMulta, multa, moraDiaria, percentualMoraDiaria, valorDesconto, desconto;
    int diasProtesto = 0;
    QString dataDesconto, dataProtesto;  // the row's texts
};

struct ObservacaoSubstituida {
    QString texto;
    int observacaoValorAbatimento = 0;  // "<valor abatimento>" occurred
    int observacaoDiasProtesto = 0;     // "<dias protesto>" occurred
};

// One row of the table: the routine's name and what it does to the text.
struct Substituicao {
    const char* rotina;
    std::function<QString(const QString&, const ValoresObservacao&, FonteObservacao&, ObservacaoSubstituida&)> aplica;
};

// The routines in their order of application.
const std::vector<Substituicao>& Substituicoes();

ObservacaoSubstituida SubstituiObservacao(const QString& texto, const ValoresObservacao& valores,
                                          FonteObservacao& fonte = FonteObservacaoBanco());

}  // namespace korva::impressao
