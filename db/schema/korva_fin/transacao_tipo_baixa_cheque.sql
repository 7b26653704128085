-- The write-off kind lines of a cheque write-off: value and change.
CREATE TABLE korva_fin.transacao_tipo_baixa_cheque (
    id_transacao_tipo_baixa         numeric PRIMARY KEY,
    id_transacao_liquidacao_cheque  numeric NOT NULL,
    codigo_tipo_baixa               numeric,
    valor                           numeric(15,2),
    valor_troco_cheque              numeric(15,2)
);

CREATE SEQUENCE korva_fin.sq_transacao_tipo_baixa_cheque;

CREATE INDEX transacao_tipo_baixa_cheque_liquidacao ON korva_fin.transacao_tipo_baixa_cheque (id_transacao_liquidacao_cheque);
