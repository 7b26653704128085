#pragma once

#include "src/payables/RecusaModalidade.h"

#include <QChar>
#include <QString>

// The PIX key editors of the modality window: how long a key may be, which
// keys the memo takes and the check on leaving it.
namespace korva::titulo_pagar {

// TIPO_CHAVE as stored: "01" phone, "02" e-mail, "03" CPF/CNPJ, "04" random
// key; Banrisul also "05" bank data.
enum class TipoChavePix { Nenhum, Telefone, Email, CpfCnpj, Aleatoria, DadosBancarios };

TipoChavePix TipoChavePixDoCodigo(const QString& tipoChave);

int TamanhoChavePix(TipoChavePix tipo);

// Phone and CPF/CNPJ keys take only digits (and backspace).
bool AceitaTeclaChavePix(TipoChavePix tipo, QChar tecla);

// A phone key starts with the country code: a lone first digit becomes
// "+55" and the digit. Anything else is returned as it is.
QString CompletaChavePix(TipoChavePix tipo, const QString& texto);

// Leaving the memo: an e-mail without "@" or a CPF/CNPJ that is neither 11 nor
// 14 characters long is refused; otherwise the key is put in upper case.
TalvezRecusa SaidaChavePix(TipoChavePix tipo, QString& chave);

// Banrisul's save: the PIX clearing house only with launch form "45", and
// "45" needs a key type and, for the first four types, a key.
struct GravacaoPixBanrisul {
    QString modalidade;
    bool camaraPix = false;  // the clearing-house group is on "PIX"
    TipoChavePix tipoChave = TipoChavePix::Nenhum;
    QString chave;
};
inline const QString kTituloOpcaoNaoDisponivel = QStringLiteral(".:: Opção Não Disponível ::.");
TalvezRecusa ConfereGravacaoPixBanrisul(const GravacaoPixBanrisul& gravacao);

// While a key type among the first four is chosen (and the group is enabled)
// Banrisul's payee bank data cannot be typed.
bool ContaBanrisulBloqueadaPelaChave(TipoChavePix tipo, bool grupoHabilitado);

}  // namespace korva::titulo_pagar
