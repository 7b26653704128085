/*
 * Holds the rules for typing and saving a PIX key, all driven by the key type that the stored code
 * is first turned into. While the user types, the type decides the length limit, the accepted keys
 * and the phone prefix; on leaving the field the key is checked and normalised. Banrisul has a
 * further check when saving and a rule that locks the bank data. Nothing is kept between calls.
 */
#include "src/payables/ChavePix.h"

namespace korva::titulo_pagar {

TipoChavePix TipoChavePixDoCodigo(const QString& tipoChave)
{
    const QString codigo = tipoChave.trimmed();
    if (codigo == u"01")
        return TipoChavePix::Telefone;
    if (codigo == u"02")
        return TipoChavePix::Email;
    if (codigo == u"03")
        return TipoChavePix::CpfCnpj;
    if (codigo == u"04")
        return TipoChavePix::Aleatoria;
    if (codigo == u"05")
        return TipoChavePix::DadosBancarios;
    // An empty or unknown code is not an error; it means that no type was chosen.
    return TipoChavePix::Nenhum;
}

int TamanhoChavePix(TipoChavePix tipo)
{
    switch (tipo) {
    case TipoChavePix::Telefone:
    case TipoChavePix::CpfCnpj:
        // Fits a CNPJ of 14 digits and a phone with its prefix: "+55", two digits of area code and
        // nine of number also make 14.
        return 14;
    case TipoChavePix::Email:
        return 77;
    default:
        return 40;
    }
}

bool AceitaTeclaChavePix(TipoChavePix tipo, QChar tecla)
{
    if (tipo != TipoChavePix::Telefone && tipo != TipoChavePix::CpfCnpj)
        return true;
    // Backspace (0x08) arrives as a character like the others, so leaving it out would stop the
    // user from deleting.
    return (tecla >= u'0' && tecla <= u'9') || tecla == QChar(0x08);
}

QString CompletaChavePix(TipoChavePix tipo, const QString& texto)
{
    // Only a text of exactly one digit is completed: "5" becomes "+555", which has four characters
    // and is not prefixed again on the next call. The plus sign has to come from here, as
    // AceitaTeclaChavePix does not let it be typed.
    if (tipo == TipoChavePix::Telefone && texto.size() == 1 && texto[0] >= u'0' && texto[0] <= u'9')
        return QStringLiteral("+55") + texto;
    return texto;
}

TalvezRecusa SaidaChavePix(TipoChavePix tipo, QString& chave)
{
    if (tipo == TipoChavePix::Email && !chave.trimmed().isEmpty() && !chave.contains(u'@'))
        return Erro(QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."));
    // Measured as it is stored: upper case may lengthen a letter ("ŉ" is "ʼN").
    const QString gravada = chave.toUpper();
    const qsizetype tamanho = gravada.trimmed().size();
    // A blank key passes here; whether one is required is decided when saving.
    if (tipo == TipoChavePix::CpfCnpj && tamanho > 0 && tamanho != 11 && tamanho != 14)
        return Erro(QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."));
    // Assigned only once the checks have passed, so a refused key stays as the user typed it.
    chave = gravada;
    return std::nullopt;
}

TalvezRecusa ConfereGravacaoPixBanrisul(const GravacaoPixBanrisul& gravacao)
{
    if (gravacao.camaraPix && gravacao.modalidade != u"45")
        return Advertencia(QStringLiteral(
            "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""));
    // The key rules below concern "45" alone; other launch forms pass at this point whatever the
    // key fields hold.
    if (gravacao.modalidade != u"45")
        return std::nullopt;
    if (gravacao.tipoChave == TipoChavePix::Nenhum)
        return Advertencia(QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o "
                                     "campo \"Tipo PIX\" prenchido! Por favor verifique"));
    // Bank data is the one type that identifies the payee without a key.
    if (gravacao.tipoChave != TipoChavePix::DadosBancarios && gravacao.chave.trimmed().isEmpty())
        return Advertencia(QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o "
                                     "campo \"CHAVE PIX\" prenchido! Por favor verifique"));
    return std::nullopt;
}

bool ContaBanrisulBloqueadaPelaChave(TipoChavePix tipo, bool grupoHabilitado)
{
    return grupoHabilitado && tipo != TipoChavePix::Nenhum && tipo != TipoChavePix::DadosBancarios;
}

}  // namespace korva::titulo_pagar
