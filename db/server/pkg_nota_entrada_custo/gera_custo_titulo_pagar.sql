-- Copies an incoming invoice's financial distribution to one of its titles
-- payable, pro rata of the title's amount: each row gets its share rounded
-- to cents and the last row the rest, so the title's rows add up to its
-- amount. The title's earlier rows are replaced; an invoice without a
-- distribution (or of total 0) leaves the title without rows.
-- `p_valor` is the amount being saved, when the title's save has not
-- written it yet (none: the stored amount).
CREATE OR REPLACE PROCEDURE pkg_nota_entrada_custo.gera_custo_titulo_pagar(p_sequencial_nota_entrada numeric,
                                                                          p_sequencial_titulo_pagar numeric,
                                                                          p_vencimento date,
                                                                          p_valor numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_valor_titulo numeric;
    v_total numeric;
    v_ultimo numeric;
    v_distribuido numeric := 0;
    v_parte numeric;
    r record;
BEGIN
    SELECT coalesce(p_valor, t.valor, 0) INTO v_valor_titulo
      FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
    IF NOT FOUND THEN
        RETURN;
    END IF;
    DELETE FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
    SELECT sum(c.valor), max(c.id_nota_entrada_custo) INTO v_total, v_ultimo
      FROM korva_mat.nota_entrada_custo c
     WHERE c.sequencial_nota_entrada = p_sequencial_nota_entrada;
    IF v_ultimo IS NULL OR coalesce(v_total, 0) = 0 THEN
        RETURN;
    END IF;
    FOR r IN SELECT c.* FROM korva_mat.nota_entrada_custo c
              WHERE c.sequencial_nota_entrada = p_sequencial_nota_entrada
              ORDER BY c.id_nota_entrada_custo LOOP
        IF r.id_nota_entrada_custo = v_ultimo THEN
            v_parte := v_valor_titulo - v_distribuido;
        ELSE
            v_parte := round(coalesce(r.valor, 0) * v_valor_titulo / v_total, 2);
            v_distribuido := v_distribuido + v_parte;
        END IF;
        INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo,
                                                  codigo_empenho, codigo_conta_contabil, valor, origem)
        VALUES (nextval('korva_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, r.codigo_objeto_custo,
                CASE WHEN r.codigo_empenho ~ '^[0-9]+$' THEN r.codigo_empenho::numeric END,
                r.codigo_conta_contabil::varchar, v_parte, 'A');
    END LOOP;
END
$$;

CREATE OR REPLACE PROCEDURE pkg_nota_entrada_custo.gera_custo_titulo_pagar(p_sequencial_nota_entrada numeric,
                                                                          p_sequencial_titulo_pagar numeric)
LANGUAGE plpgsql AS $$
BEGIN
    CALL pkg_nota_entrada_custo.gera_custo_titulo_pagar(p_sequencial_nota_entrada, p_sequencial_titulo_pagar,
                                                        CAST(NULL AS date), CAST(NULL AS numeric));
END
$$;

-- The titles window passes the title's due date too; the split does not depend on it.
CREATE OR REPLACE PROCEDURE pkg_nota_entrada_custo.gera_custo_titulo_pagar(p_nota numeric, p_titulo numeric,
                                                                          p_vencimento date)
LANGUAGE plpgsql AS $$
BEGIN
    CALL pkg_nota_entrada_custo.gera_custo_titulo_pagar(p_nota, p_titulo, p_vencimento, CAST(NULL AS numeric));
END
$$;
