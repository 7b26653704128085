#pragma once

#include "platform/db/Field.h"
#include "src/edocs/U_eDoc.h"
#include "src/edocs/comprovantes/SaidaRelatorio.h"
#include "src/foundation/data/ClausulaIn.h"

#include <QList>
#include <QTabWidget>

namespace teste_cte_impressao {

// The real e-document window shown on its CT-e page, its reports sent to the
// test's output. Base (EDocFixture or a fixture built on it) readies the
// database; the test opens the window once its rows are in.
template <class Base>
class JanelaCTeFixture : public Base {
protected:
    void AbreJanelaCTe(korva::edoc::comprovantes::SaidaRelatorio& Saida)
    {
        janela_ = platform::ui::CreateForm<TF_eDoc>(nullptr);
        janela_->SaidaComprovantes = &Saida;
        janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(janela_->TabSheetCTe), true);
        janela_->PageControl1->setCurrentWidget(janela_->TabSheetCTe);
    }

    void TearDown() override
    {
        delete janela_;
        janela_ = nullptr;
        Base::TearDown();
    }

    // The page lists the CT-e of KORVA.CLAUSULA_IN 15; all of them marked.
    void Seleciona(const QList<qint64>& Ctes)
    {
        korva::LimpaClausulaIn(15);
        for (qint64 id : Ctes)
            korva::InsereClausulaIn(15, double(id));
        platform::db::Query& q = janela_->Q_Cte;
        q.Close();
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            q.FieldByName("SEL")->SetAsInteger(1);
            q.Post();
        }
    }

    TF_eDoc* janela_ = nullptr;
};

}  // namespace teste_cte_impressao
