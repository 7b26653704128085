-- Post-dated cheques received from customers.
CREATE TABLE korva_fin.cheque_pre (
    sequencial_cheque_pre  numeric PRIMARY KEY,
    numero_cheque          varchar(20),
    codigo_banco           numeric,
    codigo_agencia         varchar(10),
    conta                  varchar(20),
    valor                  numeric(15,2),
    data_vencimento        date,
    codigo_empresa         numeric,
    codigo_empresa_local   numeric,
    codigo_cliente         numeric,
    -- The cheque's currency (korva_fin.indice); none: the company's own.
    codigo_indice          numeric,
    -- The CMC-7 line without its framing characters.
    codigo_barra           varchar(60),
    -- Interest per day late, charged when a settlement type computes it.
    mora_diaria            numeric(15,2),
    -- The gross written off and the day the cheque was settled in full:
    -- derived by the database from the cheque's movements
    -- (korva_fin.movimento_cheque_pre), or set by a payment with the cheque.
    valor_baixado          numeric(15,2),
    data_baixa             date,
    codigo_tipo_baixa      numeric,
    codigo_empenho         numeric,
    -- The due date first written on the cheque, and who hands it in.
    data_vencimento_original  date,
    portador                  varchar(60),
    -- The account the cheque is deposited in, the collection number (0 when
    -- none) and the title's representative, set when a receipt takes it.
    sequencial_conta_corrente numeric,
    numero_cobranca           numeric DEFAULT 0,
    codigo_representante      numeric,
    -- The cheque's species (korva_fin.especie_titulo), by default the
    -- company's cheque species (korva_fin.parametros).
    sequencial_especie_titulo numeric
);

CREATE SEQUENCE korva_fin.sq_cheque_pre;

-- The searches of a payment with received cheques.
CREATE INDEX cheque_pre_numero ON korva_fin.cheque_pre (numero_cheque);
CREATE INDEX cheque_pre_codigo_barra ON korva_fin.cheque_pre (codigo_barra);
CREATE INDEX cheque_pre_cliente ON korva_fin.cheque_pre (codigo_cliente);
CREATE INDEX cheque_pre_vencimento ON korva_fin.cheque_pre (data_vencimento);
