-- A settlement transaction that offsets receivables against payables.
CREATE TABLE korva_fin.transacao_receber_pagar (
    id_transacao_liquidacao  numeric PRIMARY KEY,
    data_transacao           date
);
