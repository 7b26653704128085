/*
 * Shows or prints one of two credit reports, which belong to the RelatoriosIdentificacaoCredito
 * received by reference; that object must outlive the form. Both buttons follow the same order:
 * Escolhido picks the report, Prepara loads it, and then it is previewed or printed.
 */
#include "src/settlement/U_Rel_Identificacao_credito.h"

#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/settlement/RelatoriosIdentificacaoCredito.h"

#include "ui_U_Rel_Identificacao_credito.h"

#include <QPrinter>
#include <QRadioButton>

TF_Rel_Identificacao_credito::TF_Rel_Identificacao_credito(
    korva::liquidacao::credito::RelatoriosIdentificacaoCredito& relatorios, QObject* owner)
    : TF_Print_Form(owner), ui_(std::make_unique<Ui::TF_Rel_Identificacao_credito>()), relatorios_(relatorios)
{
    SetName(QStringLiteral("F_Rel_Identificacao_credito"));
    SetCaption(QStringLiteral("Relatório Identificação de Crédito"));
    MontaCorpo(*this, *ui_);
    RbAnalitico = ui_->RbAnalitico;
    RbSintetico = ui_->RbSintetico;
}

// Defaulted here because deleting ui_ needs the complete Ui class.
TF_Rel_Identificacao_credito::~TF_Rel_Identificacao_credito() = default;

platform::report::Report& TF_Rel_Identificacao_credito::Escolhido()
{
    // Only RbAnalitico is asked, so the synthetic report is also the answer when neither button is
    // checked.
    return RbAnalitico->isChecked() ? relatorios_.Analitico() : relatorios_.Sintetico();
}

void TF_Rel_Identificacao_credito::B_VisualizaClick()
{
    platform::report::Report& relatorio = Escolhido();
    relatorios_.Prepara(relatorio);  // the list's rows as they are now
    const std::unique_ptr<TF_Preview> previa(platform::ui::CreateForm<TF_Preview>(this));
    previa->Execute(relatorio);
}

void TF_Rel_Identificacao_credito::B_ImprimeClick()
{
    platform::report::Report& relatorio = Escolhido();
    relatorios_.Prepara(relatorio);
    // The page count is read after Prepara. A report without pages ends here, before a printer is
    // created or configured.
    if (relatorio.PageCount() == 0)
        return;
    QPrinter impressora(QPrinter::HighResolution);
    PrintDialog1.ConfiguraImpressora(impressora);
    relatorio.Print(impressora);
}
