-- Replaces the cost distribution of a title payable by the shares of an
-- apportionment table: each share's percent of the title's value, in cents,
-- the rounding difference going to the largest share so the rows add up.
CREATE OR REPLACE PROCEDURE pkg_tabela_rateio_item.incluir_custo_titulo_pagar(p_id_tabela_rateio numeric,
                                                                              p_sequencial_titulo_pagar numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_valor numeric;
BEGIN
    SELECT t.valor INTO v_valor
      FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
    IF NOT FOUND OR NOT EXISTS (SELECT 1 FROM korva_ger.tabela_rateio_item i
                                 WHERE i.id_tabela_rateio = p_id_tabela_rateio) THEN
        RETURN;
    END IF;
    DELETE FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
    INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                              codigo_objeto_custo, id_historico, valor)
    SELECT nextval('korva_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, r.codigo_empenho,
           r.codigo_objeto_custo, r.id_historico,
           r.parte + CASE WHEN r.ordem = 1 THEN coalesce(v_valor, 0) - sum(r.parte) OVER () ELSE 0 END
      FROM (SELECT i.codigo_empenho, i.codigo_objeto_custo, i.id_historico,
                   round(coalesce(v_valor, 0) * i.percentual / 100, 2) AS parte,
                   row_number() OVER (ORDER BY i.percentual DESC, i.id_tabela_rateio_item) AS ordem
              FROM korva_ger.tabela_rateio_item i
             WHERE i.id_tabela_rateio = p_id_tabela_rateio) r;
END
$$;
