-- Stand-in: a cheque write-off for the payment transaction under key list 10
-- holding the received cheques under key list 2, each with its open value at
-- the base date. A cheque already written off or of another company refuses.
CREATE OR REPLACE PROCEDURE pkg_transacao_liquidacao_chq.gera_transacao_liquidacao_chq(
    p_id_transacao_liquidacao_cheque numeric, p_codigo_empresa numeric, p_codigo_empresa_local numeric,
    p_data_base date)
LANGUAGE plpgsql AS $$
DECLARE
    v_cheque numeric;
BEGIN
    SELECT k.numero INTO v_cheque
      FROM korva.clausula_in k
      LEFT JOIN korva_fin.cheque_pre c ON c.sequencial_cheque_pre = k.numero
     WHERE k.chave = 2
       AND (c.sequencial_cheque_pre IS NULL OR c.data_baixa IS NOT NULL
            OR (p_codigo_empresa <> 0 AND c.codigo_empresa IS DISTINCT FROM p_codigo_empresa)
            OR c.codigo_empresa_local IS DISTINCT FROM p_codigo_empresa_local
            OR pkg_cheque_pre.valor_aberto(c.sequencial_cheque_pre, p_data_base) <= 0)
     LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'O cheque % não está disponível para esta liquidação.', v_cheque;
    END IF;
    INSERT INTO korva_fin.transacao_liquidacao_cheque (id_transacao_liquidacao_cheque, id_transacao_pagamento,
           codigo_empresa, codigo_empresa_local, data_base, usuario, data_criacao)
    SELECT p_id_transacao_liquidacao_cheque, (SELECT min(numero) FROM korva.clausula_in WHERE chave = 10),
           p_codigo_empresa, p_codigo_empresa_local, p_data_base, korva.usuario(), korva.agora();
    INSERT INTO korva_fin.transacao_liquidacao_cheque_pre (id_transacao_liquidacao_cheque, sequencial_cheque_pre,
           valor_baixado)
    SELECT DISTINCT p_id_transacao_liquidacao_cheque, k.numero, pkg_cheque_pre.valor_aberto(k.numero, p_data_base)
      FROM korva.clausula_in k
     WHERE k.chave = 2 AND k.numero IS NOT NULL;
END;
$$;
