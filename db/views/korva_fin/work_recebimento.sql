-- The session's own settlement work rows (one row per title being settled).
CREATE OR REPLACE VIEW korva_fin.work_recebimento AS
    SELECT sequencial_movimento_bancario, sequencial_cheque_pre, sequencial_titulo_receber, codigo_tipo_baixa, data,
           valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, acrescimos, descontos, valor_liquido,
           conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2, observacao
      FROM korva_fin.work_recebimento_dados
     WHERE pid = pg_backend_pid()
    WITH CASCADED CHECK OPTION;
