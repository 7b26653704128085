#pragma once

#include "platform/core/Decimal.h"
#include "tests/foundation/BancoDeTeste.h"

#include <libpq-fe.h>

#include <QMap>
#include <QString>
#include <QStringList>

// The shared connection in a transaction of the test's own, with a reading
// of one row as the server's texts by column.
class RegistroFixture : public BancoDeTeste {
protected:
    // Statements one per line end with a semicolon.
    void Sql(const QString& texto)
    {
        for (const QString& comando : texto.split(QStringLiteral(";\n")))
            if (!comando.trimmed().isEmpty())
                Executa(comando);
    }

    // The first row of `sql`: column name -> the server's text ("" for null).
    QMap<QString, QString> Linha(const QString& sql)
    {
        const auto resultado = banco_.Execute(sql);
        QMap<QString, QString> linha;
        if (PQntuples(resultado.get()) == 0)
            return linha;
        for (int c = 0; c < PQnfields(resultado.get()); ++c)
            linha.insert(QString::fromUtf8(PQfname(resultado.get(), c)),
                         PQgetisnull(resultado.get(), 0, c) ? QString()
                                                            : QString::fromUtf8(PQgetvalue(resultado.get(), 0, c)));
        return linha;
    }

    int Conta(const QString& tabela, const QString& condicao)
    {
        return Valor(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(tabela, condicao)).toInt();
    }
};

inline platform::Decimal D(const char* texto)
{
    return platform::Decimal::Parse(QString::fromLatin1(texto));
}
