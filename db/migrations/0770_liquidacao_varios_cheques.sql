-- The liquidation core now takes whether the session's split own cheques
-- are the movements; the former form goes so no call can reach it.
DROP PROCEDURE IF EXISTS pkg_transacao_pagamento.liquida_transacao(numeric, varchar, varchar, boolean);
