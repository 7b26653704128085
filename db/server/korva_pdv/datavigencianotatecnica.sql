-- From when a technical note's version applies to a company, model and
-- environment: the company's own row, else the general one, else 01/01/2021
-- (not in force).
CREATE OR REPLACE FUNCTION korva_pdv.datavigencianotatecnica(p_codtecnico varchar, p_empresa numeric,
                                                            p_modelo varchar, p_versao numeric, p_ambiente varchar)
RETURNS timestamp
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT v.data_vigencia
                       FROM korva_pdv.nota_tecnica_vigencia v
                      WHERE v.codigo_tecnico = p_codtecnico AND v.versao = p_versao
                        AND v.modelo_documento = p_modelo AND v.ambiente = p_ambiente
                        AND (v.codigo_empresa = p_empresa OR v.codigo_empresa IS NULL)
                      ORDER BY v.codigo_empresa NULLS LAST
                      LIMIT 1), TIMESTAMP '2021-01-01 00:00:00')
$$;
