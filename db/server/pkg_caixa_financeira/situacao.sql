-- Stand-in: the state of an account's cash register from its newest opening
-- ('A') or total closing ('F') row: 'A' open, 'F' closed (also with no row).
CREATE OR REPLACE FUNCTION pkg_caixa_financeira.situacao(p_sequencial_conta_corrente numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT c.tipo
                       FROM korva_fin.caixa_financeira c
                      WHERE c.sequencial_conta_corrente = p_sequencial_conta_corrente AND c.tipo IN ('A', 'F')
                      ORDER BY c.id_caixa_financeira DESC
                      LIMIT 1), 'F')
$$;
