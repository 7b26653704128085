-- Stand-in: reopens the closed cash register a settlement transaction belongs
-- to. A new opening row carries the closed balance and last authentication
-- number on; the transactions of the closed period lose their closing and
-- belong to the new opening, so the next closing counts them again.
CREATE OR REPLACE PROCEDURE pkg_caixa_financeira.reabertura_caixa(p_id_transacao_liquidacao numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_conta numeric;
    v_fechamento numeric;
    v_abertura numeric;
    v_nova numeric;
BEGIN
    SELECT sequencial_conta_corrente INTO v_conta
      FROM korva_fin.transacao_liquidacao WHERE id_transacao_liquidacao = p_id_transacao_liquidacao;
    IF v_conta IS NULL THEN
        RAISE EXCEPTION 'Transação não encontrada!';
    END IF;
    PERFORM pkg_caixa_financeira.trava(v_conta);
    IF pkg_caixa_financeira.situacao(v_conta) <> 'F' THEN
        RAISE EXCEPTION 'Caixa referente a esta transação ainda não foi fechado!';
    END IF;
    SELECT max(id_caixa_financeira) INTO v_fechamento
      FROM korva_fin.caixa_financeira WHERE sequencial_conta_corrente = v_conta AND tipo = 'F';
    SELECT max(id_caixa_financeira) INTO v_abertura
      FROM korva_fin.caixa_financeira WHERE sequencial_conta_corrente = v_conta AND tipo = 'A'
       AND id_caixa_financeira < v_fechamento;
    v_nova := nextval('korva_fin.sq_caixa_financeira');
    INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, tipo,
                linha_impressa, sequencial, usuario, data)
    SELECT v_nova, v_conta, f.valor, 'A', '**** REABERTURA DE CAIXA ****', f.sequencial, korva.usuario(), korva.agora()
      FROM korva_fin.caixa_financeira f WHERE f.id_caixa_financeira = v_fechamento;
    UPDATE korva_fin.transacao_liquidacao
       SET id_caixa_fechamento = NULL, id_caixa_abertura = v_nova
     WHERE id_caixa_fechamento = v_fechamento OR (id_caixa_abertura = v_abertura AND v_abertura IS NOT NULL);
END;
$$;
