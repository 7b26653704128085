#pragma once

#include "src/edocs/FonteTX2NFCe.h"

#include <QList>
#include <QStringList>

namespace teste_edoc {

// A coupon text source for the send (tests and the benchmark): "INCLUIR",
// the coupon's id, the items and payments asked for and "SALVAR"; the
// stored text and the batch numbers are kept to be read.
class FonteCupomTeste : public korva::edoc::FonteTX2NFCe {
public:
    void gerarTX2NFCe(korva::edoc::TNFCe& Cupom, QTextEdit*) override
    {
        Cupom.NFCe = QStringList{QStringLiteral("INCLUIR"),
                                 QStringLiteral("Id_cupom=") + QString::number(qint64(Cupom.id_NFCe))};
        for (int i = 1; i <= itens; ++i)
            Cupom.NFCe << QStringLiteral("INCLUIRITEM") << QStringLiteral("nItem_H02=%1").arg(i)
                       << QStringLiteral("cProd_I02=%1").arg(1000 + i) << QStringLiteral("SALVARITEM");
        for (int i = 1; i <= pagamentos; ++i)
            Cupom.NFCe << QStringLiteral("INCLUIRPARTE=YA") << QStringLiteral("tPag_YA02=01") << QStringLiteral("SALVARPARTE=YA");
        Cupom.NFCe << QStringLiteral("SALVAR");
        tipos << Cupom.TipoEnvio;
    }
    void gravarTX2NFCe(const korva::edoc::TNFCe& Cupom) override { gravado = Cupom.NFCe; }
    double GerarNFCeNumeroLote(korva::edoc::TTipoEnvioNFCe) override { return ++lote; }

    int itens = 0, pagamentos = 0;
    double lote = 40;
    QStringList gravado;
    QList<korva::edoc::TTipoEnvioNFCe> tipos;
};

}  // namespace teste_edoc
