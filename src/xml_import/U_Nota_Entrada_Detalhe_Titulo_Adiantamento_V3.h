#pragma once

#include <memory>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "src/foundation/forms/C_Single_Form.h"
#include "src/xml_import/CargaImportacao.h"

namespace Ui {
class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3;
}
namespace platform::ui {
class DBGrid;
class GridColumn;
}  // namespace platform::ui

// "Titulo Adiantamento": the supplier's open advances, of which the user
// picks the ones the imported invoice absorbs. Each use of "Adiciona no
// Vencimento" adds the selected ones; the window stays open until "Sair".
class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3() override;

    platform::Decimal rVALOR_TOTAL;

    void Lista(const std::vector<korva::xml::TituloAdiantamento>& abertos);
    // What the uses of the button added, in order, each capped by the total.
    const std::vector<korva::xml::TituloAdiantamento>& Escolhidos() const { return escolhidos_; }

    void btnAdicionaVencimentoClick();
    void DBGrid1TitleClick(platform::ui::GridColumn& column);

    platform::ui::DBGrid* DBGrid1 = nullptr;
    QToolButton* btnAdicionaVencimento = nullptr;

private:
    void MostraLista();

    std::vector<korva::xml::TituloAdiantamento> abertos_;
    std::vector<korva::xml::TituloAdiantamento> listados_;
    std::vector<korva::xml::TituloAdiantamento> escolhidos_;
    platform::db::MemTable Q_Titulo_Adiantamento;
    platform::db::DataSource DS_Titulo_Adiantamento{&Q_Titulo_Adiantamento};
    std::unique_ptr<Ui::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3> ui_;
};
