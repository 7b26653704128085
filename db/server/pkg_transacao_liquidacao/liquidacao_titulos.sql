-- Stand-in: settles a transaction's titles from its stored titles, receipt
-- kinds and receipts (rule in docs/LIQUIDACAO_TITULOS.md). Validates first,
-- which locks the header and the titles until the caller's transaction ends;
-- writes within that transaction, no commit of its own.
CREATE OR REPLACE PROCEDURE pkg_transacao_liquidacao.liquidacao_titulos(p_id_transacao_liquidacao numeric,
                                                                        p_codigo_empresa numeric,
                                                                        p_baixa numeric,
                                                                        p_origem_lancamento varchar)
LANGUAGE plpgsql AS $$
DECLARE
    v_cab record;
    v_tit record;
    v_tipo record;
    v_rec record;
    v_restante numeric;
    v_parte numeric;
    v_disponivel numeric;
    v_primeira boolean;
    v_movimento numeric;
    v_titulo numeric;
    v_saldo_tipos numeric[] := '{}';
    v_tipos numeric[] := '{}';
    v_movimentos numeric[] := '{}';
    v_bruto numeric;
    -- The gross this posting received of each title, by key.
    v_recebido_titulos jsonb := '{}';
    -- The receipts to write, one entry per receipt, and each title's outcome.
    r_id numeric[] := '{}';
    r_titulo numeric[] := '{}';
    r_liquido numeric[] := '{}';
    r_tipo numeric[] := '{}';
    r_bruto numeric[] := '{}';
    r_acrescimo1 numeric[] := '{}';
    r_acrescimo2 numeric[] := '{}';
    r_desconto1 numeric[] := '{}';
    r_desconto2 numeric[] := '{}';
    r_linha numeric[] := '{}';
    r_movimento numeric[] := '{}';
    t_titulo numeric[] := '{}';
    t_liquido numeric[] := '{}';
    t_tipo numeric[] := '{}';
    t_quitado boolean[] := '{}';
    v_i integer;
    v_pagar record;
    v_pagamento numeric;
    v_linha_pagar numeric;
    v_fatura numeric;
