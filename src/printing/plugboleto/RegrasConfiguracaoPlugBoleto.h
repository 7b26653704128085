#pragma once

#include "src/printing/plugboleto/PlugBoleto.h"

#include <QString>

#include <optional>

// The boleto web service's five settings as typed in their window: made
// plain (trimmed, CNPJs as their digits, addresses without a final "/") and
// checked against what the service expects of them.
namespace korva::impressao::plugboleto {

enum class CampoConfiguracao { EnderecoApi, EnderecoImpressao, CnpjSoftwareHouse, TokenSoftwareHouse, CnpjCedente };

struct RecusaConfiguracao {
    CampoConfiguracao campo;
    QString mensagem;
};

ConfiguracaoPlugBoleto ConfiguracaoDigitada(ConfiguracaoPlugBoleto configuracao);

// The first setting that cannot serve, with its reason: an address that is
// not "http(s)://" and a host, a CNPJ that is not 14 digits with valid check
// digits (the beneficiary's may stay empty: it is the software house's), a
// token that is not 32 lower-case hexadecimal digits.
std::optional<RecusaConfiguracao> RecusaConfiguracaoPlugBoleto(const ConfiguracaoPlugBoleto& configuracao);

}  // namespace korva::impressao::plugboleto
