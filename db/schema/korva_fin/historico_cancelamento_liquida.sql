-- Cancelled settlements of titles ('P' payable, 'R' receivable).
CREATE TABLE korva_fin.historico_cancelamento_liquida (
    tipo          varchar(1) NOT NULL,
    id_documento  numeric NOT NULL,
    data_criacao  timestamp(0),
    data          date,
    usuario       varchar(60),
    valor         numeric(15,2)
);

CREATE INDEX historico_cancelamento_liquida_documento ON korva_fin.historico_cancelamento_liquida (tipo, id_documento);
