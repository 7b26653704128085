-- What a new clerk needs to get through a day on the demo rows.

-- The closed CT-e in typing carry their access keys, as the CT-e form gives
-- them when it closes one: state 51, year and month of issue, the company's
-- CNPJ, model 57, the series and number, form 1, the id as the code and the
-- modulus-11 check digit (weights 2 to 9 from the right; a remainder of 0
-- or 1 gives 0). The demo's manager authorises them under these keys.
WITH base AS (
    SELECT c.id_cte,
           '51' || to_char(c.data_emissao, 'YYMM') || '11222333000181' || '57'
           || lpad(c.serie::text, 3, '0') || lpad(c.numero_documento::bigint::text, 9, '0') || '1'
           || lpad(c.id_cte::bigint::text, 8, '0') AS corpo
      FROM korva_fis.cte c
     WHERE c.id_cte IN (97001, 97009) AND c.chave_acesso IS NULL AND c.fechado = 1
), soma AS (
    SELECT b.id_cte, b.corpo,
           sum(substr(b.corpo, 44 - i, 1)::integer * (2 + (i - 1) % 8)) % 11 AS resto
      FROM base b, generate_series(1, 43) AS i
     GROUP BY b.id_cte, b.corpo
)
UPDATE korva_fis.cte c
   SET chave_acesso = s.corpo || CASE WHEN s.resto < 2 THEN 0 ELSE 11 - s.resto END
  FROM soma s
 WHERE c.id_cte = s.id_cte;
