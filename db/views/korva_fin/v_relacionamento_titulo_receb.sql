-- The document a title receivable comes from, as its detail shows it: the
-- outgoing invoice's number and series, else the order it was drawn from.
CREATE OR REPLACE VIEW korva_fin.v_relacionamento_titulo_receb AS
SELECT r.sequencial_titulo_receber,
       CASE WHEN ns.sequencial_nota_saida IS NOT NULL
            THEN ns.nota_saida::text || coalesce('/' || nullif(trim(ns.serie), ''), '')
            WHEN r.sequencial_pedido IS NOT NULL THEN 'Pedido ' || r.sequencial_pedido::text
       END AS numero_documento
  FROM korva_fin.relacionamento_titulo_receber r
  LEFT JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida;

GRANT SELECT ON korva_fin.v_relacionamento_titulo_receb TO korva_user;
