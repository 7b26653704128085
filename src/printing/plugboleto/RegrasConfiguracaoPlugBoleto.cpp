/*
 * Brings the typed settings to one plain form and then tests that form, giving back the first
 * setting that fails. ConfiguracaoDigitada has to run before RecusaConfiguracaoPlugBoleto: a final
 * "/" counts as a path and a CNPJ with its marks misses the 14-digit pattern, so text taken
 * straight from the window could be refused though it is right. Both work on the values handed to
 * them and leave storing and showing messages to the caller.
 */
#include "src/printing/plugboleto/RegrasConfiguracaoPlugBoleto.h"

#include "src/foundation/core/DigitosVerificadores.h"
#include "src/foundation/core/Texto.h"

#include <QRegularExpression>
#include <QUrl>

namespace korva::impressao::plugboleto {

namespace {

QString Endereco(QString texto)
{
    texto = texto.trimmed();
    while (texto.endsWith(u'/'))
        texto.chop(1);
    return texto;
}

// A CNPJ as typed, with or without its marks: its digits; anything else is kept
// so that the check names it.
QString Cnpj(const QString& texto)
{
    // Empty text matches too, so a blank CNPJ stays blank. "12.345" becomes "12345", while "12A45"
    // is kept whole and later appears in the refusal message.
    static const QRegularExpression marcas(QStringLiteral("^[0-9./\\- ]*$"));
    const QString t = texto.trimmed();
    return marcas.match(t).hasMatch() ? SomenteNumeros(t) : t;
}

bool EnderecoValido(const QString& texto)
{
    const QUrl url(texto, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    return url.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https")) && !url.host().isEmpty()
        && url.path().isEmpty() && !url.hasQuery() && !url.hasFragment() && url.userInfo().isEmpty();
}

bool CnpjValido(const QString& texto)
{
    static const QRegularExpression catorze(QStringLiteral("^[0-9]{14}$"));
    // The pattern comes first, so ValidaCNPJ is called with exactly 14 digits.
    return catorze.match(texto).hasMatch() && ValidaCNPJ(texto);
}

}  // namespace

ConfiguracaoPlugBoleto ConfiguracaoDigitada(ConfiguracaoPlugBoleto c)
{
    c.EnderecoApiPlugBoleto = Endereco(c.EnderecoApiPlugBoleto);
    c.EnderecoImpressaoPlugBoleto = Endereco(c.EnderecoImpressaoPlugBoleto);
    c.CnpjSoftwareHousePlugBoleto = Cnpj(c.CnpjSoftwareHousePlugBoleto);
    c.TokenSoftwareHousePlugBoleto = c.TokenSoftwareHousePlugBoleto.trimmed();
    c.CnpjCedentePlugBoleto = Cnpj(c.CnpjCedentePlugBoleto);
    return c;
}

std::optional<RecusaConfiguracao> RecusaConfiguracaoPlugBoleto(const ConfiguracaoPlugBoleto& c)
{
    // The tests follow the order of CampoConfiguracao and stop at the first failure, so a later
    // bad setting shows up once the earlier ones are right.
    if (!EnderecoValido(c.EnderecoApiPlugBoleto))
        return RecusaConfiguracao{CampoConfiguracao::EnderecoApi,
                                  QStringLiteral("Informe o endereço da API de boletos como esquema e servidor (https://servidor).")};
    if (!EnderecoValido(c.EnderecoImpressaoPlugBoleto))
        return RecusaConfiguracao{CampoConfiguracao::EnderecoImpressao,
                                  QStringLiteral("Informe o endereço de impressão de boletos como esquema e servidor (https://servidor).")};
    if (!CnpjValido(c.CnpjSoftwareHousePlugBoleto))
        return RecusaConfiguracao{CampoConfiguracao::CnpjSoftwareHouse,
                                  QStringLiteral("O CNPJ da software house (%1) não é um CNPJ válido de 14 dígitos.")
                                      .arg(c.CnpjSoftwareHousePlugBoleto)};
    // ConfiguracaoDigitada trims the token but keeps its case, so one with upper-case letters is
    // refused here. The message leaves the token out, unlike those that quote the CNPJ.
    static const QRegularExpression token(QStringLiteral("^[0-9a-f]{32}$"));
    if (!token.match(c.TokenSoftwareHousePlugBoleto).hasMatch())
        return RecusaConfiguracao{CampoConfiguracao::TokenSoftwareHouse,
                                  QStringLiteral("O token da software house deve ter 32 dígitos hexadecimais minúsculos.")};
    if (!c.CnpjCedentePlugBoleto.isEmpty() && !CnpjValido(c.CnpjCedentePlugBoleto))
        return RecusaConfiguracao{CampoConfiguracao::CnpjCedente,
                                  QStringLiteral("O CNPJ do cedente (%1) não é um CNPJ válido de 14 dígitos.").arg(c.CnpjCedentePlugBoleto)};
    return std::nullopt;
}

}  // namespace korva::impressao::plugboleto
