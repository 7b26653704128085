-- Rebuilds the generated (ORIGEM 'A') rows of an incoming invoice's
-- financial distribution; rows typed by hand are kept.
--  * Item splits: one row per commitment and cost object of the invoice's
--    item cost-object rows, with their summed value.
--  * A freight invoice without item splits (category FRETE = 1) that carried
--    other invoices (korva_mat.nota_entrada_documentos): the carried
--    invoices' distribution, pro rata of this invoice's total less its typed
--    rows; the last row takes the rest of the cents.
-- Nothing is generated for an invoice with titles payable (their cost rows
-- were copied from the distribution) or of a closed situation.
CREATE OR REPLACE PROCEDURE pkg_nota_entrada_custo.gera_custo_nota_frete(p_sequencial_nota numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_nota korva_mat.nota_entrada%ROWTYPE;
    v_frete numeric;
    v_manual numeric;
    v_base numeric;
    v_total_origem numeric;
    v_distribuido numeric := 0;
    v_parte numeric;
    v_linhas integer;
    v_linha integer := 0;
    r record;
BEGIN
    SELECT * INTO v_nota FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = p_sequencial_nota;
    IF NOT FOUND OR coalesce(v_nota.situacao, 'A') IN ('F', 'C', 'R') THEN
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM korva_fin.titulo_pagar t WHERE t.sequencial_nota_entrada = p_sequencial_nota) THEN
        RETURN;
    END IF;
    DELETE FROM korva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = p_sequencial_nota AND origem = 'A';

    IF EXISTS (SELECT 1 FROM korva_mat.objeto_custo_item_entrada o
                WHERE o.sequencial_nota_entrada = p_sequencial_nota AND o.codigo_empenho IS NOT NULL) THEN
        INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
                                                  codigo_objeto_custo, valor, origem)
        SELECT nextval('korva_mat.sq_nota_entrada_custo'), p_sequencial_nota, s.codigo_empenho, s.codigo_objeto_custo,
               s.valor, 'A'
          FROM (SELECT o.codigo_empenho, o.codigo_objeto_custo, sum(o.valor) valor
                  FROM korva_mat.objeto_custo_item_entrada o
                 WHERE o.sequencial_nota_entrada = p_sequencial_nota AND o.codigo_empenho IS NOT NULL
                 GROUP BY o.codigo_empenho, o.codigo_objeto_custo
                 ORDER BY o.codigo_empenho, o.codigo_objeto_custo) s;
        RETURN;
    END IF;

    SELECT coalesce(c.frete, 0) INTO v_frete
      FROM korva_mat.categoria_nota_entrada c
     WHERE c.sequencial_categoria_entrada = v_nota.sequencial_categoria_entrada;
    IF coalesce(v_frete, 0) <> 1 THEN
        RETURN;
    END IF;
    SELECT coalesce(sum(valor), 0) INTO v_manual
      FROM korva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = p_sequencial_nota;
    v_base := coalesce(v_nota.valor_total, 0) - v_manual;
    SELECT coalesce(sum(c.valor), 0), count(*) INTO v_total_origem, v_linhas
      FROM korva_mat.nota_entrada_custo c
     WHERE c.sequencial_nota_entrada IN (SELECT d.nota_entrada_relacionada FROM korva_mat.nota_entrada_documentos d
                                           WHERE d.sequencial_nota_entrada = p_sequencial_nota);
    IF v_base <= 0 OR v_total_origem = 0 THEN
        RETURN;
    END IF;
    FOR r IN SELECT c.codigo_empenho, c.codigo_objeto_custo, c.codigo_conta_contabil, c.valor
               FROM korva_mat.nota_entrada_custo c
              WHERE c.sequencial_nota_entrada IN (SELECT d.nota_entrada_relacionada
                                                    FROM korva_mat.nota_entrada_documentos d
                                                   WHERE d.sequencial_nota_entrada = p_sequencial_nota)
              ORDER BY c.sequencial_nota_entrada, c.id_nota_entrada_custo LOOP
        v_linha := v_linha + 1;
        IF v_linha = v_linhas THEN
            v_parte := v_base - v_distribuido;
        ELSE
            v_parte := round(coalesce(r.valor, 0) * v_base / v_total_origem, 2);
            v_distribuido := v_distribuido + v_parte;
        END IF;
        INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
                                                  codigo_objeto_custo, codigo_conta_contabil, valor, origem)
        VALUES (nextval('korva_mat.sq_nota_entrada_custo'), p_sequencial_nota, r.codigo_empenho, r.codigo_objeto_custo,
                r.codigo_conta_contabil, v_parte, 'A');
    END LOOP;
END
$$;
