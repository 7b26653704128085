-- Words of a manifest's issuer type, as the published layout names them.
CREATE OR REPLACE FUNCTION pkg_mdfe.descricao_tipo_emitente(p_tipo_emitente numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE p_tipo_emitente
             WHEN 1 THEN 'Prestador de serviço de transporte'
             WHEN 2 THEN 'Transportador de carga própria'
             WHEN 3 THEN 'Prestador de serviço de transporte com CT-e globalizado'
             ELSE NULL
           END::varchar
$$;
