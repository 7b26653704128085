-- Stand-in: writes off the cheques of a cheque write-off on its base date,
-- under the kind of its first kind line. The lines already hold each cheque's
-- open value, so the cheque's settled value is taken again from its sources.
CREATE OR REPLACE PROCEDURE pkg_transacao_liquidacao_chq.liquidacao_cheques(p_id_transacao_liquidacao numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_cheque numeric;
BEGIN
    FOR v_cheque IN SELECT i.sequencial_cheque_pre FROM korva_fin.transacao_liquidacao_cheque_pre i
                     WHERE i.id_transacao_liquidacao_cheque = p_id_transacao_liquidacao
                     ORDER BY 1
    LOOP
        UPDATE korva_fin.cheque_pre c
           SET codigo_tipo_baixa = (SELECT b.codigo_tipo_baixa FROM korva_fin.transacao_tipo_baixa_cheque b
                                     WHERE b.id_transacao_liquidacao_cheque = p_id_transacao_liquidacao
                                     ORDER BY b.id_transacao_tipo_baixa LIMIT 1)
         WHERE c.sequencial_cheque_pre = v_cheque;
        PERFORM korva_fin.recalcula_baixa_cheque_pre(v_cheque);
    END LOOP;
END;
$$;
