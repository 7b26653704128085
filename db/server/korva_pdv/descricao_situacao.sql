-- The words of a coupon's situation letter; an unknown letter gives its own
-- text, no letter gives none.
CREATE OR REPLACE FUNCTION korva_pdv.descricao_situacao(p_situacao varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE p_situacao
               WHEN 'D' THEN 'Em Digitação'
               WHEN 'P' THEN 'Processamento'
               WHEN 'A' THEN 'Autorizada'
               WHEN 'G' THEN 'Denegada'
               WHEN 'C' THEN 'Cancelada'
               WHEN 'B' THEN 'Não Transmitida'
               WHEN 'I' THEN 'Ignorada'
               ELSE p_situacao
           END
$$;
