-- Stand-in: reverses the payment p_id_pagamento_titulo of the bank movement,
-- or every payment of the movement when it is a cheque (species 'CHE'). The
-- payments move into korva_fin.estorno_pagamento / estorno_pagamento_titulo
-- (the movement itself stays, so the history keeps it), the titles are open
-- again, and a counter-movement of the reversed net sum is booked on the
-- movement's account on p_data under the history and species given (the
-- history's species when none). Commits nothing.
CREATE OR REPLACE PROCEDURE pkg_titulo_pagar.estornar_pagamento(
    p_sequencial_movimento numeric, p_sequencial_titulo_pagar numeric, p_valor numeric, p_data date,
    p_codigo_historico numeric, p_id_pagamento_titulo numeric, p_codigo_especie_movimento varchar)
LANGUAGE plpgsql AS $$
DECLARE
    v_mov     korva_fin.movimento_bancario%ROWTYPE;
    v_cheque  boolean;
    v_total   numeric;
    v_gerado  numeric;
    v_estorno numeric;
    v_especie varchar;
    v_pag     record;
BEGIN
    IF p_data IS NULL THEN
        RAISE EXCEPTION 'A data do estorno não foi informada.';
    END IF;
    SELECT * INTO v_mov FROM korva_fin.movimento_bancario
     WHERE sequencial_movimento_bancario = p_sequencial_movimento FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Movimento bancário % inexistente.', p_sequencial_movimento;
    END IF;
    v_cheque := coalesce(v_mov.codigo_especie_movimento, '') = 'CHE';
    IF NOT v_cheque AND NOT EXISTS (
           SELECT 1 FROM korva_fin.pagamento_titulo p
            WHERE p.sequencial_pagamento_titulo = p_id_pagamento_titulo
              AND p.sequencial_movimento_bancario = p_sequencial_movimento
              AND p.sequencial_titulo_pagar = p_sequencial_titulo_pagar) THEN
        RAISE EXCEPTION 'O pagamento % do título % não pertence mais ao movimento %.',
            p_id_pagamento_titulo, p_sequencial_titulo_pagar, p_sequencial_movimento;
    END IF;
    SELECT sum(p.valor_pago) INTO v_total
      FROM korva_fin.pagamento_titulo p
     WHERE p.sequencial_movimento_bancario = p_sequencial_movimento
       AND (v_cheque OR p.sequencial_pagamento_titulo = p_id_pagamento_titulo);
    IF v_total IS NULL THEN
        RAISE EXCEPTION 'O movimento % não tem pagamentos a estornar.', p_sequencial_movimento;
    END IF;
    v_especie := nullif(trim(p_codigo_especie_movimento), '');
    IF v_especie IS NULL THEN
        SELECT h.codigo_especie_movimento::varchar INTO v_especie
          FROM korva_fin.historico_bancario h WHERE h.codigo_historico_bancario = p_codigo_historico;
    END IF;

    v_gerado := nextval('korva_fin.sq_movimento_bancario');
    INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie,
                                              documento, valor, situacao, codigo_empresa, codigo_historico,
                                              codigo_especie_movimento, complemento, nominal, origem)
    VALUES (v_gerado, v_mov.sequencial_conta_corrente, p_data, 'EST', v_mov.documento, v_total, 'N',
            v_mov.codigo_empresa, p_codigo_historico, v_especie,
            'ESTORNO DO MOVIMENTO ' || p_sequencial_movimento, v_mov.nominal, 'E');
    v_estorno := nextval('korva_fin.sq_estorno_pagamento');
    INSERT INTO korva_fin.estorno_pagamento (id_estorno_pagamento, sequencial_movimento_estornado,
                                             sequencial_movimento_gerado, data, usuario, data_criacao)
    VALUES (v_estorno, p_sequencial_movimento, v_gerado, p_data, korva.usuario(), korva.agora());

    FOR v_pag IN
        SELECT p.* FROM korva_fin.pagamento_titulo p
         WHERE p.sequencial_movimento_bancario = p_sequencial_movimento
           AND (v_cheque OR p.sequencial_pagamento_titulo = p_id_pagamento_titulo)
         ORDER BY p.sequencial_pagamento_titulo
           FOR UPDATE
    LOOP
        INSERT INTO korva_fin.estorno_pagamento_titulo (id_estorno_pagamento_titulo, id_estorno_pagamento,
            sequencial_titulo_pagar, codigo_tipo_baixa, moeda_pagamento, valor_bruto, valor_acrescimo,
            valor_desconto, valor_pago, cotacao, observacao, sequencial_pagamento_titulo,
            sequencial_movimento_bancario, data_pagamento, id_titulo_pagar_modalidade, usuario, data_criacao)
        VALUES (nextval('korva_fin.sq_estorno_pagamento_titulo'), v_estorno, v_pag.sequencial_titulo_pagar,
                v_pag.codigo_tipo_baixa, v_pag.moeda_pagamento, v_pag.valor_bruto, v_pag.valor_acrescimo,
                v_pag.valor_desconto, v_pag.valor_pago, v_pag.cotacao, v_pag.observacao,
                v_pag.sequencial_pagamento_titulo, v_pag.sequencial_movimento_bancario, v_pag.data_pagamento,
                v_pag.id_titulo_pagar_modalidade, v_pag.usuario, v_pag.data_criacao);
        DELETE FROM korva_fin.pagamento_titulo WHERE sequencial_pagamento_titulo = v_pag.sequencial_pagamento_titulo;
        UPDATE korva_fin.titulo_pagar
           SET valor_pago = greatest(coalesce(valor_pago, 0)
                                     - round(coalesce(v_pag.valor_bruto, 0) / coalesce(nullif(v_pag.cotacao, 0), 1), 2), 0),
               data_baixa = NULL, usuario_baixa = NULL
         WHERE sequencial_titulo_pagar = v_pag.sequencial_titulo_pagar;
    END LOOP;
END;
$$;
