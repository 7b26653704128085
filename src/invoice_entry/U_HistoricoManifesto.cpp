/*
 * Shows the manifest history of one access key in a read-only grid, with the reply of the current
 * row in a memo below the same data source. The constructor binds both controls to Q_Historico but
 * leaves it closed; Abre supplies the key and opens it. The key then lives in the query's own
 * parameter, from which B_GravaClick takes it back to run the same search again.
 */
#include "src/invoice_entry/U_HistoricoManifesto.h"

#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBMemo.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_U_HistoricoManifesto.h"

#include <QToolButton>

using namespace platform::ui;

namespace {

const std::pair<const char*, const char*> kColunas[] = {
    {"CHAVE", "Chave"}, {"DESCR_EVENTO", "Evento"}, {"DATA_EVENTO", "Data Evento"},
    {"USUARIO", "Usuário"}, {"JUSTIFICATIVA", "Justificativa"},
};

}  // namespace

TF_HistoricoManifesto::TF_HistoricoManifesto(QObject* owner)
    : TF_DetailGrid5(owner), ui_(std::make_unique<Ui::TF_HistoricoManifesto>())
{
    SetName(QStringLiteral("F_HistoricoManifesto"));
    SetCaption(QStringLiteral("Histórico de Manifestação do Destinatário"));
    MontaCorpo(*this, *ui_);
    grdHistorico = ui_->grdHistorico;
    memoRetorno = ui_->memoRetorno;
    B_Novo->hide();
    B_Grava->setText(QStringLiteral("&Sincronizar"));

    Q_Historico.SetDatabase(&Data_Base());
    Q_Historico.SetCachedUpdates(true);
    // Two codes can lead to one description: '1' and 'CO' both read "Confirmação da Operação". A
    // code outside the list gives a null DESCR_EVENTO, so its row shows with an empty event.
    // Events with equal dates are ordered by ID_HISTORICO_MANIFESTO, highest first.
    Q_Historico.SQL().SetText(QStringLiteral(R"SQL(SELECT H.*,
       CASE H.EVENTO WHEN '1' THEN 'Confirmação da Operação' WHEN 'CO' THEN 'Confirmação da Operação'
                     WHEN '2' THEN 'Ciência da Operação' WHEN 'CC' THEN 'Ciência da Operação'
                     WHEN '3' THEN 'Desconhecimento' WHEN 'DO' THEN 'Desconhecimento'
                     WHEN '4' THEN 'Operação não Realizada' WHEN 'OR' THEN 'Operação não Realizada'
                     WHEN 'X' THEN 'Desacordo' END DESCR_EVENTO
  FROM KORVA_NFE.HISTORICO_MANIFESTO H
 WHERE H.CHAVE = :CHAVE
 ORDER BY H.DATA_EVENTO DESC, H.ID_HISTORICO_MANIFESTO DESC)SQL"));
    grdHistorico->SetDataSource(&DS_Historico);
    grdHistorico->SetReadOnly(true);
    for (const auto& [campo, titulo] : kColunas) {
        GridColumn* coluna = grdHistorico->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    memoRetorno->SetDataSource(&DS_Historico);
    memoRetorno->SetDataField(QStringLiteral("RETORNO"));
    memoRetorno->SetReadOnly(true);
}

TF_HistoricoManifesto::~TF_HistoricoManifesto() = default;

void TF_HistoricoManifesto::Abre(const QString& Chave, bool Sincronizar)
{
    B_Grava->setVisible(Sincronizar);
    // The query is closed before its parameter changes, so that Open runs it for the new key
    // instead of keeping the rows of the previous one.
    Q_Historico.Close();
    Q_Historico.ParamByName(QStringLiteral("CHAVE"))->SetAsString(Chave);
    Q_Historico.Open();
}

void TF_HistoricoManifesto::B_GravaClick()
{
    chave = Q_Historico.ParamByName(QStringLiteral("CHAVE"))->AsString();
    Q_Historico.Close();
    Q_Historico.ParamByName(QStringLiteral("CHAVE"))->SetAsString(chave);
    Q_Historico.Open();
}

void MostraHistoricoManifesto(QObject* Dono, const QString& Chave, bool Sincronizar)
{
    // The unique_ptr frees the dialog when ShowModal returns, and also when Abre or ShowModal
    // throws.
    std::unique_ptr<TF_HistoricoManifesto> dialogo(CreateForm<TF_HistoricoManifesto>(Dono));
    dialogo->Abre(Chave, Sincronizar);
    dialogo->ShowModal();
}
