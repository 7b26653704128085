-- korva_mat.composicao_virtual of every material, readable from another
-- database through its foreign server.
CREATE OR REPLACE VIEW korva_mat.composicao_virtual_material AS
    SELECT m.codigo_material, korva_mat.composicao_virtual(m.codigo_material) AS virtual
      FROM korva_mat.material m;
GRANT SELECT ON korva_mat.composicao_virtual_material TO korva_user;
