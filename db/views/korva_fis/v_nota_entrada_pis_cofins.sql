-- The PIS and COFINS credit of an incoming item (by ID_ITEM_NOTA, the item's
-- key) in the three parts of the books: domestic taxed revenue (MI), domestic
-- untaxed revenue (NT) and exports (EX). Revenue is not apportioned here: an
-- item that credits the tax puts its whole base and value in MI.
CREATE OR REPLACE VIEW korva_fis.v_nota_entrada_pis_cofins AS
SELECT i.sequencial_item_entrada AS id_item_nota,
       i.sequencial_nota_entrada,
       CASE WHEN i.credita_pis = 1 THEN coalesce(i.base_calculo_pis, 0) ELSE 0 END AS base_pis_mi,
       CASE WHEN i.credita_pis = 1 THEN coalesce(i.valor_pis_nfe, 0) ELSE 0 END AS valor_pis_mi,
       0::numeric AS base_pis_nt, 0::numeric AS valor_pis_nt,
       0::numeric AS base_pis_ex, 0::numeric AS valor_pis_ex,
       CASE WHEN i.credita_cofins = 1 THEN coalesce(i.base_calculo_cofins, 0) ELSE 0 END AS base_cofins_mi,
       CASE WHEN i.credita_cofins = 1 THEN coalesce(i.valor_cofins_nfe, 0) ELSE 0 END AS valor_cofins_mi,
       0::numeric AS base_cofins_nt, 0::numeric AS valor_cofins_nt,
       0::numeric AS base_cofins_ex, 0::numeric AS valor_cofins_ex
  FROM korva_mat.item_entrada i;

GRANT SELECT ON korva_fis.v_nota_entrada_pis_cofins TO korva_user;
