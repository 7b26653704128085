-- Cattle purchase orders (tipo_frete 'C': freight paid by the buyer).
CREATE TABLE korva_pec.ordem_compra_gado (
    id_ordem_compra_gado  numeric PRIMARY KEY,
    id_entidade           numeric,
    tipo_frete            varchar(1),
    id_propriedade_rural  numeric,
    valor_total           numeric(15,2),
    data_emissao          date,
    id_entidade_proprietario  numeric
);
