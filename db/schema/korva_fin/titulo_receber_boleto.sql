-- The boletos rendered for a title receivable, one row per rendering; the
-- newest by DATA_CRIACAO is the title's boleto. ORIGEM: 'A' a run over
-- invoices, 'M' over titles.
CREATE TABLE korva_fin.titulo_receber_boleto (
    id_titulo_receber_boleto   numeric PRIMARY KEY,
    sequencial_titulo_receber  numeric NOT NULL,
    nome_arquivo               varchar(200),
    boleto_impresso            bytea,
    usuario_criacao            varchar(60),
    data_criacao               timestamp(0),
    origem                     varchar(1),
    valor_boleto               numeric(15,2),
    linha_instrucao_1          varchar(70),
    linha_instrucao_2          varchar(70),
    linha_instrucao_3          varchar(70),
    linha_instrucao_4          varchar(70),
    linha_instrucao_5          varchar(70),
    linha_instrucao_6          varchar(70),
    linha_instrucao_7          varchar(70),
    linha_instrucao_8          varchar(70),
    mensagem_completa          varchar(4000),
    justificativa              varchar(500)
);

CREATE INDEX titulo_receber_boleto_titulo
    ON korva_fin.titulo_receber_boleto (sequencial_titulo_receber, data_criacao);
CREATE SEQUENCE korva_fin.sq_titulo_receber_boleto;
