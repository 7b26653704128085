-- The cheque of a cheque receipt and the settlement transaction that wrote it off.
CREATE TABLE korva_fin.link_recebimento_cheque (
    sequencial_recebimento_cheque  numeric NOT NULL,
    sequencial_cheque_pre          numeric NOT NULL,
    id_transacao_titulo_receber    numeric,
    PRIMARY KEY (sequencial_recebimento_cheque, sequencial_cheque_pre)
);
