-- Stand-in: an amount in English words, as the Spanish one: the whole part
-- and the cents as digits ("1234 AND 50/100"), the index unused.
CREATE OR REPLACE FUNCTION korva.extenso_ingles(p_valor numeric, p_codigo_indice numeric)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT trunc(abs(coalesce(p_valor, 0)))::text || ' AND '
           || lpad((round(abs(coalesce(p_valor, 0)) * 100) % 100)::integer::text, 2, '0') || '/100'
$$;
