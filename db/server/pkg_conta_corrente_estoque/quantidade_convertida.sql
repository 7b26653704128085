-- A quantity of a material in one unit of measure, in the material's stock
-- unit: the same quantity in the stock unit (or with no unit given), the
-- quantity times the material's conversion factor for that unit, and 0
-- when the material or the conversion is unknown (callers then keep the
-- quantity as bought).
CREATE OR REPLACE FUNCTION pkg_conta_corrente_estoque.quantidade_convertida(p_codigo_material numeric,
                                                                           p_quantidade numeric,
                                                                           p_unidade varchar)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
             (SELECT CASE WHEN p_unidade IS NULL OR upper(p_unidade) = upper(m.codigo_unidade_medida)
                          THEN p_quantidade
                          ELSE p_quantidade * c.fator END
                FROM korva_mat.material m
                LEFT JOIN korva_mat.conversao_unidade_material c
                  ON c.codigo_material = m.codigo_material AND upper(c.codigo_unidade_medida) = upper(p_unidade)
               WHERE m.codigo_material = p_codigo_material),
             0)
$$;
