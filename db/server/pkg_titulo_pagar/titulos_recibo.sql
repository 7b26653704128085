-- The titles a receipt covers for one payee: those of the session's list 0
-- (korva.clausula_in) whose payee (the customer, else the supplier) it is;
-- with a date, only those with a payment or invoice offset on that date.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.titulos_recibo(p_beneficiario numeric, p_data date)
RETURNS SETOF korva_fin.titulo_pagar
LANGUAGE sql STABLE AS $$
    SELECT t.*
      FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 0)
       AND coalesce(t.codigo_cliente, t.codigo_fornecedor) = p_beneficiario
       AND (p_data IS NULL
            OR EXISTS (SELECT 1 FROM korva_fin.pagamento_titulo p
                        WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND p.data_pagamento = p_data)
            OR EXISTS (SELECT 1 FROM korva_fin.pagamento_fatura f
                        WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND f.data = p_data))
$$;
