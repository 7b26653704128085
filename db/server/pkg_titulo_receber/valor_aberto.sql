-- What remains to be received of a title receivable: nothing once written
-- off, else its amount less its rebate and the gross its receipts took (bank
-- lines, cheque receipts, direct receipts: recebido_bruto's rule, written out
-- here, since a SQL function called inside another is planned anew on each
-- call and the lists call this one per title). DESCONTO is the early-payment
-- discount as a percentage, granted by a receipt made up to DATA_DESCONTO:
-- it is no amount to deduct here.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN r.data_baixa IS NOT NULL THEN 0.00
                ELSE coalesce(r.valor, 0) - coalesce(r.abatimento, 0)
                     - coalesce((SELECT sum(rt.valor_bruto) FROM korva_fin.recebimento_titulo rt
                                  WHERE rt.sequencial_titulo_receber = p_sequencial_titulo_receber), 0)
                     - coalesce((SELECT sum(rc.valor_bruto) FROM korva_fin.recebimento_titulo_cheque rc
                                  WHERE rc.sequencial_titulo_receber = p_sequencial_titulo_receber), 0)
                     - coalesce((SELECT sum(rf.valor_bruto) FROM korva_fin.recebimento_fatura rf
                                  WHERE rf.sequencial_titulo_receber = p_sequencial_titulo_receber), 0) END
      FROM korva_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- What was still open at the end of a day: nothing when written off by
-- then, else its amount less rebate and the gross of its receipts dated up
-- to that day.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN r.data_baixa IS NOT NULL AND r.data_baixa::date <= p_data THEN 0.00
                ELSE coalesce(r.valor, 0) - coalesce(r.abatimento, 0)
                     - coalesce((SELECT sum(rt.valor_bruto) FROM korva_fin.recebimento_titulo rt
                                  WHERE rt.sequencial_titulo_receber = p_sequencial_titulo_receber
                                    AND rt.data::date <= p_data), 0)
                     - coalesce((SELECT sum(rc.valor_bruto) FROM korva_fin.recebimento_titulo_cheque rc
                                  WHERE rc.sequencial_titulo_receber = p_sequencial_titulo_receber
                                    AND rc.data::date <= p_data), 0)
                     - coalesce((SELECT sum(rf.valor_bruto) FROM korva_fin.recebimento_fatura rf
                                  WHERE rf.sequencial_titulo_receber = p_sequencial_titulo_receber
                                    AND rf.data::date <= p_data), 0) END
      FROM korva_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
