-- Stand-in: an ordinary payment from the header's account (one bank
-- movement of the net sum); see liquida_transacao.
CREATE OR REPLACE PROCEDURE pkg_transacao_pagamento.liquidacao_titulos(p_id_transacao_pagamento numeric)
LANGUAGE plpgsql AS $$
BEGIN
    CALL pkg_transacao_pagamento.liquida_transacao(p_id_transacao_pagamento, 'DEB', NULL, true, false);
END;
$$;
