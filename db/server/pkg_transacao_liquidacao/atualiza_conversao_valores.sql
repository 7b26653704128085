-- Stand-in: after the transaction's currency changed, every title row is
-- worked out again in that currency: gross = the open value, net = the value
-- updated to the base date, each times korva_fin.conversao_moedas (title's
-- currency to the transaction's, on the base date) and rounded to cents; the
-- difference goes to surcharge 1 or discount 1 and surcharge 2 / discount 2
-- return to 0 (they were typed in the old currency). A rate unknown or a
-- settled transaction is refused and nothing changes.
CREATE OR REPLACE PROCEDURE pkg_transacao_liquidacao.atualiza_conversao_valores(
    p_id_transacao_liquidacao numeric, p_indice_conta numeric, p_data_base timestamp, p_empresa_local numeric)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM pkg_transacao_liquidacao.reconverte_titulos(p_id_transacao_liquidacao, p_data_base,
                                                        p_indice_conta, NULL);
END;
$$;
