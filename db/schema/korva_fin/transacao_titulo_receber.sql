-- Titles receivable of a settlement transaction, with the values the
-- settlement takes for each: gross (open), net, surcharges and discounts
-- with their ledger accounts; the *_DADO columns are what was granted.
CREATE TABLE korva_fin.transacao_titulo_receber (
    id_transacao_titulo_receber  numeric PRIMARY KEY,
    id_transacao_liquidacao      numeric NOT NULL REFERENCES korva_fin.transacao_liquidacao,
    sequencial_titulo_receber    numeric NOT NULL,
    valor_bruto                  numeric(15,2) DEFAULT 0,
    valor_liquido                numeric(15,2) DEFAULT 0,
    acrescimo1                   numeric(15,2) DEFAULT 0,
    acrescimo2                   numeric(15,2) DEFAULT 0,
    desconto1                    numeric(15,2) DEFAULT 0,
    desconto2                    numeric(15,2) DEFAULT 0,
    conta_acrescimo1             numeric,
    conta_acrescimo2             numeric,
    conta_desconto1              numeric,
    conta_desconto2              numeric,
    valor_liquidado              numeric(15,2) DEFAULT 0,
    acrescimo1_dado              numeric(15,2) DEFAULT 0,
    acrescimo2_dado              numeric(15,2) DEFAULT 0,
    desconto1_dado               numeric(15,2) DEFAULT 0,
    desconto2_dado               numeric(15,2) DEFAULT 0
);
CREATE INDEX transacao_titulo_receber_liquidacao ON korva_fin.transacao_titulo_receber (id_transacao_liquidacao);

CREATE SEQUENCE korva_fin.sq_transacao_titulo_receber;
