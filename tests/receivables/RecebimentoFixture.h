#pragma once

#include "src/foundation/data/ConsultaSql.h"
#include "tests/receivables/TituloReceberFixture.h"

#include <ostream>

// Failures show the texts.
inline void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }
inline void PrintTo(const QStringList& textos, std::ostream* saida)
{
    *saida << '{';
    for (const QString& t : textos)
        *saida << " \"" << t.toStdString() << '"';
    *saida << " }";
}

// Titles 1..3 of customer 100 and 4 of customer 102 open; write-off kinds
// 10 (bank, proposing account 12345 and history 5, both changeable),
// 11 (bank, fixed account 555 and history), 12 (cheques); history 5 of
// credit species "DEP"; kind 10 may use every account, kind 11 only 555.
namespace teste_titulo_receber {

class RecebimentoFixture : public TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        Executa(R"SQL(
TRUNCATE korva_fin.tipo_baixa, korva_fin.tipo_baixa_conta_corrente, korva_fin.historico_bancario,
         korva_fin.especie_movimento, korva_fin.movimento_bancario, korva_fin.recebimento_titulo,
         korva_fin.recebimento_titulo_cheque, korva_fin.link_recebimento_cheque, korva_fin.conversao_titulo_receber,
         korva_fin.item_conversao_receber, korva_fis.filial CASCADE;
INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('DEP', 'Depósito', 'C');
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          permite_alterar_especie) VALUES (5, 'Recebimento de títulos', 'DEP', 1);
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, sequencial_conta_corrente,
                                  permite_alterar_conta, codigo_historico_bancario, permite_alterar_historico) VALUES
    (10, 'Banco', 'B', 1, 10, 1, 5, 1), (11, 'Banco Fixo', 'B', 1, 11, 0, 5, 0), (12, 'Cheques', 'C', 1, 10, 1, NULL, 1);
INSERT INTO korva_fin.tipo_baixa_conta_corrente (codigo_tipo_baixa, sequencial_conta_corrente) VALUES (11, 11);
)SQL");
        for (int t = 1; t <= 3; ++t)
            GravaTitulo(t, QStringLiteral("DATE '2024-05-20'"));
        GravaTitulo(4, QStringLiteral("DATE '2024-05-20'"), QStringLiteral("NULL"), QStringLiteral("codigo_cliente = 102"));
    }

    // A work row of this connection (the library's).
    void LinhaTrabalho(qint64 titulo, const char* liquido, qint64 tipo = 10, const char* bruto = nullptr)
    {
        NaSessao(QStringLiteral("INSERT INTO korva_fin.work_recebimento (sequencial_titulo_receber, codigo_tipo_baixa, data,"
                                " valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido)"
                                " VALUES (%1, %2, DATE '2024-05-10', %3, 0, 0, 0, 0, %4)")
                     .arg(titulo)
                     .arg(tipo)
                     .arg(QLatin1String(bruto ? bruto : liquido), QLatin1String(liquido)));
    }
    // A value read on the library's connection (which sees its own work rows).
    QString NaBiblioteca(const QString& sql) { return korva::sql::Valor(sql).toString(); }
};

}  // namespace teste_titulo_receber
