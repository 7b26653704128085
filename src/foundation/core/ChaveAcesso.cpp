/*
 * Compares an access key with the invoice data typed in and builds the text of their differences.
 * Length and check digit come first and end the check at once; the later comparisons cut the key
 * at fixed positions and rely on that length. Those comparisons gather their messages, so the user
 * sees every difference in one text.
 */
#include "src/foundation/core/ChaveAcesso.h"

#include "src/foundation/core/DigitosVerificadores.h"
#include "src/foundation/core/EConvertError.h"
#include "src/foundation/core/Formatacao.h"

#include <QStringList>

namespace korva {

namespace {

constexpr int kTamanhoChave = 44;
const QString kQuebra = QStringLiteral("\n");

// Positions are 1-based, as the key's layout is written.
QString Trecho(const QString& chave, int inicio, int tamanho) { return chave.mid(inicio - 1, tamanho); }

int Inteiro(const QString& texto)
{
    // Accepts plain digits only, where toInt alone would also take signs and blanks. The longest
    // piece read here has 9 digits, which fits an int.
    bool ok = !texto.isEmpty();
    for (const QChar c : texto)
        ok = ok && c >= u'0' && c <= u'9';
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' não é um número inteiro válido").arg(texto));
    return texto.toInt();
}

// Series 890 to 899 belong to invoices issued on the tax authority's own
// site, whose key need not carry the supplier's document.
bool SerieAvulsa(const QString& serie)
{
    // A series that is not a number counts as an ordinary one instead of raising.
    try {
        const int numero = Inteiro(serie);
        return numero >= 890 && numero <= 899;
    } catch (const EConvertError&) {
        return false;
    }
}

}  // namespace

QString ValidaChaveAcesso(const QString& Chave, int UF, const QString& CNPJEmitente, const QDateTime& DataEmissao,
                          int Modelo, int Serie, int Numero, const QString& CNPJAlternativo)
{
    if (Chave.size() != kTamanhoChave)
        return QStringLiteral("Chave de Acesso deve possuir 44 dígitos") + kQuebra;
    if (Modulo11(Chave.left(kTamanhoChave - 1), 9, false) != Chave.right(1))
        return QStringLiteral("Chave de Acesso Inválida!") + kQuebra;
    // Without an issuer there is nothing to compare with, so a well-formed key is enough.
    if (CNPJEmitente.isEmpty())
        return {};

    QStringList linhas;
    if (Inteiro(Trecho(Chave, 1, 2)) != UF)
        linhas << QStringLiteral("   Estado inválido");
    if (Trecho(Chave, 5, 2) != FormatDateTime(QStringLiteral("mm"), DataEmissao))
        linhas << QStringLiteral("   Mês Inválido");
    if (Trecho(Chave, 3, 2) != FormatDateTime(QStringLiteral("yy"), DataEmissao))
        linhas << QStringLiteral("   Ano Inválido");
    // The key may name the supplier or the alternative document (the
    // company's own, on invoices it issues to itself).
    const QString documento = Trecho(Chave, 7, 14);
    // The issuer's document is padded to the key's 14 positions: an 11-digit CPF gains three
    // leading zeros. The alternative document is compared as given.
    const bool outroEmitente = documento != CNPJEmitente.trimmed().rightJustified(14, u'0');
    const bool outroAlternativo = CNPJAlternativo.isEmpty() || documento != CNPJAlternativo;
    if (outroEmitente && outroAlternativo && !SerieAvulsa(Trecho(Chave, 23, 3)))
        linhas << QStringLiteral("   CNPJ/CPF inválido");
    if (Inteiro(Trecho(Chave, 21, 2)) != Modelo)
        linhas << QStringLiteral("   Modelo inválido");
    // Compared as numbers, so "001" in the key agrees with series 1.
    if (Inteiro(Trecho(Chave, 23, 3)) != Serie)
        linhas << QStringLiteral("   Série inválida");
    if (Inteiro(Trecho(Chave, 26, 9)) != Numero)
        linhas << QStringLiteral("   Número inválido");

    if (linhas.isEmpty())
        return {};
    QString texto = QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: ") + kQuebra;
    for (const QString& linha : linhas)
        texto += linha + kQuebra;
    return texto + QStringLiteral("Por Favor Corrija a Informação e Tente Novamente!");
}

}  // namespace korva
