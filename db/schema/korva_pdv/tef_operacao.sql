-- Card-terminal operations of a receipt: 'CRT' a sale, 'CNC' its cancellation.
CREATE TABLE korva_pdv.tef_operacao (
    id_tef_operacao        numeric PRIMARY KEY,
    id_cupom_recebimento   numeric NOT NULL,
    tipo                   varchar(3) NOT NULL
);
CREATE INDEX tef_operacao_recebimento ON korva_pdv.tef_operacao (id_cupom_recebimento);
