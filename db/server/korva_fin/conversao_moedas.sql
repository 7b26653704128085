-- Factor that turns an amount in the title's currency into the paying
-- currency on a date: the title currency's rate over the paying one's (each
-- from korva_fin.valor_indice); 1 for one currency; null when a rate is
-- unknown. The kind ('P' payable, 'R' receivable) does not change the factor.
CREATE OR REPLACE FUNCTION korva_fin.conversao_moedas(p_indice_titulo numeric, p_indice_conta numeric,
                                                     p_data date, p_tipo varchar)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE
             WHEN p_indice_titulo = p_indice_conta THEN 1
             ELSE korva_fin.valor_indice(p_indice_titulo, p_data)
                  / nullif(korva_fin.valor_indice(p_indice_conta, p_data), 0)
           END
$$;
