#pragma once

#include "platform/db/Query.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"

#include <QString>

#include <functional>
#include <vector>

namespace platform::report {
class Element;
class ImageElement;
class Label;
}  // namespace platform::report

// The analytic and the synthetic report of the unidentified-credit list,
// over its credits dataset as listed. The analytic one prints under each
// credit its identified titles and cheques (only when there are some) and
// its returns (always).
namespace korva::liquidacao::credito {

struct CabecalhoRelatorio {
    QString empresa, conta, banco, agencia, periodo;
};

class RelatoriosIdentificacaoCredito {
public:
    using LeCabecalho = std::function<CabecalhoRelatorio()>;

    RelatoriosIdentificacaoCredito(platform::db::DataSet& creditos, LeCabecalho cabecalho);
    ~RelatoriosIdentificacaoCredito();
    RelatoriosIdentificacaoCredito(const RelatoriosIdentificacaoCredito&) = delete;
    RelatoriosIdentificacaoCredito& operator=(const RelatoriosIdentificacaoCredito&) = delete;

    // Lays the report out on the credits as listed now. The list's row
    // handler is held back while the layout walks the rows (it would query
    // for every row); afterwards the list is back on the row it stood on and
    // the handler runs once there.
    void Prepara(platform::report::Report& relatorio);

    platform::report::Report& Analitico() { return analitico_; }
    platform::report::Report& Sintetico() { return sintetico_; }

private:
    struct Cabecalho {
        platform::report::Label* empresa = nullptr;
        platform::report::Label* conta = nullptr;
        platform::report::Label* banco = nullptr;
        platform::report::Label* agencia = nullptr;
        platform::report::Label* periodo = nullptr;
        platform::report::Label* usuario = nullptr;
        platform::report::ImageElement* logotipo = nullptr;
        bool logotipoCarregado = false;
    };
    void Monta(platform::report::Report& relatorio, const QString& titulo, Cabecalho& cabecalho);
    void PreencheCabecalho(Cabecalho& cabecalho);
    // The sub-lists of the credit the dataset is on, below its line.
    void MontaDetalheAnalitico();

    platform::db::DataSet& creditos_;
    LeCabecalho leCabecalho_;
    platform::db::Query titulos_, cheques_, devolucoes_;
    platform::report::DataSetReportSource fonteAnalitico_, fonteSintetico_;
    platform::report::Report analitico_, sintetico_;
    Cabecalho cabAnalitico_, cabSintetico_;
    std::vector<const platform::report::Element*> dinamicos_;
};

}  // namespace korva::liquidacao::credito
