-- Stand-in: titles settled against the supplier's advances: the payments
-- without a bank movement (the advance already moved the money).
CREATE OR REPLACE PROCEDURE pkg_transacao_pagamento.liquidacao_titulo_adiantamento(p_id_transacao_pagamento numeric)
LANGUAGE plpgsql AS $$
BEGIN
    CALL pkg_transacao_pagamento.liquida_transacao(p_id_transacao_pagamento, NULL, NULL, false, false);
END;
$$;
