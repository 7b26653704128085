-- ICMS collection guides of a cattle purchase order.
CREATE TABLE korva_pec.ordem_compra_guia_rec_icms (
    id_ordem_compra_gado  numeric NOT NULL,
    numero_guia           varchar(30) NOT NULL,
    PRIMARY KEY (id_ordem_compra_gado, numero_guia)
);
