-- How an invoice's accounts are limited by the invoices it references:
-- 1 when it references invoices that have a financial distribution (the
-- accounts of those rows), 2 when it references invoices without one (the
-- stock-expense accounts of its items' groups), 0 when it references none.
CREATE OR REPLACE FUNCTION pkg_nota_entrada.verificanotareferenciada(p_sequencial_nota_entrada numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE
             WHEN NOT EXISTS (SELECT 1 FROM korva_mat.nota_entrada_documentos d
                               WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada
                                 AND d.nota_entrada_relacionada IS NOT NULL) THEN 0
             WHEN EXISTS (SELECT 1 FROM korva_mat.nota_entrada_documentos d
                            JOIN korva_mat.nota_entrada_custo c ON c.sequencial_nota_entrada = d.nota_entrada_relacionada
                           WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada) THEN 1
             ELSE 2
           END
$$;
