-- Products whose PIS/COFINS is paid by substitution take no automatic cost
-- discount on an incoming item.
ALTER TABLE korva_ven.produto
    ADD COLUMN substituicao_pis_cofins  numeric(1);
