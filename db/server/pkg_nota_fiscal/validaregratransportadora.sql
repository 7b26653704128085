-- An NF-e may not go out with an inactive carrier.
CREATE OR REPLACE FUNCTION pkg_nota_fiscal.validaregratransportadora(p_id_nota numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_nome varchar;
BEGIN
    SELECT t.razao_social INTO v_nome
      FROM korva_nfe.nota_fiscal n
      JOIN korva_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora
      JOIN korva_ven.entidade e ON e.id_entidade = t.id_entidade
     WHERE n.id_nota_fiscal = p_id_nota AND coalesce(e.ativa, 1) = 0;
    IF FOUND THEN
        RAISE EXCEPTION 'A transportadora % está inativa!', v_nome;
    END IF;
END;
$$;
