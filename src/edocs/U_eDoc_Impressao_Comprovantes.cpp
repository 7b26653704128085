/*
 * Offers a modal choice of printouts in which print and preview both end in the same check of the
 * two boxes. FormShow starts each showing with Cancel and no preview, and Confirma replaces both
 * values once the choice passes, so the caller finds a consistent pair after the dialog closes.
 */
#include "src/edocs/U_eDoc_Impressao_Comprovantes.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/comprovantes/RegrasComprovantes.h"
#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_U_eDoc_Impressao_Comprovantes.h"

#include <QCheckBox>
#include <QToolButton>

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(QObject* owner)
    : TF_Print_Form5(owner), ui_(std::make_unique<Ui::TF_eDoc_Impressao_Comprovantes>())
{
    SetName(QStringLiteral("F_eDoc_Impressao_Comprovantes"));
    SetCaption(QStringLiteral("Impressão Comprovantes"));
    MontaCorpo(*this, *ui_);
    cbxComprovanteEntrega = ui_->cbxComprovanteEntrega;
    cbxRelacaoCanhotos = ui_->cbxRelacaoCanhotos;
    B_Imprime->setText(QStringLiteral("Im&prime"));
    resize(300, 140);
}

TF_eDoc_Impressao_Comprovantes::~TF_eDoc_Impressao_Comprovantes() = default;

void TF_eDoc_Impressao_Comprovantes::FormShow()
{
    TF_Print_Form5::FormShow();
    // Closing by the frame leaves Cancel: nothing is printed.
    SetModalResult(platform::ui::mrCancel);
    vVisualiza = false;
}

void TF_eDoc_Impressao_Comprovantes::Confirma(bool Visualiza)
{
    const QString recusa = korva::edoc::comprovantes::RecusaEscolha(cbxComprovanteEntrega->isChecked(),
                                                                      cbxRelacaoCanhotos->isChecked());
    if (!recusa.isEmpty()) {
        platform::ui::MessageDlg(recusa, platform::ui::mtWarning, {platform::ui::mbOK});
        // Abort has to leave the method here: if the lines below were reached, the dialog would
        // close with OK on a refused choice.
        platform::Abort();
    }
    vVisualiza = Visualiza;
    SetModalResult(platform::ui::mrOk);
}

void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick() { Confirma(false); }

void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick()
{
    // The base handler runs before the check, so it also runs for a choice that Confirma then
    // refuses.
    TF_Print_Form5::B_VisualizaClick();
    Confirma(true);
}

void TF_eDoc_Impressao_Comprovantes::B_SairClick() { SetModalResult(platform::ui::mrCancel); }
