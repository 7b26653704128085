-- Words of a manifest's emission form: 1 normal, 2 contingency.
CREATE OR REPLACE FUNCTION pkg_mdfe.descricao_forma_emissao(p_forma_emissao numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE p_forma_emissao
             WHEN 1 THEN 'Normal'
             WHEN 2 THEN 'Contingência'
             ELSE NULL
           END::varchar
$$;
