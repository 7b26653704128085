-- The gross that the receipts of a title receivable took (bank lines, cheque
-- receipts and direct receipts), those dated up to p_data when one is given.
-- It is what the open value deducts: a receipt's surcharges and deductions
-- come on top of its gross and leave the title's balance alone.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.recebido_bruto(p_sequencial_titulo_receber numeric,
                                                             p_data date DEFAULT NULL)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT sum(rt.valor_bruto) FROM korva_fin.recebimento_titulo rt
                      WHERE rt.sequencial_titulo_receber = p_sequencial_titulo_receber
                        AND (p_data IS NULL OR rt.data::date <= p_data)), 0)
         + coalesce((SELECT sum(rc.valor_bruto) FROM korva_fin.recebimento_titulo_cheque rc
                      WHERE rc.sequencial_titulo_receber = p_sequencial_titulo_receber
                        AND (p_data IS NULL OR rc.data::date <= p_data)), 0)
         + coalesce((SELECT sum(rf.valor_bruto) FROM korva_fin.recebimento_fatura rf
                      WHERE rf.sequencial_titulo_receber = p_sequencial_titulo_receber
                        AND (p_data IS NULL OR rf.data::date <= p_data)), 0)
$$;
