-- Own cheques split from one payment, the ledger accounts of a paid title,
-- reconciliation rows and the receipt of an offset.
CREATE UNLOGGED TABLE korva_fin.temp_pag_cheques_dados (
    pid                  integer NOT NULL DEFAULT pg_backend_pid(),
    id_temp_pag_cheques  numeric NOT NULL,
    valor                numeric(15,2),
    documento            varchar(30),
    nominal              varchar(100),
    data_vencimento      date
);
CREATE INDEX temp_pag_cheques_pid ON korva_fin.temp_pag_cheques_dados (pid, id_temp_pag_cheques);

CREATE TABLE korva_fin.conciliacao (
    id_conciliacao                 bigserial PRIMARY KEY,
    sequencial_movimento_bancario  numeric NOT NULL,
    data_conciliacao               date,
    usuario                        varchar(60)
);
CREATE INDEX conciliacao_movimento ON korva_fin.conciliacao (sequencial_movimento_bancario);

ALTER TABLE korva_fin.pagamento_titulo ADD COLUMN conta_acrescimo1 numeric;
ALTER TABLE korva_fin.pagamento_titulo ADD COLUMN conta_acrescimo2 numeric;
ALTER TABLE korva_fin.pagamento_titulo ADD COLUMN conta_desconto1 numeric;
ALTER TABLE korva_fin.pagamento_titulo ADD COLUMN conta_desconto2 numeric;
ALTER TABLE korva_fin.transacao_receber_pagar ADD COLUMN sequencial_recebimento_fatura numeric;
ALTER TABLE korva_fin.pagamento_fatura ADD COLUMN origem_lancamento varchar(3);
-- The paid-titles tab reads payments by date and movement.
CREATE INDEX pagamento_titulo_movimento ON korva_fin.pagamento_titulo (sequencial_movimento_bancario);
CREATE INDEX movimento_bancario_data ON korva_fin.movimento_bancario (data);
CREATE INDEX pagamento_fatura_data ON korva_fin.pagamento_fatura (data);
CREATE INDEX transacao_pagar_efetuada_fatura ON korva_fin.transacao_pagar_efetuada (id_pagamento_fatura);
