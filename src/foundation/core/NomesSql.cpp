#include "src/foundation/core/NomesSql.h"

#include "platform/core/Exceptions.h"

#include <QStringList>

namespace korva {

namespace {

bool InicioIdentificador(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; }

bool ParteIdentificador(QChar c) { return InicioIdentificador(c) || (c >= u'0' && c <= u'9') || c == u'$'; }

bool EhIdentificador(const QString& texto)
{
    if (texto.isEmpty() || !InicioIdentificador(texto.front()))
        return false;
    for (QChar c : texto)
        if (!ParteIdentificador(c))
            return false;
    return true;
}

[[noreturn]] void NomeInvalido(const QString& texto)
{
    throw platform::Exception(QStringLiteral("Nome de tabela ou coluna inválido em instrução SQL: \"%1\"").arg(texto));
}

QString CitaNome(const QString& nome, const QString& original)
{
    const QStringList partes = nome.split(u'.');
    if (partes.size() > 3)
        NomeInvalido(original);
    QStringList citadas;
    for (const QString& parte : partes) {
        if (!EhIdentificador(parte))
            NomeInvalido(original);
        citadas << CitaIdentificador(parte);
    }
    return citadas.join(u'.');
}

}  // namespace

QString CitaIdentificador(const QString& identificador)
{
    if (!EhIdentificador(identificador))
        NomeInvalido(identificador);
    return u'"' + identificador.toLower() + u'"';
}

QString NomesSql::Identificador() const
{
    if (expressao_)
        return texto_;
    return CitaIdentificador(texto_.trimmed());
}

QString NomesSql::Nome() const
{
    if (expressao_)
        return texto_;
    return CitaNome(texto_.trimmed(), texto_);
}

QString NomesSql::Lista() const
{
    if (expressao_)
        return texto_;
    QStringList itens;
    for (const QString& item : texto_.split(u',')) {
        QStringList palavras = item.simplified().split(u' ', Qt::SkipEmptyParts);
        if (palavras.size() == 3 && palavras[1].compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0)
            palavras.removeAt(1);
        if (palavras.isEmpty() || palavras.size() > 2)
            NomeInvalido(texto_);
        QString citado = CitaNome(palavras[0], texto_);
        if (palavras.size() == 2)
            citado += u' ' + CitaIdentificador(palavras[1]);
        itens << citado;
    }
    return itens.join(QStringLiteral(", "));
}

}  // namespace korva
