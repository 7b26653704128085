-- The purchase unit proposed for a material on an incoming invoice: the
-- material's own unit when it converts from no other, else the converted
-- unit with the lowest code.
CREATE OR REPLACE FUNCTION korva_mat.f_unidade_compra(sequencial_nota_entrada numeric, codigo_material numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT min(c.codigo_unidade_medida)
                       FROM korva_mat.conversao_unidade_material c
                      WHERE c.codigo_material = f_unidade_compra.codigo_material),
                    (SELECT m.codigo_unidade_medida
                       FROM korva_mat.material m
                      WHERE m.codigo_material = f_unidade_compra.codigo_material))
$$;
