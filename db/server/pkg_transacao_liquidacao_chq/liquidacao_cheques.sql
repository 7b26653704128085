-- Stand-in: writes off the cheques of a cheque write-off on its base date,
-- under the kind of its first kind line.
CREATE OR REPLACE PROCEDURE pkg_transacao_liquidacao_chq.liquidacao_cheques(p_id_transacao_liquidacao numeric)
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE korva_fin.cheque_pre c
       SET data_baixa = t.data_base,
           valor_baixado = coalesce(c.valor_baixado, 0) + i.valor_baixado,
           codigo_tipo_baixa = (SELECT b.codigo_tipo_baixa FROM korva_fin.transacao_tipo_baixa_cheque b
                                 WHERE b.id_transacao_liquidacao_cheque = t.id_transacao_liquidacao_cheque
                                 ORDER BY b.id_transacao_tipo_baixa LIMIT 1)
      FROM korva_fin.transacao_liquidacao_cheque_pre i
      JOIN korva_fin.transacao_liquidacao_cheque t ON t.id_transacao_liquidacao_cheque = i.id_transacao_liquidacao_cheque
     WHERE i.id_transacao_liquidacao_cheque = p_id_transacao_liquidacao
       AND c.sequencial_cheque_pre = i.sequencial_cheque_pre;
END;
$$;
