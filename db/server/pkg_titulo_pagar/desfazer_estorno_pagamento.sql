-- Stand-in: undoes the reversal p_id_estorno_pagamento. Its payments go back
-- onto the reversed movement as they stood (same keys), the titles are paid
-- again (settled when nothing stays open), and the counter-movement and the
-- reversal rows are dropped. Refused while the counter-movement is
-- reconciled, once the reversed movement is gone, or when a title was paid
-- again meanwhile beyond its value (it would be paid twice). Commits nothing.
CREATE OR REPLACE PROCEDURE pkg_titulo_pagar.desfazer_estorno_pagamento(p_id_estorno_pagamento numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_est  korva_fin.estorno_pagamento%ROWTYPE;
    v_ger  korva_fin.movimento_bancario%ROWTYPE;
    v_tit  record;
    v_pago numeric;
BEGIN
    SELECT * INTO v_est FROM korva_fin.estorno_pagamento
     WHERE id_estorno_pagamento = p_id_estorno_pagamento FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Estorno % inexistente.', p_id_estorno_pagamento;
    END IF;
    SELECT * INTO v_ger FROM korva_fin.movimento_bancario
     WHERE sequencial_movimento_bancario = v_est.sequencial_movimento_gerado FOR UPDATE;
    IF FOUND AND (v_ger.situacao = 'C' OR v_ger.data_conciliacao IS NOT NULL) THEN
        RAISE EXCEPTION 'O movimento % do estorno está conciliado: desfaça a conciliação antes.',
            v_est.sequencial_movimento_gerado;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM korva_fin.movimento_bancario
                    WHERE sequencial_movimento_bancario = v_est.sequencial_movimento_estornado) THEN
        RAISE EXCEPTION 'O movimento estornado % não existe mais.', v_est.sequencial_movimento_estornado;
    END IF;
    FOR v_tit IN
        SELECT e.*, t.valor AS valor_titulo
          FROM korva_fin.estorno_pagamento_titulo e
          JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = e.sequencial_titulo_pagar
         WHERE e.id_estorno_pagamento = p_id_estorno_pagamento
         ORDER BY e.id_estorno_pagamento_titulo
           FOR UPDATE OF t
    LOOP
        INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
            sequencial_movimento_bancario, data_pagamento, valor_bruto, valor_acrescimo, valor_desconto, valor_pago,
            moeda_pagamento, cotacao, id_titulo_pagar_modalidade, codigo_tipo_baixa, observacao, usuario,
            data_criacao)
        VALUES (coalesce(v_tit.sequencial_pagamento_titulo, nextval('korva_fin.sq_pagamento_titulo')),
                v_tit.sequencial_titulo_pagar, v_est.sequencial_movimento_estornado,
                coalesce(v_tit.data_pagamento, v_est.data), v_tit.valor_bruto, v_tit.valor_acrescimo,
                v_tit.valor_desconto, v_tit.valor_pago, v_tit.moeda_pagamento, v_tit.cotacao,
                v_tit.id_titulo_pagar_modalidade, v_tit.codigo_tipo_baixa, v_tit.observacao,
                coalesce(v_tit.usuario, korva.usuario()), coalesce(v_tit.data_criacao, korva.agora()));
        SELECT coalesce(valor_pago, 0)
               + round(coalesce(v_tit.valor_bruto, 0) / coalesce(nullif(v_tit.cotacao, 0), 1), 2)
          INTO v_pago
          FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = v_tit.sequencial_titulo_pagar;
        IF v_pago > coalesce(v_tit.valor_titulo, 0) THEN
            RAISE EXCEPTION 'O título % foi pago novamente: o estorno % não pode ser desfeito.',
                v_tit.sequencial_titulo_pagar, p_id_estorno_pagamento;
        END IF;
        UPDATE korva_fin.titulo_pagar
           SET valor_pago = v_pago,
               data_baixa = CASE WHEN coalesce(v_tit.valor_titulo, 0) - v_pago <= 0
                                 THEN coalesce(v_tit.data_pagamento, v_est.data) END,
               usuario_baixa = CASE WHEN coalesce(v_tit.valor_titulo, 0) - v_pago <= 0 THEN korva.usuario() END
         WHERE sequencial_titulo_pagar = v_tit.sequencial_titulo_pagar;
    END LOOP;
    DELETE FROM korva_fin.estorno_pagamento_titulo WHERE id_estorno_pagamento = p_id_estorno_pagamento;
    DELETE FROM korva_fin.estorno_pagamento WHERE id_estorno_pagamento = p_id_estorno_pagamento;
    DELETE FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = v_est.sequencial_movimento_gerado;
END;
$$;
