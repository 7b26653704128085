-- Kinds of settlement of titles; PAGAR marks those of titles payable.
CREATE TABLE korva_fin.tipo_baixa (
    codigo_tipo_baixa  numeric PRIMARY KEY,
    descricao          varchar(60),
    pagar              numeric(1) DEFAULT 0,
    -- 'B' bank, 'C' cheque, 'D' offset.
    tipo               varchar(1)
);
