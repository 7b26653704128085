#pragma once

#include <QString>
#include <QtGlobal>

// An invoice and the invoice it complements, and the walk back along a chain
// of complementary invoices to the first one.
namespace korva::nota_entrada {

struct TRetornoNFOrigem {
    qint64 codigo_empresa = 0;
    qint64 sequencial_nota_entrada = 0;
    qint64 cod_cli_for = 0;       // supplier code, or client code for a return
    int devolucao = 0;            // the category's DEVOLUCAO
    qint64 Nota_Entrada = 0;
    QString Serie;
    qint64 Nota_Complemento = 0;  // number of the invoice complemented
    QString Serie_Complemento;
};

// The first invoice of the chain that Registro belongs to: the stored invoice
// of the same company whose number and series are Registro's complement and
// whose partner is Registro's, then the one that invoice complements, and so
// on until none is found. Registro itself when it complements no stored
// invoice. A chain that comes back to an invoice already visited ends at the
// last invoice found before the repetition.
TRetornoNFOrigem BuscaNFOrigem(const TRetornoNFOrigem& Registro);

}  // namespace korva::nota_entrada
