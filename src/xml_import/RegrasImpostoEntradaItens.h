#pragma once

#include "src/xml_import/RegrasImpostoEntrada.h"

namespace korva::xml {

// The automatic entry tax rules of the item subsystem, as the mapping asks
// for them: the same switch, start date and lookups the item form uses.
class RegrasImpostoEntradaItens : public RegrasImpostoEntrada {
public:
    bool Ativas() override;
    QDate Inicio() override;
    RegraICMS ICMS(qint64 categoria, const QString& ufOrigem, const QString& ufDestino, int natureza, int enquadramento,
                   qint64 classificacaoFiscal, const QDate& dataEntrada) override;
    RegraIPI IPI(qint64 categoria, qint64 classificacaoFiscal, qint64 idEntidade, const QDate& dataEntrada) override;
    RegraPISCOFINS PISCOFINS(qint64 categoria, qint64 classificacaoFiscal, int enquadramento, qint64 idEntidade,
                             const QDate& dataEntrada) override;
};

}  // namespace korva::xml
