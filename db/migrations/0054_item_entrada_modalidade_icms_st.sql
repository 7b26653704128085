-- Whether the item's ICMS-ST base came from the price list, shown beside the ICMS one.
ALTER TABLE korva_mat.item_entrada ADD COLUMN modalidade_icms_st numeric(1);
