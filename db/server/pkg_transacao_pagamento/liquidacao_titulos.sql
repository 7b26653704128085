-- Stand-in: an ordinary payment from the header's account (one bank
-- movement of the net sum); see liquida_transacao. The movement is of the
-- header's species (a cheque for the sum is a 'CHE' movement, which the paid
-- tab swaps and the cheque windows number), 'DEB' when the header has none.
CREATE OR REPLACE PROCEDURE pkg_transacao_pagamento.liquidacao_titulos(p_id_transacao_pagamento numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_especie varchar;
BEGIN
    SELECT nullif(trim(t.codigo_especie_movimento::varchar), '') INTO v_especie
      FROM korva_fin.transacao_pagamento t
     WHERE t.id_transacao_pagamento = p_id_transacao_pagamento;
    CALL pkg_transacao_pagamento.liquida_transacao(p_id_transacao_pagamento, coalesce(v_especie, 'DEB'), NULL, true,
                                                  false);
END;
$$;
