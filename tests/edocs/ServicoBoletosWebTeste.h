#pragma once

#include "src/printing/ConsultasBoleto.h"
#include "src/printing/api/ServicoBoletosWeb.h"

namespace teste_edoc {

// The boleto web service as a window test needs it: the designed boleto data
// query and nothing sent. Registered while it lives.
class ServicoBoletosWebTeste : public korva::impressao::ServicoBoletosWeb {
public:
    ServicoBoletosWebTeste() { korva::impressao::RegistraServicoBoletosWeb(this); }
    ~ServicoBoletosWebTeste() override { korva::impressao::RegistraServicoBoletosWeb(nullptr); }
    void IncluirBoletosPlugBoleto(platform::db::DataSet&, platform::db::DataSet*, QTextEdit*) override {}
    void SolicitarImpressaoBoletosPlugBoleto(platform::db::DataSet&, const QString&, const QString&, const QString&) override {}
    QString ImprimirBoletosPlugBoleto(platform::db::DataSet&, const QString&, QTextEdit*, const QString&) override { return {}; }
    void IncluirEImprimirBoletosNotas(QTextEdit*) override {}
    QString SqlDadosBoletoDesenhado() const override { return korva::impressao::SqlDadosBoletoDesenhado(); }
};

}  // namespace teste_edoc
