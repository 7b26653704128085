-- The cheques of a cheque write-off and what each had open when written off.
CREATE TABLE korva_fin.transacao_liquidacao_cheque_pre (
    id_transacao_liquidacao_cheque  numeric NOT NULL,
    sequencial_cheque_pre           numeric NOT NULL,
    valor_baixado                   numeric(15,2),
    PRIMARY KEY (id_transacao_liquidacao_cheque, sequencial_cheque_pre)
);
