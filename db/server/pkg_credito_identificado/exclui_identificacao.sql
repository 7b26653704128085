-- Stand-in: takes one title identification out of an unidentified credit:
-- the link row and the receipt it made, so the title is open again. False
-- when that link (for that receipt) is not there; nothing is changed then.
CREATE OR REPLACE FUNCTION pkg_credito_identificado.exclui_identificacao(
    p_id_recebimento_titulo numeric, p_id_credito_identificado numeric) RETURNS boolean
LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM korva_fin.credito_identificado
     WHERE id_credito_identificado = p_id_credito_identificado
       AND id_recebimento_titulo = p_id_recebimento_titulo;
    IF NOT FOUND THEN
        RETURN false;
    END IF;
    DELETE FROM korva_fin.recebimento_titulo r
     WHERE r.sequencial_recebimento_titulo = p_id_recebimento_titulo
       AND NOT EXISTS (SELECT 1 FROM korva_fin.credito_identificado ci
                        WHERE ci.id_recebimento_titulo = p_id_recebimento_titulo);
    RETURN true;
END
$$;
