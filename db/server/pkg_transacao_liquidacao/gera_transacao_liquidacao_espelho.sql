-- Stand-in: the header of a mirror of a settled transaction (its model):
-- made as the four-argument form makes one (the given companies, the base
-- date, this session's user), with the model's currency and rate and the
-- model's key kept; no title row (the caller copies the model's rows).
CREATE OR REPLACE PROCEDURE pkg_transacao_liquidacao.gera_transacao_liquidacao(
    p_id_transacao_liquidacao numeric, p_codigo_empresa numeric, p_codigo_empresa_local numeric,
    p_data_base timestamp, p_transacao_modelo numeric)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM korva_fin.transacao_liquidacao t
                    WHERE t.id_transacao_liquidacao = p_transacao_modelo) THEN
        RAISE EXCEPTION 'Transação de liquidação % não encontrada.', p_transacao_modelo;
    END IF;
    INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, usuario, data, codigo_empresa,
                                                codigo_empresa_local, data_baixa, codigo_indice, tc_valor, liquidada,
                                                id_transacao_liquidacao_modelo)
    SELECT p_id_transacao_liquidacao, korva.usuario(), korva.agora(), p_codigo_empresa, p_codigo_empresa_local,
           p_data_base::date, m.codigo_indice, m.tc_valor, 0, m.id_transacao_liquidacao
      FROM korva_fin.transacao_liquidacao m
     WHERE m.id_transacao_liquidacao = p_transacao_modelo;
END;
$$;
