-- Titles receivable: SITUACAO and SITUACAO_DUPLICATA go from 'G' (generated)
-- to 'I' (printed) when the boleto or the duplicate is printed.
CREATE TABLE korva_fin.titulo_receber (
    sequencial_titulo_receber  numeric PRIMARY KEY,
    codigo_empresa             numeric,
    codigo_cliente             numeric,
    codigo_representante       numeric,
    codigo_banco               numeric,
    id_especie_cobranca        numeric,
    numero_titulo              varchar(30),
    numero_titulo_banco        varchar(30),
    data_emissao               timestamp(0),
    data_vencimento            timestamp(0),
    data_vencimento_original   timestamp(0),
    valor                      numeric(15,2),
    desconto                   numeric(15,2),
    data_desconto              timestamp(0),
    abatimento                 numeric(15,2),
    mora_diaria                numeric(15,2),
    data_baixa                 timestamp(0),
    situacao                   varchar(1),
    situacao_duplicata         varchar(1),
    codigo_empenho             varchar(30),
    codigo_indice              numeric
);
