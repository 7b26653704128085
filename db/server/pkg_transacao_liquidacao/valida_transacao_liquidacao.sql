-- Stand-in: refuses a transaction that may not be settled (rule in
-- docs/LIQUIDACAO_TITULOS.md); otherwise does nothing.
CREATE OR REPLACE PROCEDURE pkg_transacao_liquidacao.valida_transacao_liquidacao(p_id_transacao_liquidacao numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_liquidada numeric;
    v_titulos numeric;
    v_recebido numeric;
    v_numero varchar;
BEGIN
    SELECT t.liquidada INTO v_liquidada
      FROM korva_fin.transacao_liquidacao t WHERE t.id_transacao_liquidacao = p_id_transacao_liquidacao;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Transação de liquidação % não encontrada.', p_id_transacao_liquidacao;
    END IF;
    IF v_liquidada = 1 THEN
        RAISE EXCEPTION 'Transação de liquidação % já liquidada.', p_id_transacao_liquidacao;
    END IF;
    SELECT count(*), coalesce(sum(x.valor_liquido), 0) INTO STRICT v_numero, v_titulos
      FROM korva_fin.transacao_titulo_receber x WHERE x.id_transacao_liquidacao = p_id_transacao_liquidacao;
    IF v_numero = '0' THEN
        RAISE EXCEPTION 'Transação de liquidação % sem títulos.', p_id_transacao_liquidacao;
    END IF;
    SELECT r.numero_titulo INTO v_numero
      FROM korva_fin.transacao_titulo_receber x JOIN korva_fin.titulo_receber r USING (sequencial_titulo_receber)
     WHERE x.id_transacao_liquidacao = p_id_transacao_liquidacao AND r.data_baixa IS NOT NULL
     ORDER BY x.id_transacao_titulo_receber LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'Título % já liquidado.', v_numero;
    END IF;
    SELECT coalesce(sum(b.valor), 0) INTO v_recebido
      FROM korva_fin.transacao_tipo_baixa b WHERE b.id_transacao_liquidacao = p_id_transacao_liquidacao;
    IF v_recebido <> v_titulos THEN
        RAISE EXCEPTION 'Total recebido (%) difere do total dos títulos (%).',
            to_char(v_recebido, 'FM999999999990.00'), to_char(v_titulos, 'FM999999999990.00');
    END IF;
END;
$$;
