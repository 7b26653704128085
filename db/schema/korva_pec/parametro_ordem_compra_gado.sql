-- Cattle purchase settings of a company (1: orders carry ICMS guides).
CREATE TABLE korva_pec.parametro_ordem_compra_gado (
    codigo_empresa              numeric PRIMARY KEY,
    informar_guia_recolhimento  numeric(1)
);
