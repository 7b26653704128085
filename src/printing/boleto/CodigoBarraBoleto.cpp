/*
 * Computes the 44-digit barcode of a boleto, the 47-digit line typed by the payer and the nosso
 * número as the bank prints it. The bank code selects a pair of functions from a fixed table: one
 * builds the 25-digit free field, the other the printed number with its check digit. Both cut the
 * title's texts to fixed-width digit fields, and the barcode adds bank, due-date factor and value
 * in front of the free field. The typed line is then only a rearrangement of that code with extra
 * check digits. Nothing is kept between calls except the constant tables, and data that does not
 * fit raises an exception.
 */
#include "src/printing/boleto/CodigoBarraBoleto.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/core/DigitosVerificadores.h"
#include "src/foundation/core/FatorVencimento.h"

#include <QStringBuilder>

#include <map>

namespace korva::boleto {

namespace {

// Keeps ASCII digits only, so "12.345-6" becomes "123456" and text without digits becomes empty.
QString Digitos(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9')
            r.append(c);
    return r;
}

// The digits of a field, zero-filled on the left to its width; leading zeros
// beyond it are dropped, any other excess refuses the boleto.
QString Campo(const QString& texto, int largura, const QString& nome, const QString& banco)
{
    QString d = Digitos(texto);
    qsizetype zeros = 0;
    // Zeros are dropped only while the text is too long: "00123" in width 4 becomes "0123", while
    // "12345" is still too long afterwards and throws. Empty text passes and comes out as all
    // zeros.
    while (d.size() - zeros > largura && d[zeros] == u'0')
        ++zeros;
    d.remove(0, zeros);
    if (d.size() > largura)
        throw platform::Exception(QStringLiteral("O campo %1 (%2) não cabe em %3 dígitos no boleto do banco %4.")
                                      .arg(nome, texto, QString::number(largura), banco));
    return d.rightJustified(largura, u'0');
}

int Modulo10(const QString& digitos) { return CalculaDigitoModulo(digitos, 10); }

// Weights 2..9 from the right; the remainder of the sum by 11.
int RestoModulo11(const QString& digitos, int pesoMaximo = 9)
{
    // For "123" the sum is 3*2 + 2*3 + 1*4 = 16 and the result 5. A caller passing 7 as the top
    // weight makes the cycle restart at 2 after 7. Each bank turns the remainder into its digit by
    // its own rule.
    int soma = 0, peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += digitos[i].digitValue() * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    return soma % 11;
}

// The agreement's length draws the layout: 4 and 6 digits take sequences of
// 7 and 5 (nosso número of 11, then agency and account), 7 digits one of 10
// (nosso número of 17 after six zeros). A nosso número already in its full
// form (agreement + sequence) is read as such.
struct NossoNumeroBrasil {
    // Both are digits only and already at their final width, so callers join them without padding.
    QString convenio, sequencia;
};

NossoNumeroBrasil PartesBrasil(const TituloBoleto& t, const QString& banco)
{
    const QString convenio = Digitos(t.Cedente.CodigoConvenio);
    int tamanhoSequencia = 0;
    // The sequence width completes the number: 4 + 7 and 6 + 5 give 11 digits, 7 + 10 gives 17.
    // NossoNumeroBrasil11ou17 later tells the forms apart by that total.
    switch (convenio.size()) {
    case 4: tamanhoSequencia = 7; break;
    case 6: tamanhoSequencia = 5; break;
    case 7: tamanhoSequencia = 10; break;
    default:
        throw platform::Exception(QStringLiteral("O convênio (%1) do boleto do banco %2 deve ter 4, 6 ou 7 dígitos.")
                                      .arg(t.Cedente.CodigoConvenio, banco));
    }
    QString numero = Digitos(t.NossoNumero);
    // Both length and prefix must match, so a short sequence that happens to begin with the
    // agreement's digits is not cut. With agreement 1234, "12340000567" has 4 + 7 digits and
    // leaves "0000567".
    if (numero.size() == convenio.size() + tamanhoSequencia && numero.startsWith(convenio))
        numero.remove(0, convenio.size());
    return {convenio, Campo(numero, tamanhoSequencia, QStringLiteral("nosso número"), banco)};
}

QString CampoLivreBrasil(const TituloBoleto& t, const QString& banco)
{
    const auto& conta = t.Cedente.Conta;
    const NossoNumeroBrasil nn = PartesBrasil(t, banco);
    const QString carteira = Campo(t.Carteira, 2, QStringLiteral("carteira"), banco);
    // Both arms give 25 digits: 6 + 7 + 10 + 2 here, and 11 + 4 + 8 + 2 below. The long form has
    // no room for agency and account.
    if (nn.convenio.size() == 7)
        return QStringLiteral("000000") % nn.convenio % nn.sequencia % carteira;
    return nn.convenio % nn.sequencia % Campo(conta.CodigoAgencia, 4, QStringLiteral("agência"), banco)
        % Campo(conta.NumeroConta, 8, QStringLiteral("conta"), banco) % carteira;
}

// The 17 digits have no digit of their own; the 11 take a modulo-11 digit by
// weights 9 to 2 from the right, the remainder itself, 10 printed "X".
NossoNumeroBanco NossoNumeroBrasil11ou17(const TituloBoleto& t, const QString& banco)
{
    const NossoNumeroBrasil nn = PartesBrasil(t, banco);
    const QString numero = nn.convenio + nn.sequencia;
    if (numero.size() == 17)
        return {numero, {}};
    // The weights run opposite to RestoModulo11, so that function cannot be used here. For
    // 12340000567 the sum is 204, the remainder 6, and the digit is 6 itself, not 11 - 6.
    int soma = 0, peso = 9;
    for (qsizetype i = numero.size() - 1; i >= 0; --i) {
        soma += numero[i].digitValue() * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int resto = soma % 11;
    return {numero, resto == 10 ? QStringLiteral("X") : QString::number(resto)};
}

QString DigitoSantander(const QString& nn)
{
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0. For
    // 000000000123 the sum is 16, the remainder 5 and the digit 6.
    const int resto = RestoModulo11(nn);
    return QString::number(resto <= 1 ? 0 : 11 - resto);
}

QString CampoLivreSantander(const TituloBoleto& t, const QString& banco)
{
    const QString nn = Campo(t.NossoNumero, 12, QStringLiteral("nosso número"), banco);
    // A blank portfolio falls back to 101; the parts then add up to 1 + 7 + 12 + 1 + 1 + 3 = 25
    // digits.
    const QString carteira = t.Carteira.trimmed().isEmpty() ? QStringLiteral("101") : t.Carteira;
    return u'9' % Campo(t.Cedente.CodigoCedente, 7, QStringLiteral("código do beneficiário"), banco) % nn % DigitoSantander(nn)
        % u'0' % Campo(carteira, 3, QStringLiteral("carteira"), banco);
}

NossoNumeroBanco NossoNumeroSantander(const TituloBoleto& t, const QString& banco)
{
    const QString nn = Campo(t.NossoNumero, 12, QStringLiteral("nosso número"), banco);
    return {nn, DigitoSantander(nn)};
}

int DigitoModulo11Caixa(const QString& digitos)
{
    // Remainders 0 and 1 give 0, and remainder 2 gives the highest digit, 9. The payee code, the
    // free field and the printed number all take their digit from here.
    const int resto = RestoModulo11(digitos);
    return 11 - resto > 9 ? 0 : 11 - resto;
}

// SIGCB: the payee of 6 with its digit, or of 7 without one; then the number
// of 15 in three parts with the registration and issuer constants.
QString CampoLivreCaixa(const TituloBoleto& t, const QString& banco)
{
    QString cedente;
    // Either branch yields 7 digits, which keeps the later positions of the free field fixed.
    if (t.Cedente.Cedente7posicoes) {
        cedente = Campo(t.Cedente.CodigoCedente, 7, QStringLiteral("código do beneficiário"), banco);
    } else {
        cedente = Campo(t.Cedente.CodigoCedente, 6, QStringLiteral("código do beneficiário"), banco);
        cedente += QString::number(DigitoModulo11Caixa(cedente));
    }
    const QString nn = Campo(t.NossoNumero, 15, QStringLiteral("nosso número"), banco);
    const QChar registro = t.CobrancaRegistrada == 0 ? u'2' : u'1';
    // The number 123456789012345 is spread as 123, the registration digit, 456, 4, 789012345. With
    // the payee that makes 24 digits, and the last digit is computed over all of them.
    const QString campo = cedente % nn.mid(0, 3) % registro % nn.mid(3, 3) % u'4' % nn.mid(6, 9);
    return campo % QString::number(DigitoModulo11Caixa(campo));
}

NossoNumeroBanco NossoNumeroCaixa(const TituloBoleto& t, const QString& banco)
{
    // The prefix holds the same two constants that CampoLivreCaixa sets between the parts of the
    // number, so both must follow the same registration test. The digit covers all 17 digits,
    // prefix included.
    const QString numero = (t.CobrancaRegistrada == 0 ? QStringLiteral("24") : QStringLiteral("14"))
        + Campo(t.NossoNumero, 15, QStringLiteral("nosso número"), banco);
    return {numero, QString::number(DigitoModulo11Caixa(numero))};
}

QString CampoLivreBradesco(const TituloBoleto& t, const QString& banco)
{
    const auto& conta = t.Cedente.Conta;
    // 4 + 2 + 11 + 7 digits and a closing zero make 25; the nosso número goes in without its check
    // digit.
    return Campo(conta.CodigoAgencia, 4, QStringLiteral("agência"), banco) % Campo(t.Carteira, 2, QStringLiteral("carteira"), banco)
        % Campo(t.NossoNumero, 11, QStringLiteral("nosso número"), banco)
        % Campo(conta.NumeroConta, 7, QStringLiteral("conta"), banco) % u'0';
}

// Portfolio and number, modulo 11 by weights 2 to 7: remainder 1 prints "P".
NossoNumeroBanco NossoNumeroBradesco(const TituloBoleto& t, const QString& banco)
{
    const QString carteira = Campo(t.Carteira, 2, QStringLiteral("carteira"), banco);
    const QString nn = Campo(t.NossoNumero, 11, QStringLiteral("nosso número"), banco);
    // Portfolio 09 with number 00000000001 sums 1*2 + 9*7 = 65, remainder 10, digit 1. The slash
    // is added only for printing and takes no part in the sum.
    const int resto = RestoModulo11(carteira + nn, 7);
    const QString digito = resto == 0 ? QStringLiteral("0") : resto == 1 ? QStringLiteral("P") : QString::number(11 - resto);
    return {carteira + u'/' + nn, digito};
}

// Shared by the barcode and the printed number, so both carry the same check digit.
struct PartesItau {
    QString carteira, nn, agencia, conta;
    int digitoNN;
};

PartesItau DadosItau(const TituloBoleto& t, const QString& banco)
{
    const auto& conta = t.Cedente.Conta;
    PartesItau p;
    p.carteira = Campo(t.Carteira, 3, QStringLiteral("carteira"), banco);
    p.nn = Campo(t.NossoNumero, 8, QStringLiteral("nosso número"), banco);
    p.agencia = Campo(conta.CodigoAgencia, 4, QStringLiteral("agência"), banco);
    p.conta = Campo(conta.NumeroConta, 5, QStringLiteral("conta"), banco);
    // Portfolios whose nosso número digit leaves agency and account out.
    static const QStringList semConta = {QStringLiteral("126"), QStringLiteral("131"), QStringLiteral("146"),
                                          QStringLiteral("150"), QStringLiteral("168")};
    // The portfolio is compared after Campo has made it 3 digits wide. The digit covers 11 digits
    // for the listed portfolios and 20 for the others.
    p.digitoNN = Modulo10(semConta.contains(p.carteira) ? p.carteira + p.nn : p.agencia + p.conta + p.carteira + p.nn);
    return p;
}

QString CampoLivreItau(const TituloBoleto& t, const QString& banco)
{
    const PartesItau p = DadosItau(t, banco);
    // 3 + 8 + 1 + 4 + 5 + 1 + 3 digits make 25. The second check digit covers agency and account
    // alone, whatever the portfolio.
    return p.carteira % p.nn % QString::number(p.digitoNN) % p.agencia % p.conta % QString::number(Modulo10(p.agencia % p.conta))
        % QStringLiteral("000");
}

NossoNumeroBanco NossoNumeroItau(const TituloBoleto& t, const QString& banco)
{
    const PartesItau p = DadosItau(t, banco);
    return {p.carteira + u'/' + p.nn, QString::number(p.digitoNN)};
}

// Only the text CNR, in either case and with surrounding blanks ignored, selects the unregistered
// layout; any other portfolio, blank included, is treated as registered.
bool HsbcSemRegistro(const TituloBoleto& t) { return t.Carteira.trimmed().compare(QStringLiteral("CNR"), Qt::CaseInsensitive) == 0; }

QString DigitoHsbcCsb(const QString& nn)
{
    // Weights stop at 7 here, and remainders 0 and 1 both give digit 0.
    const int resto = RestoModulo11(nn, 7);
    return QString::number(resto <= 1 ? 0 : 11 - resto);
}

QString CampoLivreHsbc(const TituloBoleto& t, const QString& banco)
{
    const auto& conta = t.Cedente.Conta;
    if (HsbcSemRegistro(t)) {
        // Without registration: payee code, nosso número, the Julian due date and product 2.
        return Campo(t.Cedente.CodigoCedente, 7, QStringLiteral("código do beneficiário"), banco)
            + Campo(t.NossoNumero, 13, QStringLiteral("nosso número"), banco)
            + Campo(t.DataJuliana, 4, QStringLiteral("data juliana"), banco) + u'2';
    }
    // Registered (CSB): nosso número with its digit, agency, account, "00" and product 1.
    const QString nn = Campo(t.NossoNumero, 10, QStringLiteral("nosso número"), banco);
    // 10 + 1 + 4 + 7 + 3 digits make 25, as do the 7 + 13 + 4 + 1 of the unregistered layout.
    return nn % DigitoHsbcCsb(nn) % Campo(conta.CodigoAgencia, 4, QStringLiteral("agência"), banco)
        % Campo(conta.NumeroConta, 7, QStringLiteral("conta"), banco) % QStringLiteral("001");
}

NossoNumeroBanco NossoNumeroHsbc(const TituloBoleto& t, const QString& banco)
{
    if (HsbcSemRegistro(t))
        return {Campo(t.NossoNumero, 13, QStringLiteral("nosso número"), banco), {}};
    const QString nn = Campo(t.NossoNumero, 10, QStringLiteral("nosso número"), banco);
    return {nn, DigitoHsbcCsb(nn)};
}

struct PartesSicoob {
    QString agencia, cliente, nn;
    int digito;
};

// The client code is the payee code followed by its digit when the digit is
// kept apart, else the code as typed.
PartesSicoob DadosSicoob(const TituloBoleto& t, const QString& banco)
{
    PartesSicoob p;
    p.agencia = Campo(t.Cedente.Conta.CodigoAgencia, 4, QStringLiteral("agência"), banco);
    // Code and digit are joined before the padding: "12345" and "6" become 0123456. Padding the
    // code first would put zeros in the wrong place.
    p.cliente = Campo(Digitos(t.Cedente.CodigoCedente) + Digitos(t.Cedente.DigitoCodigoCedente), 7,
                      QStringLiteral("código do cliente"), banco);
    p.nn = Campo(t.NossoNumero, 7, QStringLiteral("nosso número"), banco);
    // Nosso-número digit: weights 3, 1, 9, 7 over agency, client (10) and number.
    const QString base = p.agencia + p.cliente.rightJustified(10, u'0') + p.nn;
    static const int pesos[] = {3, 1, 9, 7};
    int soma = 0;
    // Weights are taken from the left, unlike the other sums here. Agency 0001, client 0000123 and
    // number 0000004 give 7 + 7 + 6 + 3 + 12 = 35, remainder 2, digit 9.
    for (qsizetype i = 0; i < base.size(); ++i)
        soma += base[i].digitValue() * pesos[i % 4];
    const int resto = soma % 11;
    p.digito = resto <= 1 ? 0 : 11 - resto;
    return p;
}

QString CampoLivreSicoob(const TituloBoleto& t, const QString& banco)
{
    const PartesSicoob p = DadosSicoob(t, banco);
    const QString carteira = t.Carteira.trimmed().isEmpty() ? QStringLiteral("1") : t.Carteira;
    // 1 + 4 + 2 + 7 + 7 + 1 + 3 digits make 25. An empty instalment is printed as 001.
    return Campo(carteira, 1, QStringLiteral("carteira"), banco) % p.agencia % QStringLiteral("01") % p.cliente % p.nn
        % QString::number(p.digito) % Campo(t.Parcela.isEmpty() ? QStringLiteral("1") : t.Parcela, 3, QStringLiteral("parcela"), banco);
}

NossoNumeroBanco NossoNumeroSicoob(const TituloBoleto& t, const QString& banco)
{
    const PartesSicoob p = DadosSicoob(t, banco);
    return {p.nn, QString::number(p.digito)};
}

// A field the layout cannot go without: refused when empty, never zero-filled.
QString Exigido(const QString& texto, int largura, const QString& nome, const QString& banco)
{
    // Text with no digit at all counts as missing, because Campo would turn it into zeros; zeros
    // that were typed are accepted.
    if (Digitos(texto).isEmpty())
        throw platform::Exception(QStringLiteral("O campo %1 do boleto do banco %2 não foi informado.").arg(nome, banco));
    return Campo(texto, largura, nome, banco);
}

struct PartesOperacao {
    QString agencia, carteira, operacao, nn;
    int digito;
};

// Banks that identify the payee by an operation (or agreement) number:
// agency of 4 without its digit, portfolio of 3, operation of 7, nosso número
// of 10 and its modulo-10 digit over agency, portfolio and number.
PartesOperacao DadosOperacao(const TituloBoleto& t, const QString& banco)
{
    PartesOperacao p;
    p.agencia = Campo(t.Cedente.Conta.CodigoAgencia, 4, QStringLiteral("agência"), banco);
    p.carteira = Campo(t.Carteira, 3, QStringLiteral("carteira"), banco);
    p.operacao = Exigido(t.Cedente.CodigoConvenio, 7, QStringLiteral("operação"), banco);
    p.nn = Campo(t.NossoNumero, 10, QStringLiteral("nosso número"), banco);
    // The operation number stays out of this digit, although it is part of the free field.
    p.digito = Modulo10(p.agencia + p.carteira + p.nn);
    return p;
}

QString CampoLivreOperacao(const TituloBoleto& t, const QString& banco)
{
    const PartesOperacao p = DadosOperacao(t, banco);
    // 4 + 3 + 7 + 10 + 1 digits make 25.
    return p.agencia % p.carteira % p.operacao % p.nn % QString::number(p.digito);
}

NossoNumeroBanco NossoNumeroOperacao(const TituloBoleto& t, const QString& banco)
{
    const PartesOperacao p = DadosOperacao(t, banco);
    return {p.nn, QString::number(p.digito)};
}

// Safra, registered collection: system "7", agency of 5 and account of 9
// (each with its digit), nosso número of 9 and collection kind "2".
QString CampoLivreSafra(const TituloBoleto& t, const QString& banco)
{
    const auto& conta = t.Cedente.Conta;
    // Agency and account are each joined to their digit before being padded, so agency 0123 with
    // digit 4 becomes 01234. The whole is 1 + 5 + 9 + 9 + 1 = 25 digits.
    return u'7' % Campo(Digitos(conta.CodigoAgencia) % Digitos(conta.DigitoAgencia), 5, QStringLiteral("agência"), banco)
        % Campo(Digitos(conta.NumeroConta) % Digitos(conta.DigitoConta), 9, QStringLiteral("conta"), banco)
        % Campo(t.NossoNumero, 9, QStringLiteral("nosso número"), banco) % u'2';
}

NossoNumeroBanco NossoNumeroSafra(const TituloBoleto& t, const QString& banco)
{
    return {Campo(t.NossoNumero, 9, QStringLiteral("nosso número"), banco), {}};
}

// The two functions of one bank. Both receive the bank code already reduced to three digits, for
// use in messages. The free field must come out with exactly 25 digits, since
// LinhaDigitavelDoCodigo cuts the finished code at fixed positions.
struct Leiaute {
    QString (*campoLivre)(const TituloBoleto&, const QString&);
    NossoNumeroBanco (*nossoNumero)(const TituloBoleto&, const QString&);
};

const std::map<QString, Leiaute>& Leiautes()
{
    // Built on the first call and constant afterwards, so references to its rows stay valid. Keys
    // have three digits, and lookups must go through CodigoBanco3 first.
    static const std::map<QString, Leiaute> tabela = {
        {QStringLiteral("001"), {CampoLivreBrasil, NossoNumeroBrasil11ou17}},
        {QStringLiteral("033"), {CampoLivreSantander, NossoNumeroSantander}},
        {QStringLiteral("104"), {CampoLivreCaixa, NossoNumeroCaixa}},
        {QStringLiteral("224"), {CampoLivreOperacao, NossoNumeroOperacao}},
        {QStringLiteral("237"), {CampoLivreBradesco, NossoNumeroBradesco}},
        {QStringLiteral("246"), {CampoLivreOperacao, NossoNumeroOperacao}},
        {QStringLiteral("341"), {CampoLivreItau, NossoNumeroItau}},
        {QStringLiteral("399"), {CampoLivreHsbc, NossoNumeroHsbc}},
        {QStringLiteral("422"), {CampoLivreSafra, NossoNumeroSafra}},
        {QStringLiteral("643"), {CampoLivreOperacao, NossoNumeroOperacao}},
        {QStringLiteral("707"), {CampoLivreOperacao, NossoNumeroOperacao}},
        {QStringLiteral("756"), {CampoLivreSicoob, NossoNumeroSicoob}},
    };
    return tabela;
}

// "1" becomes "001" and "0341" becomes "341". Text without digits becomes "000", which
// LeiauteDoBanco rejects separately.
QString CodigoBanco3(const QString& codigo) { return Digitos(codigo).rightJustified(3, u'0').right(3); }

}  // namespace

QString SiglaEspecie(EspecieDocumento especie)
{
    switch (especie) {
    case EspecieDocumento::DuplicataMercantil: return QStringLiteral("DM");
    case EspecieDocumento::DuplicataMercantilIndicacao: return QStringLiteral("DMI");
    case EspecieDocumento::Fatura: return QStringLiteral("FAT");
    // Leaves the switch so that Recibo shares the final return with any value the cases do not
    // name.
    case EspecieDocumento::Recibo: break;
    }
    return QStringLiteral("RC");
}

// Lets a caller ask beforehand what CampoLivre and NossoNumeroDoBanco would answer with an
// exception.
bool BancoComLeiaute(const QString& codigoBanco) { return Leiautes().count(CodigoBanco3(codigoBanco)) > 0; }

// Returns the reason for refusal, or nothing when the number is acceptable.
std::optional<QString> RecusaNossoNumero(const QString& nossoNumero)
{
    const QString numero = nossoNumero.trimmed();
    // Blank text starts as not numeric and is refused. "0012" passes; "000" is refused for being
    // all zeros and "12-3" for the hyphen, even though Digitos would have removed it.
    bool digitos = !numero.isEmpty(), zero = true;
    for (QChar c : numero) {
        digitos = digitos && c >= u'0' && c <= u'9';
        zero = zero && c == u'0';
    }
    if (digitos && !zero)
        return std::nullopt;
    return QStringLiteral("Nosso Número em branco ou Inválido (") + nossoNumero + u')';
}

namespace {

// Hands back the normalized bank code through the second parameter along with its table row. The
// message quotes the code as it was given, not the normalized one.
const Leiaute& LeiauteDoBanco(const TituloBoleto& titulo, QString& banco)
{
    banco = CodigoBanco3(titulo.Cedente.Conta.CodigoBanco);
    const auto leiaute = Leiautes().find(banco);
    if (Digitos(titulo.Cedente.Conta.CodigoBanco).isEmpty() || leiaute == Leiautes().end())
        throw platform::Exception(
            QStringLiteral("O banco %1 não possui leiaute de boleto nesta instalação. Nenhum boleto foi gravado para este título.")
                .arg(titulo.Cedente.Conta.CodigoBanco));
    return leiaute->second;
}

}  // namespace

QString CampoLivre(const TituloBoleto& titulo)
{
    QString banco;
    const Leiaute& leiaute = LeiauteDoBanco(titulo, banco);
    // The bank is looked up first, so a title with both an unknown bank and a bad number reports
    // the bank.
    if (const auto recusa = RecusaNossoNumero(titulo.NossoNumero))
        throw platform::Exception(*recusa);
    return leiaute.campoLivre(titulo, banco);
}

NossoNumeroBanco NossoNumeroDoBanco(const TituloBoleto& titulo)
{
    QString banco;
    const Leiaute& leiaute = LeiauteDoBanco(titulo, banco);
    if (const auto recusa = RecusaNossoNumero(titulo.NossoNumero))
        throw platform::Exception(*recusa);
    return leiaute.nossoNumero(titulo, banco);
}

QString NossoNumeroImpresso(const TituloBoleto& titulo)
{
    const auto& conta = titulo.Cedente.Conta;
    // With neither option set to 1 the stored number is returned untouched, and no bank layout is
    // needed or checked.
    if (conta.ImprimirDigitoBoleto != 1 && conta.NossoNumeroRegraPadrao != 1)
        return titulo.NossoNumero;
    const NossoNumeroBanco nn = NossoNumeroDoBanco(titulo);
    // The default-rule option alone prints the bank's form of the number without the digit; the
    // digit needs its own option and a bank that has one.
    if (conta.ImprimirDigitoBoleto == 1 && !nn.digito.isEmpty())
        return nn.numero + u'-' + nn.digito;
    return nn.numero;
}

CodigoBarra MontaCodigoBarra(const TituloBoleto& titulo)
{
    const QString livre = CampoLivre(titulo);
    const qint64 centavos = titulo.ValorDocumento.ToCents();
    // The value field has 10 digits, so 99999999.99 is the largest amount that fits; 150.75 is
    // written as 0000015075.
    if (centavos < 0 || centavos > 9999999999LL)
        throw platform::Exception(QStringLiteral("O valor do boleto não cabe no código de barras."));
    const QString fator = QString::number(FatorVencimento(titulo.DataVencimento)).rightJustified(4, u'0');
    // The order is bank (3), a fixed 9, a 0 holding the place of the check digit, factor (4),
    // value (10) and free field (25), 44 digits in all.
    QString codigo = CodigoBanco3(titulo.Cedente.Conta.CodigoBanco) % u'9' % u'0' % fator
        % QString::number(centavos).rightJustified(10, u'0') % livre;
    // The digit is computed while its place at index 4 still holds 0, then written there. This
    // must come before the typed line is made, because that line copies the digit.
    codigo[4] = QChar(u'0' + CalculaDVCodigoBarras(codigo));
    return {codigo, LinhaDigitavelDoCodigo(codigo)};
}

// Expects the complete 44-digit code and does not check its length. The free field comes first, in
// three groups, and the factor and value that precede it in the barcode go to the end.
QString LinhaDigitavelDoCodigo(const QString& codigo)
{
    const QStringView c(codigo);
    QString campo1;
    campo1.reserve(9);
    // The first group is the bank and the fixed 9 plus the first 5 digits of the free field; the
    // next two groups take 10 digits each.
    campo1.append(c.mid(0, 4)).append(c.mid(19, 5));
    const QString campo2 = codigo.mid(24, 10);
    const QString campo3 = codigo.mid(34, 10);
    QString linha;
    linha.reserve(47);
    // Each group is followed by its own modulo-10 digit: 10 + 11 + 11 digits, then the barcode's
    // check digit and the 14 of factor and value make 47.
    linha.append(campo1).append(QChar(u'0' + Modulo10(campo1))).append(campo2).append(QChar(u'0' + Modulo10(campo2)))
        .append(campo3).append(QChar(u'0' + Modulo10(campo3))).append(c.mid(4, 1)).append(c.mid(5, 14));
    return linha;
}

QString CodigoDaLinhaDigitavel(const QString& linha)
{
    const QString d = Digitos(linha);
    // Dots and spaces are already gone, so the output of LinhaFormatada is accepted as well as the
    // bare digits.
    if (d.size() != 47)
        throw platform::Exception(QStringLiteral("Linha digitável inválida: \"%1\".").arg(linha));
    // Reverses LinhaDigitavelDoCodigo. The group digits at indexes 9, 20 and 31 are left out
    // because the barcode does not contain them, which brings 47 digits back to 44.
    return d.mid(0, 4) + d.mid(32, 1) + d.mid(33, 14) + d.mid(4, 5) + d.mid(10, 10) + d.mid(21, 10);
}

QString LinhaFormatada(const QString& linha)
{
    // Any other length is returned as it came, so a line that already has its dots and spaces is
    // not split again.
    if (linha.size() != 47)
        return linha;
    return linha.mid(0, 5) + u'.' + linha.mid(5, 5) + u' ' + linha.mid(10, 5) + u'.' + linha.mid(15, 6) + u' '
        + linha.mid(21, 5) + u'.' + linha.mid(26, 6) + u' ' + linha.mid(32, 1) + u' ' + linha.mid(33, 14);
}

}  // namespace korva::boleto
