-- Stand-in core of the liquidation routines: settles the titles of a payment
-- transaction from its posted rows (korva_fin.transacao_titulo_pagar with a
-- net above 0). With a movement: one bank movement of the net sum on the
-- header's account; or, with p_cheques and own cheques split in the
-- session's korva_fin.temp_pag_cheques, one cheque movement per row (its
-- value, document, payee and due date), whose values must add up to the net
-- sum. The movements pay the rows in order (cheques from the first number,
-- the highest id, on); each part of a row paid by one movement is one
-- korva_fin.pagamento_titulo and one korva_fin.transacao_pagar_efetuada, the
-- row's gross, charges and discounts shared in proportion to the part's net
-- (the last part takes what is left). The title's paid amount grows by each
-- part's gross (taken to the title's currency by the row's rate) and its
-- DATA_BAIXA is set when nothing stays open. The titles stay locked until
-- the caller's transaction ends and what is open is read again under the
-- lock, so a title another write-off paid meanwhile is refused; a cheque
-- number typed for a cheque ('CHE') of the account is refused while another
-- cheque there holds it (under the account's numbering lock). Commits nothing.
CREATE OR REPLACE PROCEDURE pkg_transacao_pagamento.liquida_transacao(
    p_id_transacao_pagamento numeric, p_especie varchar, p_documento varchar, p_movimento boolean,
    p_cheques boolean)
LANGUAGE plpgsql AS $$
DECLARE
    v_cab     korva_fin.transacao_pagamento%ROWTYPE;
    v_total   numeric;
    v_soma    numeric;
    v_mov     numeric;
    v_movs    numeric[] := ARRAY[]::numeric[];
    v_saldos  numeric[] := ARRAY[]::numeric[];
    v_i       integer := 1;
    v_chq     record;
    v_lin     record;
    v_pago    numeric;
    v_pag     numeric;
    v_data    date;
    v_resta   numeric;
    v_bruto   numeric;
    v_acr     numeric;
    v_desc    numeric;
    v_parte   numeric;
    v_p_bruto numeric;
    v_p_acr   numeric;
    v_p_desc  numeric;
    v_tit     record;
    v_cheque  boolean;
    v_conta   varchar;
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
    -- In key order, so two write-offs never wait on each other in a circle.
    PERFORM 1 FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar IN (SELECT l.sequencial_titulo_pagar FROM korva_fin.transacao_titulo_pagar l
                                          WHERE l.id_transacao_pagamento = p_id_transacao_pagamento
                                            AND l.valor_liquido > 0)
     ORDER BY t.sequencial_titulo_pagar
       FOR NO KEY UPDATE OF t;
    -- Compared as the write-off dialog compares them: the gross in the paying
    -- currency against what is open taken into it, both to the cent.
    FOR v_tit IN
        SELECT t.numero_titulo,
               CASE WHEN t.data_baixa IS NOT NULL THEN 0
                    ELSE greatest(coalesce(t.valor, 0) - coalesce(t.valor_pago, 0), 0) END AS aberto,
               l.bruto, l.cotacao
          FROM (SELECT l.sequencial_titulo_pagar, min(l.id_transacao_titulo_pagar) AS primeira,
                       sum(coalesce(l.valor_bruto, 0)) AS bruto,
                       max(coalesce(nullif(l.valor_cotacao, 0), 1)) AS cotacao
                  FROM korva_fin.transacao_titulo_pagar l
                 WHERE l.id_transacao_pagamento = p_id_transacao_pagamento AND l.valor_liquido > 0
                 GROUP BY l.sequencial_titulo_pagar) l
          JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = l.sequencial_titulo_pagar
         ORDER BY l.primeira
    LOOP
        IF round(v_tit.bruto, 2) > round(v_tit.aberto * v_tit.cotacao, 2) THEN
            RAISE EXCEPTION 'O Valor da Baixa do Título % ultrapassa o Valor Aberto! O Saldo disponível é R$ %',
                v_tit.numero_titulo, korva.formata_moeda(v_tit.aberto);
        END IF;
    END LOOP;
    v_data := coalesce(v_cab.data_baixa, v_cab.data, korva.agora())::date;
    v_cheque := p_movimento AND trim(v_cab.codigo_especie_movimento::varchar) = 'CHE';
    IF v_cheque THEN
        PERFORM korva_fin.trava_numeracao_cheques(v_cab.sequencial_conta_corrente);
        SELECT c.numero_conta INTO v_conta
          FROM korva_fin.conta_corrente c WHERE c.sequencial_conta_corrente = v_cab.sequencial_conta_corrente;
    END IF;
    IF p_movimento THEN
        IF v_cab.sequencial_conta_corrente IS NULL THEN
            RAISE EXCEPTION 'Conta corrente não informada na transação de pagamento %.', p_id_transacao_pagamento;
        END IF;
        IF p_cheques AND EXISTS (SELECT 1 FROM korva_fin.temp_pag_cheques) THEN
            IF EXISTS (SELECT 1 FROM korva_fin.temp_pag_cheques c WHERE coalesce(c.valor, 0) <= 0) THEN
                RAISE EXCEPTION 'Cheque sem valor na transação de pagamento %.', p_id_transacao_pagamento;
            END IF;
            SELECT sum(c.valor) INTO v_soma FROM korva_fin.temp_pag_cheques c;
            IF v_soma <> v_total THEN
                RAISE EXCEPTION 'A soma dos cheques (%) difere do valor líquido da transação de pagamento % (%).',
                    v_soma, p_id_transacao_pagamento, v_total;
            END IF;
            FOR v_chq IN SELECT * FROM korva_fin.temp_pag_cheques c ORDER BY c.id_temp_pag_cheques DESC LOOP
                IF v_cheque AND korva_fin.cheque_com_numero(v_cab.sequencial_conta_corrente, v_chq.documento, NULL)
                                IS NOT NULL THEN
                    RAISE EXCEPTION 'O número de cheque % já existe na conta %!', trim(v_chq.documento), v_conta;
                END IF;
                v_mov := nextval('korva_fin.sq_movimento_bancario');
                INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
                                                          data, especie, documento, valor, situacao, codigo_empresa,
                                                          codigo_historico, codigo_especie_movimento, complemento,
                                                          nominal, data_vencimento, origem)
                VALUES (v_mov, v_cab.sequencial_conta_corrente, v_data, p_especie,
                        coalesce(nullif(trim(v_chq.documento), ''), '-'), v_chq.valor, 'N',
                        coalesce(v_cab.codigo_empresa_local, v_cab.codigo_empresa), v_cab.codigo_historico_bancario,
                        v_cab.codigo_especie_movimento::varchar, 'PAGAMENTO ' || p_id_transacao_pagamento,
                        coalesce(v_chq.nominal, v_cab.nominal), v_chq.data_vencimento, 'P');
                v_movs := v_movs || v_mov;
                v_saldos := v_saldos || v_chq.valor;
            END LOOP;
        ELSE
            IF v_cheque AND korva_fin.cheque_com_numero(v_cab.sequencial_conta_corrente,
                                                        coalesce(p_documento, v_cab.documento), NULL) IS NOT NULL THEN
                RAISE EXCEPTION 'O número de cheque % já existe na conta %!',
                    trim(coalesce(p_documento, v_cab.documento)), v_conta;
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
            v_movs := ARRAY[v_mov];
            v_saldos := ARRAY[v_total];
        END IF;
    ELSE
        v_movs := ARRAY[NULL::numeric];
        v_saldos := ARRAY[v_total];
    END IF;
    FOR v_lin IN
        SELECT l.*, t.valor AS valor_titulo, coalesce(t.valor_pago, 0) AS ja_pago
          FROM korva_fin.transacao_titulo_pagar l
          JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = l.sequencial_titulo_pagar
         WHERE l.id_transacao_pagamento = p_id_transacao_pagamento AND l.valor_liquido > 0
         ORDER BY l.id_transacao_titulo_pagar
           FOR UPDATE OF t
    LOOP
        v_pago := v_lin.ja_pago;
        v_resta := v_lin.valor_liquido;
        v_bruto := coalesce(v_lin.valor_bruto, 0);
        v_acr := coalesce(v_lin.acrescimo1, 0) + coalesce(v_lin.acrescimo2, 0);
        v_desc := coalesce(v_lin.desconto1, 0) + coalesce(v_lin.desconto2, 0);
        WHILE v_resta > 0 LOOP
            WHILE v_saldos[v_i] <= 0 AND v_i < array_length(v_movs, 1) LOOP
                v_i := v_i + 1;
            END LOOP;
            -- The last movement takes whatever is left (the sums were checked).
            v_parte := CASE WHEN v_i = array_length(v_movs, 1) THEN v_resta ELSE least(v_resta, v_saldos[v_i]) END;
            IF v_parte = v_resta THEN
                v_p_bruto := v_bruto;
                v_p_acr := v_acr;
                v_p_desc := v_desc;
            ELSE
                v_p_bruto := round(coalesce(v_lin.valor_bruto, 0) * v_parte / v_lin.valor_liquido, 2);
                v_p_acr := round((coalesce(v_lin.acrescimo1, 0) + coalesce(v_lin.acrescimo2, 0)) * v_parte
                                 / v_lin.valor_liquido, 2);
                v_p_desc := round((coalesce(v_lin.desconto1, 0) + coalesce(v_lin.desconto2, 0)) * v_parte
                                  / v_lin.valor_liquido, 2);
            END IF;
            v_pag := nextval('korva_fin.sq_pagamento_titulo');
            INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
                                                    sequencial_movimento_bancario, data_pagamento, valor_bruto,
                                                    valor_acrescimo, valor_desconto, valor_pago, moeda_pagamento,
                                                    cotacao, codigo_tipo_baixa, observacao, usuario, data_criacao)
            VALUES (v_pag, v_lin.sequencial_titulo_pagar, v_movs[v_i], v_data, v_p_bruto, v_p_acr, v_p_desc, v_parte,
                    v_lin.moeda_pagamento, v_lin.valor_cotacao, v_lin.codigo_tipo_baixa, v_lin.observacao,
                    korva.usuario(), korva.agora());
            INSERT INTO korva_fin.transacao_pagar_efetuada (id_transacao_pagar_efetuada, id_transacao_pagamento,
                                                            sequencial_titulo_pagar, sequencial_movimento_bancario,
                                                            id_transacao_titulo_pagar)
            VALUES (nextval('korva_fin.sq_transacao_pagar_efetuada'), p_id_transacao_pagamento,
                    v_lin.sequencial_titulo_pagar, v_movs[v_i], v_lin.id_transacao_titulo_pagar);
            v_pago := v_pago + round(v_p_bruto / coalesce(nullif(v_lin.valor_cotacao, 0), 1), 2);
            v_resta := v_resta - v_parte;
            v_bruto := v_bruto - v_p_bruto;
            v_acr := v_acr - v_p_acr;
            v_desc := v_desc - v_p_desc;
            v_saldos[v_i] := v_saldos[v_i] - v_parte;
        END LOOP;
        UPDATE korva_fin.titulo_pagar
           SET valor_pago = v_pago, codigo_tipo_baixa = v_lin.codigo_tipo_baixa,
               data_baixa = CASE WHEN coalesce(v_lin.valor_titulo, 0) - v_pago <= 0 THEN v_data ELSE NULL END,
               usuario_baixa = CASE WHEN coalesce(v_lin.valor_titulo, 0) - v_pago <= 0 THEN korva.usuario() END
         WHERE sequencial_titulo_pagar = v_lin.sequencial_titulo_pagar;
    END LOOP;
END;
$$;
