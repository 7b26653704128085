-- Stand-in: offsets the receivables of key list 7 of korva.clausula_in
-- against the titles payable of key list 10, for the local company, up to
-- the smaller of the two open sums, the lists taken in their order. Only
-- receivables of the suppliers' own party (the customer's ID_ENTIDADE equal
-- to the supplier's) are taken; another is refused, naming it. Makes a
-- settled settlement transaction of origin 'LTP' and links it to the payment
-- transaction of the titles (korva_fin.transacao_receber_pagar); each
-- receivable gets its received amount, each payable a korva_fin.pagamento_fatura
-- row, both their DATA_BAIXA once nothing stays open. A receivable's open
-- part is the least of its open value (its receipt rows deducted) and what
-- its VALOR_RECEBIDO leaves, since offsets record no receipt row. p_operacao
-- 'I' is the only one known. Commits nothing.
CREATE OR REPLACE PROCEDURE pkg_titulo_pagar.titulopagarencontrocontas(p_operacao varchar, p_codigo_empresa_local numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_restante   numeric;
    v_receber    numeric;
    v_pagar      numeric;
    v_parte      numeric;
    v_liquidacao numeric;
    v_transacao  numeric;
    v_estranho   record;
    v_tit        record;
    v_data       timestamp := korva.agora();
BEGIN
    IF coalesce(p_operacao, '') <> 'I' THEN
        RAISE EXCEPTION 'Operação de encontro de contas % desconhecida.', p_operacao;
    END IF;
    SELECT r.numero_titulo, r.sequencial_titulo_receber INTO v_estranho
      FROM korva.clausula_in k
      JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = k.numero
      LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = r.codigo_cliente
     WHERE k.chave = 7
       AND (c.id_entidade IS NULL
            OR EXISTS (SELECT 1 FROM korva.clausula_in kp
                         JOIN korva_fin.titulo_pagar p ON p.sequencial_titulo_pagar = kp.numero
                         LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = p.codigo_fornecedor
                        WHERE kp.chave = 10 AND f.id_entidade IS DISTINCT FROM c.id_entidade))
     ORDER BY k.ordem LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'O título a receber % não pertence ao mesmo cadastro do fornecedor e não pode ser compensado.',
                        coalesce(v_estranho.numero_titulo, v_estranho.sequencial_titulo_receber::text);
    END IF;
    SELECT coalesce(sum(greatest(least(pkg_titulo_receber.valor_aberto(r.sequencial_titulo_receber),
                              coalesce(r.valor, 0) - coalesce(r.abatimento, 0) - coalesce(r.valor_recebido, 0)), 0)), 0) INTO v_receber
      FROM korva.clausula_in k JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = k.numero
     WHERE k.chave = 7;
    SELECT coalesce(sum(greatest(pkg_titulo_pagar.valor_aberto(p.sequencial_titulo_pagar, v_data::date), 0)), 0)
      INTO v_pagar
      FROM korva.clausula_in k JOIN korva_fin.titulo_pagar p ON p.sequencial_titulo_pagar = k.numero
     WHERE k.chave = 10;
    v_restante := least(v_receber, v_pagar);
    IF v_restante <= 0 THEN
        RETURN;
    END IF;
    SELECT max(w.id_transacao_pagamento) INTO v_transacao
      FROM korva_fin.temp_transacao_titulo_pagar w
     WHERE w.sequencial_titulo_pagar IN (SELECT k.numero FROM korva.clausula_in k WHERE k.chave = 10);
    v_liquidacao := nextval('korva_fin.sq_transacao_liquidacao');
    INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, usuario, data, codigo_empresa,
                                                codigo_empresa_local, data_baixa, liquidada, origem_lancamento)
    VALUES (v_liquidacao, korva.usuario(), v_data, p_codigo_empresa_local, p_codigo_empresa_local, v_data, 1, 'LTP');
    INSERT INTO korva_fin.transacao_receber_pagar (id_transacao_liquidacao, id_transacao_pagamento, data_transacao)
    VALUES (v_liquidacao, v_transacao, v_data::date);

    v_parte := v_restante;
    FOR v_tit IN
        SELECT r.sequencial_titulo_receber,
               greatest(least(pkg_titulo_receber.valor_aberto(r.sequencial_titulo_receber),
                              coalesce(r.valor, 0) - coalesce(r.abatimento, 0) - coalesce(r.valor_recebido, 0)), 0) AS aberto
          FROM korva.clausula_in k JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = k.numero
         WHERE k.chave = 7 ORDER BY k.ordem
    LOOP
        EXIT WHEN v_parte <= 0;
        CONTINUE WHEN v_tit.aberto <= 0;
        -- What the offset settled of each receivable, so that undoing it gives that back.
        INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao,
                                                        sequencial_titulo_receber, valor_bruto, valor_liquido,
                                                        valor_liquidado)
        VALUES (nextval('korva_fin.sq_transacao_titulo_receber'), v_liquidacao, v_tit.sequencial_titulo_receber,
                least(v_tit.aberto, v_parte), least(v_tit.aberto, v_parte), least(v_tit.aberto, v_parte));
        UPDATE korva_fin.titulo_receber
           SET valor_recebido = coalesce(valor_recebido, 0) + least(v_tit.aberto, v_parte),
               data_baixa = CASE WHEN v_tit.aberto <= v_parte THEN v_data ELSE data_baixa END
         WHERE sequencial_titulo_receber = v_tit.sequencial_titulo_receber;
        v_parte := v_parte - least(v_tit.aberto, v_parte);
    END LOOP;

    v_parte := v_restante;
    FOR v_tit IN
        SELECT p.sequencial_titulo_pagar, greatest(pkg_titulo_pagar.valor_aberto(p.sequencial_titulo_pagar, v_data::date), 0) AS aberto
          FROM korva.clausula_in k JOIN korva_fin.titulo_pagar p ON p.sequencial_titulo_pagar = k.numero
         WHERE k.chave = 10 ORDER BY k.ordem
    LOOP
        EXIT WHEN v_parte <= 0;
        CONTINUE WHEN v_tit.aberto <= 0;
        INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, valor_bruto,
                                                valor_acrescimo, valor_desconto, valor_pago, valor_liquido,
                                                observacao, usuario, data_criacao)
        VALUES (nextval('korva_fin.sq_pagamento_titulo'), v_tit.sequencial_titulo_pagar, v_data::date,
                least(v_tit.aberto, v_parte), 0, 0, least(v_tit.aberto, v_parte), least(v_tit.aberto, v_parte),
                'ENCONTRO DE CONTAS ' || v_liquidacao, korva.usuario(), v_data);
        UPDATE korva_fin.titulo_pagar
           SET valor_pago = coalesce(valor_pago, 0) + least(v_tit.aberto, v_parte),
               data_baixa = CASE WHEN v_tit.aberto <= v_parte THEN v_data::date ELSE data_baixa END
         WHERE sequencial_titulo_pagar = v_tit.sequencial_titulo_pagar;
        v_parte := v_parte - least(v_tit.aberto, v_parte);
    END LOOP;
END;
$$;
