-- Items of an occurrence bulletin: weight for 'KG' (or no unit), else quantity.
CREATE TABLE korva_ven.boletim_ocorrencia_dev_item (
    id_boletim_ocorrencia_dev_item  numeric PRIMARY KEY,
    id_boletim_ocorrencia_dev       numeric NOT NULL,
    sequencial_produto              numeric,
    codigo_unidade_medida           varchar(5),
    peso                            numeric(15,4),
    quantidade                      numeric(15,4),
    valor_unitario                  numeric(15,6)
);

CREATE INDEX boletim_ocorrencia_dev_item_boletim ON korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev);
