#pragma once

#include <QtGlobal>

#include <vector>

// What a finished print changes on the titles receivable. Each call is one
// transaction on the shared connection (or part of the caller's, when one is
// open), so a print is recorded whole or not at all.
namespace korva {

struct BoletoImpresso {
    qint64 SequencialTituloReceber = 0;
    qint64 NumeroTituloBanco = 0;
};

// Stores each boleto's bank number on its title; titles still at 'G' become 'I'.
void RegistraBoletosImpressos(const std::vector<BoletoImpresso>& boletos);

// SITUACAO_DUPLICATA 'G' becomes 'I'; any other situation stays.
void RegistraDuplicatasImpressas(const std::vector<qint64>& titulos);

}  // namespace korva
