-- Which invoices an incoming invoice refers to, for the accounts its costs may
-- go to: 1 when it references incoming invoices of the register, 2 when it
-- references outgoing invoices (goods coming back), 0 otherwise.
CREATE OR REPLACE FUNCTION pkg_nota_entrada.verificanotareferenciada(p_sequencial_nota_entrada numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE
             WHEN EXISTS (SELECT 1 FROM korva_mat.nota_entrada_documentos d
                           WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada
                             AND d.nota_entrada_relacionada IS NOT NULL) THEN 1
             WHEN EXISTS (SELECT 1 FROM korva_mat.nota_entrada_documentos d
                           WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada
                             AND d.nota_saida_relacionada IS NOT NULL) THEN 2
             ELSE 0
           END
$$;
