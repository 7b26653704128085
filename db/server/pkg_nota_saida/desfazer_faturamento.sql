-- Undoes the billing of one order of a load list. The order's outgoing
-- invoices on that list still in typing or processing (their NF-e 'D' or 'P')
-- are removed with their NF-e (header and items) and their titles receivable
-- (with the links), so the order can be billed again. An invoice already sent
-- (a re-delivery's, or one an earlier billing of the order made) is kept with
-- its titles and only leaves the load list.
CREATE OR REPLACE PROCEDURE pkg_nota_saida.desfazer_faturamento(p_seq_romaneio numeric, p_sequencial_pedido numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_saidas  numeric[];
    v_notas   numeric[];
    v_titulos numeric[];
BEGIN
    SELECT array_agg(s.sequencial_nota_saida), array_agg(s.id_nota_fiscal) FILTER (WHERE s.id_nota_fiscal IS NOT NULL)
      INTO v_saidas, v_notas
      FROM korva_mat.nota_saida s
      LEFT JOIN korva_nfe.nota_fiscal n ON n.id_nota_fiscal = s.id_nota_fiscal
     WHERE s.sequencial_romaneio = p_seq_romaneio AND s.sequencial_pedido = p_sequencial_pedido
       AND coalesce(n.situacao, 'D') IN ('D', 'P');
    UPDATE korva_mat.nota_saida SET sequencial_romaneio = NULL
     WHERE sequencial_romaneio = p_seq_romaneio AND sequencial_pedido = p_sequencial_pedido
       AND NOT (sequencial_nota_saida = ANY (coalesce(v_saidas, '{}')));
    IF v_saidas IS NULL THEN
        RETURN;
    END IF;
    SELECT array_agg(DISTINCT x.sequencial_titulo_receber) INTO v_titulos
      FROM (SELECT r.sequencial_titulo_receber FROM korva_fin.relacionamento_titulo_receber r
             WHERE r.sequencial_nota_saida = ANY (v_saidas)
            UNION
            SELECT t.sequencial_titulo_receber FROM korva_fin.titulo_receber t
             WHERE t.sequencial_nota_saida = ANY (v_saidas)) x;
    DELETE FROM korva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = ANY (v_saidas);
    DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = ANY (coalesce(v_titulos, '{}'));
    DELETE FROM korva_nfe.item_nota WHERE id_nota_fiscal = ANY (coalesce(v_notas, '{}'));
    DELETE FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = ANY (coalesce(v_notas, '{}'));
    DELETE FROM korva_mat.nota_saida WHERE sequencial_nota_saida = ANY (v_saidas);
END
$$;
