#pragma once

#include "platform/core/Exceptions.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

// The automatic entry tax rules as the other subsystems ask for them (the
// invoice register's Multi CT-e import, the XML import's mapping): the global
// switch with its start date, and one lookup per tax that gives the most
// specific rule in force for an item. The items subsystem owns the rules; the
// frame registers them here.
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

class RegrasImpostoAutomaticas {
public:
    virtual ~RegrasImpostoAutomaticas() = default;
    // The configuration holds a start date for the rules.
    virtual bool ImpostoEntradaAutomaticoAtivo() = 0;
    // The start date; Null without a configuration row.
    virtual QVariant InicioImpostoEntradaAutomatico() = 0;
    // The most specific rule in force on the entry day, per tax.
    virtual TRetornaRegra RetornaRegraICMS(int Categoria, const QString& UfOrigem, const QString& UfDestino,
                                           int Natureza, int Enquadramento, int IdClassificacaoFiscal,
                                           const QDate& DataEntrada) = 0;
    virtual TRetornaRegra RetornaRegraIPI(int Categoria, int IdClassificacaoFiscal, int IdEntidade,
                                          const QDate& DataEntrada) = 0;
    virtual TRetornaRegra RetornaRegraPISCOFINS(int Categoria, int IdClassificacaoFiscal, int Enquadramento,
                                                int IdEntidade, const QDate& DataEntrada) = 0;
};

namespace registro {
inline RegrasImpostoAutomaticas* regrasImposto = nullptr;
}

inline void RegistraRegrasImpostoAutomaticas(RegrasImpostoAutomaticas* regras) { registro::regrasImposto = regras; }

// The rules the frame registered; raises when none was.
inline RegrasImpostoAutomaticas& RegrasImpostoAutomaticasRegistradas()
{
    if (!registro::regrasImposto)
        throw platform::Exception(QStringLiteral("As regras de imposto de entrada não estão disponíveis nesta instalação."));
    return *registro::regrasImposto;
}

}  // namespace korva::itens_entrada
