-- The points of sale of a company and the issue type their coupons take
-- (normal or a contingency), switched for all active PDVs at once.
CREATE TABLE korva_pdv.pdv (
    sequencial_pdv       numeric PRIMARY KEY,
    codigo_empresa       numeric NOT NULL,
    descricao            varchar(60),
    ativo                numeric(1) DEFAULT 1,
    -- "ONLINE" PDVs log each change of issue type.
    modo_integracao      varchar(10),
    tipo_emissao         varchar(2),
    contingencia_data    timestamp(0),
    contingencia_motivo  varchar(2000),
    contingencia_forma   varchar(60),
    nfce_impressora     varchar(100),
    -- "E" the manager prints on the till's printer, "P" the manager's print
    -- manager, "L" the till prints the PDF.
    forma_impressao     varchar(1),
    serie_nota          varchar(5),
    tipo_emissao_contingencia numeric
);
