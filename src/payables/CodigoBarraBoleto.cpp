/*
 * Decides whether a bank and modality call for a boleto check, and checks the text as a bar code
 * or as a typeable line. A line is tested twice: its own field digits first, then the general
 * digit of the bar code rebuilt from it. VerificaSaidaBoleto lets a partial entry go when it is
 * empty or its modality is not validated, while BoletoCompleto ignores the modality and accepts
 * only a full, correct text.
 */
#include "src/payables/CodigoBarraBoleto.h"

#include "src/foundation/core/DigitosVerificadores.h"
#include "src/payables/CodigoBarraArrecadacao.h"

#include <QStringList>


namespace korva::titulo_pagar {

namespace {

constexpr int kTamanhoCodigoBarras = 44;
constexpr int kTamanhoLinhaDigitavel = 47;

// One row of the table: the modalities whose boleto text is checked for a paying bank.
struct CodigosValidados {
    int banco;
    int leiauteBradesco;  // 237 only: 1 "CNAB 240", 0 the older layout; -1 any
    QStringList codigos;
};

// Built on the first call and shared afterwards. Bank 237 has a row for each layout: "19" is
// validated under "CNAB 240" but not under the older layout.
const QList<CodigosValidados>& TabelaCodigosValidados()
{
    static const QList<CodigosValidados> tabela = {
        {1, -1, {"30", "31"}},
        {33, -1, {"11", "30", "31"}},
        {41, -1, {"30", "31"}},
        {237, 0, {"31"}},
        {237, 1, {"19", "30", "31"}},
        {341, -1, {"13", "19", "28", "30", "31"}},
        {356, -1, {"30", "31"}},
        {399, -1, {"31"}},
        {409, -1, {"30", "31"}},
        {422, -1, {"CAB", "COB"}},
        {637, -1, {"30", "31"}},
        {745, -1, {"081"}},
        {756, -1, {"30", "31"}},
    };
    return tabela;
}

// The general digit of the bar code a line rebuilds: the three field digits
// leave position 33, the due factor and the amount unchecked. A slip
// starting with 8 follows its own rule (digit 4, modulo of its value kind).
bool DigitoGeralConfere(const QString& codigo)
{
    if (!codigo.startsWith(u'8'))
        return ValidaCodigoBarras(codigo);
    // The digit under test is removed before the calculation, leaving 43 of the 44 digits.
    const QString semDigito = codigo.left(3) + codigo.mid(4);
    return codigo.mid(3, 1) == QString::number(CalculaDigitoModulo(semDigito, ModuloArrecadacao(codigo)));
}

}  // namespace

RecusaModalidade RecusaTextoBoleto(LeiauteBoleto leiaute)
{
    return leiaute == LeiauteBoleto::LinhaDigitavel
        ? Erro(QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!"))
        : Erro(QStringLiteral(
              "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!"));
}

QString ConverteLinhaDigitavelCodigoBarra(const QString& linha)
{
    // The pieces add up to 3 + 1 + 1 + 14 + 5 + 10 + 10 = 44. Positions 10, 21 and 32 of the line
    // are left out: they are the field check digits, which the bar code does not carry.
    return linha.mid(0, 3) + linha.mid(3, 1) + linha.mid(32, 1) + linha.mid(33, 14) + linha.mid(4, 5)
        + linha.mid(10, 10) + linha.mid(21, 10);
}

bool ModalidadeValidaBoleto(int bancoPagador, bool bradescoCnab240, const QString& modalidade)
{
    for (const CodigosValidados& linha : TabelaCodigosValidados()) {
        if (linha.banco != bancoPagador)
            continue;
        // -1 matches either layout; otherwise the flag is compared as 0 or 1.
        if (linha.leiauteBradesco >= 0 && linha.leiauteBradesco != int(bradescoCnab240))
            continue;
        // The first matching row decides and the search ends, so two rows of one bank must differ
        // in their layout.
        return linha.codigos.contains(modalidade);
    }
    return false;
}

TalvezRecusa VerificaTextoBoleto(const QString& texto, LeiauteBoleto leiaute)
{
    // The foundation's checks need every check-digit position present and
    // raise on a non-digit; both are refused here with the entry's message.
    if (leiaute == LeiauteBoleto::LinhaDigitavel) {
        if (texto.size() > kTamanhoLinhaDigitavel)
            return Erro(QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!"));
        // The order matters: SoDigitos must reject letters before the digit calculations see them,
        // and the line has to pass its own check before it is converted.
        if (!SoDigitos(texto) || !ValidaLinhaDigitavel(texto)
            || !DigitoGeralConfere(ConverteLinhaDigitavelCodigoBarra(texto)))
            return RecusaTextoBoleto(leiaute);
        return std::nullopt;
    }
    if (texto.size() > kTamanhoCodigoBarras)
        return Erro(QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));
    if (!SoDigitos(texto) || !ValidaCodigoBarras(texto))
        return RecusaTextoBoleto(leiaute);
    return std::nullopt;
}

TalvezRecusa VerificaSaidaBoleto(int bancoPagador, bool bradescoCnab240, const QString& modalidade,
                                 const QString& texto, LeiauteBoleto leiaute)
{
    if (texto.isEmpty() || !ModalidadeValidaBoleto(bancoPagador, bradescoCnab240, modalidade))
        return std::nullopt;
    return VerificaTextoBoleto(texto, leiaute);
}

std::optional<BoletoDigitado> BoletoCompleto(const QString& texto, LeiauteBoleto leiaute)
{
    const int tamanho = leiaute == LeiauteBoleto::LinhaDigitavel ? kTamanhoLinhaDigitavel : kTamanhoCodigoBarras;
    // The exact length is required first, because VerificaTextoBoleto itself only refuses texts
    // that are too long by their size. A value returned by it is a refusal, so it means no boleto.
    if (texto.size() != tamanho || VerificaTextoBoleto(texto, leiaute))
        return std::nullopt;
    if (leiaute == LeiauteBoleto::LinhaDigitavel)
        return BoletoDigitado{ConverteLinhaDigitavelCodigoBarra(texto), texto};
    return BoletoDigitado{texto, QString()};
}

}  // namespace korva::titulo_pagar
