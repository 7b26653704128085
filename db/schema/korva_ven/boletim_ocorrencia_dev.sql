-- Occurrence bulletins of returns ('I' integral / partial operation).
CREATE TABLE korva_ven.boletim_ocorrencia_dev (
    id_boletim_ocorrencia_dev  numeric PRIMARY KEY,
    sequencial_pedido          numeric,
    operacao                   varchar(1),
    situacao                   varchar(1)
);
