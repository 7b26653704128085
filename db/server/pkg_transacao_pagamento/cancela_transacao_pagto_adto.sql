-- Stand-in: discards the unsettled part of a payment against advances (see descarta_preparo).
CREATE OR REPLACE PROCEDURE pkg_transacao_pagamento.cancela_transacao_pagto_adto(p_id_transacao_pagamento numeric)
LANGUAGE plpgsql AS $$
BEGIN
    CALL pkg_transacao_pagamento.descarta_preparo(p_id_transacao_pagamento);
END;
$$;
