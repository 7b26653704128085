-- Words of a manifest's situation (SITUACAO_MDFE); an unknown code as it is.
CREATE OR REPLACE FUNCTION pkg_mdfe.descricao_situacao(p_situacao varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE p_situacao
             WHEN 'D' THEN 'DIGITADO'
             WHEN 'P' THEN 'EM PROCESSAMENTO'
             WHEN 'A' THEN 'AUTORIZADO'
             WHEN 'E' THEN 'ENCERRADO'
             WHEN 'C' THEN 'CANCELADO'
             WHEN 'G' THEN 'DENEGADO'
             ELSE p_situacao
           END::varchar
$$;
