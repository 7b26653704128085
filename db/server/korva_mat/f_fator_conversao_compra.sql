-- Stock units one unit of the given measure holds for the material; 1 for its
-- own unit or a measure it has no conversion for.
CREATE OR REPLACE FUNCTION korva_mat.f_fator_conversao_compra(p_codigo_material numeric, p_unidade varchar)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT c.fator
                       FROM korva_mat.conversao_unidade_material c
                      WHERE c.codigo_material = p_codigo_material
                        AND c.codigo_unidade_medida = upper(p_unidade)), 1)
$$;
