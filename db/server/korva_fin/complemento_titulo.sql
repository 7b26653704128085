-- Number of the next title payable of an incoming invoice: the invoice's
-- number, the company's complement and, for the second title on, "/" and
-- the title's ordinal, so instalments of one invoice never share a number.
CREATE OR REPLACE FUNCTION korva_fin.complemento_titulo(p_sequencial_nota_entrada numeric,
                                                        p_complemento_titulo varchar,
                                                        p_numero_complemento numeric)
RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_numero varchar;
    v_titulos integer;
BEGIN
    SELECT n.nota_entrada::varchar INTO v_numero
      FROM korva_mat.nota_entrada n
     WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada;
    SELECT count(*) INTO v_titulos
      FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada
       AND coalesce(t.origem, 'M') NOT IN ('A', 'T');
    v_numero := coalesce(v_numero, '') || coalesce(p_complemento_titulo, '');
    IF p_numero_complemento IS NOT NULL AND p_numero_complemento <> 0 THEN
        v_numero := v_numero || '-' || p_numero_complemento::varchar;
    END IF;
    IF v_titulos > 0 THEN
        v_numero := v_numero || '/' || (v_titulos + 1)::varchar;
    END IF;
    RETURN v_numero;
END
$$;