BEGIN
    CALL pkg_transacao_liquidacao.valida_transacao_liquidacao(p_id_transacao_liquidacao);
    SELECT * INTO v_cab FROM korva_fin.transacao_liquidacao t
     WHERE t.id_transacao_liquidacao = p_id_transacao_liquidacao FOR UPDATE;

    -- Bank receipts: one movement each on its account.
    FOR v_rec IN
        SELECT r.*, b.codigo_tipo_baixa FROM korva_fin.transacao_recebimento r
          JOIN korva_fin.transacao_tipo_baixa b USING (id_transacao_tipo_baixa)
          JOIN korva_fin.tipo_baixa k ON k.codigo_tipo_baixa = b.codigo_tipo_baixa
         WHERE b.id_transacao_liquidacao = p_id_transacao_liquidacao AND k.tipo = 'B'
           AND r.sequencial_conta_corrente IS NOT NULL AND r.sequencial_movimento_bancario IS NULL
         ORDER BY r.id_transacao_recebimento
    LOOP
        v_movimento := nextval('korva_fin.sq_movimento_bancario');
        INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data,
                                                  especie, documento, valor, situacao, codigo_empresa, codigo_historico,
                                                  codigo_especie_movimento, complemento, origem)
        VALUES (v_movimento, v_rec.sequencial_conta_corrente, v_cab.data_baixa::date, 'C', v_rec.documento,
                v_rec.valor, 'N', p_codigo_empresa, v_rec.codigo_historico_bancario,
                v_rec.codigo_especie_movimento::varchar, 'LIQUIDACAO ' || p_id_transacao_liquidacao, 'L');
        UPDATE korva_fin.transacao_recebimento SET sequencial_movimento_bancario = v_movimento
         WHERE id_transacao_recebimento = v_rec.id_transacao_recebimento;
    END LOOP;

    -- Cheques of a cheque kind go to the cheque file.
    INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco, codigo_agencia, conta, valor,
                                      data_vencimento, codigo_empresa)
    SELECT nextval('korva_fin.sq_cheque_pre'), r.numero_cheque, r.codigo_banco, r.codigo_agencia, r.numero_conta,
           r.valor, r.data_vencimento::date, p_codigo_empresa
      FROM korva_fin.transacao_recebimento r
      JOIN korva_fin.transacao_tipo_baixa b USING (id_transacao_tipo_baixa)
      JOIN korva_fin.tipo_baixa k ON k.codigo_tipo_baixa = b.codigo_tipo_baixa
     WHERE b.id_transacao_liquidacao = p_id_transacao_liquidacao AND k.tipo = 'C'
     ORDER BY r.id_transacao_recebimento;

    -- Conversion titles and promissory notes become open titles receivable.
    FOR v_rec IN
        SELECT r.* FROM korva_fin.transacao_recebimento r
          JOIN korva_fin.transacao_tipo_baixa b USING (id_transacao_tipo_baixa)
          JOIN korva_fin.tipo_baixa k ON k.codigo_tipo_baixa = b.codigo_tipo_baixa
         WHERE b.id_transacao_liquidacao = p_id_transacao_liquidacao AND k.tipo IN ('V', 'P')
         ORDER BY r.id_transacao_recebimento
    LOOP
        v_titulo := coalesce(v_rec.sequencial_titulo_receber, nextval('korva_fin.sq_titulo_receber'));
        INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local,
                                              codigo_empresa_origem, codigo_cliente, codigo_representante,
                                              numero_titulo, data_emissao, data_vencimento, data_vencimento_original,
                                              valor, multa, mora_diaria, desconto, data_desconto, codigo_indice,
                                              id_especie_cobranca, sequencial_especie_titulo, codigo_empenho,
                                              codigo_cliente_emitente, despesas, numero_titulo_banco, codigo_banco,
                                              codigo_objeto_custo, situacao, origem, usuario_criacao, data_criacao)
        SELECT v_titulo, v_rec.codigo_empresa, v_rec.codigo_empresa_local, v_rec.codigo_empresa_origem,
               (SELECT r.codigo_cliente FROM korva_fin.transacao_titulo_receber x
                  JOIN korva_fin.titulo_receber r USING (sequencial_titulo_receber)
                 WHERE x.id_transacao_liquidacao = p_id_transacao_liquidacao
                 ORDER BY x.id_transacao_titulo_receber LIMIT 1),
               v_rec.codigo_representante, v_rec.numero_titulo, coalesce(v_rec.data_emissao, v_cab.data_baixa),
               v_rec.data_vencimento, coalesce(v_rec.data_vencimento_original, v_rec.data_vencimento), v_rec.valor,
               v_rec.multa, v_rec.mora_diaria, v_rec.desconto, v_rec.data_desconto, v_rec.codigo_indice,
               v_rec.id_especie_cobranca, v_rec.sequencial_especie_titulo, v_rec.codigo_empenho,
               v_rec.codigo_cliente_emitente, v_rec.despesas, v_rec.numero_titulo_banco, v_rec.codigo_banco,
               v_rec.codigo_objeto_custo, 'A', 'L', korva.usuario(), korva.agora();
        UPDATE korva_fin.transacao_recebimento SET sequencial_titulo_receber = v_titulo
         WHERE id_transacao_recebimento = v_rec.id_transacao_recebimento;
    END LOOP;

    -- Offsets: the offset kind's amount pays the titles payable picked in
    -- this session's list 99 (oldest first), through a payment transaction
    -- that the link keeps.
    SELECT b.codigo_tipo_baixa, b.valor INTO v_tipo
      FROM korva_fin.transacao_tipo_baixa b JOIN korva_fin.tipo_baixa k USING (codigo_tipo_baixa)
     WHERE b.id_transacao_liquidacao = p_id_transacao_liquidacao AND k.tipo = 'CD' AND b.valor <> 0
     ORDER BY b.id_transacao_tipo_baixa LIMIT 1;
    IF FOUND THEN
        v_pagamento := NULL;
        v_restante := v_tipo.valor;
        FOR v_pagar IN
            SELECT p.sequencial_titulo_pagar,
                   pkg_titulo_pagar.valor_aberto(p.sequencial_titulo_pagar, v_cab.data_baixa::date) aberto
              FROM korva_fin.titulo_pagar p
             WHERE p.sequencial_titulo_pagar IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 99)
               AND p.data_baixa IS NULL
             ORDER BY p.data_emissao, p.sequencial_titulo_pagar
        LOOP
            EXIT WHEN v_restante <= 0;
            v_parte := least(v_restante, coalesce(v_pagar.aberto, 0));
            CONTINUE WHEN v_parte <= 0;
            IF v_pagamento IS NULL THEN
                v_pagamento := nextval('korva_fin.sq_transacao_pagamento');
                INSERT INTO korva_fin.transacao_pagamento (id_transacao_pagamento, codigo_empresa, codigo_empresa_local,
                                                           usuario, data, codigo_tipo_baixa, data_baixa, tc_valor)
                VALUES (v_pagamento, p_codigo_empresa, p_codigo_empresa, korva.usuario(), korva.agora(),
                        v_tipo.codigo_tipo_baixa, v_cab.data_baixa, coalesce(v_cab.tc_valor, 1));
            END IF;
            v_linha_pagar := nextval('korva_fin.sq_transacao_titulo_pagar');
            v_fatura := nextval('korva_fin.sq_pagamento_titulo');
            INSERT INTO korva_fin.transacao_titulo_pagar (id_transacao_titulo_pagar, id_transacao_pagamento,
                                                          sequencial_titulo_pagar, codigo_tipo_baixa, valor_bruto,
                                                          valor_liquido, data, valor_cotacao, valor_aberto)
            VALUES (v_linha_pagar, v_pagamento, v_pagar.sequencial_titulo_pagar,
                    v_tipo.codigo_tipo_baixa, v_parte, v_parte, v_cab.data_baixa, coalesce(v_cab.tc_valor, 1),
                    v_pagar.aberto);
            INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, codigo_tipo_baixa,
                                                    valor_bruto, valor_acrescimo, valor_desconto, valor_pago,
                                                    valor_liquido, cotacao, observacao, usuario, data_criacao)
            VALUES (v_fatura, v_pagar.sequencial_titulo_pagar, v_cab.data_baixa::date,
                    v_tipo.codigo_tipo_baixa, v_parte, 0, 0, v_parte, v_parte, coalesce(v_cab.tc_valor, 1),
                    'COMPENSACAO LIQUIDACAO ' || p_id_transacao_liquidacao, korva.usuario(), korva.agora());
            -- What the payment did to the title, as the payment of titles
            -- payable records an offset; the cancellation undoes it from here.
            INSERT INTO korva_fin.transacao_pagar_efetuada (id_transacao_pagar_efetuada, id_transacao_pagamento,
                                                            sequencial_titulo_pagar, id_pagamento_fatura,
                                                            id_transacao_titulo_pagar)
            VALUES (nextval('korva_fin.sq_transacao_pagar_efetuada'), v_pagamento, v_pagar.sequencial_titulo_pagar,
                    v_fatura, v_linha_pagar);
            UPDATE korva_fin.titulo_pagar p
               SET valor_pago = coalesce(p.valor_pago, 0) + v_parte,
                   codigo_tipo_baixa = v_tipo.codigo_tipo_baixa,
                   usuario_baixa = korva.usuario(),
                   data_baixa = CASE WHEN v_parte >= v_pagar.aberto THEN v_cab.data_baixa::date ELSE p.data_baixa END
             WHERE p.sequencial_titulo_pagar = v_pagar.sequencial_titulo_pagar;
            v_restante := v_restante - v_parte;
        END LOOP;
        INSERT INTO korva_fin.transacao_receber_pagar (id_transacao_liquidacao, id_transacao_pagamento, data_transacao)
        VALUES (p_id_transacao_liquidacao, v_pagamento, v_cab.data_baixa::date)
        ON CONFLICT (id_transacao_liquidacao) DO UPDATE
            SET id_transacao_pagamento = EXCLUDED.id_transacao_pagamento, data_transacao = EXCLUDED.data_transacao;
    END IF;

    -- The kinds' amounts, shared out over the titles in their order; each
    -- receipt of a bank kind names the movement the kind made.
    SELECT coalesce(array_agg(b.codigo_tipo_baixa ORDER BY b.id_transacao_tipo_baixa), '{}'),
           coalesce(array_agg(b.valor ORDER BY b.id_transacao_tipo_baixa), '{}'),
           coalesce(array_agg((SELECT min(r.sequencial_movimento_bancario) FROM korva_fin.transacao_recebimento r
                                WHERE r.id_transacao_tipo_baixa = b.id_transacao_tipo_baixa AND k.tipo = 'B')
                              ORDER BY b.id_transacao_tipo_baixa), '{}')
      INTO v_tipos, v_saldo_tipos, v_movimentos
      FROM korva_fin.transacao_tipo_baixa b
      LEFT JOIN korva_fin.tipo_baixa k ON k.codigo_tipo_baixa = b.codigo_tipo_baixa
     WHERE b.id_transacao_liquidacao = p_id_transacao_liquidacao AND b.valor <> 0;
    v_i := 1;
    -- The shares are worked out title by title and written in a few
    -- statements at the end: what each title had open before this posting is
    -- read once for all of them, never by a statement per title, whose plan
    -- the session keeps from when the day's receipts were few.
    FOR v_tit IN
        SELECT x.*, coalesce(a.aberto, 0) AS aberto_antes
          FROM korva_fin.transacao_titulo_receber x
          LEFT JOIN pkg_titulo_receber.valores_a_liquidar(
                        ARRAY(SELECT y.sequencial_titulo_receber FROM korva_fin.transacao_titulo_receber y
                               WHERE y.id_transacao_liquidacao = p_id_transacao_liquidacao)) a
                 ON a.sequencial_titulo_receber = x.sequencial_titulo_receber
         WHERE x.id_transacao_liquidacao = p_id_transacao_liquidacao ORDER BY x.id_transacao_titulo_receber
    LOOP
        v_restante := coalesce(v_tit.valor_liquido, 0);
        v_primeira := true;
        WHILE (v_restante > 0 OR v_primeira) AND v_i <= coalesce(array_length(v_tipos, 1), 0) LOOP
            v_disponivel := v_saldo_tipos[v_i];
            v_parte := least(v_restante, v_disponivel);
            IF v_parte > 0 OR v_primeira THEN
                v_bruto := CASE WHEN v_primeira
                                THEN v_parte - coalesce(v_tit.acrescimo1, 0) - coalesce(v_tit.acrescimo2, 0)
                                     + coalesce(v_tit.desconto1, 0) + coalesce(v_tit.desconto2, 0)
                                ELSE v_parte END;
                v_recebido_titulos := jsonb_set(v_recebido_titulos, ARRAY[v_tit.sequencial_titulo_receber::text],
                    to_jsonb(coalesce((v_recebido_titulos ->> v_tit.sequencial_titulo_receber::text)::numeric, 0)
                             + v_bruto));
                -- One receipt: its key, title, net, kind, gross, the title's
                -- surcharges and discounts on its first, its transaction row
                -- and the kind's movement.
                r_id := r_id || nextval('korva_fin.sq_recebimento_fatura');
                r_titulo := r_titulo || v_tit.sequencial_titulo_receber;
                r_liquido := r_liquido || v_parte;
                r_tipo := r_tipo || v_tipos[v_i];
                r_bruto := r_bruto || v_bruto;
                r_acrescimo1 := r_acrescimo1 || CASE WHEN v_primeira THEN coalesce(v_tit.acrescimo1, 0) ELSE 0 END;
                r_acrescimo2 := r_acrescimo2 || CASE WHEN v_primeira THEN coalesce(v_tit.acrescimo2, 0) ELSE 0 END;
                r_desconto1 := r_desconto1 || CASE WHEN v_primeira THEN coalesce(v_tit.desconto1, 0) ELSE 0 END;
                r_desconto2 := r_desconto2 || CASE WHEN v_primeira THEN coalesce(v_tit.desconto2, 0) ELSE 0 END;
                r_linha := r_linha || v_tit.id_transacao_titulo_receber;
                r_movimento := r_movimento || v_movimentos[v_i];
                v_primeira := false;
            END IF;
            v_restante := v_restante - v_parte;
            v_saldo_tipos[v_i] := v_disponivel - v_parte;
            IF v_saldo_tipos[v_i] <= 0 THEN
                v_i := v_i + 1;
            END IF;
        END LOOP;
        -- What the title gets: the net received, the kind that paid its last
        -- part, and whether nothing of it stays open.
        t_titulo := t_titulo || v_tit.sequencial_titulo_receber;
        t_liquido := t_liquido || coalesce(v_tit.valor_liquido, 0);
        t_tipo := t_tipo || v_tipos[least(v_i, array_length(v_tipos, 1))];
        t_quitado := t_quitado
            || (v_tit.aberto_antes
                - coalesce((v_recebido_titulos ->> v_tit.sequencial_titulo_receber::text)::numeric, 0) <= 0);
    END LOOP;

    INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_liquido, data,
                                              codigo_tipo_baixa, valor_bruto, acrescimo1, acrescimo2, desconto1,
                                              desconto2, valor_cotacao, usuario, data_criacao)
    SELECT u.id, u.titulo, u.liquido, v_cab.data_baixa::date, u.tipo, u.bruto, u.a1, u.a2, u.d1, u.d2,
           coalesce(v_cab.tc_valor, 1), korva.usuario(), korva.agora()
      FROM unnest(r_id, r_titulo, r_liquido, r_tipo, r_bruto, r_acrescimo1, r_acrescimo2, r_desconto1, r_desconto2)
           AS u(id, titulo, liquido, tipo, bruto, a1, a2, d1, d2);
    INSERT INTO korva_fin.transacao_baixas_efetuadas (id_transacao_baixas_efetuadas, id_transacao_titulo_receber,
                                                      id_recebimento_fatura, sequencial_movimento_bancario)
    SELECT nextval('korva_fin.sq_transacao_baixas_efetuadas'), u.linha, u.id, u.movimento
      FROM unnest(r_linha, r_id, r_movimento) WITH ORDINALITY AS u(linha, id, movimento, ordem)
     ORDER BY u.ordem;
    UPDATE korva_fin.transacao_titulo_receber SET valor_liquidado = valor_liquido
     WHERE id_transacao_liquidacao = p_id_transacao_liquidacao;
    -- A title whose whole open value was settled leaves the open titles (a
    -- title on two rows of the transaction goes by its last).
    UPDATE korva_fin.titulo_receber r
       SET valor_recebido = coalesce(r.valor_recebido, 0) + t.liquido,
           codigo_tipo_baixa = coalesce(t.tipo, r.codigo_tipo_baixa),
           usuario_baixa = korva.usuario(),
           data_baixa = CASE WHEN t.quitado THEN v_cab.data_baixa ELSE r.data_baixa END
      FROM (SELECT u.titulo, sum(u.liquido) AS liquido, (array_agg(u.tipo ORDER BY u.ordem DESC))[1] AS tipo,
                   (array_agg(u.quitado ORDER BY u.ordem DESC))[1] AS quitado
              FROM unnest(t_titulo, t_liquido, t_tipo, t_quitado) WITH ORDINALITY AS u(titulo, liquido, tipo, quitado, ordem)
             GROUP BY u.titulo) t
     WHERE r.sequencial_titulo_receber = t.titulo;

    UPDATE korva_fin.transacao_liquidacao
       SET liquidada = 1, origem_lancamento = p_origem_lancamento
     WHERE id_transacao_liquidacao = p_id_transacao_liquidacao;
END;
$$;
