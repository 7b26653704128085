#pragma once

#include <QDate>

#include "src/xml_import/CargaImportacao.h"
#include "src/xml_import/RegrasImpostoEntrada.h"

namespace korva::xml::teste {

// Titles of the load with no advances and no carrier instalments, unless set.
class TitulosVazios : public FonteTitulosCarga {
public:
    std::vector<TituloAdiantamento> adiantamentos;
    std::vector<TituloAdiantamento> AdiantamentosAbertos(const QString&, qint64) override { return adiantamentos; }
    std::vector<ParcelaTransportadora> ParcelasTransportadora(qint64, qint64) override { return {}; }
};

// No automatic entry tax rules.
class RegrasDesligadas : public RegrasImpostoEntrada {
public:
    bool Ativas() override { return false; }
    QDate Inicio() override { return {}; }
    RegraICMS ICMS(qint64, const QString&, const QString&, int, int, qint64, const QDate&) override { return {}; }
    RegraIPI IPI(qint64, qint64, qint64, const QDate&) override { return {}; }
    RegraPISCOFINS PISCOFINS(qint64, qint64, int, qint64, const QDate&) override { return {}; }
};

}  // namespace korva::xml::teste
