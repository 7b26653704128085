-- Stand-in: makes the settlement transaction with the key the window took,
-- one title row per distinct key of this session's list 2: gross = what
-- settlements may still take of it, net = the value updated to the base
-- date (earlier receipts already deducted), the difference as
-- surcharge 1 (net above gross) or discount 1 (net below). The header takes
-- the titles' currency when they share one, else the national currency.
CREATE OR REPLACE PROCEDURE pkg_transacao_liquidacao.gera_transacao_liquidacao(
    p_id_transacao_liquidacao numeric, p_codigo_empresa numeric, p_codigo_empresa_local numeric,
    p_data_base timestamp)
LANGUAGE plpgsql AS $$
DECLARE
    v_indice numeric;
BEGIN
    SELECT CASE WHEN count(DISTINCT r.codigo_indice) = 1 THEN min(r.codigo_indice) END
      INTO v_indice
      FROM korva_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 2);
    IF v_indice IS NULL THEN
        SELECT k.moeda_nacional INTO v_indice FROM korva.config_korva k LIMIT 1;
    END IF;

    INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, usuario, data, codigo_empresa,
                                                codigo_empresa_local, data_baixa, codigo_indice, tc_valor, liquidada)
    VALUES (p_id_transacao_liquidacao, korva.usuario(), korva.agora(), p_codigo_empresa, p_codigo_empresa_local,
            p_data_base::date, v_indice, 1, 0);

    INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao,
                                                    sequencial_titulo_receber, valor_bruto, valor_liquido,
                                                    acrescimo1, desconto1)
    SELECT nextval('korva_fin.sq_transacao_titulo_receber'), p_id_transacao_liquidacao, v.sequencial_titulo_receber,
           v.bruto, v.liquido, greatest(v.liquido - v.bruto, 0), greatest(v.bruto - v.liquido, 0)
      FROM (SELECT r.sequencial_titulo_receber, coalesce(a.aberto, 0) bruto,
                   CASE WHEN r.data_baixa IS NOT NULL THEN 0
                        ELSE coalesce(pkg_titulo_receber.valor_atualizado(r.sequencial_titulo_receber, p_data_base), 0) END liquido
              FROM korva_fin.titulo_receber r
              LEFT JOIN pkg_titulo_receber.valores_a_liquidar(
                            ARRAY(SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 2)) a
                     ON a.sequencial_titulo_receber = r.sequencial_titulo_receber
             WHERE r.sequencial_titulo_receber IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 2)
             ORDER BY r.sequencial_titulo_receber) v;
END;
$$;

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
