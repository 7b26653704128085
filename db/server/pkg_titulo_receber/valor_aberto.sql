-- What remains to be received of a title receivable: nothing once written
-- off, else its amount less rebate and discount.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT pkg_titulo_receber.valor_aberto_titulo(r)
      FROM korva_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- What was still open at the end of a day: nothing when written off by
-- then, else its amount less rebate, discount and the gross of its
-- receipts (titles, cheques, invoices) dated up to that day.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN r.data_baixa IS NOT NULL AND r.data_baixa::date <= p_data THEN 0
                ELSE coalesce(r.valor, 0) - coalesce(r.abatimento, 0) - coalesce(r.desconto, 0)
                     - (SELECT coalesce(sum(x.valor_bruto), 0)
                          FROM (SELECT rt.valor_bruto FROM korva_fin.recebimento_titulo rt
                                 WHERE rt.sequencial_titulo_receber = r.sequencial_titulo_receber AND rt.data <= p_data
                                UNION ALL
                                SELECT rc.valor_bruto FROM korva_fin.recebimento_titulo_cheque rc
                                 WHERE rc.sequencial_titulo_receber = r.sequencial_titulo_receber AND rc.data <= p_data
                                UNION ALL
                                SELECT rf.valor_bruto FROM korva_fin.recebimento_fatura rf
                                 WHERE rf.sequencial_titulo_receber = r.sequencial_titulo_receber
                                   AND rf.data::date <= p_data) x) END
      FROM korva_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
