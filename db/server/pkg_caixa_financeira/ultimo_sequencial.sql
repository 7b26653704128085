-- Stand-in: the last authentication number of an account's cash register:
-- the greatest SEQUENCIAL of its rows since the newest opening ('A'; a
-- reopening carries the closed period's number on), 0 without any.
CREATE OR REPLACE FUNCTION pkg_caixa_financeira.ultimo_sequencial(p_sequencial_conta_corrente numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(max(c.sequencial), 0)
      FROM korva_fin.caixa_financeira c
     WHERE c.sequencial_conta_corrente = p_sequencial_conta_corrente
       AND c.id_caixa_financeira >= coalesce((SELECT max(a.id_caixa_financeira)
                                                FROM korva_fin.caixa_financeira a
                                               WHERE a.sequencial_conta_corrente = p_sequencial_conta_corrente
                                                 AND a.tipo = 'A'), 0)
$$;
