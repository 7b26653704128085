-- Adds an apportionment table's split to an incoming invoice's financial
-- distribution: what is still undistributed of the invoice is spread over
-- the table's shares (rounded to cents, the last share takes the rest) as
-- rows typed by hand (ORIGEM 'M').
CREATE OR REPLACE PROCEDURE pkg_tabela_rateio_item.incluir_nota_entrada_custo(p_id_tabela_rateio numeric,
                                                                             p_sequencial_nota_entrada numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_saldo numeric;
    v_total_percentual numeric;
    v_linhas integer;
    v_linha integer := 0;
    v_distribuido numeric := 0;
    v_parte numeric;
    r record;
BEGIN
    SELECT coalesce(n.valor_total, 0)
           - coalesce((SELECT sum(c.valor) FROM korva_mat.nota_entrada_custo c
                        WHERE c.sequencial_nota_entrada = n.sequencial_nota_entrada), 0)
      INTO v_saldo
      FROM korva_mat.nota_entrada n
     WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada;
    SELECT sum(i.percentual), count(*) INTO v_total_percentual, v_linhas
      FROM korva_ger.tabela_rateio_item i WHERE i.id_tabela_rateio = p_id_tabela_rateio;
    IF coalesce(v_saldo, 0) <= 0 OR coalesce(v_total_percentual, 0) = 0 THEN
        RETURN;
    END IF;
    FOR r IN SELECT i.* FROM korva_ger.tabela_rateio_item i
              WHERE i.id_tabela_rateio = p_id_tabela_rateio
              ORDER BY i.codigo_empenho, i.codigo_objeto_custo, i.id_tabela_rateio_item LOOP
        v_linha := v_linha + 1;
        IF v_linha = v_linhas THEN
            v_parte := v_saldo - v_distribuido;
        ELSE
            v_parte := round(v_saldo * r.percentual / v_total_percentual, 2);
            v_distribuido := v_distribuido + v_parte;
        END IF;
        INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
                                                  codigo_objeto_custo, codigo_conta_contabil, valor, origem)
        VALUES (nextval('korva_mat.sq_nota_entrada_custo'), p_sequencial_nota_entrada, r.codigo_empenho::varchar,
                r.codigo_objeto_custo, NULL, v_parte, 'M');
    END LOOP;
END
$$;
