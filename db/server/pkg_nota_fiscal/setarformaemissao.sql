-- Records the emission form of an NF-e with the contingency reason and, when
-- its key holds another form, puts the form in the key's 35th digit and
-- recomputes the check digit (modulus 11, weights 2 to 9 from the right).
CREATE OR REPLACE FUNCTION pkg_nota_fiscal.setarformaemissao(p_id_nota numeric, p_forma_emissao numeric,
                                                             p_justificativa varchar) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_chave varchar;
    v_base  varchar;
    v_soma  integer := 0;
    v_peso  integer := 2;
    v_dv    integer;
BEGIN
    SELECT chave_acesso INTO v_chave FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = p_id_nota;
    IF length(v_chave) = 44 AND substr(v_chave, 35, 1) <> p_forma_emissao::int::text THEN
        v_base := substr(v_chave, 1, 34) || p_forma_emissao::int::text || substr(v_chave, 36, 8);
        FOR i IN REVERSE 43..1 LOOP
            v_soma := v_soma + substr(v_base, i, 1)::int * v_peso;
            v_peso := CASE WHEN v_peso = 9 THEN 2 ELSE v_peso + 1 END;
        END LOOP;
        v_dv := 11 - (v_soma % 11);
        IF v_dv >= 10 THEN v_dv := 0; END IF;
        v_chave := v_base || v_dv::text;
    END IF;
    UPDATE korva_nfe.nota_fiscal
       SET forma_emissao = p_forma_emissao,
           chave_acesso = v_chave,
           justificativa_contingencia = CASE WHEN p_forma_emissao = 1 THEN NULL ELSE p_justificativa END,
           data_hora_contingencia = CASE WHEN p_forma_emissao = 1 THEN NULL ELSE korva.agora() END
     WHERE id_nota_fiscal = p_id_nota;
END;
$$;
