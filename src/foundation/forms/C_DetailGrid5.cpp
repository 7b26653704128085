/*
 * Configures the shared detail dialog base through a settings record filled before the base is
 * constructed, and adds deletion and title sorting on top.
 */
#include "src/foundation/forms/C_DetailGrid5.h"

#include "platform/ui/DialogService.h"
#include "src/foundation/forms/OrdenacaoColuna.h"

namespace {

// A free function, because its result is an argument of the base constructor, when no member
// exists yet.
TDetailGridBase::Geracao Geracao5()
{
    TDetailGridBase::Geracao geracao;
    geracao.moldura = korva::Detalhe5;
    geracao.atalhoModifica = QKeySequence(Qt::Key_Return);
    geracao.gravaExecutaOnExit = false;
    geracao.onExitQualquerControle = true;
    geracao.vinculaAntesDosDireitos = true;
    geracao.consultaRestauraEstado = true;
    geracao.fechamentoExecutaOnExit = true;
    geracao.traduzTextos = true;
    return geracao;
}

}  // namespace

TF_DetailGrid5::TF_DetailGrid5(QObject* owner) : TDetailGridBase(owner, Geracao5())
{
    SetName(QStringLiteral("F_DetailGrid5"));
}

void TF_DetailGrid5::ExcluiRegistro(platform::db::Query& MTable, bool Pergunta, int Retorno)
{
    using namespace platform::ui;
    // With Pergunta false no dialog opens, and a Retorno other than mrYes ends the call without
    // deleting.
    const int resposta = Pergunta ? MessageDlg(Texto(QStringLiteral("Deseja excluir registro?")), mtConfirmation, mbYesNo)
                                  : Retorno;
    if (resposta != mrYes)
        return;
    ExcluiConfirmado(MTable);
}

void TF_DetailGrid5::CliqueTitulo(platform::ui::GridColumn& Column)
{
    korva::OrdenaPelaColunaCx(Column, korva::MarcaWhereCx::SeNaoHouverOrdem);
}
