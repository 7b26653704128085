-- The part of a title receivable written off by cancellation: a title settled
-- with a write-off kind of type 'C' loses what its receipts did not take.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_cancelado(p_sequencial_titulo_receber numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT greatest(coalesce(r.valor, 0)
                                     - pkg_titulo_receber.valor_liquidado(r.sequencial_titulo_receber), 0)
                       FROM korva_fin.titulo_receber r
                       JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = r.codigo_tipo_baixa
                      WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
                        AND r.data_baixa IS NOT NULL
                        AND b.tipo = 'C'), 0)
$$;
