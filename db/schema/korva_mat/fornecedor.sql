-- Suppliers (situacao 'A' = active).
CREATE TABLE korva_mat.fornecedor (
    codigo_fornecedor              numeric PRIMARY KEY,
    razao_social                   varchar(150),
    cgc                            varchar(20),
    cgc_matriz                     varchar(20),
    uf                             varchar(2),
    situacao                       varchar(1),
    id_entidade                    numeric,
    forma_calculo_difal            varchar(1),
    -- The buyer's free-trade-zone registration and its validity, and the
    -- public-body flag, read by the ICMS relief.
    suframa                        varchar(20),
    data_validade_suframa          date,
    orgao_publico                  numeric(1),
    natureza_estabelecimento       numeric(1),
    liminar_excluir_icms_base_pis  numeric(1),
    tipo_pessoa                    varchar(1),
    endereco                       varchar(100),
    numero                         varchar(20),
    bairro                         varchar(60),
    cidade                         varchar(60),
    cep                            varchar(10),
    email                          varchar(100),
    fone                           varchar(20),
    nome_fantasia                  varchar(100),
    -- 1: blocked for payments.
    bloqueado                      numeric(1),
    -- The salesman and the bank account payments go to.
    nome_vendedor                  varchar(100),
    codigo_banco                   numeric,
    codigo_agencia                 varchar(10),
    digito_agencia                 varchar(2),
    conta_corrente                 varchar(20),
    digito_conta_corrente          varchar(2),
    -- The account proposed for a new payment modality, its type and the
    -- PIX key ("01" phone, "02" e-mail, "03" CPF/CNPJ, "04" random).
    conta_corrente_fornecedor      varchar(20),
    tipo_conta                     varchar(2),
    tipo_chave                     varchar(3),
    chave_pix                      varchar(100),
    -- The supplier's default commitment.
    codigo_empenho                 varchar(30),
    -- 1: contributes to social security on gross revenue.
    previdencia_sobre_receita_bru  numeric(1),
    -- The supplier's ledger account, printed on the issued-cheque list.
    codigo_conta_contabil          numeric
);

-- The invoice header finds its supplier by the tax number typed.
CREATE INDEX fornecedor_cgc ON korva_mat.fornecedor (cgc);
