#pragma once

#include "tests/payables/TituloPagarFixture.h"

#include "platform/core/Decimal.h"

#include <QStringList>

namespace teste_titulo_pagar {

// The title fixture with the distribution, invoice and history tables
// emptied, and helpers that store cost rows.
class ComplementosFixture : public TituloPagarFixture {
protected:
    void SetUp() override
    {
        TituloPagarFixture::SetUp();
        Executa(QStringLiteral("TRUNCATE korva_fin.custo_titulo_pagar, korva_mat.nota_entrada CASCADE;"
                               "UPDATE korva_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = "
                               "CASE codigo_especie WHEN 'DUP' THEN 1 ELSE 0 END;"
                               "SELECT setval('korva_fin.sq_custo_titulo_pagar', 1)"));
    }

    // A title of GravaTitulo with its own number and value.
    void Titulo(qint64 chave, const QString& numero, const QString& valor, const QString& extras = {})
    {
        GravaTitulo(chave, QStringLiteral("DATE '2024-06-10'"), QStringLiteral("NULL"),
                    QStringLiteral("numero_titulo = '%1', valor = %2%3")
                        .arg(numero, valor, extras.isEmpty() ? QString() : QStringLiteral(", ") + extras));
    }

    void Custos(qint64 chave, const QStringList& valores)
    {
        for (const QString& valor : valores)
            Executa(QStringLiteral("INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, "
                                   "sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor, origem, "
                                   "observacao) VALUES (nextval('korva_fin.sq_custo_titulo_pagar'), %1, 7, 3, %2, "
                                   "'M', 'obs')")
                        .arg(chave)
                        .arg(valor));
    }

    // The cost rows of a title, largest first, as plain text.
    QString CustosDe(qint64 chave)
    {
        return Valor(QStringLiteral("SELECT string_agg(valor::text, ' ' ORDER BY valor DESC) "
                                    "FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = %1")
                         .arg(chave));
    }
};

}  // namespace teste_titulo_pagar
