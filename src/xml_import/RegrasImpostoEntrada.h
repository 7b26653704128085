#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "platform/core/Decimal.h"

namespace korva::xml {

// The automatic entry tax rules the mapping asks for. The item subsystem owns
// the rules and implements this; a rule is found when its id is above 0.
struct RegraICMS {
    qint64 id = 0;
    QString cfop;
    QString cst;
    std::optional<platform::Decimal> aliquota;
    std::optional<platform::Decimal> reducao;
    std::optional<platform::Decimal> formatoStRetido;
};

struct RegraIPI {
    qint64 id = 0;
    QString cst;
    std::optional<platform::Decimal> aliquota;
};

struct RegraPISCOFINS {
    qint64 id = 0;
    QString cst;
    std::optional<platform::Decimal> aliquotaPis;
    std::optional<platform::Decimal> aliquotaCofins;
};

class RegrasImpostoEntrada {
public:
    virtual ~RegrasImpostoEntrada() = default;

    virtual bool Ativas() = 0;
    virtual QDate Inicio() = 0;

    virtual RegraICMS ICMS(qint64 categoria, const QString& ufOrigem, const QString& ufDestino, int natureza,
                           int enquadramento, qint64 classificacaoFiscal, const QDate& dataEntrada) = 0;
    virtual RegraIPI IPI(qint64 categoria, qint64 classificacaoFiscal, qint64 idEntidade, const QDate& dataEntrada) = 0;
    virtual RegraPISCOFINS PISCOFINS(qint64 categoria, qint64 classificacaoFiscal, int enquadramento, qint64 idEntidade,
                                     const QDate& dataEntrada) = 0;
};

// The rules are in force for an entry dated on or after their start.
bool RegrasEmVigor(RegrasImpostoEntrada& regras, const QDate& dataEntrada);

}  // namespace korva::xml
