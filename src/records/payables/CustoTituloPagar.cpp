/*
 * Maintains the cost rows that split a payable title's value among cost objects. Rows come from an
 * edited dataset, from copying another title's split to an instalment, or from a purchase order
 * delivered by the title's invoice. The functions that take a transaction leave its commit to the
 * caller, and ExcluiCustos clears a title's rows, which CopiaCustosParaParcela needs before it
 * will fill that title again.
 */
#include "src/records/payables/CustoTituloPagar.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros::pagar {

void PreparaAtualizacaoCusto(platform::db::UpdateSQL& atualizacao, const QString& marcador)
{
    PerfilAtualizacao perfil;
    perfil.marcador = marcador;
    perfil.alteracao = Nomes(
        {"sequencial_titulo_pagar", "codigo_empenho", "codigo_objeto_custo", "valor", "observacao", "id_historico"});
    perfil.insercao = perfil.alteracao;
    // Built on the first call only and shared afterwards. That works because the column list is
    // the same on every call; the marker varies, so it stays in the local profile.
    static const EsquemaTabela custos =
        EsquemaTabela(QStringLiteral("korva_fin.custo_titulo_pagar"), QStringLiteral("id_custo_titulo_pagar"),
                      perfil.insercao)
            .ComVersao();
    // An empty value goes in as 0, on insert and update alike.
    perfil.expressoes = {{QStringLiteral("valor"), ZeroSeVazio(QStringLiteral("VALOR"))}};
    custos.Prepara(atualizacao, perfil);
}

void ExcluiCustos(platform::db::Transaction& transacao, qint64 titulo)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("DELETE FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = :titulo"),
                     {{"titulo", titulo}});
}

// Copies the split unchanged except for the largest row, which absorbs the difference so that the
// copies add up to `valor`. Costs of 60 and 40 copied to an instalment of 120 become 80 and 40;
// for 90 they become 50 and 40. Equal values are ranked by the lower key. Nothing is copied if the
// instalment already has costs.
void CopiaCustosParaParcela(platform::db::Transaction& transacao, qint64 origem, qint64 parcela,
                            const platform::Decimal& valor)
{
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(INSERT /*PRG#6123*/ INTO korva_fin.custo_titulo_pagar (
       id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, origem,
       id_historico, valor)
SELECT nextval('korva_fin.sq_custo_titulo_pagar'), :nova, c.codigo_objeto_custo, c.codigo_empenho, c.origem,
       c.id_historico, c.valor + CASE WHEN c.ordem = 1 THEN CAST(:total AS numeric) - c.soma ELSE 0 END
  FROM (SELECT r.*, row_number() OVER (ORDER BY r.valor DESC, r.id_custo_titulo_pagar) AS ordem,
               sum(r.valor) OVER () AS soma
          FROM korva_fin.custo_titulo_pagar r
         WHERE r.sequencial_titulo_pagar = :origem) c
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.custo_titulo_pagar n WHERE n.sequencial_titulo_pagar = :nova)
 ORDER BY c.ordem)SQL"))
        .Inteiro(QStringLiteral("nova"), parcela)
        .Numero(QStringLiteral("total"), valor)
        .Inteiro(QStringLiteral("origem"), origem)
        .Executa(transacao);
}

// Gives the title the share of its value that the order has in the invoice. An order of 500 at
// index value 2 is 1000; on an invoice of 2000 that is half, so a title of 800 gets a cost of 400.
// A missing or zero index value counts as 1.
void InsereCustoDasOrdensDaNota(platform::db::Transaction& transacao, qint64 titulo)
{
    // Only the delivered order with the lowest key that has a codigo_empenho is used. The LIMIT
    // sits in the inner query so that nextval runs just for the row kept. A title without an
    // invoice, a company without a cost object or an invoice total of zero inserts nothing.
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(INSERT INTO korva_fin.custo_titulo_pagar (
       id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, valor)
SELECT nextval('korva_fin.sq_custo_titulo_pagar'), x.sequencial_titulo_pagar, x.codigo_objeto_custo,
       x.codigo_empenho, x.valor
  FROM (SELECT t.sequencial_titulo_pagar, em.codigo_objeto_custo, CAST(o.codigo_empenho AS numeric) AS codigo_empenho,
               round((o.valor_total * coalesce(nullif(korva_fin.valor_indice(o.codigo_indice, CAST(n.data_emissao AS date)), 0), 1)
                      / n.valor_total) * t.valor, 2) AS valor
          FROM korva_fin.titulo_pagar t
          JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada
          JOIN korva_mat.ordem_compra_entregue e ON e.sequencial_nota_entrada = n.sequencial_nota_entrada
          JOIN korva_mat.ordem_compra o ON o.sequencial_ordem_compra = e.sequencial_ordem_compra
          LEFT JOIN korva_fin.indice i ON i.codigo_indice = o.codigo_indice
          JOIN korva_fis.empresa em ON em.codigo_empresa = t.codigo_empresa
         WHERE t.sequencial_titulo_pagar = :titulo
           AND em.codigo_objeto_custo IS NOT NULL
           AND o.codigo_empenho IS NOT NULL
           AND n.valor_total <> 0
         ORDER BY e.sequencial_ordem_compra
         LIMIT 1) x)SQL"))
        .Inteiro(QStringLiteral("titulo"), titulo)
        .Executa(transacao);
}

}  // namespace korva::registros::pagar
