#include "src/settlement/U_DataMovimentoCheque.h"

#include "platform/ui/data/DateEdit.h"

#include <QFormLayout>
#include <QWidget>

TF_DataMovimentoCheque::TF_DataMovimentoCheque(QObject* owner) : TFilter(owner)
{
    SetName(QStringLiteral("F_DataMovimentoCheque"));
    SetCaption(QStringLiteral("Detalhes Identificação Crédito Cheques"));
    auto* corpo = new QWidget(this);
    auto* form = new QFormLayout(corpo);
    e_Data = new platform::ui::DateEdit(corpo);
    e_Data->setObjectName(QStringLiteral("e_Data"));
    form->addRow(QStringLiteral("Data"), e_Data);
    Layout()->addWidget(corpo);
}

void TF_DataMovimentoCheque::FormShow()
{
    TFilter::FormShow();
    e_Data->SetDate(Data);
    e_Data->setFocus();
}

void TF_DataMovimentoCheque::B_OKClick()
{
    // A date that cannot be read leaves the row's date as it was.
    if (!e_Data->Date().isNull())
        Data = e_Data->Date();
    TFilter::B_OKClick();
}
