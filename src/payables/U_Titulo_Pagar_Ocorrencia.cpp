/*
 * Builds the "Observação" window and exposes its text box through Memo1, leaving the remaining
 * behaviour to the base form.
 */
#include "src/payables/U_Titulo_Pagar_Ocorrencia.h"

#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_U_Titulo_Pagar_Ocorrencia.h"

#include <QPlainTextEdit>

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(QObject* owner)
    : TF_Single_Form5(owner), ui_(std::make_unique<Ui::TF_Titulo_Pagar_Ocorrencia>())
{
    SetName(QStringLiteral("F_Titulo_Pagar_Ocorrencia"));
    SetCaption(QStringLiteral("Observação"));
    MontaCorpo(*this, *ui_);
    Memo1 = ui_->Memo1;
}

// Defined here, where the generated Ui type is complete for unique_ptr.
TF_Titulo_Pagar_Ocorrencia::~TF_Titulo_Pagar_Ocorrencia() = default;
