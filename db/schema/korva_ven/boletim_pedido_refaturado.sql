-- Sales orders that invoice again the goods of an occurrence bulletin.
CREATE TABLE korva_ven.boletim_pedido_refaturado (
    id_boletim_pedido_refaturado  numeric PRIMARY KEY,
    id_boletim_ocorrencia_dev     numeric NOT NULL,
    sequencial_pedido             numeric NOT NULL
);

CREATE INDEX boletim_pedido_refaturado_boletim ON korva_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev);
