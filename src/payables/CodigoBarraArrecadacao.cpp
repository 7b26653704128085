/*
 * Converts between the bar code of a collection bill and its typeable line, checking digits in
 * both directions. From the bar code, ValidaCodigoBarra cuts four blocks, reads amount and due
 * date, verifies the general digit and then gives each block its own digit. From the line,
 * VerificaBlocoLinha checks one block at a time and joins the four once they are complete. The
 * modulus for all these digits comes from the third digit of the code.
 */
#include "src/payables/CodigoBarraArrecadacao.h"

#include "src/foundation/core/DigitosVerificadores.h"

namespace korva::titulo_pagar {

namespace {

using platform::Decimal;

constexpr int kTamanhoCodigo = 44;
// Eleven digits of the bar code plus one check digit; four blocks carry 4 x 11 = 44 digits of code
// in a line of 48.
constexpr int kTamanhoBloco = 12;

// The due date starts the free field: digits 24-44 for segment 6, else 20-44.
QDate DataDoCampoLivre(const QString& codigo)
{
    // Positions count from 1 and mid() from 0, hence the minus one below: position 20 is index 19.
    const int inicio = codigo.mid(1, 1) == u"6" ? 24 : 20;
    const QString data = codigo.mid(inicio - 1, 8);
    if (data.size() != 8 || !SoDigitos(data))
        return {};
    // QDate itself rejects impossible dates: "20240230" gives an invalid date, which callers treat
    // as no due date.
    return QDate(data.left(4).toInt(), data.mid(4, 2).toInt(), data.mid(6, 2).toInt());
}

QString ComDigito(const QString& bloco, int modulo)
{
    return bloco + QString::number(CalculaDigitoModulo(bloco, modulo));
}

}  // namespace

int ModuloArrecadacao(const QString& codigoOuBloco1)
{
    // Block 1 is the start of the bar code, so the third digit is the same in both and either can
    // be passed.
    const QString tipoValor = codigoOuBloco1.mid(2, 1);
    return tipoValor == u"6" || tipoValor == u"7" ? 10 : 11;
}

bool ValidaDataCodigoBarra(const QString& codigoBarra, const QDate& dataEmissao)
{
    if (codigoBarra.size() != kTamanhoCodigo)
        return false;
    const QDate data = DataDoCampoLivre(codigoBarra);
    // A due date equal to the issue date is accepted, and without a valid issue date there is no
    // comparison.
    return data.isValid() && !(dataEmissao.isValid() && data < dataEmissao);
}

TalvezRecusa ValidaCodigoBarra(const QString& codigoBarra, const QDate& dataEmissao, TCodBarFEBRABAN& registro)
{
    registro = {};
    if (codigoBarra.size() > kTamanhoCodigo)
        return Erro(QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));

    // Filled before the general digit is checked, so after that refusal the record still holds
    // these values, with blocks of 11 digits that lack their check digit.
    registro.codigoBarra = codigoBarra;
    registro.linhaDigitavelBloco1 = codigoBarra.mid(0, 11);
    registro.linhaDigitavelBloco2 = codigoBarra.mid(11, 11);
    registro.linhaDigitavelBloco3 = codigoBarra.mid(22, 11);
    registro.linhaDigitavelBloco4 = codigoBarra.mid(33, 11);
    // Positions 5 to 15 are the amount in cents: "00000012345" gives 123.45.
    const QString centavos = codigoBarra.mid(4, 11);
    if (!centavos.isEmpty() && SoDigitos(centavos))
        registro.Valor = Decimal::FromCents(centavos.toLongLong());
    const QDate vencimento = DataDoCampoLivre(codigoBarra);
    if (vencimento.isValid() && !(dataEmissao.isValid() && vencimento < dataEmissao))
        registro.DataVencimento = vencimento;

    const int modulo = ModuloArrecadacao(codigoBarra);
    const QString digitoGeral = codigoBarra.mid(3, 1);
    // The general digit is calculated over the other 43 digits, so it has to be taken out first.
    const QString semDigito = codigoBarra.left(3) + codigoBarra.mid(4);
    if (digitoGeral.isEmpty() || digitoGeral != QString::number(CalculaDigitoModulo(semDigito, modulo)))
        return Erro(QStringLiteral("Atenção! Dígito Verificador não confere!"));

    registro.linhaDigitavelBloco1 = ComDigito(registro.linhaDigitavelBloco1, modulo);
    registro.linhaDigitavelBloco2 = ComDigito(registro.linhaDigitavelBloco2, modulo);
    registro.linhaDigitavelBloco3 = ComDigito(registro.linhaDigitavelBloco3, modulo);
    registro.linhaDigitavelBloco4 = ComDigito(registro.linhaDigitavelBloco4, modulo);
    return std::nullopt;
}

SaidaBlocoLinha VerificaBlocoLinha(const std::array<QString, 4>& blocos, int indice)
{
    // at() raises for an index outside 0 to 3.
    const QString& bloco = blocos.at(indice);
    if (bloco.isEmpty())
        return {};
    if (bloco.size() != kTamanhoBloco)
        return {Advertencia(QStringLiteral(
                    "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.")),
                {}};
    // The third digit of block 1 selects the modulus, so no other block can be checked before it
    // is there.
    if (blocos[0].size() < kTamanhoBloco)
        return {Advertencia(QStringLiteral(
                    "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.")),
                {}};
    const int modulo = ModuloArrecadacao(blocos[0]);
    if (bloco.mid(11, 1) != QString::number(CalculaDigitoModulo(bloco.left(11), modulo)))
        return {Erro(QStringLiteral("Atenção! Dígito Verificardo não confere!")), {}};
    // The block just left is right, but others are still incomplete: no refusal and no bar code
    // yet.
    if (blocos[0].size() + blocos[1].size() + blocos[2].size() + blocos[3].size() != 4 * kTamanhoBloco)
        return {};
    // Dropping the last digit of each block leaves the 44 digits of the bar code. Its general
    // digit is not checked here; ValidaCodigoBarra does that.
    return {std::nullopt, blocos[0].left(11) + blocos[1].left(11) + blocos[2].left(11) + blocos[3].left(11)};
}

}  // namespace korva::titulo_pagar
