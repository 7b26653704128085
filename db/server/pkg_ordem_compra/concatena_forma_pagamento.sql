-- Payment terms of a purchase order as one text (an order without a
-- quotation keeps them itself); null for an unknown order.
CREATE OR REPLACE FUNCTION pkg_ordem_compra.concatena_forma_pagamento(p_numero_ordem_compra numeric,
                                                                     p_ano_ordem_compra numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT o.forma_pagamento
      FROM korva_mat.ordem_compra o
     WHERE o.numero_ordem_compra = p_numero_ordem_compra
       AND o.ano_ordem_compra = p_ano_ordem_compra
$$;
