-- Stand-in: after the exchange rate was typed, the title rows in a currency
-- other than the transaction's are worked out again at that rate (rows in the
-- transaction's currency at 1), by the same rule as
-- atualiza_conversao_valores.
CREATE OR REPLACE PROCEDURE pkg_transacao_liquidacao.atualiza_conversao(
    p_id_transacao_liquidacao numeric, p_valor_conversao numeric, p_data_base timestamp, p_empresa_local numeric)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM pkg_transacao_liquidacao.reconverte_titulos(p_id_transacao_liquidacao, p_data_base, NULL,
                                                        p_valor_conversao);
END;
$$;
