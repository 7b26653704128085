#include "src/foundation/core/Texto.h"

#include <QHash>
#include <QRegularExpression>

namespace korva {

namespace {

const QChar kBranco = u' ';

// The platform's Trim: every character up to U+0020 leaves both ends.
QString Apara(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio] <= kBranco)
        ++inicio;
    while (fim > inicio && texto[fim - 1] <= kBranco)
        --fim;
    return texto.mid(inicio, fim - inicio);
}

// Digits without leading zeros, then zero-filled to at least `largura`.
QString NumeroComZeros(const QString& texto, int largura)
{
    QString digitos = SomenteNumeros(texto);
    qsizetype zeros = 0;
    while (zeros < digitos.size() && digitos[zeros] == u'0')
        ++zeros;
    digitos.remove(0, zeros);
    return digitos.rightJustified(largura, u'0');
}

const QHash<QChar, QChar>& TabelaAcentos()
{
    static const QHash<QChar, QChar> tabela = [] {
        QHash<QChar, QChar> t;
        const std::pair<const char16_t*, char16_t> grupos[] = {
            {u"ÀÁÂÃÄÅÆ", u'A'}, {u"àáâãäåæ", u'a'}, {u"Ç", u'C'},    {u"ç¢", u'c'},
            {u"ÈÉÊË", u'E'},    {u"èéêë", u'e'},    {u"ÌÍÎÏ¡", u'I'}, {u"ìíîï", u'i'},
            {u"Ð", u'D'},       {u"Ñ", u'N'},       {u"ñ", u'n'},     {u"ÒÓÔÕÖØ", u'O'},
            {u"òóôõöø§°º", u'o'}, {u"ÙÚÛ", u'U'},   {u"ùúûµ", u'u'},  {u"ÝŸ", u'Y'},
            {u"ýÿ¥", u'y'},     {u"ß", u'b'},       {u"ª¦", u'a'},    {u"²", u'2'},
            {u"³", u'3'},       {u"Œ", u'R'},       {u"œŠ", u'S'},    {u"Ž", u'Z'},
            {u"ž", u'z'},       {u"ƒ", u'f'},
            {u"\"'£¤©¬±¶¼½¾¿Þþ÷”†‡", u' '},
        };
        for (const auto& [caracteres, destino] : grupos)
            for (const char16_t* c = caracteres; *c; ++c)
                t.insert(QChar(*c), QChar(destino));
        return t;
    }();
    return tabela;
}

QString Cortado(const QString& aparado, int tamanho)
{
    return aparado.left(std::max(tamanho, 0));
}

}  // namespace

QString SomenteNumeros(QStringView Texto)
{
    // One allocation of the longest result, written in place: every
    // character is stored and the end moves on past digits only, so the loop
    // has no branch on the text.
    QString digitos(Texto.size(), Qt::Uninitialized);
    char16_t* const inicio = reinterpret_cast<char16_t*>(digitos.data());
    char16_t* saida = inicio;
    const char16_t* const fim = Texto.utf16() + Texto.size();
    const char16_t* p = Texto.utf16();
    const auto copia = [&saida](char16_t c) {
        *saida = c;
        saida += unsigned(c) - u'0' <= 9;
    };
    for (; fim - p >= 4; p += 4) {
        copia(p[0]);
        copia(p[1]);
        copia(p[2]);
        copia(p[3]);
    }
    for (; p != fim; ++p)
        copia(*p);
    if (saida == inicio)
        return {};
    digitos.truncate(saida - inicio);
    return digitos;
}

QString RemoveEspacosEsquerda(const QString& Texto)
{
    qsizetype i = 0;
    while (i < Texto.size() && Texto[i] == kBranco)
        ++i;
    return Texto.mid(i);
}

QString RemoveEspacosDireita(const QString& Texto)
{
    qsizetype fim = Texto.size();
    while (fim > 0 && Texto[fim - 1] == kBranco)
        --fim;
    return Texto.left(fim);
}

QString RemoveEspacos(const QString& Texto) { return RemoveEspacosEsquerda(RemoveEspacosDireita(Texto)); }

QString Replica(QChar Caractere, int Quantidade)
{
    return Quantidade > 0 ? QString(Quantidade, Caractere) : QString();
}

QString ReplicaTexto(const QString& Texto, int Quantidade)
{
    return Quantidade > 0 ? Texto.repeated(Quantidade) : QString();
}

