/*
 * Turns two yes-or-no answers from the data layer into warnings for the user. The boleto check
 * hands its answer back and the caller decides what to do, while the CT-e check returns only when
 * the user is allowed.
 */
#include "src/foundation/forms/AvisosFiscais.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/VerificacoesFiscais.h"

namespace korva {

// Conta serves only the message; the answer comes from the two numbers, so it is the same with
// MostraMensagem off.
bool VerificaHomologacaoBoleto(const QString& Conta, bool MostraMensagem, double SequencialContaCorrente,
                               double IdEspecieCobranca)
{
    const bool homologado = BoletoHomologado(SequencialContaCorrente, IdEspecieCobranca);
    if (!homologado && MostraMensagem) {
        platform::ui::MessageBox(
            QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ") + Conta
                + QStringLiteral(", espécie de cobrança ") + FormatFloat(QStringLiteral("00000"), IdEspecieCobranca)
                + QStringLiteral(" ")
                + QStringLiteral(" e não será possível a emissão do boleto, por favor, contacte o administrador do "
                                 "sistema!"),
            QStringLiteral(".:: Advertência ::."), platform::ui::MB_OK | platform::ui::MB_ICONWARNING);
    }
    return homologado;
}

void VerificaPermissaoManifestoCTe()
{
    if (PermiteManifestoCTe())
        return;
    platform::ui::MessageDlg(QStringLiteral("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de "
                                            "Funcionário aba \"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"),
                             platform::ui::mtWarning, platform::ui::mbOK);
    // Comes after the dialog, so the user has read the reason before the caller's action ends.
    platform::Abort();
}

}  // namespace korva
