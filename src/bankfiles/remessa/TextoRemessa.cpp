/*
 * Supplies the text steps from which the remittance records are built: cutting, filling,
 * upper-casing, cleaning of numbers and formatting of cents. Cutting and filling are separate on
 * purpose, since RegistroRemessa's N and A append a value whole even when it exceeds its width. A
 * caller therefore cuts with Copia or TextoCampo first, or the record grows and its later fields
 * shift.
 */
#include "src/bankfiles/remessa/TextoRemessa.h"

#include "src/foundation/core/Texto.h"

QString CompletaZerosEsquerda(const QString& Texto, int Tamanho)
{
    return korva::Replica(u'0', Tamanho - static_cast<int>(Texto.size())) + Texto;
}

QString CompletaEspacosDireita(const QString& Texto, int Tamanho)
{
    return Texto + korva::Espacos(Tamanho - static_cast<int>(Texto.size()));
}

namespace korva::remessa {

QString MaiusculasAscii(const QString& texto)
{
    QString resultado = texto;
    for (QChar& c : resultado) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return resultado;
}

QString ApenasAlfanumericos(const QString& texto)
{
    QString resultado;
    resultado.reserve(texto.size());
    for (QChar c : texto) {
        // Accented letters fall outside these ranges and are dropped, not replaced by their plain
        // form.
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            resultado += c;
    }
    return resultado;
}

QString TextoCampo(const QString& texto, int largura)
{
    return MaiusculoSemAcento(Copia(texto, 1, largura));
}

QString Copia(const QString& texto, int inicio, int quantidade)
{
    // A start below 1 moves to 1 without shortening the count: Copia("ABC", 0, 2) gives "AB".
    if (inicio < 1)
        inicio = 1;
    // QString::mid takes a negative count as "up to the end", so a count of zero or less has to be
    // answered here.
    if (quantidade <= 0 || inicio > texto.size())
        return {};
    return texto.mid(inicio - 1, quantidade);
}

bool Em(const QString& valor, std::initializer_list<const char*> lista)
{
    for (const char* item : lista) {
        if (valor == QLatin1String(item))
            return true;
    }
    return false;
}

bool Vazio(const QString& texto) { return texto.trimmed().isEmpty(); }

QString MaiusculoSemAcento(const QString& texto) { return MaiusculasAscii(RemoveAcentos(MaiusculasAscii(texto))); }

QString SemAcentoMaiusculo(const QString& texto) { return MaiusculasAscii(RemoveAcentos(texto)); }

QString PessoaFisicaOuJuridica(const QString& tipoPessoa)
{
    // The match is exact: "f" or "F " gives "2".
    return tipoPessoa == QStringLiteral("F") ? QStringLiteral("1") : QStringLiteral("2");
}

// Text that is not a number, an empty one included, gives "0", because toInt returns 0 on failure.
QString TipoInscricao(const QString& texto) { return QString::number(texto.trimmed().toInt()); }

QString NumeroTituloSemSeparadores(QString numero)
{
    // Later separators stay: "12-3/4-5" becomes "1234-5", which NumeroTituloValido then refuses.
    const qsizetype traco = numero.indexOf(u'-');
    if (traco >= 0)
        numero.remove(traco, 1);
    const qsizetype barra = numero.indexOf(u'/');
    if (barra >= 0)
        numero.remove(barra, 1);
    return numero;
}

bool NumeroTituloValido(const QString& numero)
{
    bool ok = false;
    Copia(NumeroTituloSemSeparadores(numero), 1, 10).toLongLong(&ok);
    return ok;
}

// Filled in place: a record is built of dozens of fields.
RegistroRemessa& RegistroRemessa::N(const QString& valor, int largura)
{
    // The zeros go onto the end of the record before the value is appended, which places them on
    // the value's left without building a temporary string.
    if (valor.size() < largura)
        texto_.resize(texto_.size() + largura - valor.size(), u'0');
    texto_ += valor;
    return *this;
}

RegistroRemessa& RegistroRemessa::A(const QString& valor, int largura)
{
    texto_ += valor;
    if (valor.size() < largura)
        texto_.resize(texto_.size() + largura - valor.size(), u' ');
    return *this;
}

RegistroRemessa& RegistroRemessa::X(int largura)
{
    // A width of zero or less adds nothing; without the test a negative one would shorten the
    // record.
    if (largura > 0)
        texto_.resize(texto_.size() + largura, u' ');
    return *this;
}

QString FormataCentavos(std::int64_t centavos, int largura)
{
    const bool negativo = centavos < 0;
    // Subtracting in unsigned arithmetic keeps the lowest 64-bit value correct, whose positive
    // counterpart does not fit in a signed integer. The sign is added after the filling: -12345 at
    // width 10 gives "-0000012345", eleven characters.
    const unsigned long long absoluto = negativo ? 0ULL - static_cast<unsigned long long>(centavos)
                                                 : static_cast<unsigned long long>(centavos);
    QString digitos = QString::number(absoluto);
    if (digitos.size() < largura)
        digitos.prepend(QString(largura - digitos.size(), u'0'));
    return negativo ? u'-' + digitos : digitos;
}

}  // namespace korva::remessa
