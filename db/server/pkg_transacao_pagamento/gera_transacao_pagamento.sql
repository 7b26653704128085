-- Stand-in: makes the header of a payment transaction with the key the
-- window took, written off on the base date (the dialog may change it where
-- the configuration allows); an unknown settlement kind is refused.
CREATE OR REPLACE PROCEDURE pkg_transacao_pagamento.gera_transacao_pagamento(
    p_id_transacao_pagamento numeric, p_codigo_empresa numeric, p_codigo_empresa_local numeric,
    p_data_base timestamp, p_codigo_tipo_baixa numeric)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM korva_fin.tipo_baixa b WHERE b.codigo_tipo_baixa = p_codigo_tipo_baixa) THEN
        RAISE EXCEPTION 'Tipo de baixa % inexistente.', p_codigo_tipo_baixa;
    END IF;
    INSERT INTO korva_fin.transacao_pagamento (id_transacao_pagamento, codigo_empresa, codigo_empresa_local, usuario,
                                               data, codigo_tipo_baixa, data_baixa)
    VALUES (p_id_transacao_pagamento, p_codigo_empresa, p_codigo_empresa_local, korva.usuario(), p_data_base,
            p_codigo_tipo_baixa, p_data_base);
END;
$$;
