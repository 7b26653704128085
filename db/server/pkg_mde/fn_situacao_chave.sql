-- The stored tax-authority situation of an access key, as "key|SITUATION";
-- a key never consulted answers "key|NAO CONSULTADA".
CREATE OR REPLACE FUNCTION pkg_mde.fn_situacao_chave(pn_cod_empresa text, pv_tipo_consulta text, pv_chave text)
RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT pv_chave || '|' || coalesce((SELECT upper(m.situacao_nfe)
                                          FROM korva_fis.mde_consultaretorno m
                                         WHERE m.chave = pv_chave), 'NAO CONSULTADA')
$$;
