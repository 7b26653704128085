-- Stand-in core of the liquidation routines: settles the titles of a payment
-- transaction from its posted rows (korva_fin.transacao_titulo_pagar with a
-- net above 0). With a movement: one bank movement of the net sum on the
-- header's account; per row one korva_fin.pagamento_titulo and one
-- korva_fin.transacao_pagar_efetuada; the title's paid amount grows by the
-- row's gross (taken to the title's currency by the row's rate) and its
-- DATA_BAIXA is set when nothing stays open. Commits nothing.
CREATE OR REPLACE PROCEDURE pkg_transacao_pagamento.liquida_transacao(
    p_id_transacao_pagamento numeric, p_especie varchar, p_documento varchar, p_movimento boolean)
LANGUAGE plpgsql AS $$
DECLARE
    v_cab   korva_fin.transacao_pagamento%ROWTYPE;
    v_total numeric;
    v_mov   numeric;
    v_lin   record;
    v_pago  numeric;
    v_pag   numeric;
    v_data  date;
BEGIN
    SELECT * INTO v_cab FROM korva_fin.transacao_pagamento WHERE id_transacao_pagamento = p_id_transacao_pagamento
       FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Transação de pagamento % inexistente.', p_id_transacao_pagamento;
    END IF;
    IF EXISTS (SELECT 1 FROM korva_fin.transacao_pagar_efetuada e
                WHERE e.id_transacao_pagamento = p_id_transacao_pagamento) THEN
        RAISE EXCEPTION 'A transação de pagamento % já foi liquidada.', p_id_transacao_pagamento;
    END IF;
    SELECT sum(l.valor_liquido) INTO v_total
      FROM korva_fin.transacao_titulo_pagar l
     WHERE l.id_transacao_pagamento = p_id_transacao_pagamento AND l.valor_liquido > 0;
    IF v_total IS NULL THEN
        RAISE EXCEPTION 'A transação de pagamento % não tem títulos a liquidar.', p_id_transacao_pagamento;
    END IF;
    v_data := coalesce(v_cab.data_baixa, v_cab.data, korva.agora())::date;
    IF p_movimento THEN
        IF v_cab.sequencial_conta_corrente IS NULL THEN
            RAISE EXCEPTION 'Conta corrente não informada na transação de pagamento %.', p_id_transacao_pagamento;
        END IF;
        v_mov := nextval('korva_fin.sq_movimento_bancario');
        INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data,
                                                  especie, documento, valor, situacao, codigo_empresa,
                                                  codigo_historico, codigo_especie_movimento, complemento, nominal,
                                                  data_vencimento, origem)
        VALUES (v_mov, v_cab.sequencial_conta_corrente, v_data, p_especie, coalesce(p_documento, v_cab.documento),
                v_total, 'N', coalesce(v_cab.codigo_empresa_local, v_cab.codigo_empresa),
                v_cab.codigo_historico_bancario, v_cab.codigo_especie_movimento::varchar,
                'PAGAMENTO ' || p_id_transacao_pagamento, v_cab.nominal, v_cab.data_vencimento, 'P');
    END IF;
    FOR v_lin IN
        SELECT l.*, t.valor AS valor_titulo, coalesce(t.valor_pago, 0) AS ja_pago
          FROM korva_fin.transacao_titulo_pagar l
          JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = l.sequencial_titulo_pagar
         WHERE l.id_transacao_pagamento = p_id_transacao_pagamento AND l.valor_liquido > 0
         ORDER BY l.id_transacao_titulo_pagar
           FOR UPDATE OF t
    LOOP
        v_pag := nextval('korva_fin.sq_pagamento_titulo');
        INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
                                                sequencial_movimento_bancario, data_pagamento, valor_bruto,
                                                valor_acrescimo, valor_desconto, valor_pago, moeda_pagamento, cotacao,
                                                codigo_tipo_baixa, observacao, usuario, data_criacao)
        VALUES (v_pag, v_lin.sequencial_titulo_pagar, v_mov, v_data, v_lin.valor_bruto,
                coalesce(v_lin.acrescimo1, 0) + coalesce(v_lin.acrescimo2, 0),
                coalesce(v_lin.desconto1, 0) + coalesce(v_lin.desconto2, 0), v_lin.valor_liquido,
                v_lin.moeda_pagamento, v_lin.valor_cotacao, v_lin.codigo_tipo_baixa, v_lin.observacao,
                korva.usuario(), korva.agora());
        INSERT INTO korva_fin.transacao_pagar_efetuada (id_transacao_pagar_efetuada, id_transacao_pagamento,
                                                        sequencial_titulo_pagar, sequencial_movimento_bancario,
                                                        id_transacao_titulo_pagar)
        VALUES (nextval('korva_fin.sq_transacao_pagar_efetuada'), p_id_transacao_pagamento,
                v_lin.sequencial_titulo_pagar, v_mov, v_lin.id_transacao_titulo_pagar);
        v_pago := v_lin.ja_pago
                  + round(coalesce(v_lin.valor_bruto, 0) / coalesce(nullif(v_lin.valor_cotacao, 0), 1), 2);
        UPDATE korva_fin.titulo_pagar
           SET valor_pago = v_pago, codigo_tipo_baixa = v_lin.codigo_tipo_baixa,
               data_baixa = CASE WHEN coalesce(v_lin.valor_titulo, 0) - v_pago <= 0 THEN v_data ELSE NULL END,
               usuario_baixa = CASE WHEN coalesce(v_lin.valor_titulo, 0) - v_pago <= 0 THEN korva.usuario() END
         WHERE sequencial_titulo_pagar = v_lin.sequencial_titulo_pagar;
    END LOOP;
END;
$$;
