-- After a title of an incoming invoice went away: the withheld-tax titles of
-- the invoice (or only the one of the given tax line) take the latest due
-- date of the invoice's remaining supplier titles, as the taxes fall due
-- with the payment. Nothing changes when no supplier title is left.
CREATE OR REPLACE PROCEDURE pkg_titulo_pagar.atualizaimpostotitulodatapgto(p_sequencial_nota_entrada numeric,
                                                                          p_seq_tributacao_entrada numeric,
                                                                          p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_vencimento date;
BEGIN
    SELECT max(t.data_vencimento) INTO v_vencimento
      FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada
       AND t.sequencial_tributacao_entrada IS NULL
       AND (p_codigo_empresa IS NULL OR t.codigo_empresa = p_codigo_empresa);
    IF v_vencimento IS NULL THEN
        RETURN;
    END IF;
    UPDATE korva_fin.titulo_pagar t
       SET data_vencimento = v_vencimento
     WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada
       AND t.sequencial_tributacao_entrada IS NOT NULL
       AND (p_seq_tributacao_entrada IS NULL OR t.sequencial_tributacao_entrada = p_seq_tributacao_entrada)
       AND t.data_baixa IS NULL;
END
$$;
