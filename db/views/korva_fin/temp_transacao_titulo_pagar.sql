-- The session's own rows of the payment transaction being made.
CREATE OR REPLACE VIEW korva_fin.temp_transacao_titulo_pagar AS
    SELECT id_transacao_titulo_pagar, sequencial_titulo_pagar, valor_liquido, id_transacao_pagamento,
           codigo_tipo_baixa, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, conta_acrescimo1,
           conta_acrescimo2, conta_desconto1, conta_desconto2, data, moeda_pagamento, valor_cotacao, valor_aberto,
           valor_bruto2, numero_recibo, observacao
      FROM korva_fin.temp_transacao_titulo_pagar_dados
     WHERE pid = pg_backend_pid()
    WITH CASCADED CHECK OPTION;
