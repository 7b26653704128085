#pragma once

#include "platform/db/Query.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"

#include <QString>
#include <QVariant>

#include <array>
#include <vector>

namespace platform::report {
class DataText;
class Element;
class ShapeElement;
}  // namespace platform::report

// The payment protocol of an incoming invoice: one A4 band per title payable
// of the invoice, with the supplier, the invoice and the signature captions.
namespace korva::nota_entrada {

// A value laid into an edit mask ('0', '9' and '#' take the value's
// characters in order, anything else is written as it stands); positions the
// value does not reach get Branco.
QString AplicaMascara(const QString& Valor, const QString& Mascara, QChar Branco);

class TProtocoloPagamento {
public:
    TProtocoloPagamento();

    // Opens the invoice's titles; false when it has none.
    bool Abre(const QVariant& SequencialNota);
    void Fecha() { Q_Protocolo.Close(); }

    platform::db::Query Q_Protocolo;
    platform::report::Report ppProtocolo;

private:
    void Monta();

    platform::report::DataSetReportSource fonte_{Q_Protocolo};
    platform::report::DataText* nota_ = nullptr;
    platform::report::DataText* titulo_ = nullptr;
    platform::report::ShapeElement* separador_ = nullptr;
    // "Vendedor:" with its name, and the payee's bank region.
    std::array<platform::report::Element*, 2> vendedor_{};
    std::vector<platform::report::Element*> contaBancaria_;
    bool numeracaoCarimbada_ = false;
    int bandasNaPagina_ = 0;
};

}  // namespace korva::nota_entrada
