#include "src/payments/cheques/U_Impressao_Cheque_Modifica_Travisol.h"

#include "platform/db/DataSource.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_U_Impressao_Cheque_Modifica_Travisol.h"

TF_Impressao_Cheque_Modifica_Travisol::TF_Impressao_Cheque_Modifica_Travisol(platform::db::DataSource& DS_Work_Cheque,
                                                                             QObject* owner)
    : TF_Detail_Grid(owner), ui_(std::make_unique<Ui::TF_Impressao_Cheque_Modifica_Travisol>())
{
    SetName(QStringLiteral("F_Impressao_Cheque_Modifica_Travisol"));
    SetCaption(QStringLiteral("Modificar Cheque"));
    MontaCorpo(*this, *ui_);
    DBEdit1 = ui_->DBEdit1;
    DBEdit2 = ui_->DBEdit2;
    DBEdit3 = ui_->DBEdit3;
    const std::pair<platform::ui::DBEdit*, const char*> campos[] = {
        {DBEdit1, "DOCUMENTO"}, {DBEdit2, "NOMINAL"}, {DBEdit3, "VALOR"}};
    for (const auto& [edit, campo] : campos) {
        edit->SetDataSource(&DS_Work_Cheque);
        edit->SetDataField(QLatin1String(campo));
    }
    // Number and value belong to the movement: only the payee is edited here.
    DBEdit1->SetReadOnly(true);
    DBEdit3->SetReadOnly(true);
    FirstTabField = DBEdit2;
}

TF_Impressao_Cheque_Modifica_Travisol::~TF_Impressao_Cheque_Modifica_Travisol() = default;
