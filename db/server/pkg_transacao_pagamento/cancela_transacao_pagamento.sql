-- Stand-in: discards the unsettled part of an ordinary payment (see descarta_preparo).
CREATE OR REPLACE PROCEDURE pkg_transacao_pagamento.cancela_transacao_pagamento(p_id_transacao_pagamento numeric)
LANGUAGE plpgsql AS $$
BEGIN
    CALL pkg_transacao_pagamento.descarta_preparo(p_id_transacao_pagamento);
END;
$$;
