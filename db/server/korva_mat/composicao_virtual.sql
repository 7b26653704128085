-- 1 when the material is a virtual composition, else 0 (also for a missing material).
CREATE OR REPLACE FUNCTION korva_mat.composicao_virtual(p_codigo_material numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT m.composicao_virtual FROM korva_mat.material m
                      WHERE m.codigo_material = p_codigo_material), 0)
$$;
