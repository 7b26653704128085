#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "src/invoice_items/api/RegrasImpostoAutomaticas.h"

// Automatic entry tax rules: the global switch with its start date, and one
// lookup per tax that gives the most specific rule in force for an item.
// Used by the item form and its checks; the other subsystems
// reach them through RegrasImpostoAutomaticas.
namespace korva::itens_entrada {

// The configuration holds a start date for the rules.
bool ImpostoEntradaAutomaticoAtivo();
// The start date; Null without a configuration row.
QVariant InicioImpostoEntradaAutomatico();

// Whether the rules serve an invoice of this category entered on this day:
// never for a return category; otherwise when the rules are on and the entry
// day is not before their start day.
bool UsaRegraImpostoAutomatico(const QVariant& SequencialCategoriaEntrada, const QDate& DataEntrada);

// The most specific rule in force on the entry day. Tiers, most specific
// first; within a tier the lowest rule key wins.
//   ICMS (same category and states): nature, framing and NCM equal; then
//   nature and framing; nature and NCM; framing and NCM; nature; NCM;
//   framing; none (a rule's other conditions empty or 0).
TRetornaRegra RetornaRegraICMS(int Categoria, const QString& UfOrigem, const QString& UfDestino, int Natureza,
                               int Enquadramento, int IdClassificacaoFiscal, const QDate& DataEntrada);
//   IPI: NCM and supplier entity; NCM (any entity); no NCM.
TRetornaRegra RetornaRegraIPI(int Categoria, int IdClassificacaoFiscal, int IdEntidade, const QDate& DataEntrada);
//   PIS/COFINS: NCM, framing and entity; NCM and framing (no entity); NCM
//   and entity (no framing); NCM; no NCM.
TRetornaRegra RetornaRegraPISCOFINS(int Categoria, int IdClassificacaoFiscal, int Enquadramento, int IdEntidade,
                                    const QDate& DataEntrada);

}  // namespace korva::itens_entrada
