-- Products an occurrence bulletin of a return lists.
CREATE TABLE korva_ven.boletim_ocorrencia_dev_item (
    id_boletim_ocorrencia_dev  numeric NOT NULL,
    sequencial_produto         numeric NOT NULL,
    quantidade                 numeric(15,4),
    PRIMARY KEY (id_boletim_ocorrencia_dev, sequencial_produto)
);
