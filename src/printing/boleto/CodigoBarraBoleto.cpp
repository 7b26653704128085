#include "src/printing/boleto/CodigoBarraBoleto.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/core/DigitosVerificadores.h"
#include "src/foundation/core/FatorVencimento.h"

#include <functional>
#include <map>

namespace korva::boleto {

namespace {

QString Digitos(const QString& texto)
{
    QString r;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9')
            r += c;
    return r;
}

// The digits of a field, zero-filled on the left to its width; leading zeros
// beyond it are dropped, any other excess refuses the boleto.
QString Campo(const QString& texto, int largura, const QString& nome, const QString& banco)
{
    QString d = Digitos(texto);
    while (d.size() > largura && d.startsWith(u'0'))
        d.remove(0, 1);
    if (d.size() > largura)
        throw platform::Exception(QStringLiteral("O campo %1 (%2) não cabe em %3 dígitos no boleto do banco %4.")
                                      .arg(nome, texto, QString::number(largura), banco));
    return d.rightJustified(largura, u'0');
}

int Modulo10(const QString& digitos) { return CalculaDigitoModulo(digitos, 10); }

// Weights 2..9 from the right; the remainder of the sum by 11.
int RestoModulo11(const QString& digitos, int pesoMaximo = 9)
{
    int soma = 0, peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += digitos[i].digitValue() * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    return soma % 11;
}

QString CampoLivreBrasil(const TituloBoleto& t, const QString& banco)
{
    const auto& conta = t.Cedente.Conta;
    const QString convenio = Digitos(t.Cedente.CodigoConvenio);
    const QString carteira = Campo(t.Carteira, 2, QStringLiteral("carteira"), banco);
    if (convenio.size() >= 7)
        // Agreement of seven digits: nosso número of 17 (agreement + 10).
        return QStringLiteral("000000") + Campo(convenio, 7, QStringLiteral("convênio"), banco)
            + Campo(t.NossoNumero, 10, QStringLiteral("nosso número"), banco) + carteira;
    // Agreement of up to six digits: nosso número of 11 (agreement + 5), agency and account.
    return Campo(convenio, 6, QStringLiteral("convênio"), banco) + Campo(t.NossoNumero, 5, QStringLiteral("nosso número"), banco)
        + Campo(conta.CodigoAgencia, 4, QStringLiteral("agência"), banco)
        + Campo(conta.NumeroConta, 8, QStringLiteral("conta"), banco) + carteira;
}

QString CampoLivreSantander(const TituloBoleto& t, const QString& banco)
{
    const QString nn = Campo(t.NossoNumero, 12, QStringLiteral("nosso número"), banco);
    const int resto = RestoModulo11(nn);
    const int dv = resto == 10 ? 1 : (resto <= 1 ? 0 : 11 - resto);
    const QString carteira = t.Carteira.trimmed().isEmpty() ? QStringLiteral("101") : t.Carteira;
    return u'9' + Campo(t.Cedente.CodigoCedente, 7, QStringLiteral("código do beneficiário"), banco) + nn
        + QString::number(dv) + u'0' + Campo(carteira, 3, QStringLiteral("carteira"), banco);
}

QString CampoLivreCaixa(const TituloBoleto& t, const QString& banco)
{
    const QString cedente = Campo(t.Cedente.CodigoCedente, 6, QStringLiteral("código do beneficiário"), banco);
    const int restoCedente = RestoModulo11(cedente);
    const int dvCedente = 11 - restoCedente > 9 ? 0 : 11 - restoCedente;
    const QString nn = Campo(t.NossoNumero, 15, QStringLiteral("nosso número"), banco);
    const QChar registro = t.CobrancaRegistrada == 0 ? u'2' : u'1';
    QString campo = cedente + QString::number(dvCedente) + nn.mid(0, 3) + registro + nn.mid(3, 3) + u'4' + nn.mid(6, 9);
    const int resto = RestoModulo11(campo);
    return campo + QString::number(11 - resto > 9 ? 0 : 11 - resto);
}

QString CampoLivreBradesco(const TituloBoleto& t, const QString& banco)
{
    const auto& conta = t.Cedente.Conta;
    return Campo(conta.CodigoAgencia, 4, QStringLiteral("agência"), banco) + Campo(t.Carteira, 2, QStringLiteral("carteira"), banco)
        + Campo(t.NossoNumero, 11, QStringLiteral("nosso número"), banco)
        + Campo(conta.NumeroConta, 7, QStringLiteral("conta"), banco) + u'0';
}

QString CampoLivreItau(const TituloBoleto& t, const QString& banco)
{
    const auto& conta = t.Cedente.Conta;
    const QString carteira = Campo(t.Carteira, 3, QStringLiteral("carteira"), banco);
    const QString nn = Campo(t.NossoNumero, 8, QStringLiteral("nosso número"), banco);
    const QString agencia = Campo(conta.CodigoAgencia, 4, QStringLiteral("agência"), banco);
    const QString numeroConta = Campo(conta.NumeroConta, 5, QStringLiteral("conta"), banco);
    // Portfolios whose nosso número digit leaves agency and account out.
    static const QStringList semConta = {QStringLiteral("126"), QStringLiteral("131"), QStringLiteral("146"),
                                          QStringLiteral("150"), QStringLiteral("168")};
    const QString baseNN = semConta.contains(carteira) ? carteira + nn : agencia + numeroConta + carteira + nn;
    return carteira + nn + QString::number(Modulo10(baseNN)) + agencia + numeroConta
        + QString::number(Modulo10(agencia + numeroConta)) + QStringLiteral("000");
}

QString CampoLivreHsbc(const TituloBoleto& t, const QString& banco)
{
    const auto& conta = t.Cedente.Conta;
    if (t.Carteira.trimmed().compare(QStringLiteral("CNR"), Qt::CaseInsensitive) == 0) {
        // Without registration: payee code, nosso número, the Julian due date and product 2.
        return Campo(t.Cedente.CodigoCedente, 7, QStringLiteral("código do beneficiário"), banco)
            + Campo(t.NossoNumero, 13, QStringLiteral("nosso número"), banco)
            + Campo(t.DataJuliana, 4, QStringLiteral("data juliana"), banco) + u'2';
    }
    // Registered (CSB): nosso número with its digit, agency, account, "00" and product 1.
    const QString nn = Campo(t.NossoNumero, 10, QStringLiteral("nosso número"), banco);
    const int resto = RestoModulo11(nn, 7);
    const int dv = resto <= 1 ? 0 : 11 - resto;
    return nn + QString::number(dv) + Campo(conta.CodigoAgencia, 4, QStringLiteral("agência"), banco)
        + Campo(conta.NumeroConta, 7, QStringLiteral("conta"), banco) + QStringLiteral("001");
}

QString CampoLivreSicoob(const TituloBoleto& t, const QString& banco)
{
    const auto& conta = t.Cedente.Conta;
    const QString agencia = Campo(conta.CodigoAgencia, 4, QStringLiteral("agência"), banco);
    const QString cliente = Campo(t.Cedente.CodigoCedente, 7, QStringLiteral("código do cliente"), banco);
    const QString nn = Campo(t.NossoNumero, 7, QStringLiteral("nosso número"), banco);
    // Nosso-número digit: weights 3, 1, 9, 7 over agency, client (10) and number.
    const QString base = agencia + cliente.rightJustified(10, u'0') + nn;
    static const int pesos[] = {3, 1, 9, 7};
    int soma = 0;
    for (qsizetype i = 0; i < base.size(); ++i)
        soma += base[i].digitValue() * pesos[i % 4];
    const int resto = soma % 11;
    const int dv = resto <= 1 ? 0 : 11 - resto;
    const QString carteira = t.Carteira.trimmed().isEmpty() ? QStringLiteral("1") : t.Carteira;
    return Campo(carteira, 1, QStringLiteral("carteira"), banco) + agencia + QStringLiteral("01") + cliente + nn
        + QString::number(dv) + Campo(t.Parcela.isEmpty() ? QStringLiteral("1") : t.Parcela, 3, QStringLiteral("parcela"), banco);
}

using Leiaute = std::function<QString(const TituloBoleto&, const QString&)>;

const std::map<QString, Leiaute>& Leiautes()
{
    static const std::map<QString, Leiaute> tabela = {
        {QStringLiteral("001"), CampoLivreBrasil},   {QStringLiteral("033"), CampoLivreSantander},
        {QStringLiteral("104"), CampoLivreCaixa},    {QStringLiteral("237"), CampoLivreBradesco},
        {QStringLiteral("341"), CampoLivreItau},     {QStringLiteral("399"), CampoLivreHsbc},
        {QStringLiteral("756"), CampoLivreSicoob},
    };
    return tabela;
}

QString CodigoBanco3(const QString& codigo) { return Digitos(codigo).rightJustified(3, u'0').right(3); }

}  // namespace

QString SiglaEspecie(EspecieDocumento especie)
{
    switch (especie) {
    case EspecieDocumento::DuplicataMercantil: return QStringLiteral("DM");
    case EspecieDocumento::DuplicataMercantilIndicacao: return QStringLiteral("DMI");
    case EspecieDocumento::Fatura: return QStringLiteral("FAT");
    case EspecieDocumento::Recibo: break;
    }
    return QStringLiteral("RC");
}

bool BancoComLeiaute(const QString& codigoBanco) { return Leiautes().count(CodigoBanco3(codigoBanco)) > 0; }

QString CampoLivre(const TituloBoleto& titulo)
{
    const QString banco = CodigoBanco3(titulo.Cedente.Conta.CodigoBanco);
    const auto leiaute = Leiautes().find(banco);
    if (Digitos(titulo.Cedente.Conta.CodigoBanco).isEmpty() || leiaute == Leiautes().end())
        throw platform::Exception(
            QStringLiteral("O banco %1 não possui leiaute de boleto nesta instalação. Nenhum boleto foi gravado para este título.")
                .arg(titulo.Cedente.Conta.CodigoBanco));
    return leiaute->second(titulo, banco);
}

CodigoBarra MontaCodigoBarra(const TituloBoleto& titulo)
{
    const QString livre = CampoLivre(titulo);
    const qint64 centavos = titulo.ValorDocumento.ToCents();
    if (centavos < 0 || centavos > 9999999999LL)
        throw platform::Exception(QStringLiteral("O valor do boleto não cabe no código de barras."));
    const QString fator = QString::number(FatorVencimento(titulo.DataVencimento)).rightJustified(4, u'0');
    QString codigo = CodigoBanco3(titulo.Cedente.Conta.CodigoBanco) + u'9' + u'0' + fator
        + QString::number(centavos).rightJustified(10, u'0') + livre;
    codigo[4] = QChar(u'0' + CalculaDVCodigoBarras(codigo));
    return {codigo, LinhaDigitavelDoCodigo(codigo)};
}

QString LinhaDigitavelDoCodigo(const QString& codigo)
{
    const QString campo1 = codigo.mid(0, 4) + codigo.mid(19, 5);
    const QString campo2 = codigo.mid(24, 10);
    const QString campo3 = codigo.mid(34, 10);
    return campo1 + QString::number(Modulo10(campo1)) + campo2 + QString::number(Modulo10(campo2)) + campo3
        + QString::number(Modulo10(campo3)) + codigo.mid(4, 1) + codigo.mid(5, 14);
}

QString CodigoDaLinhaDigitavel(const QString& linha)
{
    const QString d = Digitos(linha);
    if (d.size() != 47)
        throw platform::Exception(QStringLiteral("Linha digitável inválida: \"%1\".").arg(linha));
    return d.mid(0, 4) + d.mid(32, 1) + d.mid(33, 14) + d.mid(4, 5) + d.mid(10, 10) + d.mid(21, 10);
}

QString LinhaFormatada(const QString& linha)
{
    if (linha.size() != 47)
        return linha;
    return linha.mid(0, 5) + u'.' + linha.mid(5, 5) + u' ' + linha.mid(10, 5) + u'.' + linha.mid(15, 6) + u' '
        + linha.mid(21, 5) + u'.' + linha.mid(26, 6) + u' ' + linha.mid(32, 1) + u' ' + linha.mid(33, 14);
}

}  // namespace korva::boleto
