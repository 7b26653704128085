-- Warehouses with their company.
CREATE OR REPLACE VIEW korva_mat.v_almoxarifado AS
SELECT a.codigo_almoxarifado, a.nome, a.codigo_empresa
  FROM korva_mat.almoxarifado a;

GRANT SELECT ON korva_mat.v_almoxarifado TO korva_user;
