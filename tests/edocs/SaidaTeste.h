#pragma once

// The window's report output as the tests read it: each report sent, previewed
// or printed, with the texts of its pages.
#include "platform/report/PageItems.h"
#include "platform/report/Report.h"
#include "src/edocs/comprovantes/SaidaRelatorio.h"

#include <QStringList>

#include <vector>

namespace teste_cte_impressao {

class SaidaTeste : public korva::edoc::comprovantes::SaidaRelatorio {
public:
    struct Envio {
        bool visualiza = false;
        QStringList textos;
    };
    void Envia(platform::report::Report& r, bool visualiza, QObject*) override
    {
        Envio e{visualiza, {}};
        for (int i = 0; i < r.PageCount(); ++i)
            for (const auto& item : r.LaidOut(i).items)
                if (const auto* t = std::get_if<platform::report::TextItem>(&item.content))
                    e.textos << t->text;
        envios.push_back(e);
    }
    std::vector<Envio> envios;
};

}  // namespace teste_cte_impressao
