#include "src/records/payables/CustoTituloPagar.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::registros::pagar {

const std::vector<Coluna>& ColunasCusto()
{
    static const std::vector<Coluna> colunas{
        {QStringLiteral("id_custo_titulo_pagar"), SoNaInclusao},
        {QStringLiteral("sequencial_titulo_pagar")},
        {QStringLiteral("codigo_empenho")},
        {QStringLiteral("codigo_objeto_custo")},
        {QStringLiteral("valor"), ZeroSeVazia},
        {QStringLiteral("observacao")},
        {QStringLiteral("id_historico")},
    };
    return colunas;
}

void PreparaAtualizacaoCusto(platform::db::UpdateSQL& atualizacao, const QString& marcador)
{
    PreparaAtualizacao(atualizacao, QStringLiteral("korva_fin.custo_titulo_pagar"), marcador, ColunasCusto(),
                       QStringLiteral("id_custo_titulo_pagar"));
}

void ExcluiCustos(platform::db::Transaction&, qint64 titulo)
{
    sql::Executa(QStringLiteral("DELETE FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = :titulo"),
                 {{"titulo", titulo}});
}

void CopiaCustosParaParcela(platform::db::Transaction&, qint64 origem, qint64 parcela, const platform::Decimal& valor)
{
    sql::Executa(QStringLiteral(R"SQL(INSERT /*PRG#6123*/ INTO korva_fin.custo_titulo_pagar (
       id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, origem,
       id_historico, valor)
SELECT nextval('korva_fin.sq_custo_titulo_pagar'), :nova, c.codigo_objeto_custo, c.codigo_empenho, c.origem,
       c.id_historico, c.valor + CASE WHEN c.ordem = 1 THEN CAST(:total AS numeric) - c.soma ELSE 0 END
  FROM (SELECT r.*, row_number() OVER (ORDER BY r.valor DESC, r.id_custo_titulo_pagar) AS ordem,
               sum(r.valor) OVER () AS soma
          FROM korva_fin.custo_titulo_pagar r
         WHERE r.sequencial_titulo_pagar = :origem) c
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.custo_titulo_pagar n WHERE n.sequencial_titulo_pagar = :nova)
 ORDER BY c.ordem)SQL"),
                 {{"nova", parcela}, {"total", valor.ToString()}, {"origem", origem}});
}

}  // namespace korva::registros::pagar