QString Espacos(int Quantidade) { return Replica(kBranco, Quantidade); }

QString EspacosEsquerda(const QString& Texto, int Tamanho)
{
    return Replica(kBranco, Tamanho - static_cast<int>(Texto.size())) + RemoveEspacos(Texto);
}

QString ZerosEsquerda(const QString& Texto, int Tamanho)
{
    return Replica(u'0', Tamanho - static_cast<int>(Texto.size())) + RemoveEspacos(Texto);
}

QString EspacosDireita(const QString& Texto, int Tamanho)
{
    return RemoveEspacos(Texto) + Replica(kBranco, Tamanho - static_cast<int>(Texto.size()));
}

QString EspacosEsquerdaCorta(const QString& Texto, int Tamanho)
{
    const QString aparado = RemoveEspacos(Texto);
    if (aparado.size() > Tamanho)
        return Cortado(aparado, Tamanho);
    return EspacosEsquerda(Texto, Tamanho);
}

QString EspacosDireitaCorta(const QString& Texto, int Tamanho)
{
    const QString aparado = RemoveEspacos(Texto);
    if (aparado.size() > Tamanho)
        return Cortado(aparado, Tamanho);
    return EspacosDireita(Texto, Tamanho);
}

QString CentralizaTexto(const QString& Texto, int Tamanho)
{
    // Integer division truncates toward zero, as the original's div.
    return Replica(kBranco, (Tamanho - static_cast<int>(Texto.size())) / 2) + RemoveEspacos(Texto);
}

// The original passes the digits through a float, which keeps at most 18
// significant digits; working on the digit text keeps them all.
QString FormataNumero15(const QString& Texto) { return NumeroComZeros(Texto, 15); }

QString FormataNumero8Digitos(const QString& Texto) { return NumeroComZeros(Texto, 8); }

QString FormataNumeroCNPJ(QString& CNPJ)
{
    const QString n = NumeroComZeros(CNPJ, 14);
    CNPJ = n.mid(0, 2) + u'.' + n.mid(2, 3) + u'.' + n.mid(5, 3) + u'/' + n.mid(8, 4) + u'-' + n.mid(12, 2);
    return CNPJ;
}

QString SubstituiCaractere(const QString& Texto, QChar De, QChar Para)
{
    QString resultado = Texto;
    return resultado.replace(De, Para);
}

QString SubstituiTexto(const QString& Texto, const QString& De, const QString& Para)
{
    if (De.isEmpty())
        return Texto;
    QString resultado;
    qsizetype inicio = 0;
    for (qsizetype achado = Texto.indexOf(De); achado >= 0; achado = Texto.indexOf(De, inicio)) {
        resultado += QStringView(Texto).mid(inicio, achado - inicio);
        resultado += Para;
        inicio = achado + De.size();
    }
    resultado += QStringView(Texto).mid(inicio);
    return resultado;
}

QString RemoveTrecho(const QString& Texto, int Inicio, int Quantidade)
{
    // As the platform's Delete: a start outside the text or a count below 1
    // changes nothing.
    if (Inicio < 1 || Inicio > Texto.size() || Quantidade < 1)
        return Texto;
    QString resultado = Texto;
    return resultado.remove(Inicio - 1, Quantidade);
}

QString RemoveAcentos(const QString& Texto)
{
    const auto& tabela = TabelaAcentos();
    QString resultado = Texto;
    for (QChar& c : resultado)
        c = tabela.value(c, c);
    return resultado;
}

QString RetiraCaracteresInvalidos(const QString& Texto)
{
    static const QString invalidos = QStringLiteral("!:<>?Çç");
    QString resultado;
    for (const QChar c : Texto)
        if (!invalidos.contains(c))
            resultado += c;
    return resultado;
}

QString JuntaLinhas(const QString& Texto)
{
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QString resultado;
    for (const QString& linha : Texto.split(quebra))
        resultado += Apara(linha) + kBranco;
    return Apara(resultado);
}

QStringList SeparaTexto(const QString& Texto, const QString& Separador)
{
    QString linha = Texto;
    linha.remove(u'\r').remove(u'\n');
    if (linha.isEmpty())
        return {};
    QStringList pedacos;
    QString atual;
    for (const QChar c : linha) {
        if (Separador.contains(c)) {
            pedacos << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    pedacos << atual;
    return pedacos;
}

}  // namespace korva
