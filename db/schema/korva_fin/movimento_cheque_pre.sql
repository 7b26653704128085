-- A settlement of a post-dated cheque, on a bank movement (a credit that
-- identifies it). The cheque's settled value and date follow its movements.
CREATE TABLE korva_fin.movimento_cheque_pre (
    sequencial_movimento_bancario  numeric NOT NULL,
    sequencial_cheque_pre          numeric NOT NULL,
    codigo_tipo_baixa              numeric,
    tipo                           numeric(1),
    valor_bruto                    numeric(15,2),
    valor_liquido                  numeric(15,2),
    acrescimo1                     numeric(15,2) DEFAULT 0,
    acrescimo2                     numeric(15,2) DEFAULT 0,
    desconto1                      numeric(15,2) DEFAULT 0,
    desconto2                      numeric(15,2) DEFAULT 0,
    data                           date,
    conta_acrescimo1               numeric,
    conta_acrescimo2               numeric,
    conta_desconto1                numeric,
    conta_desconto2                numeric,
    PRIMARY KEY (sequencial_movimento_bancario, sequencial_cheque_pre)
);

CREATE INDEX movimento_cheque_pre_cheque ON korva_fin.movimento_cheque_pre (sequencial_cheque_pre);
