-- Words of a manifest's situation (SITUACAO_MDFE); an unknown code as it is.
CREATE OR REPLACE FUNCTION pkg_mdfe.descricao_situacao(p_situacao varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE p_situacao
             WHEN 'D' THEN 'Digitado'
             WHEN 'P' THEN 'Em Processamento'
             WHEN 'A' THEN 'Autorizado'
             WHEN 'E' THEN 'Encerrado'
             WHEN 'C' THEN 'Cancelado'
             WHEN 'G' THEN 'Denegado'
             ELSE p_situacao
           END::varchar
$$;
