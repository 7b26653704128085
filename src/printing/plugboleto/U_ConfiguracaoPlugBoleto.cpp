/*
 * Fills the window's five edits from the stored settings and, on SpeedButton2Click, normalises,
 * checks and stores what they hold. A refused setting is reported and its edit gets the focus,
 * with nothing written. The edits are the only copy of the values between showing and storing.
 */
#include "src/printing/plugboleto/U_ConfiguracaoPlugBoleto.h"

#include "platform/ui/DialogService.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/printing/plugboleto/PlugBoleto.h"
#include "src/printing/plugboleto/RegrasConfiguracaoPlugBoleto.h"

#include "ui_U_ConfiguracaoPlugBoleto.h"

#include <QLineEdit>

using namespace korva::impressao::plugboleto;

TF_ConfiguracaoPlugBoleto::TF_ConfiguracaoPlugBoleto(QObject* owner) : TFilter5(owner)
{
    SetName(QStringLiteral("F_ConfiguracaoPlugBoleto"));
    SetCaption(QStringLiteral("Configuração do Serviço de Boletos"));
    Ui::TF_ConfiguracaoPlugBoleto ui;
    // MontaCorpo has to fill ui before its pointers are copied; ui itself ends with the
    // constructor, so the members are what later methods use.
    MontaCorpo(*this, ui);
    Edit_EnderecoApi = ui.Edit_EnderecoApi;
    Edit_EnderecoImpressao = ui.Edit_EnderecoImpressao;
    Edit_CnpjSoftwareHouse = ui.Edit_CnpjSoftwareHouse;
    Edit_TokenSoftwareHouse = ui.Edit_TokenSoftwareHouse;
    Edit_CnpjCedente = ui.Edit_CnpjCedente;
}

void TF_ConfiguracaoPlugBoleto::FormShow()
{
    TFilter5::FormShow();
    // This reader returns missing settings as empty. LeConfiguracaoPlugBoleto raises on them,
    // which would keep the window from being used to fill them in.
    const ConfiguracaoPlugBoleto c = LeConfiguracaoArmazenadaPlugBoleto();
    Edit_EnderecoApi->setText(c.EnderecoApiPlugBoleto);
    Edit_EnderecoImpressao->setText(c.EnderecoImpressaoPlugBoleto);
    Edit_CnpjSoftwareHouse->setText(c.CnpjSoftwareHousePlugBoleto);
    Edit_TokenSoftwareHouse->setText(c.TokenSoftwareHousePlugBoleto);
    Edit_CnpjCedente->setText(c.CnpjCedentePlugBoleto);
    Edit_EnderecoApi->setFocus();
}

void TF_ConfiguracaoPlugBoleto::SpeedButton2Click()
{
    // The values are matched by position to the fields of ConfiguracaoPlugBoleto. All five are
    // strings, so a swapped pair would still compile.
    const ConfiguracaoPlugBoleto c = ConfiguracaoDigitada({Edit_EnderecoApi->text(), Edit_EnderecoImpressao->text(),
                                                           Edit_CnpjSoftwareHouse->text(), Edit_TokenSoftwareHouse->text(),
                                                           Edit_CnpjCedente->text()});
    if (const auto recusa = RecusaConfiguracaoPlugBoleto(c)) {
        platform::ui::MessageDlg(recusa->mensagem, platform::ui::mtError, {platform::ui::mbOK});
        // Indexed by CampoConfiguracao, so both orders must stay equal: TokenSoftwareHouse is 3
        // and picks the fourth edit.
        QLineEdit* const campos[] = {Edit_EnderecoApi, Edit_EnderecoImpressao, Edit_CnpjSoftwareHouse, Edit_TokenSoftwareHouse,
                                     Edit_CnpjCedente};
        campos[static_cast<int>(recusa->campo)]->setFocus();
        return;
    }
    // Stored before the base class handles the click, so an exception while writing skips that
    // handling.
    GravaConfiguracaoPlugBoleto(c);
    TFilter5::SpeedButton2Click();
}
