#pragma once

#include "src/payables/ConfiguracaoModalidadeBanco.h"
#include "src/payables/LinhaColunas.h"
#include "src/payables/RecusaModalidade.h"

#include <QString>

#include <optional>

// The small choices of the bank tabs beside the launch form: option groups
// that default related columns, the FGTS boxes, the Banrisul clearing house
// that guards the PIX fields, and the INSS payment code and bar-code type
// lookups.
namespace korva::titulo_pagar {

// Leaving the older Bradesco DOC page's purpose group: an empty account type,
// or the one-digit "1" (current) or "2" (savings) the other pages use, becomes
// its two-digit form; true when it changed (the focus moves to the group).
bool AjustaTipoContaDoc(LinhaColunas& linha);

// Leaving the DOC/TED kind (older Bradesco) or the HSBC account type: an empty
// purpose gets its default ("1" and "20"); true when it was written.
bool FinalidadePadraoDoc(LinhaColunas& linha);
bool FinalidadePadraoHsbc(LinhaColunas& linha);

// A "Pagamento de FGTS" box changed: outside editing nothing happens (false);
// on a new FGTS row the taxpayer kind becomes 2. True: configure again.
bool MudaPagamentoFgts(LinhaColunas& linha, EstadoLinha estado);

// The clearing-house group of the Banrisul page (the Safra page shares the
// handler, but the group it reads is always Banrisul's).
struct CliqueCamaraCompensacao {
    std::optional<bool> pixHabilitado;  // PIX panel, key type, account type and key memo
    TalvezRecusa recusa;                // then the click ends
};
inline const QString kRecusaPixCamara =
    QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
CliqueCamaraCompensacao ClicaCamaraCompensacao(bool grupoBanrisulHabilitado, bool pixEscolhido, LinhaColunas& linha,
                                               EstadoLinha estado);

// The INSS payment code typed on a tax page: its id and description, or the
// refusal when no row has it (both then cleared, the code stays). A code of 0
// or none looks nothing up.
inline const QString kInssNaoLocalizado = QStringLiteral("Atenção! \rCódigo de Pagamento não localizado!");
struct ParametroInss {
    QString id;
    QString descricao;
};
using LeParametroInss = std::optional<ParametroInss> (*)(qint64 codigo);
std::optional<ParametroInss> ParametroInssDoCodigo(qint64 codigo);
TalvezRecusa SaiCodigoPagamentoInss(LinhaColunas& linha, LeParametroInss le = ParametroInssDoCodigo);

// The INSS code of the HSBC account-credit page: the description of the code
// (empty when no row has it); the id only when a row has it; no message.
void SaiCodigoInssHsbc(LinhaColunas& linha, LeParametroInss le = ParametroInssDoCodigo);

// Description of a payee bank's bar-code type; empty when the type is not the bank's.
QString DescricaoTipoCodBar(qint64 idTipoCodBar, qint64 bancoFornecedor);
inline const QString kInformeBancoFornecedor = QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!");

}  // namespace korva::titulo_pagar
