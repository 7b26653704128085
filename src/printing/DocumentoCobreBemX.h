#pragma once

#include "src/printing/ComposicaoBoleto.h"
#include "src/printing/ConsultasBoleto.h"
#include "src/printing/boleto/CobreBemX.h"

#include <QDate>
#include <QString>

// What the boleto form hands the COM boleto component for one title: the
// account, the e-mail and print defaults, then the title's document.
namespace korva::impressao {

inline constexpr const char* kSemCaminhoImagensCobreBemX = "É necessário informar o caminho das imagens nos Parâmetros Financeiro!";

// The account and its defaults; the image folder must be set.
void ConfiguraCobreBemX(boleto::cobrebemx::ContaCorrente& componente, const LinhaBoleto& linha,
                        const ParametrosBoleto& parametros, const AgenciaBoleto& agencia);

struct ContextoCobreBemX {
    QString nossoNumero;          // bank 104's without its first digit
    QString htmlBanco;            // the bank's personalised receipt; empty: none
    QDate hoje;
    ObservacaoBanco observacao;
};

// Adds the title's document. Returns the refusal of a blank, zero or
// non-numeric nosso número ("Nosso Número em branco ou Inválido (…)"),
// empty when the document may print.
QString AdicionaDocumentoCobreBemX(boleto::cobrebemx::ContaCorrente& componente, const LinhaBoleto& linha,
                                   const ParametrosBoleto& parametros, const ContextoCobreBemX& contexto,
                                   FonteObservacao& fonte = FonteObservacaoBanco());

}  // namespace korva::impressao
