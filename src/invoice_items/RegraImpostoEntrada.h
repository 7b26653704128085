#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

// Automatic entry tax rules: the global switch with its start date, and one
// lookup per tax that gives the most specific rule in force for an item.
// Used by the item form, the detail's item check and the XML imports.
namespace korva::itens_entrada {

// A found rule: one value per column of the lookup, element 0 its key. No
// rule (or a failing lookup): one element holding 0.
using TRetornaRegra = QVariantList;

inline bool RegraEncontrada(const TRetornaRegra& regra)
{
    return !regra.isEmpty() && regra.front().toDouble() > 0;
}

// Elements of an ICMS rule (28 in all).
enum ElementoRegraIcms {
    RegraIcmsChave = 0,
    RegraIcmsCfop = 8,
    RegraIcmsCst = 9,
    RegraIcmsAliquota = 10,
    RegraIcmsReducao = 11,
    RegraIcmsStInterno = 12,
    RegraIcmsStMva = 13,
    RegraIcmsStReducao = 14,
    RegraIcmsDiferimento = 15,
    RegraIcmsNcm = 20,
    RegraIcmsDiferencial = 21,
    RegraIcmsCreditaIcms = 22,
    RegraIcmsCreditaIcmsSt = 23,
    RegraIcmsCreditaDiferencial = 24,
    RegraIcmsFormatoStRetido = 25,
    RegraIcmsAliquotaOrigem = 26,
    RegraIcmsAliquotaInterna = 27,
    RegraIcmsElementos = 28,
};
// Elements of an IPI rule (14 in all).
enum ElementoRegraIpi {
    RegraIpiChave = 0,
    RegraIpiEntidade = 2,
    RegraIpiCst = 5,
    RegraIpiAliquota = 6,
    RegraIpiNcm = 11,
    RegraIpiCreditaIpi = 12,
    RegraIpiDebitaIpi = 13,
    RegraIpiElementos = 14,
};
// Elements of a PIS/COFINS rule (19 in all).
enum ElementoRegraPisCofins {
    RegraPisCofinsChave = 0,
    RegraPisCofinsEnquadramento = 2,
    RegraPisCofinsEntidade = 3,
    RegraPisCofinsBaseCredito = 6,
    RegraPisCofinsTipoCredito = 7,
    RegraPisCofinsCst = 8,
    RegraPisCofinsAliquotaPis = 9,
    RegraPisCofinsAliquotaCofins = 10,
    RegraPisCofinsCreditoPresumido = 11,
    RegraPisCofinsNcm = 16,
    RegraPisCofinsCreditaPis = 17,
    RegraPisCofinsCreditaCofins = 18,
    RegraPisCofinsElementos = 19,
};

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
