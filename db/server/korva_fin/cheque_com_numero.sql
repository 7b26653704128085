-- The cheque (a movement of species 'CHE') of an account, other than the
-- given movement, that holds a cheque number; null when none, and for a
-- document that is no whole number ("-" is a cheque not yet numbered).
-- Numbers are compared as numbers: "0101" is 101.
CREATE OR REPLACE FUNCTION korva_fin.cheque_com_numero(p_sequencial_conta_corrente numeric, p_documento varchar,
                                                       p_sequencial_movimento_bancario numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT min(m.sequencial_movimento_bancario)
      FROM korva_fin.movimento_bancario m
     WHERE m.sequencial_conta_corrente = p_sequencial_conta_corrente
       AND m.codigo_especie_movimento = 'CHE'
       AND m.sequencial_movimento_bancario IS DISTINCT FROM p_sequencial_movimento_bancario
       -- Each text is taken as a number only once it reads as one.
       AND CASE WHEN trim(m.documento) ~ '^[0-9]{1,18}$' THEN CAST(trim(m.documento) AS numeric) END
           = CASE WHEN trim(p_documento) ~ '^[0-9]{1,18}$' THEN CAST(trim(p_documento) AS numeric) END
$$;
