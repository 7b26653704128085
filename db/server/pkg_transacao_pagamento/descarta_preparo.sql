-- Stand-in core of the four cancels: drops what was prepared and not
-- settled: the session's work rows of the transaction, its posted rows and
-- its header while no title was settled by it. A settled transaction keeps
-- everything but the work rows. Commits nothing.
CREATE OR REPLACE PROCEDURE pkg_transacao_pagamento.descarta_preparo(p_id_transacao_pagamento numeric)
LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM korva_fin.temp_transacao_titulo_pagar WHERE id_transacao_pagamento = p_id_transacao_pagamento;
    IF EXISTS (SELECT 1 FROM korva_fin.transacao_pagar_efetuada e
                WHERE e.id_transacao_pagamento = p_id_transacao_pagamento) THEN
        RETURN;
    END IF;
    DELETE FROM korva_fin.transacao_titulo_pagar WHERE id_transacao_pagamento = p_id_transacao_pagamento;
    DELETE FROM korva_fin.transacao_pagamento WHERE id_transacao_pagamento = p_id_transacao_pagamento;
END;
$$;
