-- What the receipts of a title receivable took: the sum of its receipt rows,
-- or the title's own VALOR_RECEBIDO when it has none. Receipts carry no date
-- or currency here, so the date and the index filter nothing.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_liquidado(p_sequencial_titulo_receber numeric,
                                                              p_data date DEFAULT NULL,
                                                              p_codigo_indice numeric DEFAULT NULL)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT pkg_titulo_receber.valor_liquidado_titulo(r, f.soma)
      FROM (SELECT sum(f.valor_liquido) AS soma
              FROM korva_fin.recebimento_fatura f
             WHERE f.sequencial_titulo_receber = p_sequencial_titulo_receber) f
      LEFT JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
