#pragma once

#include "platform/db/Query.h"

#include <QString>
#include <QVariant>

// The panels under a title's payment history: what each currency row says
// and which of them show, and the statements that fill them.
namespace korva::titulo_pagar {

// What the configuration and the title's payments say of the currencies.
struct MoedasDoHistorico {
    // The configuration query returned a row.
    bool temLinha = true;
    int contaMoedaInternacional = 0;
    QString cifraNacional;
    // The configured first foreign currency.
    QString cifraEstrangeira;
    // The title's first and second payment currencies other than the national one.
    QString cifraPagamento1;
    QString cifraPagamento2;
    // The title is not in the national currency; its own symbol.
    bool tituloEstrangeiro = false;
    QString cifraTitulo;
};

struct PaineisHistorico {
    QString tituloNacional;
    QString tituloEstrangeiro;
    // The quotation and foreign panels (the national one is then narrower).
    bool mostraEstrangeiro = false;
    bool mostraLiquidado1 = false;
    bool mostraLiquidado2 = false;
    QString rotuloLiquidado1;
    QString rotuloLiquidado2;
    // Row of "Em Aberto" in the national panel: 5, one up per hidden foreign row.
    int linhaEmAberto = 5;
};

PaineisHistorico MontaPaineisHistorico(const MoedasDoHistorico& moedas);

// The symbols and the international-account flag for title `chave`, whose
// row (stored or not) is in currency `indice`.
MoedasDoHistorico LeMoedasDoHistorico(const QVariant& chave, const QVariant& indice);

// Q_ConfigKorva (parameter :sequencial) and Q_Resumo (:sequencial,
// :moeda_internacional1, :moeda_internacional2).
QString SQLConfigKorvaHistorico();
QString SQLResumoHistorico();

}  // namespace korva::titulo_pagar
