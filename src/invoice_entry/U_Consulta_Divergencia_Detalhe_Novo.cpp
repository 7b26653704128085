/*
 * Shows an invoice's divergences that have no occurrence item yet, in a read-only grid. The
 * constructor prepares the statement, the data source and the columns but reads nothing; Abre
 * supplies the invoice and loads the rows.
 */
#include "src/invoice_entry/U_Consulta_Divergencia_Detalhe_Novo.h"

#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/invoice_entry/ConferenciaNotaEntrada.h"

#include "ui_U_Consulta_Divergencia_Detalhe_Novo.h"

TF_Consulta_Divergencia_Detalhe_Novo::TF_Consulta_Divergencia_Detalhe_Novo(QObject* owner)
    : TF_Single_Form(owner), Q_Compra(&Data_Base()), ui_(std::make_unique<Ui::TF_Consulta_Divergencia_Detalhe_Novo>())
{
    SetName(QStringLiteral("F_Consulta_Divergencia_Detalhe_Novo"));
    SetCaption(QStringLiteral("Detalhes Divergências"));
    MontaCorpo(*this, *ui_);
    grdDivergencias = ui_->grdDivergencias;
    // The quoted aliases serve as field names for the grid columns below, so both must be spelled
    // alike, accents included. The NOT EXISTS drops a divergence as soon as an occurrence item
    // refers to it. The id is selected and orders the rows but gets no column.
    Q_Compra.SQL().SetText(QStringLiteral(R"SQL(SELECT D.TIPO "Tipo", D.DESCRICAO "Ocorrência", D.VALOR_A "Valor A",
       D.VALOR_B "Valor B", D.ID_NOTA_ENTRADA_DIVERGENCIA
  FROM KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA D
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_OCORR_ITEM OI
                    WHERE OI.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA)
 ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA)SQL"));
    DS_Compra.SetDataSet(&Q_Compra);
    grdDivergencias->SetDataSource(&DS_Compra);
    grdDivergencias->SetReadOnly(true);
    for (const char* campo : {"Tipo", "Ocorrência", "Valor A", "Valor B"}) {
        auto* coluna = grdDivergencias->Columns().Add();
        coluna->SetFieldName(QString::fromUtf8(campo));
        coluna->Title().SetCaption(QString::fromUtf8(campo));
    }
    // Obligatory divergences in red, as in the conference tab.
    grdDivergencias->OnDrawColumnCell = &korva::nota_entrada::TConferenciaNotaEntrada::CorDaDivergencia;
}

TF_Consulta_Divergencia_Detalhe_Novo::~TF_Consulta_Divergencia_Detalhe_Novo() = default;

void TF_Consulta_Divergencia_Detalhe_Novo::Abre(const QVariant& SequencialNota)
{
    // Closing first lets the same dialog be reused: the query reopens with the new invoice's
    // number instead of keeping the previous rows.
    Q_Compra.Close();
    Q_Compra.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(SequencialNota);
    Q_Compra.Open();
}

void TF_Consulta_Divergencia_Detalhe_Novo::FormShow()
{
    TF_Single_Form::FormShow();
    grdDivergencias->setFocus();
}
