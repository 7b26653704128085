-- Stand-in: the balance of an account's cash register, from its log rows
-- since the last opening: the opening's amount, plus transfers in ('+') and
-- settlement headers ('C'), less transfers out ('-'). A total closing ('F')
-- after that opening, or no opening at all, gives 0.
CREATE OR REPLACE FUNCTION pkg_caixa_financeira.saldo(p_sequencial_conta_corrente numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    WITH abertura AS (
        SELECT max(c.id_caixa_financeira) id
          FROM korva_fin.caixa_financeira c
         WHERE c.sequencial_conta_corrente = p_sequencial_conta_corrente AND c.tipo = 'A'
    ), desde AS (
        SELECT c.tipo, coalesce(c.valor, 0) valor
          FROM korva_fin.caixa_financeira c, abertura a
         WHERE c.sequencial_conta_corrente = p_sequencial_conta_corrente AND c.id_caixa_financeira >= a.id
    )
    SELECT CASE WHEN (SELECT id FROM abertura) IS NULL OR EXISTS (SELECT 1 FROM desde WHERE tipo = 'F') THEN 0
                ELSE coalesce((SELECT sum(CASE WHEN tipo IN ('A', '+', 'C') THEN valor
                                               WHEN tipo = '-' THEN -valor ELSE 0 END) FROM desde), 0)
           END
$$;
