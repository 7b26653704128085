#include "src/invoice_entry/U_Consulta_Divergencia_Detalhe_Novo.h"

#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_U_Consulta_Divergencia_Detalhe_Novo.h"

TF_Consulta_Divergencia_Detalhe_Novo::TF_Consulta_Divergencia_Detalhe_Novo(QObject* owner)
    : TF_Single_Form(owner), Q_Compra(&Data_Base()), ui_(std::make_unique<Ui::TF_Consulta_Divergencia_Detalhe_Novo>())
{
    SetName(QStringLiteral("F_Consulta_Divergencia_Detalhe_Novo"));
    SetCaption(QStringLiteral("Detalhes Divergências"));
    MontaCorpo(*this, *ui_);
    grdDivergencias = ui_->grdDivergencias;
    Q_Compra.SQL().SetText(QStringLiteral(R"SQL(SELECT D.TIPO "Tipo", D.DESCRICAO "Ocorrência", D.VALOR_A "Valor A",
       D.VALOR_B "Valor B", D.ID_NOTA_ENTRADA_DIVERGENCIA
  FROM KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA D
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NVL(D.SITUACAO, 'P') = 'P'
 ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA)SQL"));
    DS_Compra.SetDataSet(&Q_Compra);
    grdDivergencias->SetDataSource(&DS_Compra);
}

TF_Consulta_Divergencia_Detalhe_Novo::~TF_Consulta_Divergencia_Detalhe_Novo() = default;

void TF_Consulta_Divergencia_Detalhe_Novo::Abre(const QVariant& SequencialNota)
{
    Q_Compra.Close();
    Q_Compra.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(SequencialNota);
    Q_Compra.Open();
}

void TF_Consulta_Divergencia_Detalhe_Novo::FormShow()
{
    TF_Single_Form::FormShow();
    grdDivergencias->setFocus();
}
