-- Stand-in: an amount in Spanish words for the withholding voucher. The
-- installation's routine names the index's currency; this one writes the
-- whole part and the cents as digits ("1234 CON 50/100"), the index unused.
CREATE OR REPLACE FUNCTION korva.extenso_espanhol(p_valor numeric, p_codigo_indice numeric)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT trunc(abs(coalesce(p_valor, 0)))::text || ' CON '
           || lpad((round(abs(coalesce(p_valor, 0)) * 100) % 100)::integer::text, 2, '0') || '/100'
$$;
