/*
 * Gives the shared detail dialog base the settings of the older generation and adds a delete that
 * asks first.
 */
#include "src/foundation/forms/C_DetailGrid2.h"

#include "platform/ui/DialogService.h"

namespace {

TDetailGridBase::Geracao Geracao2()
{
    TDetailGridBase::Geracao geracao;
    geracao.moldura = korva::Detalhe2;
    geracao.atalhoModifica = QKeySequence(Qt::ALT | Qt::Key_Return);
    return geracao;
}

}  // namespace

TF_DetailGrid2::TF_DetailGrid2(QObject* owner) : TDetailGridBase(owner, Geracao2())
{
    SetName(QStringLiteral("F_DetailGrid2"));
}

void TF_DetailGrid2::ExcluiRegistro(platform::db::Query& MTable)
{
    using namespace platform::ui;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    // Reached only on Yes; closing the question any other way leaves MTable untouched.
    ExcluiConfirmado(MTable);
}
