-- Stand-in of what the database does when a payment without a bank movement
-- (korva_fin.pagamento_fatura: a write-off by cancellation, a payment with
-- received cheques, a supplier credit) is posted: the title is locked until
-- the caller's transaction ends and what is open is read again, so a title
-- another clerk paid meanwhile is not paid twice. A gross (in the payment's
-- currency, p_cotacao of it per unit of the title's) above the open value
-- taken into that currency, to the cent, is refused; else VALOR_PAGO grows by
-- the gross taken to the title's currency and DATA_BAIXA is set when nothing
-- stays open. Commits nothing.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.baixa_pagamento_fatura(
    p_sequencial_titulo_pagar numeric, p_valor_bruto numeric, p_cotacao numeric, p_data date,
    p_codigo_tipo_baixa numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_tit     record;
    v_cotacao numeric := coalesce(nullif(p_cotacao, 0), 1);
    v_aberto  numeric;
    v_pago    numeric;
BEGIN
    SELECT t.numero_titulo, t.valor, t.valor_pago, t.data_baixa INTO v_tit
      FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
       FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Título pagar % inexistente.', p_sequencial_titulo_pagar;
    END IF;
    v_aberto := CASE WHEN v_tit.data_baixa IS NOT NULL THEN 0
                     ELSE greatest(coalesce(v_tit.valor, 0) - coalesce(v_tit.valor_pago, 0), 0) END;
    IF round(coalesce(p_valor_bruto, 0), 2) > round(v_aberto * v_cotacao, 2) THEN
        RAISE EXCEPTION 'O Valor da Baixa do Título % ultrapassa o Valor Aberto! O Saldo disponível é R$ %',
            v_tit.numero_titulo, korva.formata_moeda(v_aberto);
    END IF;
    v_pago := coalesce(v_tit.valor_pago, 0) + round(coalesce(p_valor_bruto, 0) / v_cotacao, 2);
    UPDATE korva_fin.titulo_pagar
       SET valor_pago = v_pago,
           codigo_tipo_baixa = coalesce(p_codigo_tipo_baixa, codigo_tipo_baixa),
           data_baixa = CASE WHEN coalesce(valor, 0) - v_pago <= 0 THEN coalesce(p_data, korva.agora()::date) END,
           usuario_baixa = CASE WHEN coalesce(valor, 0) - v_pago <= 0 THEN korva.usuario() END
     WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
END;
$$;
