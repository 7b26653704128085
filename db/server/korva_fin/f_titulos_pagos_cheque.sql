-- The titles a bank movement (a cheque) pays: the kind and number of each,
-- "DUP NF-70, DUP NF-71", in the order of the payments; null when it pays none.
CREATE OR REPLACE FUNCTION korva_fin.f_titulos_pagos_cheque(p_sequencial_movimento_bancario numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(concat_ws(' ', e.codigo_especie, t.numero_titulo), ', '
                      ORDER BY p.sequencial_pagamento_titulo)
      FROM korva_fin.pagamento_titulo p
      JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
      LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
     WHERE p.sequencial_movimento_bancario = p_sequencial_movimento_bancario
       AND p.sequencial_titulo_pagar > 0
$$;
