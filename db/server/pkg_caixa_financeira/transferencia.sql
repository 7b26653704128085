-- Stand-in: records a transfer between two accounts given by their numbers
-- (the first active account of that number), a transfer history, document,
-- complement (cut to 40), value and direction (0 sent, 1 received). The
-- cash register's own '+'/'-' row is written by the program.
CREATE OR REPLACE PROCEDURE pkg_caixa_financeira.transferencia(
    p_numero_conta_origem varchar, p_numero_conta_destino varchar, p_historico numeric, p_documento varchar,
    p_complemento varchar, p_valor numeric, p_tipo numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_origem numeric;
    v_destino numeric;
BEGIN
    SELECT min(sequencial_conta_corrente) INTO v_origem
      FROM korva_fin.conta_corrente WHERE numero_conta = p_numero_conta_origem AND ativa = 'S';
    SELECT min(sequencial_conta_corrente) INTO v_destino
      FROM korva_fin.conta_corrente WHERE numero_conta = p_numero_conta_destino AND ativa = 'S';
    IF v_origem IS NULL THEN
        RAISE EXCEPTION 'Conta de origem % não encontrada!', p_numero_conta_origem;
    END IF;
    IF v_destino IS NULL THEN
        RAISE EXCEPTION 'Conta de destino % não encontrada!', coalesce(p_numero_conta_destino, '');
    END IF;
    IF v_destino = v_origem THEN
        RAISE EXCEPTION 'A conta de destino deve ser diferente da conta do caixa!';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM korva_fin.historico_bancario
                    WHERE codigo_historico_bancario = p_historico AND transferencia = 1) THEN
        RAISE EXCEPTION 'Histórico de transferência % não encontrado!', coalesce(p_historico::text, '');
    END IF;
    IF coalesce(p_valor, 0) <= 0 THEN
        RAISE EXCEPTION 'Valor da transferência deve ser maior que zero!';
    END IF;
    INSERT INTO korva_fin.transferencia_bancaria (id_transferencia_bancaria, sequencial_conta_origem,
                sequencial_conta_destino, codigo_historico_bancario, documento, complemento, valor, tipo, usuario, data)
    VALUES (nextval('korva_fin.sq_transferencia_bancaria'), v_origem, v_destino, p_historico, p_documento,
            left(p_complemento, 40), p_valor, p_tipo, korva.usuario(), korva.agora());
END;
$$;
