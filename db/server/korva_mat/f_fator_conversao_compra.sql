-- Stock units of a material in one purchase unit: the material's conversion
-- for that unit; 1 for its own stock unit, an empty unit or a unit without
-- a conversion.
CREATE OR REPLACE FUNCTION korva_mat.f_fator_conversao_compra(cod_material numeric, unidade varchar)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT c.fator
                       FROM korva_mat.conversao_unidade_material c
                      WHERE c.codigo_material = cod_material
                        AND c.codigo_unidade_medida = unidade), 1)
$$;
