/*
 * Edits one follow-up comment through controls bound to the opener's dataset. Vincula must run
 * before the window is shown, because FormShow reads the date from MainTable to decide the tick
 * and hands over to ProximoAcompanhamentoClick for the look of the date edit.
 */
#include "src/receivables/U_Acompanhamento_Titulo_Receber.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_U_Acompanhamento_Titulo_Receber.h"

#include <QCheckBox>
#include <QPalette>

TF_Acompanhamento_Titulo_Receber::TF_Acompanhamento_Titulo_Receber(QObject* owner)
    : TF_DetailGrid5(owner), ui_(std::make_unique<Ui::TF_Acompanhamento_Titulo_Receber>())
{
    SetName(QStringLiteral("F_Acompanhamento_Titulo_Receber"));
    SetCaption(QStringLiteral("Acompanhamento de Cobrança"));
    resize(640, 420);
    MontaCorpo(*this, *ui_);
    edComentario = ui_->edComentario;
    cbProximoAcompanhamento = ui_->cbProximoAcompanhamento;
    edProximoAcompanhamento = ui_->edProximoAcompanhamento;
    FirstTabField = edComentario;
    platform::ui::On(cbProximoAcompanhamento, &QCheckBox::clicked, [this] { ProximoAcompanhamentoClick(); });
}

TF_Acompanhamento_Titulo_Receber::~TF_Acompanhamento_Titulo_Receber() = default;

void TF_Acompanhamento_Titulo_Receber::Vincula(platform::db::DataSource& DS_Comentario)
{
    edComentario->SetDataSource(&DS_Comentario);
    edComentario->SetDataField(QStringLiteral("COMENTARIO"));
    edProximoAcompanhamento->SetDataSource(&DS_Comentario);
    edProximoAcompanhamento->SetDataField(QStringLiteral("DATA_PROX_OCORRENCIA"));
    // The cast is unchecked: the source must already carry a dataset, and that dataset must be a
    // Query.
    MainTable = static_cast<platform::db::Query*>(DS_Comentario.GetDataSet());
}

void TF_Acompanhamento_Titulo_Receber::FormShow()
{
    TF_DetailGrid5::FormShow();
    // A stored date means ticked. setChecked doesn't emit clicked, so the handler is called by
    // hand below; without it the date edit would keep its designed state.
    cbProximoAcompanhamento->setChecked(MainTable && !MainTable->FieldByName("DATA_PROX_OCORRENCIA")->IsNull());
    ProximoAcompanhamentoClick();
    edComentario->setFocus();
}

void TF_Acompanhamento_Titulo_Receber::ProximoAcompanhamentoClick()
{
    const bool marcado = cbProximoAcompanhamento->isChecked();
    edProximoAcompanhamento->setEnabled(marcado);
    QPalette cor = edProximoAcompanhamento->palette();
    // An unticked date takes the form's button colour, so it looks as disabled as it is.
    cor.setColor(QPalette::Base, palette().color(marcado ? QPalette::Base : QPalette::Button));
    edProximoAcompanhamento->setPalette(cor);
}
