// The observation actions of the pages: each checks its selection and opens
// the observation dialog on the first selected document.
#include "src/edocs/U_eDoc.h"

#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"
#include "src/edocs/SQLEDocObservacao.h"
#include "src/edocs/U_eDocObservacao.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "ui_U_eDoc.h"

#include <QPushButton>

#include <memory>

void TF_eDoc::LigaObservacoes()
{
    btnObservacaoMDFe = ui_->btnObservacaoMDFe;
    platform::ui::On(btnObservacaoMDFe, &QPushButton::clicked, [this] { btnObservacaoMDFeClick(); });
}

void TF_eDoc::abrirObservacoes(const QVariant& IdNotaFiscal, const QVariant& IdCte, const QVariant& IdMdfe)
{
    Q_Observacoes.Close();
    Q_Observacoes.SetDatabase(&Data_Base());
    // Typing changes the row, which is never written back through the query.
    Q_Observacoes.SetCachedUpdates(true);
    Q_Observacoes.SQL().SetText(korva::edoc::observacao::SQLObservacoes());
    Q_Observacoes.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetValue(IdNotaFiscal);
    Q_Observacoes.ParamByName(QStringLiteral("ID_CTE"))->SetValue(IdCte);
    Q_Observacoes.ParamByName(QStringLiteral("ID_MDFE"))->SetValue(IdMdfe);
    Q_Observacoes.Open();
    DS_Observacoes.SetDataSet(&Q_Observacoes);
}

void TF_eDoc::mostrarObservacoes()
{
    auto dialogo = std::make_unique<TF_eDocObservacao>(*this);
    dialogo->ShowModal();
}

void TF_eDoc::observacoes()
{
    verificaSelecaoObservacoes(selecionarNFe());
    platform::db::Query& selecao = selecionarNFe();
    selecao.First();
    abrirObservacoes(selecao.FieldByName(QStringLiteral("id_nota_fiscal"))->Value(), QVariant(), QVariant());
    mostrarObservacoes();
}
